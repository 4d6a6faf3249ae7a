// vxld: links PowerPC EABI objects and `ar` libraries with the linker
// plug-in, run in-process on the IDE host stand-in.
//
//   vxld [-o OUT] [--map] [--srec] [--srec-line-length N] [--srec-eol cr|crlf|lf]
//        [--lcf FILE] [--partial|--library] [--little-endian] [--entry NAME]
//        OBJECT|LIBRARY|COMMAND-FILE...
//
// The inputs are project files in link order, read by the linker itself. A
// file whose name ends in ".lcf" (any letter case) is a linker command file:
// the link then uses one, and the linker takes the first in link order;
// `--lcf FILE` adds one after the other inputs.
// --library makes a library project: the objects go into an `ar` archive.
// Messages go to standard error. Exit status: 0 when the output was
// written, 1 when the link failed, 2 for bad usage, an input that cannot be
// read or an output that cannot be written; the files are checked before
// the link starts, and an output (the map and S-records included) that is
// one of the inputs is refused then. Each output is written whole or not at
// all, and the outputs present after any run belong to one link: a link
// that fails on its own leaves its map and no program or S-records; one
// that a signal, a full disk or a refused write stops leaves every earlier
// file as it was; a device or a FIFO is written in place.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "linker_host.h"
#include "vx/numbers.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/paths.h"
#include "vx/program_files.h"
#include "vx/read_input.h"
#include "vx/text.h"

namespace fs = std::filesystem;
using namespace vx::linker;

namespace {

constexpr const char* kUsage =
    "usage: vxld [-o OUT] [-g] [--map] [--srec] [--srec-line-length N] "
    "[--srec-eol cr|crlf|lf] [--lcf FILE] [--partial|--library] [--little-endian] "
    "[--entry NAME] OBJECT|LIBRARY|COMMAND-FILE...\n";

// The bytes a record holds after its "S3", in the range the linker's
// S-record writer takes: refused here, before the link, as bad usage.
constexpr vx::numbers::Option kSrecLengthOption{
    "--srec-line-length", {7, 256}, "the bytes a record holds after its S3"};

// A name with a stem before its ".lcf" ending, in any case.
bool IsCommandFile(const std::string& path) {
  return !vx::paths::Stem(path).empty() &&
         vx::text::EqualsIgnoringCase(vx::paths::Extension(path), ".lcf");
}

// The name the linker gives a file it derives from the output's (the map,
// the S-records): an ".elf" ending, in any case, gives way to `ending`.
std::string DerivedName(const std::string& output, const char* ending) {
  std::string name = output;
  size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot >= 1 && vx::text::EqualsIgnoringCase(name.substr(dot), ".elf"))
    name.resize(dot);
  if (name.size() > 251) name.resize(251);
  return name + ending;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::RemovePartialOutputsOnSignal();
  vx::files::CloseStandardOutputAtExit("vxld");
  std::string output = "a.out", lcf, entry = "__start";
  bool map = false, symbolics = false, srec = false, partial = false, library = false, little = false;
  // 38 bytes a record after its "S3", lines ending in LF.
  long srecLength = 38;
  int srecEol = 2;
  std::vector<std::string> inputs;
  vx::options::CommandLine args(argc, argv, "vxld", kUsage, std::cout, std::cerr);
  for (std::string a; args.Next(a);) {
    if (vx::files::AsksForHelp(a)) return args.Help();
    // An option's value, refused when missing or, for a name, empty.
    std::string text;
    if (a == "-o") {
      if (int refused = args.Value("file", &output)) return refused;
    } else if (a == "--map") map = true;
    else if (a == "-g") symbolics = true;
    else if (a == "--srec") srec = true;
    else if (a == "--lcf") {
      if (int refused = args.Value("file", &lcf)) return refused;
    } else if (a == "--partial") partial = true;
    else if (a == "--library") library = true;
    else if (a == "--srec-line-length") {
      if (int refused = args.Value("", &text)) return refused;
      std::string why;
      std::optional<std::uint64_t> n = vx::numbers::ReadOption(kSrecLengthOption, text, &why);
      if (!n) return args.Refuse(why);
      srecLength = static_cast<long>(*n);
    } else if (a == "--srec-eol") {
      if (int refused = args.Value("", &text)) return refused;
      if (text == "cr") srecEol = 0;
      else if (text == "crlf") srecEol = 1;
      else if (text == "lf") srecEol = 2;
      else return args.Refuse("--srec-eol " + text + ": a line end is cr, crlf or lf");
    }
    else if (a == "--little-endian") little = true;
    else if (a == "--entry") {
      if (int refused = args.Value("symbol", &entry)) return refused;
    } else if (a.empty()) return args.Refuse(vx::options::EmptyWordRefusal("file"));
    else if (a[0] != '-') inputs.push_back(a);
    else return args.Refuse("unknown option " + a + "\n" + kUsage);
  }
  if (inputs.empty()) return args.Usage();
  if (entry.size() >= 64) return args.Refuse("--entry " + entry + ": longer than 63 characters");
  if (partial && library) return args.Refuse("--partial and --library: a link makes one or the other");
  // The working folder is asked for once, not once for each of thousands
  // of inputs: a relative name is taken from it as fs::absolute takes it.
  std::optional<fs::path> cwd;
  auto absolute = [&](const std::string& name) {
    const fs::path p(name);
    if (p.is_absolute()) return p;
    if (!cwd) cwd = fs::current_path();
    return *cwd / p;
  };
  fs::path out = absolute(output);
  std::string name = out.filename().string();
  if (name.empty() || name.size() > 31) {
    std::cerr << "vxld: the output name must have 1 to 31 characters\n";
    return 2;
  }
  // Every file is checked before the link starts, so that a missing input
  // is named with its reason, and an output that is an input is refused
  // before the linker removes or writes anything.
  std::vector<std::string> allInputs = inputs;
  if (!lcf.empty()) allInputs.push_back(lcf);
  // The linker reads an input at places of its choosing: a FIFO or a
  // device is named as such, never taken for a folder. Each input is looked
  // up once, here, for the check of the outputs against it too.
  std::vector<vx::files::FileIdentity> identities;
  identities.reserve(allInputs.size());
  for (const std::string& in : allInputs) {
    struct stat st {};
    if (std::string why = vx::files::FileInputProblem(in, &st); !why.empty())
      return args.Refuse("cannot read '" + in + "': " + why);
    identities.push_back(vx::files::IdentityOf(st));
  }
  // The map and the S-records take their names from the output's; a
  // device or a FIFO written in place (/dev/stdout) gives no name to derive
  // one from, and one made from it would land among the devices.
  for (const auto& [wanted, option] : {std::pair{map, "--map"}, std::pair{srec, "--srec"}})
    if (std::string refusal = vx::files::DerivedNameRefusal(option, output); wanted && !refusal.empty())
      return args.Refuse(refusal + "; give -o a file's name");
  // Every file the link writes is held against every input.
  std::vector<std::string> outputs = {output};
  const std::string mapFile = (out.parent_path() / DerivedName(name, ".MAP")).string();
  if (map) outputs.push_back(mapFile);
  if (srec) outputs.push_back((out.parent_path() / DerivedName(name, ".sxr")).string());
  if (std::string refusal = vx::files::OutputsRefusal("vxld", outputs, allInputs, &identities);
      !refusal.empty()) {
    std::cerr << refusal << "\n";
    return 2;
  }

