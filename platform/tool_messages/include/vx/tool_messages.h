// The one reader of the messages the tool chain's command-line tools write,
// shared by the build drivers and the adapters: it turns a tool's captured
// output into messages (kind, file, line, text), and each driver words them
// for its pane, message window or console. A fault in reading a form is
// mended here, once.
//
// The tools write in one of two forms.
//
// With "-msgstyle parseable", records of '|'-separated fields. A record
// starts at a header line "TOOL|COMPONENT|KIND" (the component may hold
// bars: the kind is what follows the last); every header starts a record
// wherever it stands, and the record read so far ends there. Kinds:
//   - "Warning", "Error", "Alert": a location line (any line but a '>' one;
//     its first character, the parenthesis, goes and the rest is fields
//     separated by '|': the file, the line number, and up to four more),
//     then a text line ("=TEXT"; a '>' line there is the first context line
//     of a message without a text, any other line is dropped), then context
//     lines (">TEXT"); a '>' line in the place of the location is the first
//     context line of a message without either;
//   - "Note": context lines only;
//   - "Status": lines of statistics ("> 1234 lines compiled"), all of them;
//   - any other: nothing more is read of it.
// Lines before the first header, and lines that fit no place, are passed
// over. A line ends at its line break (a CR before it goes too) or its first
// NUL.
//
// Without it, the plain form: a message opens with a line "   Error : TEXT"
// or " Warning : TEXT"; lines of eleven blanks go on with its text, blank
// lines are passed over, and the next line "FILE line N ..." places it.
// A message ended by any other line, or by the end of the output, has no
// place: it stands as the tool wrote it, that line included. Every line
// outside a message is the tool's own text.
//
// A reader takes the output a line at a time, as its driver reads it (a
// line longer than the driver's buffer comes in pieces, and a piece is read
// as a line of its own), and hands over each message once it has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace vx::tool_messages {

enum class Kind {
  kError,
  kWarning,
  kAlert,
  kNote,
  kStatus,
  kUnknown,  // a header of a kind none of the above (`kindName`)
  kText,     // a line of the plain form outside any message (`raw`)
};

struct Message {
  Kind kind = Kind::kText;
  std::string kindName;
  std::string component;
  // Where: the file as the tool named it (empty: nowhere), the line as it
  // wrote it and its leading decimal number, held to 32 bits (0: none).
  std::string file;
  std::string line;
  int32_t lineNumber = 0;
  // The message's text; a plain one's continuation lines join it after
  // two blanks.
  std::string text;
  // The context lines of a record, or a status record's lines, each
  // without its leading '>'.
  std::vector<std::string> context;
  // Of the plain form: the lines as read, their line breaks included.
  std::string raw;
  // A plain message found its place.
  bool placed = false;
};

enum class Form { kParseable, kPlain };

class Reader {
 public:
  // `tool`, for the parseable form: the name a header's first field must
  // be, exactly; empty takes a header of any tool (a line with two bars that
  // does not open with '(', '=' or '>').
  Reader(Form form, std::string_view tool, std::function<void(const Message&)> each)
      : form_(form), tool_(tool), each_(std::move(each)) {}

  // One line as read, with its line break if it has one.
  void Line(std::string_view line);
  // The end of the output: the message read so far is handed over.
  void End();

 private:
  enum class State { kStart, kSkip, kStatistics, kExpectLocation, kExpectText, kContext, kNoteContext, kPlainMessage };

  void RecordLine(std::string_view line);
  void PlainLine(std::string_view line);
  bool IsHeader(std::string_view line) const;
  void StartRecord(std::string_view line);
  void Hand();

  Form form_;
  std::string tool_;
  std::function<void(const Message&)> each_;
  State state_ = State::kStart;
  bool open_ = false;  // a message is being read
  Message message_;
};

// Reads `in` to its end through `reader` in lines of at most `limit`
// characters, a line break included, and ends the reader.
void Read(std::istream& in, size_t limit, Reader& reader);
// The same for the file at `path`; false when it cannot be opened.
bool ReadFile(const std::string& path, size_t limit, Reader& reader);

// The leading decimal number of a field (after blanks), held to 32 bits;
// 0 when there is none. A line number reads so, and a statistics count.
int32_t LeadingNumber(const std::string& text);

// The context lines joined by `separator`.
std::string Joined(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace vx::tool_messages
