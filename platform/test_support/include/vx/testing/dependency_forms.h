// The forms in which compilers write a dependency file, for the tests of
// the build drivers and the adapters: each gives the text a tool stand-in's
// script writes (with "product .d"), from the target and the headers
// already in make's form; $MAKE_SOURCE (or $SOURCE) stands for the source.
// The shapes are those of powerpc-linux-gnu-gcc -MD, clang -MD -MP and the
// kit's own compiler and assemblers.
#pragma once

#include <string>
#include <vector>

namespace vx::testing {

// `name` as a prerequisite in make's form, as compilers write it: blanks,
// ':' and '#' behind a backslash, '$' doubled.
inline std::string InMakeForm(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c == ' ' || c == '\t' || c == ':' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

struct DependencyForm {
  const char* name;
  std::string (*text)(const std::string& target, const std::vector<std::string>& headers);
};

inline std::string JoinedNames(const std::vector<std::string>& names, const std::string& before,
                               const std::string& after) {
  std::string text;
  for (const std::string& name : names) text += before + name + after;
  return text;
}

inline const DependencyForm kDependencyForms[] = {
    // gcc, a short list: every name on the target line.
    {"gcc -MD, every name on the target line",
     [](const std::string& target, const std::vector<std::string>& headers) {
       return target + ": $MAKE_SOURCE" + JoinedNames(headers, " ", "") + "\n";
     }},
    // gcc, a longer list: continued, the next line indented by one blank.
    {"gcc -MD, continued and indented by a blank",
     [](const std::string& target, const std::vector<std::string>& headers) {
       return target + ": $MAKE_SOURCE \\\n" + JoinedNames(headers, " ", "") + "\n";
     }},
    // clang with -MP: two blanks, then an empty rule for every header.
    {"clang -MD -MP, empty rules for the headers",
     [](const std::string& target, const std::vector<std::string>& headers) {
       std::string text = target + ": $MAKE_SOURCE";
       for (const std::string& h : headers) text += " \\\n  " + h;
       return text + "\n" + JoinedNames(headers, "\n", ":\n");
     }},
    // The kit's compiler: one name a line, indented by a tab, continued.
    {"the kit's compiler, tab-indented and continued",
     [](const std::string& target, const std::vector<std::string>& headers) {
       return target + ": $MAKE_SOURCE \\\n" + JoinedNames(headers, "\t", " \\\n") + "\n";
     }},
    // The kit's assemblers on a Windows host: lines not continued, CR LF.
    {"the kit's tools, tab-indented lines not continued, CR LF",
     [](const std::string& target, const std::vector<std::string>& headers) {
       return target + ": $MAKE_SOURCE\r\n" + JoinedNames(headers, "\t", "\r\n");
     }},
};

}  // namespace vx::testing
