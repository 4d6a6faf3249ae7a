// vxhost: runs IDE plug-ins on the host stand-in from a project description
// and prints a report of what every request did.
//
//   vxhost [--plugins DIR]... [--report FILE] [--save DIR] DESCRIPTION
//   vxhost --describe LIBRARY
//
// Exit status: 0 when every request ran cleanly; 1 when a request answered
// an error, left a leak or a problem behind or a plug-in threw; 2 for bad
// usage, an option whose file or folder cannot be used, or a description
// that cannot be used (the message names the file and the line). Every
// path given is checked before the first request runs, so that a report
// that cannot be written never costs the run, and no output (the report,
// a saved object) is one of the description's files. Each file is written
// whole or not at all; a report that cannot be written names the reason.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "vx/ide_host/description.h"
#include "vx/ide_host/host.h"
#include "vx/make_folder.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"

namespace fs = std::filesystem;
using namespace vx::host;

namespace {

constexpr const char* kUsage =
    "usage: vxhost [--plugins DIR]... [--report FILE] [--save DIR] DESCRIPTION\n"
    "       vxhost --describe LIBRARY\n"
    "  --describe     print a plug-in's self-description and exit\n"
    "  --plugins DIR  look for plug-in libraries in DIR (before VXHOST_PLUGIN_PATH\n"
    "                 and the plugins folder beside the runner)\n"
    "  --report FILE  write the report to FILE instead of standard output\n"
    "  --save DIR     also write each document and stored object data into DIR\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Refuse(const std::string& why) {
  std::cerr << "vxhost: " << why << "\n";
  return 2;
}

// A request failed when its entry or its done call answered an error.
bool Failed(const RequestRecord& r) { return r.result != 0 || (r.done && r.doneResult != 0); }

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

// The file --save writes the i-th document (from 0) into.
fs::path SavedDocument(const std::string& dir, size_t i) {
  return fs::path(dir) / ("document-" + std::to_string(i + 1) + ".txt");
}

// The file --save writes a project file's stored object data into.
fs::path SavedObject(const std::string& dir, const ProjectFile& f) {
  return fs::path(dir) / (fs::path(f.path).stem().string() + ".o");
}

// An output that is one of the inputs, refused naming both; false then.
bool NotAnInput(const std::string& output, const std::vector<std::string>& inputs) {
  const std::string refusal = vx::files::OutputIsAnInput("vxhost", output, inputs);
  if (refusal.empty()) return true;
  std::cerr << refusal << "\n";
  return false;
}

// Every file the run itself writes: the report, then with --save each
// document and each project file's stored object data.
std::vector<vx::files::NamedOutput> RunOutputs(Host& host, const std::string& reportFile,
                                               const std::string& dir) {
  std::vector<vx::files::NamedOutput> outputs;
  if (!reportFile.empty()) outputs.push_back({reportFile, "the report"});
  if (dir.empty()) return outputs;
  for (size_t i = 0; i < host.documents().size(); ++i)
    outputs.push_back({SavedDocument(dir, i).string(), "document " + std::to_string(i + 1)});
  for (const ProjectFile& f : host.project().files)
    if (f.stored && f.stored->hasData)
      outputs.push_back({SavedObject(dir, f).string(), "the stored object of '" + f.path + "'"});
  return outputs;
}

// The files the requests wrote and left (one written, then deleted, is no
// output of theirs).
std::vector<std::string> RequestOutputs(Host& host) {
  std::vector<std::string> left;
  std::error_code ec;
  for (const std::string& w : host.files().Written())
    if (fs::exists(fs::symlink_status(w, ec))) left.push_back(w);
  return left;
}

