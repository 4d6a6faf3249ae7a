// Project descriptions: the plain-text files that set up a host (plug-ins,
// project files, panels, folders, test knobs) and list the requests to run.
// The grammar is documented in the README.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "vx/ide_host/host.h"

namespace vx::host {

class DescriptionError : public std::runtime_error {
 public:
  DescriptionError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what),
        file_(file),
        line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  std::string file_;
  int line_;
};

struct RequestStep {
  std::string plugin;
  int32_t code = 0;
  int32_t mainFile = 0;
  int line = 0;
};

struct Description {
  std::string folder;  // relative paths in the description are taken from here
  std::vector<RequestStep> requests;
  // "FILE:LINE: warning: what" for statements that are taken but may be
  // mistaken (a project file that does not exist yet).
  std::vector<std::string> warnings;
  // Every file the description names (the project file, each project file,
  // the files of its object= and stored-file= attributes): the inputs no
  // output of a run may replace.
  std::vector<std::string> files;
};

// The plug-in library a `plugin` statement (or `vxhost --describe`) names:
// a name with a "/" is a path from `folder`; a bare name is looked for in
// each of `pluginDirs`, then in `folder`. A name without the ending ".so"
// is looked for as given, then with it. Empty when none exists.
std::string FindPluginLibrary(const std::string& file, const std::vector<std::string>& pluginDirs,
                              const std::string& folder);

// Reads a description file and applies it to the host (loading the plug-ins
// it names from `pluginDirs`, then its own folder). Throws DescriptionError
// naming the file and line of the first fault.
Description LoadDescription(const std::string& path, Host& host,
                            const std::vector<std::string>& pluginDirs);
// The same over text already read; `name` is used in errors.
Description ParseDescription(const std::string& text, const std::string& name,
                             const std::string& folder, Host& host,
                             const std::vector<std::string>& pluginDirs);

// Runs the description's requests in order.
void RunRequests(Host& host, const Description& description);

}  // namespace vx::host
