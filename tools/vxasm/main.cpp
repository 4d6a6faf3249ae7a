// vxasm: assembles one PowerPC source file with the assembler plug-in, run
// in-process on the IDE host stand-in, and writes the object it stores.
//
//   vxasm FILE.s [-o FILE.o] [--processor N] [--little-endian] [-g] [--space]
//         [--gnu] [--full-path-names] [--listing] [--prefix FILE] [--preprocess]
//         [-I FOLDER]...
//
// -g asks for DWARF 1 debug and line information (the IDE's "generate
// debug information"), --full-path-names names the compilation unit by the
// source's full path (the linker panel's setting), --listing writes
// FILE.s.list beside the object (the assembler panel's setting), --prefix
// names the panel's prefix file, and --preprocess writes the preprocessed
// text (to -o, or standard output) instead of an object. --space allows
// blanks inside operand fields (the panel's "space" option), so that
// ".long lb - la" is one expression rather than "lb" and a comment. --gnu
// assembles in GNU mode from the first line, case-sensitive and with
// blanks inside operand fields: the dialect of GCC's assembly output. -I
// names a folder where `.include` and `.incbin` look for a file not beside
// the source, in the order given (the project's access paths).
//
// Messages go to standard error as FILE:LINE: LEVEL: TEXT, a statement that
// an expansion made followed by its text as a note. Exit status: 0
// when an object was written, 1 when the assembly failed (an earlier output
// file is then removed; a device or a FIFO is left alone) or an output could
// not be written (the earlier object and listing then both stay), 2 for bad
// usage, a source that cannot be read or an output (the listing included)
// that cannot be written or is an input (checked before anything runs).
// Each output is written whole or not at all.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "request.h"
#include "standard_panels.h"
#include "vx/ide_host/host.h"
#include "vx/numbers.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/target/processors.h"

namespace fs = std::filesystem;

namespace {

// A message's statement without the blanks around it.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The lines of the files messages name, each file read once.
class SourceLines {
 public:
  // Line `number` (from 1) of `path`, or null when it has no such line.
  const std::string* Line(const std::string& path, int32_t number) {
    auto [at, added] = files_.try_emplace(path);
    if (added) {
      std::ifstream in(path, std::ios::binary);
      for (std::string line; std::getline(in, line);) at->second.push_back(line);
    }
    const std::vector<std::string>& lines = at->second;
    return number >= 1 && static_cast<size_t>(number) <= lines.size() ? &lines[number - 1] : nullptr;
  }

 private:
  std::map<std::string, std::vector<std::string>> files_;
};

constexpr const char* kUsage =
    "usage: vxasm FILE.s [-o FILE.o] [--processor N] [--little-endian] [-g] [--space]\n"
    "             [--gnu] [--full-path-names] [--listing] [--prefix FILE] [--preprocess]\n"
    "             [-I FOLDER]...\n";

// A code of the CodeGen panel's processor list.
constexpr vx::numbers::Option kProcessorOption{
    "--processor", {0, vx::target::kLastProcessorCode}, "a processor code"};

}  // namespace

