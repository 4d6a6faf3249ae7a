// A stand-in for the tool chain's command-line tools, for tests.
//
// Installed (as a link or copy) under a tool's name, such as kvcceppc.exe,
// in a folder on PATH. Every run:
//   - appends to $VXSTANDIN_DIR/NAME.record a line "run", one line "arg TEXT"
//     per argument, and for an argument "@FILE" the file's bytes between
//     "response FILE" and "end response" lines;
//   - then follows $VXSTANDIN_DIR/NAME.script line by line:
//       out TEXT        prints TEXT and a line feed on standard output
//       err TEXT        the same on standard error
//       write PATH      writes the lines that follow, up to a line ".", to PATH
//       hang            waits until it is killed
//       exit N          ends with status N
//       version TEXT    a version query (no argument, or only "-version" or
//                       "--version"): prints TEXT and ends with status 0
//       product EXT     writes, in the current folder, the file named after
//                       the last argument's name without its extension,
//                       with EXT appended: the lines up to "." with $SOURCE
//                       replaced by the last argument
//       output          writes the lines up to "." to the file named after
//                       "-o" in the arguments or a response file
// NAME is the file name it was started under. Without VXSTANDIN_DIR it only
// exits with status 0.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The name after "-o" in `text`, its double quotes removed.
std::string OutputNamed(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word != "-o") continue;
    std::string name;
    words >> std::ws;
    if (words.peek() == '"') {
      words.get();
      std::getline(words, name, '"');
    } else {
      words >> name;
    }
    return name;
  }
  return {};
}

void WriteBody(std::istream& script, const std::string& path, const std::string& source) {
  std::ofstream out(path, std::ios::binary);
  for (std::string body; std::getline(script, body) && body != ".";) {
    for (size_t at; (at = body.find("$SOURCE")) != std::string::npos;) body.replace(at, 7, source);
    out << body << "\n";
  }
}

std::string ReadAll(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::ostringstream ss;
  if (*ok) ss << in.rdbuf();
  return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
  const char* dir = std::getenv("VXSTANDIN_DIR");
  if (dir == nullptr || argc < 1) return 0;
  std::string name = argv[0];
  if (size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  const std::string base = std::string(dir) + "/" + name;

  {
    std::ofstream record(base + ".record", std::ios::binary | std::ios::app);
    record << "run\n";
    for (int i = 1; i < argc; ++i) record << "arg " << argv[i] << "\n";
    for (int i = 1; i < argc; ++i) {
      std::string arg = argv[i];
      if (!arg.starts_with('@')) continue;
      bool ok = false;
      std::string bytes = ReadAll(arg.substr(1), &ok);
      record << "response " << arg.substr(1) << "\n"
             << (ok ? bytes : std::string("(cannot be read)")) << "\nend response\n";
    }
  }

  std::string arguments;  // every argument and response file, for "output"
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool ok = false;
    arguments += " " + (arg.starts_with('@') ? ReadAll(arg.substr(1), &ok) : arg);
    if (arg == "-o" && i + 1 < argc) arguments += " \"" + std::string(argv[++i]) + "\"";
  }
  const std::string last = argc > 1 ? argv[argc - 1] : "";
  const bool versionQuery = argc == 1 || (argc == 2 && (last == "-version" || last == "--version"));

  std::ifstream script(base + ".script");
  for (std::string line; std::getline(script, line);) {
    std::string word = line.substr(0, line.find(' '));
    std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
    if (word == "out") {
      std::cout << rest << "\n" << std::flush;
    } else if (word == "err") {
      std::cerr << rest << "\n";
    } else if (word == "write") {
      std::ofstream out(rest, std::ios::binary);
      for (std::string body; std::getline(script, body) && body != ".";) out << body << "\n";
    } else if (word == "hang") {
      // Waits to be ended; the alarm ends it anyway if the caller never
      // does, so a fault in a test can never leave it running for ever.
      ::alarm(300);
      for (;;) ::pause();
    } else if (word == "version") {
      if (versionQuery) {
        std::cout << rest << "\n" << std::flush;
        return 0;
      }
    } else if (word == "product") {
      std::string stem = last.substr(last.find_last_of("/\\") + 1);
      if (size_t dot = stem.rfind('.'); dot != std::string::npos) stem.erase(dot);
      WriteBody(script, stem + rest, last);
    } else if (word == "output") {
      WriteBody(script, OutputNamed(arguments), last);
    } else if (word == "exit") {
      return std::atoi(rest.c_str());
    }
  }
  return 0;
}
