// vxhost: runs IDE plug-ins on the host stand-in from a project description
// and prints a report of what every request did.
//
//   vxhost [--plugins DIR]... [--report FILE] [--save DIR] DESCRIPTION
//   vxhost --describe LIBRARY
//
// Exit status: 0 when every request ran cleanly; 1 when a request left a
// leak or a problem behind or a plug-in threw; 2 for a description that
// cannot be used (the message names the file and the line).
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "vx/ide_host/description.h"
#include "vx/ide_host/host.h"

namespace fs = std::filesystem;
using namespace vx::host;

namespace {

int Usage() {
  std::cerr << "usage: vxhost [--plugins DIR]... [--report FILE] [--save DIR] DESCRIPTION\n"
               "       vxhost --describe LIBRARY\n"
               "  --describe     print a plug-in's self-description and exit\n"
               "  --plugins DIR  look for plug-in libraries in DIR (before VXHOST_PLUGIN_PATH\n"
               "                 and the plugins folder beside the runner)\n"
               "  --report FILE  write the report to FILE instead of standard output\n"
               "  --save DIR     also write each document and stored object data into DIR\n";
  return 2;
}

std::vector<std::string> DefaultPluginDirs() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("VXHOST_PLUGIN_PATH")) {
    std::stringstream ss(env);
    for (std::string d; std::getline(ss, d, ':');)
      if (!d.empty()) dirs.push_back(d);
  }
  char self[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    self[n] = 0;
    dirs.push_back((fs::path(self).parent_path().parent_path() / "plugins").string());
  }
  return dirs;
}

bool Save(const Host& host, const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::cerr << "vxhost: cannot make folder '" << dir << "': " << ec.message() << "\n";
    return false;
  }
  auto write = [&](const fs::path& p, const void* data, size_t size) {
    std::ofstream out(p, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::cerr << "vxhost: cannot write '" << p.string() << "'\n";
    return static_cast<bool>(out);
  };
  bool ok = true;
  const auto& docs = host.documents();
  for (size_t i = 0; i < docs.size(); ++i)
    ok &= write(fs::path(dir) / ("document-" + std::to_string(i + 1) + ".txt"),
                docs[i].text.data(), docs[i].text.size());
  for (const ProjectFile& f : const_cast<Host&>(host).project().files)
    if (f.stored && f.stored->hasData)
      ok &= write(fs::path(dir) / (fs::path(f.path).stem().string() + ".o"), f.stored->data.data(),
                  f.stored->data.size());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> pluginDirs;
  std::string reportFile, saveDir, description;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "vxhost: " << a << " needs a value\n";
        std::exit(Usage());
      }
      return argv[++i];
    };
    if (a == "--describe") {
      std::string library = value();
      Host host;
      try {
        std::cout << DescribePlugin(host.LoadPlugin(fs::path(library).stem().string(), library));
      } catch (const HostError& e) {
        std::cerr << "vxhost: " << e.what() << "\n";
        return 2;
      }
      return 0;
    }
    if (a == "--plugins") pluginDirs.push_back(value());
    else if (a == "--report") reportFile = value();
    else if (a == "--save") saveDir = value();
    else if (a == "-h" || a == "--help") return Usage(), 0;
    else if (!a.empty() && a[0] == '-') {
      std::cerr << "vxhost: unknown option " << a << "\n";
      return Usage();
    } else if (description.empty()) description = a;
    else return Usage();
  }
  if (description.empty()) return Usage();
  for (const std::string& d : DefaultPluginDirs()) pluginDirs.push_back(d);

  Host host;
  Description d;
  try {
    d = LoadDescription(description, host, pluginDirs);
  } catch (const DescriptionError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  RunRequests(host, d);

  std::ofstream file;
  if (!reportFile.empty()) {
    file.open(reportFile);
    if (!file) {
      std::cerr << "vxhost: cannot write the report to '" << reportFile << "'\n";
      return 2;
    }
  }
  std::ostream& out = reportFile.empty() ? std::cout : file;
  host.WriteReport(out, {.baseFolder = d.folder});
  out.flush();

  bool clean = saveDir.empty() || Save(host, saveDir);
  for (const RequestRecord& r : host.requests()) clean &= r.exception.empty();
  for (const Event& e : host.events())
    clean &= e.kind != EventKind::Leak && e.kind != EventKind::Problem;
  return clean ? 0 : 1;
}