  vx::linker_host::Panels panels;
  EppcProjectPrefs& project = panels.project;
  project.version = 7;
  project.projectType = library ? 1 : partial ? 2 : 0;
  project.byteOrder = little ? 0 : 1;
  project.outputName[0] = static_cast<uint8_t>(name.size());
  std::memcpy(project.outputName + 1, name.data(), name.size());
  EppcLinkerPrefs& linker = panels.linker;
  linker.version = 5;
  linker.generateLinkMap = map ? 1 : 0;
  linker.generateSymbolics = symbolics ? 1 : 0;
  linker.generateSRecords = srec ? 1 : 0;
  linker.srecLineLength = static_cast<uint16_t>(srecLength);
  linker.srecLineEnd = static_cast<uint8_t>(srecEol);
  bool commandFile = !lcf.empty();
  for (const std::string& in : inputs) commandFile = commandFile || IsCommandFile(in);
  linker.useCommandFile = commandFile ? 1 : 0;
  std::strcpy(linker.entryName, entry.c_str());
  panels.codeGen.version = 12;
  panels.disassembler.version = 3;

  vx::host::Host host;
  vx::linker_host::SetUpProject(host, out.parent_path() / "vxld.mcp", out.parent_path(), panels);
  // The map is for reading, and the next link makes it again: the link
  // never waits for it to reach the disk.
  if (map) host.files().SetDurability(mapFile, vx::files::Durability::kReport);
  // Each input's identity, as it was looked up above, goes with it: the
  // host holds the outputs against them without looking each up again.
  for (size_t k = 0; k < inputs.size(); ++k) {
    const std::string& in = inputs[k];
    fs::path p = absolute(in);
    if (IsCommandFile(in)) {
      host.AddFile(
          {.path = p.string(), .kind = "lcf", .fileType = 0x54455854, .identity = identities[k]});
      continue;
    }
    // Read by the linker from disk, once: the stored data is an import
    // stub of 8 bytes, which the linker takes for the file on disk, whatever
    // the file holds. A file too short to be an object, or no object at
    // all, goes to the linker all the same, which says what is wrong with it.
    vx::host::ProjectFile file;
    file.path = p.string();
    file.kind = "object";
    file.takenDirectly = true;
    vx::host::StoredObject stored;
    stored.data.assign(8, 0);
    stored.hasData = true;
    file.stored = stored;
    file.identity = identities[k];
    host.AddFile(std::move(file));
  }
  if (!lcf.empty())
    host.AddFile({.path = absolute(lcf).string(),
                  .kind = "lcf",
                  .fileType = 0x54455854,
                  .identity = identities.back()});

  const vx::host::RequestRecord& r = vx::linker_host::RunLinker(host, vx::linker_host::kLink);
  vx::linker_host::ReportMessages(host, "vxld", std::cerr);
  return r.doneResult == 0 && host.files().WriteFailures().empty() ? 0 : 1;
}
