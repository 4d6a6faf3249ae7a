// Parser of project descriptions. One statement a line; words are separated
// by blanks; a word in double quotes may hold blanks and C escapes; '#' at
// the start of a word begins a comment. Field lines of a panel record follow
// its `panel` line.
#include "vx/ide_host/description.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "internal.h"
#include "vx/program_files.h"

namespace fs = std::filesystem;

namespace vx::host {

namespace {

// Turns the text of a project description into the state of a Host, plus a Description that holds
// the requests to run, the files named and the warnings. LoadDescription reads the file,
// ParseDescription runs a Parser over its text, and RunRequests later runs the requests collected.
// The Parser splits a line into words and picks a handler by the first one. Panel records are
// gathered over several lines before they reach the host, while other settings are applied line by
// line. An error is thrown in mid-parse, so the host then keeps what earlier lines put into it.
struct Word {
  std::string text;
  bool quoted = false;
};

// One Parser serves one text: the line counter and the open panel record carry over from line to
// line, and Run does not reset them at its start. The host and the plug-in folders are held by
// reference and must outlive the parser.
class Parser {
 public:
  Parser(const std::string& name, const std::string& folder, Host& host,
         const std::vector<std::string>& pluginDirs)
      : name_(name), folder_(folder), host_(host), pluginDirs_(pluginDirs) {}

  Description Run(const std::string& text) {
    Description d;
    d.folder = folder_;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are skipped, so the numbers in messages match those
      // of an editor.
      ++lineNo_;
      // getline removes the newline but leaves the carriage return of a CRLF file, which would
      // otherwise become part of the last word.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::vector<Word> words = Split(line);
      if (words.empty()) continue;
      Statement(words, d);
    }
    // A record is handed over when the next statement begins. One that ends the text has no next
    // statement, and would be lost without this call.
    CommitPanel();
    return d;
  }

 private:
  // Being marked noreturn, it lets functions such as OnOff end in a call to it without a return
  // value. The line reported is the one being handled at the moment.
  [[noreturn]] void Fail(const std::string& what) const { throw DescriptionError(name_, lineNo_, what); }