bool Save(Host& host, const std::string& dir) {
  auto write = [&](const fs::path& p, const void* data, size_t size) {
    std::string why =
        vx::files::WriteWholeFile(p.string(), std::string_view(static_cast<const char*>(data), size), 0666,
                                  vx::files::Durability::kUserData);
    if (!why.empty()) std::cerr << "vxhost: cannot write '" << p.string() << "': " << why << "\n";
    return why.empty();
  };
  bool ok = true;
  const auto& docs = host.documents();
  for (size_t i = 0; i < docs.size(); ++i)
    ok &= write(SavedDocument(dir, i), docs[i].bytes.get(), docs[i].size);
  for (const ProjectFile& f : host.project().files)
    if (f.stored && f.stored->hasData)
      ok &= write(SavedObject(dir, f), f.stored->data.data(), f.stored->data.size());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::RemovePartialOutputsOnSignal();
  vx::files::CloseStandardOutputAtExit("vxhost");
  std::vector<std::string> pluginDirs;
  std::string reportFile, saveDir, description, describe;
  bool describing = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Every option names a file, a folder or a library: an empty value is
    // refused with a missing one.
    auto value = [&]() -> std::string {
      std::string refusal;
      std::optional<std::string> v = vx::options::TakeValue(
          argc, argv, &i, a == "--save" || a == "--plugins" ? "folder" : a == "--describe" ? "library" : "file",
          &refusal);
      if (!v) std::exit(Refuse(refusal));
      return *v;
    };
    if (a == "--describe") describe = value(), describing = true;
    else if (a == "--plugins") pluginDirs.push_back(value());
    else if (a == "--report") reportFile = value();
    else if (a == "--save") saveDir = value();
    else if (vx::files::AsksForHelp(a)) {
      std::cout << kUsage;
      return 0;
    } else if (!a.empty() && a[0] == '-') {
      std::cerr << "vxhost: unknown option " << a << "\n";
      return Usage();
    } else if (a.empty()) {
      return Refuse(vx::options::EmptyWordRefusal("description"));
    } else if (description.empty()) description = a;
    else return Refuse("one description at a time: '" + description + "' and '" + a + "'");
  }
  for (const std::string& dir : pluginDirs) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) return Refuse("--plugins '" + dir + "': No such file or directory");
    if (!fs::is_directory(dir, ec)) return Refuse("--plugins '" + dir + "': Not a directory");
  }
  for (const std::string& d : DefaultPluginDirs()) pluginDirs.push_back(d);

  if (describing) {
    if (!description.empty() || !reportFile.empty() || !saveDir.empty())
      return Refuse("--describe takes a library alone");
    if (describe.empty()) return Refuse("--describe '': an empty name names no library");
    // A bare name is looked for where a description's plug-ins are.
    std::string library = FindPluginLibrary(describe, pluginDirs, fs::current_path().string());
    if (library.empty()) return Refuse("cannot read '" + describe + "': No such file or directory");
    if (std::string why = vx::files::InputProblem(library); !why.empty())
      return Refuse("cannot read '" + describe + "': " + why);
    Host host;
    try {
      std::cout << DescribePlugin(host.LoadPlugin(fs::path(library).stem().string(), library));
    } catch (const HostError& e) {
      return Refuse(e.what());
    }
    return 0;
  }
  if (description.empty()) return Usage();
  if (std::string why = vx::files::InputProblem(description); !why.empty())
    return Refuse("cannot read '" + description + "': " + why);
  // The outputs are checked before any request runs.
  if (!reportFile.empty()) {
    if (!NotAnInput(reportFile, {description})) return 2;
    if (std::string why = vx::files::OutputProblem(reportFile); !why.empty())
      return Refuse("cannot write the report to '" + reportFile + "': " + why);
  }
  if (!saveDir.empty()) {
    if (std::string why = vx::paths::MakeFolder(saveDir); !why.empty())
      return Refuse("--save '" + saveDir + "': " + why);
  }

  Host host;
  Description d;
  try {
    d = LoadDescription(description, host, pluginDirs);
  } catch (const DescriptionError& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
  for (const std::string& w : d.warnings) std::cerr << w << "\n";
  if (d.requests.empty()) return Refuse(description + ": no request to run");
  // Every file the description names is an input too: neither the report
  // nor a saved object may be one of them.
  std::vector<std::string> inputs = {description};
  inputs.insert(inputs.end(), d.files.begin(), d.files.end());
  if (!reportFile.empty() && !NotAnInput(reportFile, inputs)) return 2;
  if (!saveDir.empty())
    for (const ProjectFile& f : host.project().files)
      if (!NotAnInput(SavedObject(saveDir, f).string(), inputs)) return 2;

  RunRequests(host, d);
  // What the requests wrote is known now; the run's own outputs are held
  // against it and each other before the first is written.
  if (std::string refusal = vx::files::OutputsClash("vxhost", RunOutputs(host, reportFile, saveDir),
                                                    inputs, RequestOutputs(host), "a request");
      !refusal.empty()) {
    std::cerr << refusal << "\n";
    return 2;
  }
  std::ostringstream report;
  host.WriteReport(report, {.baseFolder = d.folder});
  std::string why;
  if (reportFile.empty()) {
    std::cout << report.str();
    why = vx::files::CloseStandardOutput();
  } else {
    why = vx::files::WriteWholeFile(reportFile, report.str(), 0666, vx::files::Durability::kReport);
  }
  if (!why.empty()) {
    std::cerr << "vxhost: cannot write the report to '"
              << (reportFile.empty() ? std::string("standard output") : reportFile) << "': " << why
              << "\n";
    return 2;
  }

  bool clean = saveDir.empty() || Save(host, saveDir);
  const std::vector<RequestRecord>& requests = host.requests();
  for (size_t k = 0; k < requests.size(); ++k) {
    const RequestRecord& r = requests[k];
    clean &= r.exception.empty();
    if (Failed(r)) {
      int line = k < d.requests.size() ? d.requests[k].line : 0;
      std::cerr << "vxhost: " << description << ":" << line << ": request " << r.code << " of "
                << r.plugin << " failed, answering " << (r.result != 0 ? r.result : r.doneResult) << "\n";
      clean = false;
    }
  }
  for (const Event& e : host.events())
    clean &= e.kind != EventKind::Leak && e.kind != EventKind::Problem;
  // A file a request wrote that the system refused (named in the report).
  clean &= host.files().WriteFailures().empty();
  return clean ? 0 : 1;
}
