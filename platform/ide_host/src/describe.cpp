// A readable account of a plug-in's self-description: the records its
// exported functions and data hand out, and every item of its description
// resource, decoded. Used by `vxhost --describe` and by tests that check a
// plug-in's values.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <sstream>

#include "internal.h"
#include "vx/plugin/description.h"
#include "vx/plugin/resource_fork.h"

namespace vx::host {

namespace {

// Builds a text report on one loaded plug-in: what its exported symbols give, then what its
// resource images hold. DescribePlugin drives both halves. Exports looks symbols up in the library
// and calls the functions it finds, so making a report runs plug-in code; the resource half parses
// each image as a fork and passes its entries to Item. Both halves print through the same small
// formatters, so a value that is exported and also stored in a resource reads alike in both
// places.
std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", v);
  return buf;
}

// Writes text with the escapes that quoted words of a project description understand, so a name
// can be copied from the report into one. A tab, which has no short form here, becomes \x09. The
// loop variable is unsigned so that a byte such as 0xE9 compares as 233 and prints as two digits;
// as a negative char it would print as FFFFFFE9.
std::string Quoted(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') (out += '\\') += static_cast<char>(c);
    else if (c < 0x20 || c >= 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else out += static_cast<char>(c);
  }
  return out + "\"";
}

std::string Flags(const DropInFlags& f) {
  return "version " + std::to_string(f.version) + ", kind " + FourCCText(f.kind) +
         ", interfaces " + std::to_string(f.earliestInterfaceVersion) + " to " +
         std::to_string(f.newestInterfaceVersion) + ", flags " + Hex(f.flags) +
         ", edit language " + FourCCText(f.editLanguage);
}

std::string PanelFlagsText(const PanelFlags& f) {
  return "version " + std::to_string(f.version) + ", kind " + FourCCText(f.kind) +
         ", interfaces " + std::to_string(f.earliestInterfaceVersion) + " to " +
         std::to_string(f.newestInterfaceVersion) + ", flags " + Hex(f.flags) + ", family " +
         FourCCText(f.panelFamily) + ", data version " + std::to_string(f.dataVersion) +
         ", last field " + std::to_string(f.panelScope);
}

// With n at zero the loop never reads `codes`, so an empty list may come with any pointer and
// prints as "none".
std::string Codes(const uint32_t* codes, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += (i ? " " : "") + FourCCText(codes[i]);
  return s.empty() ? "none" : s;
}

// The test for a null library matters because dlsym takes a null handle as the default search
// scope on common platforms, and could then find a symbol of the host or of another plug-in. T may
// be a function pointer or a pointer to exported data.
template <typename T>
T Symbol(const Plugin& p, const char* name) {
  return p.library != nullptr ? reinterpret_cast<T>(::dlsym(p.library, name)) : nullptr;
}

// Each export is optional: a symbol that is not found adds no line to the report. Functions are
// called on the spot, and the result code they return is printed beside the record.
void Exports(std::ostream& out, const Plugin& p) {
  if (auto get = Symbol<GetDropInFlagsFn>(p, kGetDropInFlagsSymbol)) {
    const void* record = nullptr;
    int32_t size = 0;
    int16_t r = get(&record, &size);
    out << "  " << kGetDropInFlagsSymbol << " -> " << r << ", " << size << " bytes: ";
    // The size the plug-in announces decides which of the two records this is. The memcpy into a
    // local of that very size gives a properly typed and aligned object, since `record` is an
    // untyped pointer.
    if (size == sizeof(PanelFlags)) {
      PanelFlags f;
      std::memcpy(&f, record, sizeof f);
      out << PanelFlagsText(f) << "\n";
    } else if (size == sizeof(DropInFlags)) {
      DropInFlags f;
      std::memcpy(&f, record, sizeof f);
      out << Flags(f) << "\n";
    } else {
      out << "a record of unexpected size\n";
    }
  }
  for (auto [symbol, what] : {std::pair{kGetDropInNameSymbol, "drop-in name"},
                              std::pair{kGetDisplayNameSymbol, "display name"}}) {
    if (auto get = Symbol<GetDropInNameFn>(p, symbol)) {
      const char* name = nullptr;
      int16_t r = get(&name);
      out << "  " << symbol << " -> " << r << ": " << Quoted(name ? name : "") << "\n";
    }
  }
  if (auto get = Symbol<GetTargetListFn>(p, kGetTargetListSymbol)) {
    const TargetList* t = nullptr;
    int16_t r = get(&t);
    out << "  " << kGetTargetListSymbol << " -> " << r << ": version " << t->version
        << ", processors " << Codes(t->cpus, t->cpuCount) << ", systems "
        << Codes(t->oses, t->osCount) << "\n";
  }
  if (auto get = Symbol<GetPanelListFn>(p, kGetPanelListSymbol)) {
    const PanelList* l = nullptr;
    int16_t r = get(&l);
    out << "  " << kGetPanelListSymbol << " -> " << r << ": version " << l->version << ", "
        << l->count << " panels\n";
    for (uint16_t i = 0; i < l->count; ++i) out << "    " << Quoted(l->names[i]) << "\n";
  }
  if (auto get = Symbol<GetDefaultMappingListFn>(p, kGetDefaultMappingListSymbol)) {
    const FileMappingList* l = nullptr;
    int16_t r = get(&l);
    out << "  " << kGetDefaultMappingListSymbol << " -> " << r << ": version " << l->version
        << ", " << l->count << " mappings\n";
    for (uint16_t i = 0; i < l->count; ++i)
      out << "    " << FourCCText(l->entries[i].fileType) << " "
          << Quoted(l->entries[i].Extension()) << " " << Hex(l->entries[i].flags) << "\n";
  }
  // These last exports are data, not functions, so dlsym answers the address of the object itself.
  // For the two names that address is taken as the first character, which means the symbol must be
  // a character array and not a pointer variable.
  if (auto* f = Symbol<const PanelFlags*>(p, kPanelFlagsSymbol))
    out << "  " << kPanelFlagsSymbol << ": " << PanelFlagsText(*f) << "\n";
  for (const char* symbol : {kPanelDropInNameSymbol, kPanelDisplayNameSymbol})
    if (auto* s = Symbol<const char*>(p, symbol)) out << "  " << symbol << ": " << Quoted(s) << "\n";
}

// A branch that decodes its resource prints it and returns. A type without a decoder here, or data
// its decoder refuses, falls through to the last line and is shown by its size alone.
void Item(std::ostream& out, const res::Resource& r) {
  out << "    " << FourCCText(r.type) << " " << r.id;
  if (r.named) out << " " << Quoted(r.name);
  out << ": ";
  if (r.type == res::kFlagType) {
    if (auto f = res::DecodeFlags(r.data)) return void(out << Flags(*f) << "\n");
  } else if (r.type == res::kTargetType) {
    if (auto t = res::DecodeTargets(r.data))
      return void(out << "version " << t->version << ", processors "
                      << Codes(t->cpus.data(), t->cpus.size()) << ", systems "
                      << Codes(t->oses.data(), t->oses.size()) << "\n");
  } else if (r.type == res::kMappingType) {
    if (auto m = res::DecodeMappings(r.data)) {
      out << "version " << m->version << ", " << m->entries.size() << " mappings\n";
      for (const auto& e : m->entries)
        out << "      " << FourCCText(e.fileType) << " " << Quoted(e.extension) << " "
            << Hex(e.flags) << "\n";
      return;
    }
  } else if (r.type == res::kStringType) {
    if (auto s = res::DecodeString(r.data)) return void(out << Quoted(*s) << "\n");
  } else if (r.type == res::kStringListType) {
    if (auto l = res::DecodeStringList(r.data)) {
      out << l->size() << " strings\n";
      for (size_t i = 0; i < l->size(); ++i)
        out << "      " << i + 1 << " " << Quoted((*l)[i]) << "\n";
      return;
    }
  }
  out << r.data.size() << " bytes\n";
}

}  // namespace

std::string DescribePlugin(const Plugin& p) {
  std::ostringstream out;
  out << "plugin " << p.name << "\n";
  Exports(out, p);
  for (const ResourceImage& image : p.resources) {
    out << "  resource " << image.type << " " << image.id << ", " << image.bytes.size()
        << " bytes\n";
    // An image that does not parse costs one line with the parser's reason, and the loop goes on
    // to the next image.
    std::string error;
    auto fork = res::ResourceFork::Parse(image.bytes, &error);
    if (!fork) {
      out << "    unreadable: " << error << "\n";
      continue;
    }
    for (const res::Resource& r : fork->Resources()) Item(out, r);
  }
  return out.str();
}

}  // namespace vx::host
