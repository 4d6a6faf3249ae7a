// Reading dependency files in make's form: the rules a compiler writes
// ("obj.o: src.c inc/a.h \" continued on the next line), read as GNU make
// reads a makefile, so that a build driver sees the same targets and
// prerequisites make would.
//
// The reading, in make's order:
//   1. Logical lines: a newline after an odd number of backslashes joins the
//      next line; the backslash, the newline and the blanks around them
//      become one blank (also inside a comment, which then runs on).
//   2. Comments: an unescaped '#' ends the line; "\#" is a literal '#'.
//   3. A line starting with a tab after a rule is a recipe and is skipped, as
//      are blank lines, variable assignments ("X = y", "X := y") and lines
//      without a ':'.
//   4. Targets are the names before the first unescaped ':' ("::" is the same
//      rule kind for our purpose); prerequisites the names after it, up to an
//      unescaped ';' (the recipe). A target-specific assignment ("t: X = y")
//      adds no prerequisites. An unescaped "|" (before order-only names)
//      separates names like a blank.
//   5. Names are separated by blanks; a backslash escapes the blank, ':', '#',
//      ';' or '|' after it, and of a run of backslashes before such a
//      character half are dropped (an odd run escapes it). Other backslashes
//      are part of the name ("dir\file.h" stays as written).
//   6. "$$" is a literal '$'; any other variable reference ("$(X)", "${X}",
//      "$X") names nothing a dependency file defines and reads as empty.
// The reader never throws on odd input: what make would refuse is skipped.
//
// Whether a target is out of date is decided, as make decides it, by a
// prerequisite modified strictly later than the target, with the times the
// file system keeps at their full precision: an edit made in the second
// its object was written is still an edit.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <string>
#include <string_view>
#include <vector>

namespace vx::make_deps {

// The modification time of the file at `path` (a native path; a link is
// followed); false when it cannot be read.
inline bool ModificationTime(const std::string& path, timespec& when) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  when = st.st_mtim;
  return true;
}

// Whether time `a` is later than time `b`.
inline bool Later(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

struct MakeRule {
  std::vector<std::string> targets;
  std::vector<std::string> prerequisites;
};

namespace detail {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Characters a backslash can escape in a rule line.
inline bool IsStop(char c) { return IsBlank(c) || c == ':' || c == '#' || c == ';' || c == '|'; }

struct LogicalLine {
  std::string text;
  bool startsWithTab = false;
};

// Splits the text into logical lines, joining continuations.
inline std::vector<LogicalLine> LogicalLines(std::string_view text) {
  std::vector<LogicalLine> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    LogicalLine line;
    line.startsWithTab = text[pos] == '\t';
    for (;;) {
      size_t end = text.find('\n', pos);
      std::string_view piece = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
      pos = end == std::string_view::npos ? text.size() : end + 1;
      if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
      size_t slashes = 0;
      while (slashes < piece.size() && piece[piece.size() - 1 - slashes] == '\\') ++slashes;
      bool continued = slashes % 2 == 1 && end != std::string_view::npos;
      if (!continued) {
        line.text.append(piece);
        break;
      }
      piece.remove_suffix(1);
      line.text.append(piece);
      while (!line.text.empty() && IsBlank(line.text.back())) line.text.pop_back();
      line.text.push_back(' ');
      // Blanks that open the continued line fold into the one blank.
      while (pos < text.size() && IsBlank(text[pos]) && text[pos] != '\r') ++pos;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Index of the first character c not escaped by an odd run of backslashes,
// or npos.
inline size_t FindUnescaped(std::string_view s, char c, size_t from = 0) {
  for (size_t i = from; i < s.size(); ++i) {
    if (s[i] != c) continue;
    size_t slashes = 0;
    while (slashes < i && s[i - 1 - slashes] == '\\') ++slashes;
    if (slashes % 2 == 0) return i;
  }
  return std::string_view::npos;
}

// Replaces "$$" with '$' and drops every other variable reference.
inline std::string ExpandReferences(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '$') {
      out.push_back(s[i]);
      continue;
    }
    if (i + 1 >= s.size()) break;
    char next = s[i + 1];
    if (next == '$') {
      out.push_back('$');
      ++i;
    } else if (next == '(' || next == '{') {
      char close = next == '(' ? ')' : '}';
      int depth = 0;
      size_t j = i + 1;
      for (; j < s.size(); ++j) {
        if (s[j] == next) ++depth;
        else if (s[j] == close && --depth == 0) break;
      }
      i = j < s.size() ? j : s.size();
    } else {
      ++i;
    }
  }
  return out;
}

// Splits a run of names at unescaped blanks, removing the escapes.
inline std::vector<std::string> SplitNames(std::string_view s) {
  std::vector<std::string> names;
  std::string name;
  bool inName = false;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '\\') {
      size_t run = 0;
      while (i + run < s.size() && s[i + run] == '\\') ++run;
      bool beforeStop = i + run < s.size() && IsStop(s[i + run]);
      if (!beforeStop) {
        name.append(run, '\\');
        inName = true;
        i += run;
        continue;
      }
      name.append(run / 2, '\\');
      inName = inName || run / 2 > 0;
      i += run;
      if (run % 2 == 1) {
        name.push_back(s[i]);
        inName = true;
        ++i;
      }
      continue;
    }
    if (IsBlank(s[i]) || s[i] == '|') {  // "|" opens the order-only names
      if (inName) names.push_back(name);
      name.clear();
      inName = false;
      ++i;
      continue;
    }
    name.push_back(s[i]);
    inName = true;
    ++i;
  }
  if (inName) names.push_back(name);
  return names;
}

}  // namespace detail

inline std::vector<MakeRule> ParseMakeRules(std::string_view text) {
  std::vector<MakeRule> rules;
  bool inRule = false;
  for (const detail::LogicalLine& logical : detail::LogicalLines(text)) {
    if (logical.startsWithTab && inRule) continue;  // a recipe line
    std::string_view line = logical.text;
    size_t hash = detail::FindUnescaped(line, '#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    size_t colon = detail::FindUnescaped(line, ':');
    size_t equals = detail::FindUnescaped(line, '=');
    if (colon == std::string_view::npos) {
      // Blank lines keep the rule open for its recipe; anything else ends it.
      if (line.find_first_not_of(" \t\r\f\v") != std::string_view::npos) inRule = false;
      continue;
    }
    if (equals != std::string_view::npos && equals < colon) {  // "X = a:b"
      inRule = false;
      continue;
    }
    size_t after = colon + 1;
    if (after < line.size() && line[after] == ':') ++after;  // "::"
    if (after < line.size() && line[after] == '=') {  // "X := y", "X ::= y"
      inRule = false;
      continue;
    }
    if (after + 1 < line.size() && line[after] == ':' && line[after + 1] == '=') {
      inRule = false;
      continue;
    }
    MakeRule rule;
    rule.targets = detail::SplitNames(detail::ExpandReferences(line.substr(0, colon)));
    if (rule.targets.empty()) {  // make refuses a rule without a target
      inRule = false;
      continue;
    }
    std::string_view rest = line.substr(after);
    size_t semicolon = detail::FindUnescaped(rest, ';');
    if (semicolon != std::string_view::npos) rest = rest.substr(0, semicolon);
    if (detail::FindUnescaped(rest, '=') == std::string_view::npos)
      rule.prerequisites = detail::SplitNames(detail::ExpandReferences(rest));
    rules.push_back(std::move(rule));
    inRule = true;
  }
  return rules;
}

}  // namespace vx::make_deps
