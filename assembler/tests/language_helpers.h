// Helpers of the tests of macros, conditionals, the preprocessor, DWARF
// output and listings: a source's section bytes or first error, GNU as's
// bytes and relocations for the same source, and GNU readelf's verdict.
#pragma once

#include <fstream>
#include <map>
#include <sstream>

#include "assembler_fixture.h"

namespace vx::assembler::testing {

inline std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string out;
  for (uint8_t b : bytes) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02x", b);
    out += buf;
  }
  return out;
}

// Relocations as readelf shows them, without symbol indices: each
// relocation section's name, then its "offset type name+addend" lines in
// offset order, the sections in the order of their names (assemblers may
// order their headers and records differently).
inline std::string Relocations(const std::string& object, const std::string& folder) {
  auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-r", "-W", object}, folder);
  std::istringstream in(r.out);
  std::map<std::string, std::multimap<std::string, std::string>> sections;
  std::multimap<std::string, std::string>* out = nullptr;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("Relocation section '", 0) == 0) {
      out = &sections[l.substr(20, l.find('\'', 20) - 20)];
      continue;
    }
    if (out == nullptr) continue;
    std::istringstream f(l);
    std::string offset, info, type, value, rest;
    if (!(f >> offset >> info >> type) || offset.size() != 8 || type.rfind("R_PPC", 0) != 0) continue;
    std::getline(f, rest);
    // "value   name + addend": the value differs between assemblers.
    std::istringstream g(rest);
    g >> value;
    std::string name;
    std::getline(g, name);
    size_t b = name.find_first_not_of(' ');
    out->emplace(offset, offset + " " + type + " " + (b == std::string::npos ? "" : name.substr(b)) + "\n");
  }
  std::string all;
  for (const auto& [name, lines] : sections) {
    all += name + ":\n";
    for (const auto& [offset, line] : lines) all += line;
  }
  return all;
}

class LanguageHost : public AssemblerHost {
 protected:
  // The bytes of a section, or "error: TEXT" for the first error.
  std::string Bytes(const std::string& source, const std::string& section = ".text",
                    const StandardPanels& panels = {}) {
    Assembly a = Assemble(source, panels);
    for (const Message& m : a.messages)
      if (m.level == 2) return "error: " + m.text;
    auto f = ElfFile::Read(a.object);
    if (!f) return "no object";
    ExpectReadelfReads(a.object);
    const ElfSection* s = f->Section(section);
    return s == nullptr ? "no " + section : Hex(s->bytes);
  }

  // GNU readelf reads the whole object without a word on standard error.
  void ExpectReadelfReads(const std::vector<uint8_t>& object) {
    {
      std::ofstream out(scratch_ / "check.o", std::ios::binary);
      out.write(reinterpret_cast<const char*>(object.data()), static_cast<std::streamsize>(object.size()));
    }
    auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-a", "-W", scratch_ / "check.o"},
                                     scratch_.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
  }

  // The first error with its line, or "" when there is none.
  std::string FirstError(const std::string& source, const StandardPanels& panels = {}) {
    Assembly a = Assemble(source, panels);
    for (const Message& m : a.messages)
      if (m.level == 2) return std::to_string(m.line) + ": " + m.text;
    return "";
  }

  // Assembles with GNU as and with us and compares the bytes of the
  // sections named and the relocations; readelf must read our object
  // without a word on standard error.
  // GNU as reads register names without "%" only with -mregnames (and then
  // everywhere); GCC's output is assembled without it.
  void CompareWithGnu(const std::string& source, const std::vector<std::string>& sections,
                      const StandardPanels& panels = {}, bool regNames = true) {
    scratch_.Write("gnu.s", source);
    std::vector<std::string> args = {"/usr/bin/powerpc-linux-gnu-as", "-many", "-mgekko"};
    if (regNames) args.push_back("-mregnames");
    args.insert(args.end(), {"-o", scratch_ / "gnu.o", scratch_ / "gnu.s"});
    auto g = vx::testing::RunProgram(args, scratch_.path());
    ASSERT_EQ(g.exitCode, 0) << g.err << source;
    Assembly a = Assemble(source, panels);
    ASSERT_FALSE(a.object.empty()) << (a.messages.empty() ? "" : a.messages[0].text) << "\n" << source;
    {
      std::ofstream out(scratch_ / "ours.o", std::ios::binary);
      out.write(reinterpret_cast<const char*>(a.object.data()), static_cast<std::streamsize>(a.object.size()));
    }
    std::string gnuBytes = vx::testing::ReadText(scratch_ / "gnu.o");
    auto gf = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    auto of = ElfFile::Read(a.object);
    ASSERT_TRUE(gf && of);
    for (const std::string& name : sections) {
      const ElfSection* gs = gf->Section(name);
      const ElfSection* os = of->Section(name);
      ASSERT_TRUE(gs && os) << name << "\n" << source;
      EXPECT_EQ(Hex(os->bytes), Hex(gs->bytes)) << name << "\n" << source;
    }
    EXPECT_EQ(Relocations(scratch_ / "ours.o", scratch_.path()),
              Relocations(scratch_ / "gnu.o", scratch_.path()))
        << source;
    auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-a", "-W", scratch_ / "ours.o"},
                                     scratch_.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "") << source;
  }
};

}  // namespace vx::assembler::testing