  // Quotes may open in the middle of a word and join what surrounds them, so object="my file.o" is
  // the single word object=my file.o. A pair of quotes with nothing inside still makes a word,
  // with empty text.
  std::vector<Word> Split(const std::string& line) {
    std::vector<Word> words;
    size_t i = 0;
    while (true) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      // Tested just where a word would start, so a '#' inside a word, as in a#b, is kept as text.
      if (i >= line.size() || line[i] == '#') break;
      Word w;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
        if (line[i] == '"') {
          w.quoted = true;
          ++i;
          bool closed = false;
          while (i < line.size()) {
            char c = line[i++];
            if (c == '"') {
              closed = true;
              break;
            }
            if (c != '\\') {
              w.text += c;
              continue;
            }
            if (i >= line.size()) Fail("a backslash ends the line inside a quoted word");
            char e = line[i++];
            switch (e) {
              case 'n': w.text += '\n'; break;
              case 'r': w.text += '\r'; break;
              case 't': w.text += '\t'; break;
              // No octal escapes: \012 gives a zero byte followed by the characters 12.
              case '0': w.text += '\0'; break;
              case '\\': w.text += '\\'; break;
              case '"': w.text += '"'; break;
              case 'x': {
                // Exactly two digits are taken, so \x414 is the letter A followed by a 4. The
                // length test comes first and keeps both index reads inside the line.
                if (i + 2 > line.size() || !std::isxdigit(static_cast<unsigned char>(line[i])) ||
                    !std::isxdigit(static_cast<unsigned char>(line[i + 1])))
                  Fail("\\x needs two hexadecimal digits");
                w.text += static_cast<char>(std::stoi(line.substr(i, 2), nullptr, 16));
                i += 2;
                break;
              }
              default: Fail(std::string("unknown escape \\") + e + " in a quoted word");
            }
          }
          if (!closed) Fail("a quoted word is not closed");
        } else {
          w.text += line[i++];
        }
      }
      words.push_back(std::move(w));
    }
    return words;
  }

  // Numbers ------------------------------------------------------------------

  int64_t Number(const std::string& s, int64_t lo, int64_t hi, const char* what) const {
    // The sign is taken off before the 0x prefix is looked for, so -0x10 is read as -16. What is
    // left is parsed as unsigned, and a second minus sign is therefore refused. The end pointer
    // must reach the end of the text, which rejects trailing characters as in 12k.
    std::string t = s;
    bool negative = !t.empty() && t[0] == '-';
    if (negative) t.erase(0, 1);
    int base = 10;
    if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
      base = 16;
      t.erase(0, 2);
    }
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
      Fail(std::string(what) + " '" + s + "' is not a number");
    // Keeps the casts below within int64_t; without it a value above that range could turn
    // negative and pass the range check.
    if (v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      Fail(std::string(what) + " " + s + " is out of range");
    int64_t n = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    if (n < lo || n > hi)
      Fail(std::string(what) + " " + s + " is out of range " + std::to_string(lo) + " to " +
           std::to_string(hi));
    return n;
  }

  bool OnOff(const Word& w) const {
    if (w.text == "on" || w.text == "1" || w.text == "true") return true;
    if (w.text == "off" || w.text == "0" || w.text == "false") return false;
    Fail("expected on or off, found '" + w.text + "'");
  }

  // The limits count the statement word too: "project PATH" is two words, so it passes 2 and 2.
  void Count(const std::vector<Word>& w, size_t lo, size_t hi, const char* usage) const {
    if (w.size() < lo || w.size() > hi) Fail(std::string("usage: ") + usage);
  }

  // Relative paths start from the description's folder, not from the working directory; an
  // absolute path replaces that folder when the two are joined. Normalising works on the text
  // alone, so the file need not exist.
  std::string PathArg(const std::string& p) const {
    if (p.empty()) Fail("an empty path");
    return fs::absolute(fs::path(folder_) / p).lexically_normal().string();
  }

  std::string ExistingFolder(const std::string& p) const {
    std::string abs = PathArg(p);
    std::error_code ec;
    if (!fs::is_directory(abs, ec)) Fail("folder '" + p + "' does not exist");
    return abs;
  }

  std::vector<uint8_t> ReadBytes(const std::string& path, const std::string& shown) const {
    std::string contents, why;
    if (!ReadFile(path, &contents, &why)) Fail("cannot read '" + shown + "': " + why);
    return {contents.begin(), contents.end()};
  }

  // Packs the first character into the highest byte: TEXT gives 0x54455854. The cast to unsigned
  // char stops characters above 0x7F from spreading sign bits over the bytes already packed.
  // Callers pass four characters; more would shift the first ones out.
  static uint32_t Code(const std::string& s) {
    uint32_t v = 0;
    for (char c : s) v = (v << 8) | static_cast<unsigned char>(c);
    return v;
  }

  uint32_t FourCC(const std::string& s) const {
    // The word none has four characters itself, so it must be caught before the length test and
    // cannot be used as a code.
    if (s == "none" || s == "0") return 0;
    if (s.size() != 4) Fail("a four-character code needs exactly four characters, not '" + s + "'");
    return Code(s);
  }

  // Statements ---------------------------------------------------------------

  void Statement(const std::vector<Word>& w, Description& d) {
    const std::string& k = w[0].text;
    // Field lines go first because they belong to the open panel record and must not close it.
    if (IsField(k)) {
      Field(w);
      return;
    }
    // Closes the open record before the new statement runs. A saved-panel line depends on this: it
    // looks up the panel in the project, where the record just above it has to be by then.
    CommitPanel();
    if (k == "plugin") Plugin(w);
    else if (k == "project") {
      Count(w, 2, 2, "project PATH");
      host_.project().projectFile = PathArg(w[1].text);
      d.files.push_back(host_.project().projectFile);
      CheckProjectPath(host_.project().projectFile, w[1].text, nullptr);
    } else if (k == "output-folder") {
      Count(w, 2, 2, "output-folder PATH");
      host_.project().outputFolder = ExistingFolder(w[1].text);
    } else if (k == "data-folder") {
      Count(w, 2, 2, "data-folder PATH");
      host_.project().dataFolder = ExistingFolder(w[1].text);
    } else if (k == "file") {
      File(w, d);
      // Checked after the file has been added, through the entry at the back of the list, which
      // holds the resolved path. The description is passed along here so that a missing file gives
      // a warning, whereas the project statement passes null and stays silent.
      CheckProjectPath(host_.project().files.back().path, w[1].text, &d);
    } else if (k == "panel" || k == "saved-panel" || k == "factory-panel") Panel(w);
    else if (k == "flag") Flag(w);
    else if (k == "access-path") AccessPath(w);
    else if (k == "no-system-paths") {
      Count(w, 2, 2, "no-system-paths on|off");
      host_.project().noSystemPaths = OnOff(w[1]);
    } else if (k == "overlay-group") {
      Count(w, 2, 3, "overlay-group NAME [shared]");
      if (w.size() == 3 && w[2].text != "shared") Fail("expected 'shared', found '" + w[2].text + "'");
      host_.project().overlayGroups.push_back({w[1].text, w.size() == 3, {}});
    } else if (k == "overlay") Overlay(w);
    else if (k == "setting") Setting(w);
    else if (k == "item") Item(w);
    else if (k == "volume") {
      Count(w, 4, 4, "volume NUMBER NAME FOLDER");
      // The upper limit keeps out -1, 0 and positive numbers, and the lower one is the smallest
      // int16_t, so the cast on the next line loses nothing.
      int64_t n = Number(w[1].text, -32768, -2, "volume number");
      host_.files().AddVolume(static_cast<int16_t>(n), w[2].text, ExistingFolder(w[3].text));
    } else if (k == "fail") Fail_(w);
    else if (k == "break") {
      Count(w, 2, 2, "break N[+]");
      host_.faults().userBreak = Point(w[1].text);
    } else if (k == "move-on-resize") {
      Count(w, 2, 2, "move-on-resize on|off");
      host_.faults().moveOnResize = OnOff(w[1]);
    } else if (k == "tick-step") {
      Count(w, 2, 2, "tick-step N");
      host_.faults().tickStep = static_cast<uint32_t>(Number(w[1].text, 0, 1 << 20, "tick step"));
    } else if (k == "request") Request(w, d);
    else Fail("unknown statement '" + k + "'");
  }

  // The project file and each project file name a file: a folder there is
  // a mistake. A project file that does not exist is taken (a tool may
  // write it later) with a warning into `d`, so that a misspelt name does
  // not pass unseen; the project file itself often exists only as a name.
  void CheckProjectPath(const std::string& path, const std::string& shown, Description* d) const {
    // The error code overload keeps a missing path from throwing; its status then simply says that
    // nothing exists there.
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) Fail("'" + shown + "': Is a directory");
    if (d != nullptr && !fs::exists(status))
      d->warnings.push_back(name_ + ":" + std::to_string(lineNo_) + ": warning: '" + shown +
                            "': No such file or directory");
  }

  // Loads the library at once, so the plug-in is present for request lines further down. Methods
  // of this class share names with host types such as Plugin, Overlay and Setting, which is why
  // those types are written with their full namespace inside the class.
  void Plugin(const std::vector<Word>& w) {
    Count(w, 3, 4, "plugin NAME LIBRARY [panel=NAME]");
    std::string file = w[2].text;
    if (file.empty()) Fail("an empty path");
    std::string found = FindPluginLibrary(file, pluginDirs_, folder_);
    if (found.empty()) Fail("plug-in library '" + file + "' not found");
    if (host_.FindPlugin(w[1].text) != nullptr) Fail("plug-in '" + w[1].text + "' is declared twice");
    vx::host::Plugin* p = nullptr;
    // A failure to load is turned into a description error, so that the message carries the line
    // number. Fail does not return, hence `p` is set once the try block is behind us.
    try {
      p = &host_.LoadPlugin(w[1].text, found);
    } catch (const HostError& e) {
      Fail(e.what());
    }
    if (w.size() == 4) {
      if (!w[3].text.starts_with("panel=")) Fail("expected panel=NAME, found '" + w[3].text + "'");
      p->panelName = w[3].text.substr(6);
    }
  }

  // Attributes may come in any order, and a repeated one overrides the earlier. They are gathered
  // in optionals first because the defaults depend on the kind, which may be given last.
  void File(const std::vector<Word>& w, Description& d) {
    if (w.size() < 2) Fail("usage: file PATH [kind=KIND] [type=CODE] [object=PATH|stub] [raw] [direct] [stored-file=PATH]");
    ProjectFile f;
    f.path = PathArg(w[1].text);
    f.kind = "other";
    std::optional<bool> raw, direct;
    std::optional<std::string> object, storedFile;
    std::optional<uint32_t> type;
    for (size_t i = 2; i < w.size(); ++i) {
      const std::string& a = w[i].text;
      // A word without '=' becomes a key with an empty value, which the branches for kind, type,
      // object and stored-file then refuse. The two bare switches compare the whole word, so
      // raw=off is an unknown attribute.
      auto eq = a.find('=');
      std::string key = a.substr(0, eq), value = eq == std::string::npos ? "" : a.substr(eq + 1);
      if (key == "kind") {
        static const char* kinds[] = {"source", "object", "library", "lcf", "data", "other"};
        if (std::find_if(std::begin(kinds), std::end(kinds),
                         [&](const char* k) { return value == k; }) == std::end(kinds))
          Fail("unknown file kind '" + value + "' (source, object, library, lcf, data, other)");
        f.kind = value;
      } else if (key == "type") {
        type = FourCC(value);
      } else if (key == "object") {
        object = value;
      } else if (key == "stored-file") {
        storedFile = PathArg(value);
      } else if (a == "raw") {
        raw = true;
      } else if (a == "direct") {
        direct = true;
      } else {
        Fail("unknown file attribute '" + a + "'");
      }
    }
    // What was not given follows from the kind. A plain kind=object is taken directly and has type
    // 0; kind=source gets the type TEXT and is not taken directly.
    f.linkAsData = raw.value_or(f.kind == "data");
    f.takenDirectly = direct.value_or(f.kind == "object" || f.kind == "library");
    f.fileType = type.value_or(f.kind == "source" || f.kind == "lcf" ? Code("TEXT") : 0);
    d.files.push_back(f.path);
    // The stub is cut from the project file itself, which is listed already, so it adds no further
    // file.
    if (object && *object != "stub") d.files.push_back(PathArg(*object));
    if (storedFile) d.files.push_back(*storedFile);
    if (object || storedFile) {
      StoredObject s;
      if (object) {
        if (*object == "stub") {
          auto bytes = ReadBytes(f.path, w[1].text);
          // The copy below takes 8 bytes from the start of the file and would read past the end of
          // a shorter one.
          if (bytes.size() < 8) Fail("'" + w[1].text + "' is shorter than the 8 bytes of a stub");
          s.data.assign(bytes.begin(), bytes.begin() + 8);
        } else {
          s.data = ReadBytes(PathArg(*object), *object);
        }
        s.hasData = true;
      }
      if (storedFile) s.objectFile = *storedFile;
      f.stored = std::move(s);
    }
    host_.AddFile(std::move(f));
  }

  void Flag(const std::vector<Word>& w) {
    Count(w, 3, 3, "flag debug-info|preprocessing|precompiling|auto-precompiling on|off");
    Project& p = host_.project();
    bool v = OnOff(w[2]);
    if (w[1].text == "debug-info") p.generatingDebugInfo = v;
    else if (w[1].text == "preprocessing") p.preprocessing = v;
    else if (w[1].text == "precompiling") p.precompiling = v;
    else if (w[1].text == "auto-precompiling") p.autoPrecompiling = v;
    else Fail("unknown flag '" + w[1].text + "'");
  }

  void AccessPath(const std::vector<Word>& w) {
    Count(w, 3, 4, "access-path user|system FOLDER [recursive]");
    if (w.size() == 4 && w[3].text != "recursive")
      Fail("expected 'recursive', found '" + w[3].text + "'");
    if (w[1].text != "user" && w[1].text != "system")
      Fail("access paths are 'user' or 'system', not '" + w[1].text + "'");
    vx::host::AccessPath ap{ExistingFolder(w[2].text), w.size() == 4};
    (w[1].text == "user" ? host_.project().userPaths : host_.project().systemPaths).push_back(ap);
  }

  void Overlay(const std::vector<Word>& w) {
    if (w.size() < 2) Fail("usage: overlay NAME [FILE-NUMBER...]");
    auto& groups = host_.project().overlayGroups;
    if (groups.empty()) Fail("an overlay needs an overlay-group before it");
    vx::host::Overlay o{w[1].text, {}};
    // File numbers count from 0 in the order of the file lines, and just the files declared so far
    // are accepted. With no file yet the upper limit is -1, so any number is refused.
    int64_t count = static_cast<int64_t>(host_.project().files.size());
    for (size_t i = 2; i < w.size(); ++i)
      o.files.push_back(static_cast<int32_t>(Number(w[i].text, 0, count - 1, "file number")));
    groups.back().overlays.push_back(std::move(o));
  }

  void Setting(const std::vector<Word>& w) {
    Count(w, 4, 4, "setting KEY string TEXT | setting KEY bool on|off");
    vx::host::Setting s;
    if (w[2].text == "string") s.text = w[3].text;
    else if (w[2].text == "bool") {
      s.isBoolean = true;
      s.value = OnOff(w[3]);
    } else Fail("a setting is 'string' or 'bool', not '" + w[2].text + "'");
    // A later line for the same key replaces the earlier setting as a whole, its type included.
    host_.project().settings[w[1].text] = s;
  }

  void Item(const std::vector<Word>& w) {
    Count(w, 4, 4, "item ID text TEXT | item ID value N");
    auto id = static_cast<int32_t>(Number(w[1].text, 0, INT32_MAX, "item id"));
    // Refers to the entry for this id, so a text line and a value line with the same id fill in
    // two parts of one item.
    auto& item = host_.project().items[id];
    if (w[2].text == "text") item.text = w[3].text;
    else if (w[2].text == "value")
      item.value = static_cast<int32_t>(Number(w[3].text, INT32_MIN, INT32_MAX, "item value"));
    else Fail("an item takes 'text' or 'value', not '" + w[2].text + "'");
  }

  // Reads a count with an optional plus sign: "3" gives at = 3, and "3+" gives the same with
  // `onward` set. Counting starts at 1, so 0 is refused.
  FaultPoint Point(const std::string& s) const {
    FaultPoint p;
    std::string t = s;
    if (!t.empty() && t.back() == '+') {
      p.onward = true;
      t.pop_back();
    }
    p.at = static_cast<uint64_t>(Number(t, 1, std::numeric_limits<int32_t>::max(), "count"));
    return p;
  }

  // Handles the `fail` statement; the underscore keeps it apart from Fail, which throws the
  // errors.
  void Fail_(const std::vector<Word>& w) {
    Count(w, 3, 3, "fail alloc|resize|write N[+]");
    FaultPlan& f = host_.faults();
    if (w[1].text == "alloc") f.allocation = Point(w[2].text);
    else if (w[1].text == "resize") f.resize = Point(w[2].text);
    else if (w[1].text == "write") f.fileWrite = Point(w[2].text);
    else Fail("what fails is alloc, resize or write, not '" + w[1].text + "'");
  }

  // Requests are noted here and not run, so statements further down still shape the project they
  // will see. The plug-in must already be declared, because RunRequests relies on finding it.
  void Request(const std::vector<Word>& w, Description& d) {
    Count(w, 3, 4, "request PLUGIN CODE [main=N]");
    if (host_.FindPlugin(w[1].text) == nullptr)
      Fail("request names plug-in '" + w[1].text + "', which no plugin line declares");
    RequestStep s;
    s.plugin = w[1].text;
    s.code = static_cast<int32_t>(Number(w[2].text, INT32_MIN, INT32_MAX, "request code"));
    s.line = lineNo_;
    if (w.size() == 4) {
      if (!w[3].text.starts_with("main=")) Fail("expected main=N, found '" + w[3].text + "'");
      // The limit is the number of files declared above this line; a main file has to be declared
      // before the request that names it.
      int64_t count = static_cast<int64_t>(host_.project().files.size());
      if (count == 0) Fail("main= names a file, but the project has none");
      s.mainFile = static_cast<int32_t>(Number(w[3].text.substr(5), 0, count - 1, "main file"));
    } else if (host_.project().files.empty()) {
      // Taken (a request may need no file), but a request that works on
      // its main file will fail, and this says why.
      d.warnings.push_back(name_ + ":" + std::to_string(lineNo_) +
                           ": warning: the request runs in a project with no files");
    }
    d.requests.push_back(s);
  }

  // Panel records ----------------------------------------------------------------

  void Panel(const std::vector<Word>& w) {
    Count(w, 3, 3, "panel NAME SIZE");
    // Opens the record that the field lines below will fill. It reaches the host in CommitPanel,
    // once the next statement or the end of the text arrives.
    panel_ = PanelDraft{w[0].text, w[1].text, {}, lineNo_};
    auto size = Number(w[2].text, 0, 1 << 20, "panel size");
    // Bytes that no field line sets stay zero, so a description needs to list just the fields that
    // matter.
    panel_->bytes.assign(static_cast<size_t>(size), 0);
    if (w[0].text != "panel") {
      // The panels compare and copy their three records field by field, so
      // all three have the size of the panel's record.
      const vx::host::Panel* p = host_.project().FindPanel(w[1].text);
      if (p == nullptr) Fail(w[0].text + " '" + w[1].text + "' needs a panel line for it first");
      if (p->current->size != size)
        Fail(w[0].text + " '" + w[1].text + "' is " + std::to_string(size) +
             " bytes but its panel is " + std::to_string(p->current->size));
    }
  }

  static bool IsField(const std::string& k) {
    static const char* kinds[] = {"u8",   "u16",  "u32",    "i8",   "i16",  "i32",
                                  "be16", "be32", "fourcc", "cstr", "pstr", "bytes"};
    return std::find_if(std::begin(kinds), std::end(kinds),
                        [&](const char* x) { return k == x; }) != std::end(kinds);
  }

  // Writes one value into the open record. Offsets are in bytes, and fields may overlap, in which
  // case the later line wins.
  void Field(const std::vector<Word>& w) {
    if (!panel_) Fail("field '" + w[0].text + "' outside a panel record");
    const std::string& k = w[0].text;
    auto& bytes = panel_->bytes;
    if (w.size() < 3) Fail("usage: " + k + " OFFSET VALUE");
    auto size = static_cast<int64_t>(bytes.size());
    // An offset equal to the size passes here; `room` then refuses whatever would be written
    // there, unless it is empty.
    auto at = static_cast<size_t>(Number(w[1].text, 0, size, "offset"));
    auto room = [&](size_t n) {
      if (at + n > bytes.size())
        Fail(k + " at " + w[1].text + " runs past the end of the " + std::to_string(bytes.size()) +
             "-byte record");
    };
    // Takes the value's bytes from the lowest up and places them forwards or backwards, so the
    // result does not depend on the byte order of the machine. With 0x1234, u16 stores 34 12 and
    // be16 stores 12 34. Negative values arrive in two's complement: -2 as i16 stores FE FF.
    auto put = [&](uint64_t v, size_t n, bool big) {
      room(n);
      for (size_t i = 0; i < n; ++i)
        bytes[at + (big ? n - 1 - i : i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    if (k == "u8" || k == "u16" || k == "u32" || k == "i8" || k == "i16" || k == "i32" ||
        k == "be16" || k == "be32") {
      Count(w, 3, 3, (k + " OFFSET VALUE").c_str());
      // The width comes from the end of the keyword and the signedness from its first letter. For
      // i16, n is 2 and the range is -32768 to 32767; for u16 and be16 it is 0 to 65535. The
      // shifts are done in 64 bits, so that 1 << 32 holds for the four-byte kinds.
      size_t n = k.ends_with("8") ? 1 : k.ends_with("16") ? 2 : 4;
      int64_t lo = k[0] == 'i' ? -(int64_t{1} << (8 * n - 1)) : 0;
      int64_t hi = k[0] == 'i' ? (int64_t{1} << (8 * n - 1)) - 1 : (int64_t{1} << (8 * n)) - 1;
      put(static_cast<uint64_t>(Number(w[2].text, lo, hi, "value")), n, k[0] == 'b');
    } else if (k == "fourcc") {
      Count(w, 3, 3, "fourcc OFFSET CODE");
      // Stored with the low byte first, as a little-endian machine keeps the number: TEXT lies in
      // the record as the bytes 54 58 45 54.
      put(FourCC(w[2].text), 4, false);
    } else if (k == "cstr" || k == "pstr") {
      Count(w, 4, 4, (k + " OFFSET WIDTH TEXT").c_str());
      auto width = static_cast<size_t>(Number(w[2].text, 1, size, "width"));
      room(width);
      const std::string& text = w[3].text;
      // One byte of the width goes to the closing zero or to the length, so a width of 32 holds 31
      // characters. A pstr stops at 255 whatever its width, since its length must fit in one byte.
      size_t limit = k == "cstr" ? width - 1 : std::min<size_t>(width - 1, 255);
      if (text.size() > limit)
        Fail("text of " + std::to_string(text.size()) + " characters does not fit " +
             std::to_string(width) + " bytes");
      // Clears the whole width first, which removes what an earlier field left there and supplies
      // the closing zero of a cstr.
      std::fill(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + width), 0);
      if (k == "pstr") {
        bytes[at] = static_cast<uint8_t>(text.size());
        std::memcpy(bytes.data() + at + 1, text.data(), text.size());
      } else {
        std::memcpy(bytes.data() + at, text.data(), text.size());
      }
    } else {  // bytes OFFSET HEX...
      std::string hex;
      // Words are joined before pairing, so blanks may stand anywhere between digits: "01 02",
      // "0102" and "0 102" give the same two bytes.
      for (size_t i = 2; i < w.size(); ++i) hex += w[i].text;
      if (hex.size() % 2 != 0) Fail("bytes needs an even number of hexadecimal digits");
      room(hex.size() / 2);
      for (size_t i = 0; i < hex.size(); i += 2) {
        // Needed in front of stoi, which would accept a pair such as "+1" and throw an exception
        // of its own for "zz".
        if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
            !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
          Fail("'" + hex.substr(i, 2) + "' is not a hexadecimal byte");
        bytes[at + i / 2] = static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16));
      }
    }
  }

  // Hands the open record to the host by the statement that began it: `panel` sets the panel
  // itself, saved-panel its `original` record and factory-panel its `factory` record. Without an
  // open record it does nothing, so it may be called before any statement.
  void CommitPanel() {
    if (!panel_) return;
    if (panel_->statement == "panel") host_.SetPanel(panel_->name, panel_->bytes);
    else if (panel_->statement == "saved-panel")
      host_.SetPanelRecord(panel_->name, &vx::host::Panel::original, panel_->bytes);
    else host_.SetPanelRecord(panel_->name, &vx::host::Panel::factory, panel_->bytes);
    // Dropping the draft keeps it from being committed twice, and makes a field line that follows
    // some other statement an error.
    panel_.reset();
  }

  // The record being gathered. `bytes` gets its full size when the draft is opened and does not
  // grow; fields overwrite bytes within it.
  struct PanelDraft {
    std::string statement;
    std::string name;
    std::vector<uint8_t> bytes;
    int line;
  };

  std::string name_;
  std::string folder_;
  Host& host_;
  const std::vector<std::string>& pluginDirs_;
  int lineNo_ = 0;
  std::optional<PanelDraft> panel_;
};

}  // namespace

