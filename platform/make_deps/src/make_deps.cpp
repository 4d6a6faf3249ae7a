// The reader of dependency files in make's form and the record of a link's
// inputs; the rules are told in make_deps.h.
#include "vx/make_deps.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <set>
#include <tuple>
#include <utility>

#include "vx/read_input.h"

namespace vx::make_deps {

bool ModificationTime(const std::string& path, timespec& when) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  when = st.st_mtim;
  return true;
}

bool Later(const timespec& a, const timespec& b) {
  return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Characters a backslash can escape in a rule line.
bool IsStop(char c) { return IsBlank(c) || c == ':' || c == '#' || c == ';' || c == '|'; }

struct LogicalLine {
  std::string text;
  bool startsWithTab = false;
  bool indented = false;  // opens with a tab or a blank
};

// Splits the text into logical lines, joining continuations.
std::vector<LogicalLine> LogicalLines(std::string_view text) {
  std::vector<LogicalLine> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    LogicalLine line;
    line.startsWithTab = text[pos] == '\t';
    line.indented = text[pos] == '\t' || text[pos] == ' ';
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
size_t FindUnescaped(std::string_view s, char c, size_t from = 0) {
  for (size_t i = s.find(c, from); i != std::string_view::npos; i = s.find(c, i + 1)) {
    size_t slashes = 0;
    while (slashes < i && s[i - 1 - slashes] == '\\') ++slashes;
    if (slashes % 2 == 0) return i;
  }
  return std::string_view::npos;
}

// Replaces "$$" with '$' and drops every other variable reference.
std::string ExpandReferences(std::string_view s) {
  // A build reads thousands of dependency files that reference nothing.
  if (s.find('$') == std::string_view::npos) return std::string(s);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '$') {
      out.push_back(s[i]);
      continue;
    }
    if (i + 1 >= s.size()) {
      // A '$' that ends the text references nothing and stays, as in make.
      out.push_back('$');
      break;
    }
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
// `stopFollows`: the text was cut before a ':', '#', ';' or '|' that ends
// it, so a run of backslashes at its end stands before that character and
// is halved as any other such run. `orderOnly`: the names follow the '|'
// of the order-only prerequisites, where make takes a further '|' as a
// letter of a name and a backslash before it as one too.
std::vector<std::string> SplitNames(std::string_view s, bool stopFollows = false, bool orderOnly = false) {
  std::vector<std::string> names;
  // Without a backslash there is nothing to remove: the names are the runs
  // between blanks, as the loop below would find them.
  if (s.find('\\') == std::string_view::npos) {
    for (size_t i = 0; i < s.size();) {
      while (i < s.size() && IsBlank(s[i])) ++i;
      size_t end = i;
      while (end < s.size() && !IsBlank(s[end])) ++end;
      if (end > i) names.emplace_back(s.substr(i, end - i));
      i = end;
    }
    return names;
  }
  std::string name;
  bool inName = false;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '\\') {
      size_t run = 0;
      while (i + run < s.size() && s[i + run] == '\\') ++run;
      bool beforeStop =
          i + run < s.size() ? IsStop(s[i + run]) && !(orderOnly && s[i + run] == '|') : stopFollows;
      if (!beforeStop) {
        name.append(run, '\\');
        inName = true;
        i += run;
        continue;
      }
      name.append(run / 2, '\\');
      inName = inName || run / 2 > 0;
      i += run;
      if (run % 2 == 1 && i < s.size()) {
        name.push_back(s[i]);
        inName = true;
        ++i;
      }
      continue;
    }
    if (IsBlank(s[i])) {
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

// Index of the colon that ends the targets, or npos. The colon of a drive
// ("C:\obj\main.o: C:\src\main.c") is part of a name, as make reads it on
// the hosts that have drives: a letter that opens a name, then ':' and a
// separator.
size_t FindRuleColon(std::string_view line) {
  for (size_t colon = FindUnescaped(line, ':'); colon != std::string_view::npos;
       colon = FindUnescaped(line, ':', colon + 1)) {
    bool drive = colon >= 1 && std::isalpha(static_cast<unsigned char>(line[colon - 1])) &&
                 (colon == 1 || IsBlank(line[colon - 2]) || line[colon - 2] == ':' || line[colon - 2] == '(') &&
                 colon + 1 < line.size() && (line[colon + 1] == '\\' || line[colon + 1] == '/');
    if (!drive) return colon;
  }
  return std::string_view::npos;
}

// Whether the text after a rule's colon is a target-specific variable
// assignment, as make tells one: after any of the words "export",
// "override", "private" and "unexport", one word (a variable's name holds
// no blank) and then an assignment operator. "main.o: main.c sdk=1/os.h"
// is no assignment: its first word is followed by another name.
bool IsTargetAssignment(std::string_view rest) {
  auto skipBlanks = [&](size_t i) {
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    return i;
  };
  size_t i = skipBlanks(0);
  for (;;) {
    size_t end = i;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(i, end - i);
    if ((word == "export" || word == "override" || word == "private" || word == "unexport") && end < rest.size() &&
        skipBlanks(end) < rest.size())
      i = skipBlanks(end);
    else
      break;
  }
  size_t end = i;
  while (end < rest.size() && !IsBlank(rest[end]) && rest[end] != '=' &&
         !((rest[end] == ':' || rest[end] == '+' || rest[end] == '?' || rest[end] == '!') &&
           end + 1 < rest.size() && (rest[end + 1] == '=' || rest[end + 1] == ':')))
    ++end;
  if (end == i) return false;
  const std::string_view op = rest.substr(skipBlanks(end));
  for (std::string_view assign : {"=", ":=", "::=", ":::=", "+=", "?=", "!="})
    if (op.starts_with(assign)) return true;
  return false;
}

// Adds the names of `text`, a rule's prerequisites, to `rule`: those after
// the first unescaped '|' (or all of them, once a line of the rule had
// one: `pipeSeen`) are order-only. `stopFollows` as for SplitNames.
void AddPrerequisites(MakeRule& rule, bool& pipeSeen, std::string_view text, bool stopFollows) {
  size_t pipe = pipeSeen ? 0 : FindUnescaped(text, '|');
  if (!pipeSeen && pipe == std::string_view::npos) {
    for (std::string& name : SplitNames(text, stopFollows)) rule.prerequisites.push_back(std::move(name));
    return;
  }
  if (!pipeSeen)
    for (std::string& name : SplitNames(text.substr(0, pipe), true)) rule.prerequisites.push_back(std::move(name));
  const size_t from = pipeSeen ? 0 : pipe + 1;
  pipeSeen = true;
  for (std::string& name : SplitNames(text.substr(from), stopFollows, true)) rule.orderOnly.push_back(std::move(name));
}

// `dependencyFile`: indented lines after a rule that are no rule of their
// own name more of its prerequisites, where a makefile holds its recipe.
std::vector<MakeRule> ParseRules(std::string_view text, bool dependencyFile) {
  std::vector<MakeRule> rules;
  bool inRule = false;
  bool pipeSeen = false;  // the rule being read reached its order-only names
  for (const LogicalLine& logical : LogicalLines(text)) {
    std::string_view line = logical.text;
    size_t hash = FindUnescaped(line, '#');
    const bool cutAtComment = hash != std::string_view::npos;
    if (cutAtComment) line = line.substr(0, hash);
    size_t colon = FindRuleColon(line);
    if (dependencyFile && inRule && logical.indented && colon == std::string_view::npos) {
      AddPrerequisites(rules.back(), pipeSeen, ExpandReferences(line), cutAtComment);
      continue;
    }
    if (!dependencyFile && logical.startsWithTab && inRule) continue;  // a recipe line
    size_t equals = FindUnescaped(line, '=');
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
    pipeSeen = false;
    rule.targets = SplitNames(ExpandReferences(line.substr(0, colon)), true);
    if (rule.targets.empty()) {  // make refuses a rule without a target
      inRule = false;
      continue;
    }
    std::string_view rest = line.substr(after);
    // A backslash does not keep a ';' from opening the recipe: the run of
    // backslashes before it is halved like any other before a stop.
    size_t semicolon = rest.find(';');
    if (semicolon != std::string_view::npos) rest = rest.substr(0, semicolon);
    const bool stopFollows = semicolon != std::string_view::npos || cutAtComment;
    if (!IsTargetAssignment(rest)) AddPrerequisites(rule, pipeSeen, ExpandReferences(rest), stopFollows);
    rules.push_back(std::move(rule));
    inRule = true;
  }
  return rules;
}

}  // namespace

std::vector<MakeRule> ParseMakeRules(std::string_view text) { return ParseRules(text, false); }

std::vector<MakeRule> ReadDependencyRules(std::string_view text) { return ParseRules(text, true); }

namespace {

// The ordinary and the order-only prerequisites of a dependency file's
// rules, each once; a name that is both is ordinary, as make takes it.
std::pair<std::vector<std::string>, std::vector<std::string>> DependencyLists(std::string_view text) {
  std::vector<std::string> names, orderOnly;
  std::set<std::string> seen;
  const std::vector<MakeRule> rules = ReadDependencyRules(text);
  for (const MakeRule& rule : rules)
    for (const std::string& name : rule.prerequisites)
      if (seen.insert(name).second) names.push_back(name);
  for (const MakeRule& rule : rules)
    for (const std::string& name : rule.orderOnly)
      if (seen.insert(name).second) orderOnly.push_back(name);
  return {std::move(names), std::move(orderOnly)};
}

}  // namespace

std::vector<std::string> DependencyNames(std::string_view text) { return DependencyLists(text).first; }

std::vector<std::string> OrderOnlyNames(std::string_view text) { return DependencyLists(text).second; }

DependencyFile ReadDependencyFile(const std::string& path, bool oneNameALine) {
  DependencyFile file;
  std::string bytes;
  bool more = false;
  if (std::string why = vx::files::ReadInput(path, kMaxDependencyFile, &bytes, &more); !why.empty()) {
    file.problem = "cannot read it: " + why;
    return file;
  }
  if (more) {
    file.problem = vx::files::TooLongReason(kMaxDependencyFile, "dependency file");
    return file;
  }
  if (oneNameALine) file.names = ReadInputList(bytes);
  else std::tie(file.names, file.orderOnly) = DependencyLists(bytes);
  if (file.names.empty() && file.orderOnly.empty())
    file.problem = bytes.empty() ? "it is empty" : "it names no file (it is not in make's form)";
  return file;
}

std::string FutureTimeWarning(const std::string& path, const timespec& when) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  if (!Later(when, now)) return {};
  const double ahead = static_cast<double>(when.tv_sec - now.tv_sec) + (when.tv_nsec - now.tv_nsec) / 1e9;
  char seconds[64];
  std::snprintf(seconds, sizeof seconds, "%.6g", ahead);
  return "File '" + path + "' has modification time " + seconds + " s in the future";
}

std::vector<std::string> ReadInputList(std::string_view text) {
  std::vector<std::string> names;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) names.emplace_back(line);
  }
  return names;
}

std::string InputListText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

std::string InputsChange(const std::vector<std::string>& before, const std::vector<std::string>& now) {
  if (before == now) return {};
  const std::multiset<std::string> was(before.begin(), before.end()), is(now.begin(), now.end());
  for (const std::string& name : now)
    if (is.count(name) > was.count(name)) return name + " added";
  for (const std::string& name : before)
    if (was.count(name) > is.count(name)) return name + " removed";
  return "the order changed";
}

}  // namespace vx::make_deps
