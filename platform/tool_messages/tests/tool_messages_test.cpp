// The tools' one message reader on its own: small captured outputs of each
// form, and the messages it hands over, written out one a line.
#include "vx/tool_messages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vx::tool_messages {
namespace {

// Checks the reader by printing each message as one line of text and comparing the whole result
// with a string written by hand. ReadAll runs a Reader over an in-memory stream through Read, the
// callback appends the messages in the order they arrive, and KindText names their kinds. Every
// field of Message is printed, so a value left over from an earlier message shows up as a
// difference. The tests cover records, a line cut by the length limit, and the plain form.
const char* KindText(Kind kind) {
  switch (kind) {
    case Kind::kError: return "error";
    case Kind::kWarning: return "warning";
    case Kind::kAlert: return "alert";
    case Kind::kNote: return "note";
    case Kind::kStatus: return "status";
    case Kind::kUnknown: return "unknown";
    case Kind::kText: return "text";
  }
  // Reached only by a value outside the enumeration; with no default above, a compiler can warn
  // when a new Kind has no case.
  return "?";
}

// Every message as "KIND NAME|COMPONENT FILE:LINE(NUMBER) =TEXT [CONTEXT/...] RAW placed".
std::string ReadAll(Form form, std::string_view tool, const std::string& output, size_t limit = 1023) {
  std::string seen;
  // The callback holds seen by reference, and Read ends the reader before returning, so the last
  // message is in seen by then.
  Reader reader(form, tool, [&](const Message& m) {
    seen += std::string(KindText(m.kind)) + " " + m.kindName + "|" + m.component + " " + m.file + ":" + m.line + "(" +
            std::to_string(m.lineNumber) + ") =" + m.text + " [" + Joined(m.context, "/") + "] {" + m.raw + "}" +
            (m.placed ? " placed" : "") + "\n";
  });
  std::istringstream in(output);
  Read(in, limit, reader);
  return seen;
}

TEST(ToolMessages, RecordsOfTheParseableForm) {
  struct Case {
    const char* what;
    const char* tool;
    // A std::string and not a C string, because one case holds a NUL in the middle of a line, and
    // a plain literal would end there.
    std::string output;
    // An empty string expects that no message at all is handed over.
    const char* messages;
  } cases[] = {
      {"a warning with everything", "cc", "cc|Compiler|Warning\n(a.c|12|3|9)\n=unused\n>int x;\n>    ^\n",
       "warning Warning|Compiler a.c:12(12) =unused [int x;/    ^] {}\n"},
      {"lines before the first header and another tool's header", "cc", "hello\nld|Linker|Error\n(b.c|1)\n=t\n", ""},
      {"a header of any tool, but no location or context line", "", "|cc|Error\n(a.c|12|3|4)\n= x;\n>bad\n",
       "error Error|cc a.c:12(12) = x; [bad] {}\n"},
      {"any tool needs two bars", "", "cc|Error\n>x\n", ""},
      {"no text line", "", "|cc|Warning\n(a.c|1|0|0)\n>never used\n",
       "warning Warning|cc a.c:1(1) = [never used] {}\n"},
      {"two headers in a row; no location", "cc", "cc|C|Error\ncc|C|Note\n>first\nignored\n>second\n",
       "error Error|C :(0) = [] {}\nnote Note|C :(0) = [first/second] {}\n"},
      {"a component with bars; a line that is no number", "cc", "cc|A|B|Alert\n(x.c|abc)\n",
       "alert Alert|A|B x.c:abc)(0) = [] {}\n"},
      {"an unknown kind: its lines go unread", "cc", "cc|C|Remark\n(q.c|1)\n=t\n>c\n",
       "unknown Remark|C :(0) = [] {}\n"},
      {"status lines, a '>' or not", "cc", "cc|C|Status\n> 12 lines compiled\n  3 bytes code\n",
       "status Status|C :(0) = [ 12 lines compiled/  3 bytes code] {}\n"},
      {"CR LF, and a NUL ends a line", "cc", std::string("cc|C|Error\r\n(w.c|99999999999)\r\n=t") + '\0' + "u\r\n>c\r\n",
       "error Error|C w.c:99999999999)(2147483647) =t [c] {}\n"},
  };
  // EXPECT_EQ lets the loop go on after a failure, and what names the case that failed.
  for (const Case& c : cases) EXPECT_EQ(ReadAll(Form::kParseable, c.tool, c.output), c.messages) << c.what;
}

TEST(ToolMessages, ALongLineArrivesInPieces) {
  // With a limit of 12 the first piece of the context line is '>' and eleven x. The twelfth x and
  // the line break arrive as a second piece, which has no '>' and is passed over.
  EXPECT_EQ(ReadAll(Form::kParseable, "cc", "cc|C|Note\n>" + std::string(12, 'x') + "\n", 12),
            "note Note|C :(0) = [" + std::string(11, 'x') + "] {}\n")
      << "the rest of the line starts no context line";
}

// The raw text in braces keeps its line breaks, so one expected message spans several lines here.
// It shows which input lines the message took in, the closing one included, while lines outside a
// message come out as "text" entries in their place.
TEST(ToolMessages, MessagesOfThePlainForm) {
  struct Case {
    const char* what;
    std::string output;
    const char* messages;
  } cases[] = {
      {"an error placed after its continuation and a blank line",
       "   Error : undefined\n           x\n\nmain.c line 12   int y;\n",
       "error Error| main.c:12(12) =undefined  x [] {   Error : undefined\n           x\n\nmain.c line 12   int y;\n} placed\n"},
      {"the tool's own lines around a warning", "compiling\n Warning : odd\nsrc/a.c line 3\ndone\n",
       "text | :(0) = [] {compiling\n}\nwarning Warning| src/a.c:3(3) =odd [] { Warning : odd\nsrc/a.c line 3\n} placed\n"
       "text | :(0) = [] {done\n}\n"},
      {"a message without a place stands as written, the line that ended it too",
       " Warning : odd\nno location here\nafter", "warning Warning| :(0) =odd [] { Warning : odd\nno location here\n}\n"
       "text | :(0) = [] {after}\n"},
      {"a message the output ended in", "   Error : cut\n           short",
       "error Error| :(0) =cut  short [] {   Error : cut\n           short}\n"},
  };
  // The tool name is empty because the plain form never looks at it.
  for (const Case& c : cases) EXPECT_EQ(ReadAll(Form::kPlain, "", c.output), c.messages) << c.what;
}

}  // namespace
}  // namespace vx::tool_messages
