// The reader of the tools' messages; the two forms are told in
// vx/tool_messages.h.
#include "vx/tool_messages.h"

#include <cerrno>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <fstream>

namespace vx::tool_messages {
namespace {

// Turns a tool's output, fed in line by line, into Message values given to the caller's callback.
// Read cuts the stream into lines and calls Reader::Line, which passes each to RecordLine or
// PlainLine according to the form; both fill the one message_ in progress, and state_ says what
// the next line may be. Hand delivers that message and clears it once a header, a plain message's
// closing line or the end of the output closes it, so End has to follow the last Line.
std::string_view WithoutLineBreak(std::string_view s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Both heads are eleven characters long, which lets PlainLine cut either one off with
// kErrorHead.size().
constexpr std::string_view kErrorHead = "   Error : ";
constexpr std::string_view kWarningHead = " Warning : ";
constexpr std::string_view kContinuation = "           ";  // as long as a head

struct KindRow {
  std::string_view name;
  Kind kind;
};
constexpr KindRow kKinds[] = {{"Error", Kind::kError},
                              {"Warning", Kind::kWarning},
                              {"Alert", Kind::kAlert},
                              {"Note", Kind::kNote},
                              {"Status", Kind::kStatus}};

}  // namespace

void Reader::Line(std::string_view line) {
  if (form_ == Form::kPlain) PlainLine(line);
  else RecordLine(line);
}

void Reader::End() {
  // A plain message the output ended in has no place.
  Hand();
}

void Reader::Hand() {
  // Nothing is open at the first header or after a plain message has closed, so those calls
  // deliver nothing.
  if (!open_) return;
  each_(message_);
  // StartRecord and PlainLine set only some of the fields and rely on the others being empty here.
  message_ = {};
  open_ = false;
}

bool Reader::IsHeader(std::string_view line) const {
  const size_t bar = line.find('|');
  if (bar == std::string_view::npos) return false;
  if (!tool_.empty()) return line.substr(0, bar) == tool_;
  // A location such as "(a.c|12|3|9)" has two bars as well, so without a tool name only the first
  // character tells it from a header.
  return line.find('|', bar + 1) != std::string_view::npos && line.front() != '(' && line.front() != '=' &&
         line.front() != '>';
}

void Reader::StartRecord(std::string_view line) {
  const size_t first = line.find('|');
  const size_t last = line.rfind('|');
  open_ = true;
  message_.kindName = line.substr(last + 1);
  // For "cc|A|B|Alert" the bars at 2 and 6 give the component "A|B"; with a single bar, first
  // equals last and the component is empty.
  message_.component = first < last ? line.substr(first + 1, last - first - 1) : "";
  message_.kind = Kind::kUnknown;
  for (const KindRow& row : kKinds)
    if (row.name == message_.kindName) message_.kind = row.kind;
  switch (message_.kind) {
    case Kind::kStatus: state_ = State::kStatistics; break;
    case Kind::kWarning:
    case Kind::kError:
    case Kind::kAlert: state_ = State::kExpectLocation; break;
    case Kind::kNote: state_ = State::kNoteContext; break;
    default: state_ = State::kSkip; break;
  }
}

void Reader::RecordLine(std::string_view line) {
  // Cutting at the NUL comes first, so "=t", NUL, "u" and CR LF leaves "=t"; without a NUL the
  // whole line stays.
  line = line.substr(0, line.find('\0'));
  if (line.ends_with('\n')) line.remove_suffix(1);
  // Output captured on the build machine ends its lines with CR LF.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // Tested before the state is looked at, so a header closes a record even where a location or
  // text is due.
  if (IsHeader(line)) {
    Hand();
    StartRecord(line);
    return;
  }
  switch (state_) {
    case State::kStart:
    case State::kSkip:
    case State::kPlainMessage: return;
    case State::kStatistics:
      message_.context.emplace_back(line.starts_with('>') ? line.substr(1) : line);
      return;
    case State::kExpectLocation:
      if (line.starts_with('>')) {
        message_.context.emplace_back(line.substr(1));
        state_ = State::kContext;
        return;
      }
      {
        // The parenthesis goes; the file, then the line, end at a bar.
        const std::string_view rest = line.empty() ? line : line.substr(1);
        const size_t bar = rest.find('|');
        message_.file = rest.substr(0, bar);
        // For "a.c|12|3|9)" the bars at 3 and 6 give "12". Without a second bar the count is
        // larger than the field and substr stops at the end, so "x.c|abc)" gives "abc)".
        if (bar != std::string_view::npos) message_.line = rest.substr(bar + 1, rest.find('|', bar + 1) - bar - 1);
        message_.lineNumber = LeadingNumber(message_.line);
      }
      state_ = State::kExpectText;
      return;
    case State::kExpectText:
      // The state moves on whatever the line holds: a text has this one place, and a later '='
      // line is passed over.
      state_ = State::kContext;
      // A record may go on to its context without a text.
      if (line.starts_with('>')) message_.context.emplace_back(line.substr(1));
      else if (line.starts_with('=')) message_.text = line.substr(1);
      return;
    case State::kContext:
    case State::kNoteContext:
      if (line.starts_with('>')) message_.context.emplace_back(line.substr(1));
      return;
  }
}

void Reader::PlainLine(std::string_view line) {
  if (state_ != State::kPlainMessage) {
    const bool error = line.starts_with(kErrorHead);
    if (!error && !line.starts_with(kWarningHead)) {
      // A separate message is used, so message_ and open_ stay untouched by lines outside a
      // message.
      Message text;
      text.raw = line;
      each_(text);
      return;
    }
    open_ = true;
    state_ = State::kPlainMessage;
    message_.kind = error ? Kind::kError : Kind::kWarning;
    message_.kindName = error ? "Error" : "Warning";
    message_.raw = line;
    message_.text = WithoutLineBreak(line.substr(kErrorHead.size()));
    return;
  }
  message_.raw += line;
  if (line.starts_with(kContinuation)) {
    message_.text += "  ";
    message_.text += WithoutLineBreak(line.substr(kContinuation.size()));
    return;
  }
  // Only a line with nothing but its break counts as blank here; it is already in raw, and the
  // message stays open.
  if (WithoutLineBreak(line).empty()) return;
  // This line closes the message with or without a place, and having joined raw it is not handed
  // over again as kText.
  state_ = State::kStart;
  const size_t at = line.find(" line ");
  if (at != std::string_view::npos) {
    const std::string_view rest = line.substr(at + 6);
    size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    message_.file = line.substr(0, at);
    message_.line = rest.substr(0, end);
    message_.lineNumber = LeadingNumber(message_.line);
    message_.placed = true;
  }
  Hand();
}

bool ReadFile(const std::string& path, size_t limit, Reader& reader) {
  std::ifstream in(path, std::ios::binary);
  // Returns before Read, so the reader is neither fed nor ended.
  if (!in) return false;
  Read(in, limit, reader);
  return true;
}

void Read(std::istream& in, size_t limit, Reader& reader) {
  std::string line;
  for (;;) {
    line.clear();
    while (line.size() < limit) {
      const int c = in.get();
      if (c == EOF) break;
      line += static_cast<char>(c);
      if (c == '\n') break;
    }
    // An empty line of the input still holds its '\n', so nothing read means the end of the
    // stream; a last line without a break is still passed on.
    if (line.empty()) break;
    reader.Line(line);
  }
  reader.End();
}

int32_t LeadingNumber(const std::string& text) {
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  // strtoll itself stops at the long long limits, so even a longer run of digits ends up at the
  // 32-bit bound.
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += separator;
    text += lines[i];
  }
  return text;
}

}  // namespace vx::tool_messages
