/*
 * Runs one tool's captured output through a dialect's parser and passes what it recognises to the
 * driver's output, counting as it goes. ProcessListFile drives the run: it resets the counts,
 * opens the file, calls the virtual Parse, closes the file and adds the counts to the caller's
 * totals. The Parse overrides take lines from ReadLine and hand results to Report, so ReadLine has
 * lines to give only while ProcessListFile holds the file open.
 */
#include "parsers.h"

#include <cstdlib>

#include "vx/tool_messages.h"

namespace vx::vsb {
namespace {

constexpr int kLineBufferSize = 8192;

// Takes the line break off a line from ReadLine. It removes whatever character is last, so the
// text must still end in its break.
std::string WithoutLast(const std::string& line) { return line.empty() ? line : line.substr(0, line.size() - 1); }

// Decimal text read as atoi does: anything else reads as 0.
int Number(const std::string& text) { return std::atoi(text.c_str()); }

// A word that is neither "Error" nor "Warning" takes the kind of the message before it, which is
// why the callers carry the kind from one message to the next.
int KindOf(const std::string& word, int previous) {
  if (word == "Error") return kError;
  if (word == "Warning") return kWarning;
  return previous;
}

}  // namespace

// A line longer than the buffer comes back in pieces of at most 8191 characters, one for each
// call.
bool MessageParser::ReadLine(std::string& line) {
  char buffer[kLineBufferSize];
  if (openFile_ == nullptr || std::fgets(buffer, sizeof buffer, openFile_) == nullptr) return false;
  line = buffer;
  return true;
}

void MessageParser::Report(int kind, const std::string& file, int line, const std::string& text,
                           const std::string& taskText) {
  // Alerts count as warnings; the remaining kinds are reported without being counted.
  if (kind == kError) ++errors_;
  else if (kind == kWarning || kind == kAlert) ++warnings_;
  driver_.output.ReportMessage(application_, kind, file.c_str(), line, text.c_str(), taskText.c_str());
}

bool MessageParser::ProcessListFile(int32_t& errors, int32_t& warnings) {
  errors_ = 0;
  warnings_ = 0;
  std::string path = listFile_;
  if (!path.empty() && path.front() == '"') path.erase(0, 1);
  if (!path.empty() && path.back() == '"') path.pop_back();
  Output& out = driver_.output;
  out.EchoFileBoxed(path, path + " list file contents");
  out.VerboseBanner(path + " list file errors/warnings");
  // A file that cannot be opened leaves both counts at 0, so the answer is false, but the verbose
  // section is still closed.
  openFile_ = std::fopen(path.c_str(), "r");
  if (openFile_ != nullptr) {
    try {
      Parse();
    } catch (const std::exception&) {
      // A failure inside one file's messages ends that file's parse only.
    }
    if (out.BuildPane()) out.BuildPane()->ForceItemsToTaskList();
    std::fclose(openFile_);
    openFile_ = nullptr;
  }
  out.VerbosePrintf("\t%d error(s), %d warning(s)\n", errors_, warnings_);
  out.VerboseClose();
  errors += errors_;
  warnings += warnings_;
  return errors_ > 0 || warnings_ > 0;
}

void AsmMessageParser::Parse() {
  int kind = kError;
  for (std::string line; ReadLine(line);) {
    size_t file = line.find("File ");
    if (file == std::string::npos || line.size() < 7) continue;
    size_t fileEnd = line.find('"', 6);
    if (fileEnd == std::string::npos) continue;
    std::string fileName = line.substr(6, fileEnd - 6);
    size_t lineWord = line.find("Line", fileEnd + 1);
    if (lineWord == std::string::npos) continue;
    size_t hash = line.find('#', lineWord);
    if (hash == std::string::npos) continue;
    size_t numberStart = lineWord + 5;
    int lineNumber = numberStart < hash ? Number(line.substr(numberStart, hash - 1 - numberStart)) : 0;
    size_t colon = line.find(':', hash);
    if (colon == std::string::npos) continue;
    size_t kindStart = hash + 2;
    kind = KindOf(kindStart < colon ? line.substr(kindStart, colon - kindStart) : "", kind);
    std::string message = colon + 2 <= line.size() ? WithoutLast(line.substr(colon + 2)) : "";
    std::string sourceLine;
    if (!ReadLine(sourceLine)) return;
    sourceLine = WithoutLast(sourceLine);
    std::string ignored;
    ReadLine(ignored);
    Report(kind, fileName, lineNumber, sourceLine.empty() ? message : message + " (" + sourceLine + ")", message);
  }
}

void ParseableMessageParser::Parse() {
  using tool_messages::Kind;
  // Records of any tool: the compiler's and the linker's, by whatever name
  // they give themselves.
  tool_messages::Reader reader(tool_messages::Form::kParseable, "", [&](const tool_messages::Message& m) {
    // An error or a warning says what it says in its context lines; one
    // without any says nothing, and the other kinds go unreported.
    if ((m.kind != Kind::kError && m.kind != Kind::kWarning) || m.context.empty()) return;
    // The text line holds, after a blank, the source the message is about.
    const std::string source = m.text.empty() ? "" : m.text.substr(1) + " ";
    // With the text " x = y;" and the context lines a and b, the pane text is " (x = y; )", then a
    // and b on tabbed lines of their own, while the task text is a, a line break, then b.
    std::string text = source.empty() ? "" : " (" + source + ")\n\t";
    std::string taskText;
    for (size_t i = 0; i < m.context.size(); ++i) {
      text += (i == 0 ? "" : "\t") + m.context[i] + "\n";
      taskText += m.context[i] + (i == 0 ? "\n" : " ");
    }
    Report(m.kind == Kind::kError ? kError : kWarning, m.file, m.lineNumber, text, taskText);
  });
  for (std::string line; ReadLine(line);) reader.Line(line);
  reader.End();
}

void VuMessageParser::Parse() {
  int kind = kError;
  for (std::string first, line; ReadLine(first) && ReadLine(line);) {
    size_t c1 = line.find(':');
    size_t c2 = c1 == std::string::npos ? c1 : line.find(':', c1 + 1);
    size_t c3 = c2 == std::string::npos ? c2 : line.find(':', c2 + 1);
    if (c3 == std::string::npos) continue;
    size_t c4 = line.find(':', c3 + 1);
    if (c4 == std::string::npos) continue;
    std::string fileName = line.substr(0, c2);
    int lineNumber = Number(line.substr(c2 + 1, c3 - c2 - 1));
    size_t kindStart = c3 + 2;
    kind = KindOf(kindStart < c4 ? line.substr(kindStart, c4 - kindStart) : "", kind);
    std::string message = c4 + 2 <= line.size() ? WithoutLast(line.substr(c4 + 2)) : "";
    Report(kind, fileName, lineNumber, message, message);
  }
}

}  // namespace vx::vsb