// Answers the first match, or an empty string when there is none. The name as given is tried in
// all places before the form with ".so", so an exact name found late still wins over a completed
// one found early.
std::string FindPluginLibrary(const std::string& file, const std::vector<std::string>& pluginDirs,
                              const std::string& folder) {
  std::error_code ec;
  // A library is named with its ending or without, as vxwizard takes one:
  // each place is tried with the name as given, then with ".so".
  std::vector<std::string> names = {file};
  if (!file.ends_with(".so")) names.push_back(file + ".so");
  for (const std::string& name : names) {
    // A name with a slash is a path and skips the plug-in folders. A bare name tries them in their
    // order, and the description's own folder comes last.
    if (name.find('/') == std::string::npos) {
      for (const std::string& dir : pluginDirs) {
        fs::path p = fs::path(dir) / name;
        if (fs::is_regular_file(p, ec)) return p.string();
      }
    }
    // An absolute name replaces the folder in the join, so full paths work here too.
    fs::path p = fs::absolute(fs::path(folder) / name, ec).lexically_normal();
    if (fs::exists(p, ec)) return p.string();
  }
  return {};
}

Description ParseDescription(const std::string& text, const std::string& name,
                             const std::string& folder, Host& host,
                             const std::vector<std::string>& pluginDirs) {
  return Parser(name, folder, host, pluginDirs).Run(text);
}

Description LoadDescription(const std::string& path, Host& host,
                            const std::vector<std::string>& pluginDirs) {
  std::string text, why;
  if (!ReadFile(path, &text, &why)) throw DescriptionError(path, 0, "cannot read the description: " + why);
  std::string folder = fs::absolute(path).parent_path().string();
  return ParseDescription(text, path, folder, host, pluginDirs);
}

// Runs the requests in the order of their lines. The plug-in pointer is used without a test
// because parsing has checked each name, so `host` must be the one the description was parsed
// into.
void RunRequests(Host& host, const Description& description) {
  for (const RequestStep& s : description.requests) host.Run(*host.FindPlugin(s.plugin), s.code, s.mainFile);
}

}  // namespace vx::host