int main(int argc, char** argv) {
  vx::files::RemovePartialOutputsOnSignal();
  vx::files::CloseStandardOutputAtExit("vxasm");
  std::string input, output;
  vx::assembler::StandardPanels panels;
  bool debug = false, preprocess = false;
  std::vector<std::string> includeFolders;
  vx::options::CommandLine args(argc, argv, "vxasm", kUsage, std::cout, std::cerr);
  for (std::string a; args.Next(a);) {
    if (vx::files::AsksForHelp(a)) return args.Help();
    // An option's value, refused when missing or, for a file, empty.
    std::string text;
    if (a == "-o") {
      if (int refused = args.Value("file", &output)) return refused;
    } else if (a == "--processor") {
      if (int refused = args.Value("", &text)) return refused;
      std::string why;
      std::optional<std::uint64_t> code = vx::numbers::ReadOption(kProcessorOption, text, &why);
      if (!code) return args.Refuse(why);
      panels.processorCode = static_cast<int16_t>(*code);
    }
    else if (a == "--little-endian") panels.bigEndian = false;
    else if (a == "-g") debug = true;
    else if (a == "--space") panels.space = true;
    else if (a == "--gnu") panels.space = panels.caseSensitive = panels.gnuMode = true;
    else if (a == "--full-path-names") panels.fullPathNames = true;
    else if (a == "--listing") panels.listing = true;
    else if (a == "--prefix") {
      if (int refused = args.Value("file", &panels.prefixFile)) return refused;
    } else if (a == "-I") {
      if (int refused = args.Value("folder", &text)) return refused;
      std::error_code ec;
      includeFolders.push_back(fs::absolute(text, ec).string());
    } else if (a == "--preprocess") preprocess = true;
    else if (a.empty()) return args.Refuse(vx::options::EmptyWordRefusal("source"));
    else if (a[0] != '-' && input.empty()) input = a;
    else if (a[0] != '-') return args.Refuse("one source at a time: '" + input + "' and '" + a + "'");
    else return args.Refuse("unknown option " + a + "\n" + kUsage);
  }
  if (input.empty()) return args.Usage();
  if (std::string why = vx::files::InputProblem(input); !why.empty())
    return args.Refuse("cannot read '" + input + "': " + why);
  if (!panels.prefixFile.empty())
    if (std::string why = vx::files::InputProblem(panels.prefixFile); !why.empty())
      return args.Refuse("cannot read '" + panels.prefixFile + "': " + why);
  std::error_code ec;
  fs::path source = fs::absolute(input, ec);
  // The object's default name and the listing's folder come from the
  // source's and the object's names; a device or a FIFO gives neither.
  if (output.empty() && !preprocess) {
    if (std::string refusal = vx::files::DerivedNameRefusal("the object", input); !refusal.empty())
      return args.Refuse(refusal + "; name the object with -o");
    output = fs::path(input).replace_extension(".o").string();
  }
  if (panels.listing && !preprocess)
    if (std::string refusal = vx::files::DerivedNameRefusal("--listing", output); !refusal.empty())
      return args.Refuse(refusal + "; give -o a file's name");
  // The output is checked before anything runs: one that is an input would
  // destroy it, one that cannot be written would waste the assembly.
  // The listing goes where the object goes, named after the source.
  fs::path outFolder = output.empty() ? source.parent_path() : fs::absolute(output, ec).parent_path();
  std::vector<std::string> outputs;
  if (!output.empty()) outputs.push_back(output);
  if (panels.listing && !preprocess)
    outputs.push_back((outFolder / (source.filename().string().substr(0, 122) + ".list")).string());
  std::vector<std::string> inputs = {input};
  if (!panels.prefixFile.empty()) inputs.push_back(panels.prefixFile);
  // The object named as the listing would take the listing's place.
  if (outputs.size() == 2 &&
      (fs::weakly_canonical(fs::absolute(outputs[0], ec), ec) == fs::weakly_canonical(outputs[1], ec) ||
       vx::files::SameFile(outputs[0], outputs[1])))
    return args.Refuse("the output '" + outputs[0] + "' is the listing '" + outputs[1] +
                  "'; nothing written");

  if (std::string refusal = vx::files::OutputsRefusal("vxasm", outputs, inputs); !refusal.empty()) {
    std::cerr << refusal << "\n";
    return 2;
  }

  vx::host::Host host;
  // What the assembler writes a build makes again.
  host.files().SetDurability(vx::files::Durability::kBuildOutput);
  // The listing is for reading: the assembly never waits for it to reach
  // the disk.
  if (panels.listing && !preprocess)
    host.files().SetDurability(outputs.back(), vx::files::Durability::kReport);
  // The object vxasm writes from what the assembler stored and the listing
  // the assembler writes go in place together, or neither does.
  host.files().DeferCompletion();
  host.project().projectFile = (source.parent_path() / "vxasm.mcp").string();
  host.project().outputFolder = outFolder.string();
  host.project().generatingDebugInfo = debug;
  host.project().preprocessing = preprocess;
  for (const std::string& folder : includeFolders) host.project().userPaths.push_back({.path = folder});
  for (const auto& [name, bytes] : panels.Records()) host.SetPanel(name, bytes);
  int32_t file = host.AddFile({.path = source.string(), .kind = "source", .fileType = 0x54455854});
  vx::host::Plugin& plugin = host.AddPlugin("EppcAssembler", &vx::assembler::AssemblerMain);
  const vx::host::RequestRecord& r = host.Run(plugin, 0, file);

  static const char* kLevels[] = {"note", "warning", "error"};
  SourceLines sourceLines;
  for (const vx::host::Event& e : host.EventsOf(vx::host::EventKind::Message)) {
    std::string where = e.file.empty() ? source.filename().string() : fs::path(e.file).filename().string();
    if (e.line > 0) {
      where += ':';
      where += std::to_string(e.line);
    }
    std::cerr << where << ": " << kLevels[e.level >= 0 && e.level <= 2 ? e.level : 2] << ": "
              << e.text1 << "\n";
    // A statement a macro, a repeat or a #define made is not the text of
    // the line the message names (the call's): it is shown as assembled.
    const std::string_view statement = Trimmed(e.text2);
    if (e.line > 0 && !statement.empty()) {
      const std::string* text = sourceLines.Line(e.file.empty() ? source.string() : e.file, e.line);
      if (text != nullptr && text->find(statement) == std::string::npos)
        std::cerr << where << ": note: the statement, as expanded: " << statement << "\n";
    }
  }
  for (const vx::host::Event& e : host.EventsOf(vx::host::EventKind::Problem))
    std::cerr << "vxasm: host misuse: " << e.text1 << "\n";
  for (const vx::host::Event& e : host.EventsOf(vx::host::EventKind::Leak))
    std::cerr << "vxasm: leak: " << e.text1 << "\n";
  for (const vx::host::Event& e : host.EventsOf(vx::host::EventKind::Alert))
    std::cerr << "vxasm: " << e.text1 << "\n";
  // A failed assembly leaves no output behind, so that a build never takes
  // the object of an earlier run for this one's (the output is no input:
  // that was refused above): the earlier object and listing go together,
  // and the outputs present after any run are one run's. Only a file is
  // removed: a device or a FIFO given as the output is the user's own.
  auto fail = [&] {
    host.files().CompleteDeferred(false, {});
    for (const std::string& earlier : outputs) vx::files::RemoveOutput(earlier);
    return 1;
  };
  // A write the system refused (a full disk) stops the run instead: none
  // of its outputs is put in place, and the earlier ones all stay.
  auto stopped = [&] {
    host.files().CompleteDeferred(false, {});
    return 1;
  };
  auto write = [&](std::string_view bytes) {
    vx::files::OutputFile out;
    if (out.Open(output) && out.Write(bytes)) {
      size_t said = host.files().WriteFailures().size();
      host.files().CompleteDeferred(true, {&out});
      std::vector<std::string> failures = host.files().WriteFailures();
      for (size_t k = said; k < failures.size(); ++k) std::cerr << "vxasm: " << failures[k] << "\n";
      return failures.size() == said ? 0 : 1;
    }
    std::cerr << "vxasm: cannot write '" << output << "': " << out.problem() << "\n";
    return stopped();
  };
  if (!host.files().WriteFailures().empty()) return stopped();
  if (preprocess) {
    if (r.doneResult != 0 || host.documents().empty()) return fail();
    const std::string_view text = host.documents().back().text();
    if (!output.empty()) return write(text);
    host.files().CompleteDeferred(true, {});
    std::cout << text;
    if (std::string why = vx::files::CloseStandardOutput(); !why.empty()) {
      std::cerr << "vxasm: cannot write 'standard output': " << why << "\n";
      return 1;
    }
    return 0;
  }
  const vx::host::ProjectFile* f = host.project().File(file);
  if (r.doneResult != 0 || f == nullptr || !f->stored || !f->stored->hasData) return fail();
  return write(std::string_view(reinterpret_cast<const char*>(f->stored->data.data()),
                                f->stored->data.size()));
}
