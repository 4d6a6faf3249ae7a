// The records of one link: symbols, objects and their sections, output
// sections with their input groups, and the command-file roots they hang
// from. All of them are made zero-filled in the link's general pool and die
// with it; none owns memory of its own.
//
// An input's ELF symbols keep their meaning: an entry leads back to its
// LinkSymbol through its object's array of entries (ObjectFileEntry::
// symbols), filled when the object is read, never through a field of the
// entry itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "elf_format.h"
#include "slab_table.h"

namespace vx::linker {

struct InputFile;
struct InputSection;
struct OutputSection;
struct SymbolBlock;
struct ReferenceNode;
struct LinkSymbol;

// The records of one name, newest first, and the one a reference from a
// file without a record of its own binds to (the newest global, weak or
// generated one not superseded; null for none): every record and every
// entry that carries the name leads here, so that choosing the record an
// entry binds to never hashes the name again. The choice is settled afresh
// whenever a record of the name is made or superseded (symbols.h), the
// only ways it can change.
struct NameChain {
  LinkSymbol* newest;
  LinkSymbol* global;
  const char* name;  // as it was first entered (NUL-terminated)
  // The number of the global record's entry among the objects' entries
  // (see LiveMarks; 0 for an entry the link made), and the records of the
  // name: with one record that is the global one, every reference binds
  // to it, from whatever file.
  uint32_t globalEntry;
  uint32_t records;
};

// Marks the linker keeps in an input symbol's st_other while linking.
enum : uint8_t { kSymLive = 0x10, kSymSuperseded = 0x20, kSymPlaceholder = 0x40 };

// Compiler data flags of a symbol (the second byte after the alignment).
enum : uint8_t { kCdKeepTogether = 0x01, kCdKeepWithFirst = 0x10, kCdLiveRoot = 0x08 };

inline uint8_t SymBind(const Elf32Sym& s) { return static_cast<uint8_t>(s.st_info >> 4); }
inline uint8_t SymType(const Elf32Sym& s) { return static_cast<uint8_t>(s.st_info & 0x0F); }

// The compiler's own bindings beside the ELF ones, shown by name in the map.
enum : uint8_t { kStbMultidef = 13, kStbOverload = 14 };
// A definition that references from other files may bind to. A weak or
// GNU unique one gives way to another of the name: two weak or unique
// definitions are joined, the first kept and every reference bound to it.
inline bool BindsAcrossFiles(uint8_t bind) {
  return bind == kStbGlobal || bind == kStbWeak || bind == kStbGnuUnique;
}
inline bool GivesWay(uint8_t bind) { return bind == kStbWeak || bind == kStbGnuUnique; }
// A binding the linker knows; any other is named, never taken as local.
inline bool IsKnownBinding(uint8_t bind) {
  return bind == kStbLocal || BindsAcrossFiles(bind) || bind == kStbMultidef ||
         bind == kStbOverload;
}

// The fields a lookup reads (the scope, the ELF symbol, the next record of
// the name, whether a newer one exists, the index and the address) come
// first, in its first 40 bytes. The offset from a base fills the word beside
// the scope, so that no field leaves a gap: a large link makes hundreds of
// thousands of records, and every byte of them is memory first touched.
struct LinkSymbol {
  int32_t scope;     // object index; negative: a generated symbol's identifier
  uint32_t baseOffset;
  Elf32Sym* elfSymbol;
  LinkSymbol* nextSameName;  // the records of the same name, newest first
  NameChain* names;          // the records of its name
  uint32_t index;            // 1-based place in SymbolTable::byIndex
  uint32_t finalAddress;
  const char* name;
  SymbolBlock* block;
  LinkSymbol* baseSymbol;
  LinkSymbol* nextByAddress;
  LinkSymbol* prevByAddress;
  LinkSymbol* debugEntry;
  ReferenceNode* references;  // the relocations its bytes hold, in their section's order
  uint8_t compilerData[8];  // alignment word (host order), then flags at [5]
  uint32_t outputIndex;     // place in the output's ".symtab" (0: not there)
  uint32_t stringOffset;    // of its name in the output's ".strtab"

  uint32_t CompilerAlignment() const;
  uint8_t CompilerFlags() const { return compilerData[5]; }
  // The flag that keeps a block together says that the tool chain did not
  // build the symbol: the linker gives it to every symbol of an object
  // without compiler data, and a partial link passes it on in its output's
  // table.
  bool NotBuiltByToolChain() const { return (CompilerFlags() & kCdKeepTogether) != 0; }
};

struct SymbolTable {
  // Every record by its 1-based index (LinkSymbol::index), in the order
  // made.
  SlabVector<LinkSymbol*> byIndex;
  // The records are made in blocks of kRecordBlock: the next free one and
  // how many are left of the block.
  static constexpr std::size_t kRecordBlock = 512;
  LinkSymbol* nextRecord = nullptr;
  std::size_t recordsLeft = 0;
  // The records of each name (its chain), found by the name: the index is
  // open-addressed (linear probing, at most 7/10 full); an empty slot has
  // no chain. A slot is 16 bytes: its chain's number, 32 bits of the name's
  // hash that its place in the index does not give, and the name's first
  // bytes, padded with NULs, so that a name shorter than the head is
  // compared without visiting the chain or the object the name came from.
  // The chains lie in blocks of kChainBlock, numbered in the order made:
  // only names are looked up here, and an object's entries lead to their
  // chains through the object's own array.
  static constexpr std::size_t kNameHead = 8;
  static constexpr std::size_t kChainBlock = 4096;
  struct NameEntry {
    uint32_t chain;  // 1-based number; 0: an empty slot
    uint32_t check;  // the hash's high bits
    char head[kNameHead];
  };
  // The slots lie in the general pool, made unfilled: their maker
  // (symbols.cpp) empties them, for a large index on a few threads, as the
  // first touch of their memory is most of what making them costs.
  class NameSlots {
   public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    NameEntry& operator[](std::size_t i) { return slots_[i]; }
    const NameEntry& operator[](std::size_t i) const { return slots_[i]; }
    void clear() { *this = {}; }
    void Take(NameEntry* slots, std::size_t size) {
      slots_ = slots;
      size_ = size;
    }

   private:
    NameEntry* slots_ = nullptr;
    std::size_t size_ = 0;
  };
  NameSlots byName;
  std::size_t namesUsed = 0;  // the chains made, the number of the last
  std::vector<NameChain*> chainBlocks;
  NameChain* Chain(uint32_t number) const {
    return &chainBlocks[(number - 1) / kChainBlock][(number - 1) % kChainBlock];
  }
  // The entries the link made itself (a generated symbol's, a section
  // symbol a file did not give, an open reference's placeholder) that lead
  // back to their records: they lie in no object's table.
  std::unordered_map<const Elf32Sym*, LinkSymbol*> madeEntries;
  // The entries of every object's table, numbered one after another from
  // 1 (ObjectFileEntry::firstEntry): what dead-stripping marks live.
  uint32_t entryCount = 0;
  // The numbers of the entries whose input gave them the live bit already.
  std::vector<uint32_t> arrivedLive;
};

// What an entry of an object's symbol table leads to, settled when the
// object is read: the record it was entered as, or for an entry never
// entered (an undefined one) the records of its name, which it binds
// among. One word: records and chains lie at even addresses, and a chain's
// is kept with its lowest bit set.
class EntrySymbol {
 public:
  LinkSymbol* Record() const {
    return (word_ & 1) == 0 ? reinterpret_cast<LinkSymbol*>(word_) : nullptr;
  }
  // The records of the entry's name (a record's own, for an entered one).
  NameChain* Names() const;
  void SetRecord(LinkSymbol* record) { word_ = reinterpret_cast<std::uintptr_t>(record); }
  void SetNames(NameChain* names) { word_ = reinterpret_cast<std::uintptr_t>(names) | 1; }

 private:
  std::uintptr_t word_ = 0;
};

inline NameChain* EntrySymbol::Names() const {
  if ((word_ & 1) != 0) return reinterpret_cast<NameChain*>(word_ & ~std::uintptr_t{1});
  const LinkSymbol* record = Record();
  return record != nullptr ? record->names : nullptr;
}

// Which symbols dead-stripping has found live, while it walks: a bit for
// each entry of the objects' tables (by its number, ObjectFileEntry::
// firstEntry + its index), which for an undefined entry says that a
// reference through it was followed, and a bit for each record whose entry
// the link made (by the record's index). The one place the walk asks; once
// it ends the marks are written into the entries' st_other (kSymLive),
// which the phases after it read.
struct LiveMarks {
  bool walking = false;
  std::vector<uint64_t> entries;
  std::vector<uint64_t> records;

  static bool Has(const std::vector<uint64_t>& bits, uint32_t n) {
    return n / 64 < bits.size() && (bits[n / 64] >> (n % 64) & 1) != 0;
  }
  static void Set(std::vector<uint64_t>& bits, uint32_t n) {
    if (n / 64 >= bits.size()) bits.resize(n / 64 + 1, 0);
    bits[n / 64] |= uint64_t{1} << (n % 64);
  }
};

// Blocks and references are split and filled by dead-stripping; reading
// only makes the first block of a binary file.
struct SymbolBlock {
  SymbolBlock* next;
  LinkSymbol* firstSymbol;
  uint32_t sectionOffset;
  uint32_t size;
  uint32_t startAddress, endAddress;
  uint8_t live;
  uint8_t keepTogether;
  uint8_t walked;  // its symbols were walked as a whole
  // It came from an object without compiler data, through a partial link
  // whose output carries compiler data: kept whole once its object is, as
  // the blocks of such an object are.
  uint8_t withoutCompilerData;
};

struct ReferenceNode {
  ReferenceNode* next;
  Elf32Rela* relocation;
  // The relocation's r_info (the index of the entry of the object's table
  // it names and the type), and the referring object, as they were when
  // the reference was attached (nothing changes them before the layout):
  // dead-stripping follows the reference without reading the relocation
  // and the table again. 24 bytes a reference: a link has as many as
  // relocations.
  uint32_t targetInfo;
  int32_t scope : 25;           // the referring object, below kMaxReferringObjects
  uint32_t inTable : 1;         // the index lies inside the table
  uint32_t targetUndefined : 1; // the entry was undefined when attached
  uint32_t targetBind : 4;      // the entry's binding
  static constexpr int32_t kMaxReferringObjects = 1 << 24;
  uint32_t TargetIndex() const { return targetInfo >> 8; }
  uint8_t Type() const { return static_cast<uint8_t>(targetInfo & 0xFF); }
};

static_assert(sizeof(ReferenceNode) == 24);

struct LiveRoot {
  LiveRoot* next;
  Elf32Sym* symbol;
  Elf32Sym* partner;
  int32_t scope;
  int32_t partnerScope;  // the object whose table holds `partner`
  Elf32Rela* functionReference;
  Elf32Rela* tableReference;
  uint8_t* entry;
  SymbolBlock* block;
  InputSection* section;
  OutputSection* outputSection;
};

// One record of a ".kvcats" input section, made for the relocation that
// names the function it describes.
struct CatsPiece {
  CatsPiece* next;  // next piece of the same block
  uint8_t kind;     // the record's first byte: 1, 2 or 3
  uint8_t used;     // its function is kept: the record is written
  uint32_t offset;  // in the input section's contents
  uint32_t size;
  Elf32Sym* target;
  int32_t targetScope;
};

// The exception-index roots whose functions share one output section.
struct ExceptionIndexGroup {
  ExceptionIndexGroup* next;
  int32_t count;
  OutputSection* outputSection;
  LiveRoot** entries;  // `count` roots, in list order
};

// The root lists and counters dead-stripping leaves for the table writers.
struct StripState {
  LiveRoot* ctors;
  LiveRoot* dtors;
  LiveRoot* candidates;
  LiveRoot* exceptions;  // every exception-index root, live or not
  ExceptionIndexGroup* exceptionGroups;
  int32_t exceptionTotal;
  int32_t ctorCount, dtorCount, exceptionCount;
  bool runtimeLookedUp;
  // The pieces of the kept ".kvcats" sections, by block (in record order)
  // and by the reference each was made for. Kept beside the blocks and
  // references rather than in them: few links have any.
  std::unordered_map<const SymbolBlock*, CatsPiece*> catsPiecesByBlock;
  std::unordered_map<const ReferenceNode*, CatsPiece*> catsPieceByReference;
  // What the walk found live, while it runs (empty before and after).
  LiveMarks live;
};

struct InputSection {
  const char* name;
  Elf32Shdr* header;
  uint8_t* contents;
  InputSection* relocations;
  InputSection* catsSection;
  int32_t objectIndex;
  int32_t sectionIndex;
  OutputSection* outputSection;
  struct InputGroup* inputEntry;
  LinkSymbol* firstSymbol;
  LinkSymbol* insertCursor;
  SymbolBlock* blocks;
  uint32_t sectionOffset;
  uint8_t typeCode;
  uint8_t live;
  uint8_t noCompilerData;
  uint8_t split;
  uint8_t keepWhole;
  InputSection* nextMatched;  // in its input group's `matched` list
};

struct ObjectFileEntry {
  uint8_t* image;
  InputFile* inputFile;
  // The name its file symbol gives it, else its member's or its file's.
  const char* shownName;
  uint32_t size;
  ArHeader* archiveMember;
  const char* memberName;  // the member's name when archiveMember is set
  InputSection* symbolTable;
  InputSection* sectionNames;
  InputSection* stringTable;
  InputSection* debugSection;
  InputSection* sections;  // sectionCount + 1 entries
  uint32_t sectionCount;   // e_shnum as read (the common entry is at this index)
  uint8_t* compilerDataTable;
  uint32_t compilerDataSize;  // bytes of the table inside .comment
  // The section index of each symbol of the table, from ".symtab_shndx",
  // in host order (null when the object has none); read for a symbol
  // whose st_shndx says kShnXindex.
  const uint32_t* extendedIndexes;
  // The symbol table's entries (null when the object's symbols were not
  // entered), each with what it leads to, and the number the first has
  // among the entries of all objects (see LiveMarks).
  Elf32Sym* entries;
  EntrySymbol* symbols;
  uint32_t entryCount;
  uint32_t firstEntry;
  uint8_t live;
  uint8_t alignmentMode;
  uint8_t hasCompilerData;
  uint8_t namesDebugEntries;
};

// The member column of an object's lines: for an archive's member, the
// name its file symbol gives it, else the member's name; "" for a file.
inline const char* MemberColumn(const ObjectFileEntry& o) {
  if (o.archiveMember == nullptr) return "";
  if (o.shownName != nullptr) return o.shownName;
  return o.memberName != nullptr ? o.memberName : "";
}

// An overlay's description: the link keeps a list of them, which nothing
// fills, so the overlay step of dead-stripping never runs.
struct OverlayDescription {
  OverlayDescription* next;
};

// ---------------------------------------------------------------------------
// Output side and command-file roots

struct MemoryRegion {
  MemoryRegion* next;
  const char* name;
  uint32_t origin;
  uint32_t length;  // 0xFFFFFFFF: unbounded
  uint32_t used;
  uint32_t savedUsed;
  // The command file's MEMORY directive gave the length: a section that
  // runs past it fails the link. The linker's own regions (the default
  // ones and the small-data windows) keep their lengths for the
  // expressions that read them and are not held to them.
  uint8_t lengthGiven;
};

enum : uint8_t {
  kGroupNone = 0,
  kGroupInputs = 1,
  kGroupDebug = 2,
  kGroupTable = 3,
  kGroupCats = 4,
  kGroupDefinition = 6
};

struct InputGroup {
  InputGroup* next;
  InputSection* matched;      // head, in order of assignment
  InputSection* matchedTail;
  const char* fileName;       // null: any file
  const char* memberName;
  const char* sectionName;    // null: a bare file entry
  struct LcfExprNode* valueExpr;
  uint8_t groupKind;
  uint32_t sectionFlags;
  uint8_t bss;
  uint8_t used;
};

struct LcfFileEntry {
  LcfFileEntry* next;
  const char* fileName;
  const char* memberName;
  InputFile* matchedInput;
  int32_t matchedObject;  // object number + 1 once read
  uint8_t found;
};

struct LcfSymbolEntry {
  LcfSymbolEntry* next;
  const char* symbolName;
};

struct LcfRoot {
  OutputSection* assignments;
  OutputSection* sections;
  MemoryRegion* memory;
  LcfSymbolEntry* forceActive;
  LcfFileEntry* forceFiles;
  LcfFileEntry* excludeFiles;
  LcfFileEntry* includeDwarf;
  uint8_t excludeSeen;
  const char* fileName;  // the command file's name, for faults found at layout
};

// Output section kinds.
enum : uint8_t {
  kOutPlaceholder = 0,
  kOutLoadable = 1,
  kOutDebug = 2,
  kOutTable = 3,
  kOutCats = 4,
  kOutGroup = 5,
  kOutDefinition = 6
};

// The shape of a GrowBuffer (linker.h), which this header cannot include:
// the output is written straight into the file, so these stay empty.
struct GrowBufferRecord {
  char** handle;
  int32_t used, capacity, increment;
};

struct OutputSection {
  OutputSection* next;
  OutputSection* parent;
  const char* name;
  uint32_t requiredAlign;
  struct LcfExprNode* addressExpr;
  InputGroup* inputs;
  MemoryRegion* region;
  uint32_t fillValue;
  int32_t number;
  uint32_t srecEnd;
  GrowBufferRecord contents, srecContents;
  // Pass 1: the sizer; pass 2: the writer (set as each order is built).
  void (*generate)(struct Linker&, OutputSection&);
  Elf32Phdr phdr;
  Elf32Shdr shdr;
  uint32_t ramBufferAddress;
  uint32_t romAddress;
  int32_t headerIndex;
  OutputSection* smallDataPartner;
  OutputSection* relaSection;
  OutputSection* owner;
  OutputSection* catsSection;
  struct GeneratedSymbolDef* startSymbol;
  struct GeneratedSymbolDef* romSymbol;
  struct GeneratedSymbolDef* endSymbol;
  uint8_t kind;
  uint8_t typeCode;
  uint8_t bss;  // the command file's BSS kind word
  uint8_t suppressed;
  uint8_t addressIsFixed;
  uint8_t sectionSymbolWritten;
  uint8_t predefinedSemantics;
  // Its start lies at or past 4 GB; phdr.p_vaddr holds the low 32 bits.
  uint8_t startsPastAddressSpace;
  // Made by the linker for an input no command-file line names.
  uint8_t madeForInput;
};

// An expression of the command-file language, one node a token. Generated
// symbols use numbers, section addresses and sizes joined by '+'; the
// command-file parser makes the rest (command_file.h), and the evaluator
// (command_file_evaluation.h) reduces a list to one number during layout.
enum : uint8_t {
  kExprDeleted = 0,
  kExprOperator = 1,
  kExprDot = 2,
  kExprNumber = 3,
  kExprSymbol = 4,
  kExprRomAddress = 5,
  kExprSectionAddress = 6,
  kExprRegionAddress = 7,
  kExprNext = 8,
  kExprSectionSize = 9,
  kExprRegionSize = 10,
};
// Operator codes (LcfExprNode::operatorCode); the command file's operator
// table gives each its text and precedence class.
enum : uint8_t {
  kOpOpen = 1,
  kOpClose = 2,
  kOpAssign = 3,
  kOpAddAssign = 4,
  kOpSubAssign = 5,
  kOpMulAssign = 6,
  kOpDivAssign = 7,
  kOpNot = 8,
  kOpComplement = 9,
  kOpNegate = 10,
  kOpUnaryPlus = 11,
  kOpMultiply = 12,
  kOpDivide = 13,
  kOpRemainder = 14,
  kOpAdd = 15,
  kOpSubtract = 16,
  kOpShiftRight = 17,
  kOpShiftLeft = 18,
  kOpEqual = 19,
  kOpNotEqual = 20,
  kOpGreater = 21,
  kOpLess = 22,
  kOpLessEqual = 23,
  kOpGreaterEqual = 24,
  kOpAnd = 25,
  kOpOr = 26,
  kOpLogicalAnd = 27,
  kOpLogicalOr = 28,
  kOpIncrement = 29,
  kOpDecrement = 30,
  kOpComma = 31,
};
// The precedence class of addition, the one operator generated symbols use.
enum : uint8_t { kClassAdd = 3 };

struct LcfExprNode {
  LcfExprNode* next;
  uint32_t number;              // kExprNumber
  const char* name;             // kExprSymbol
  OutputSection* section;       // kExprRomAddress, kExprSectionAddress, kExprSectionSize
  MemoryRegion* region;         // kExprRegionAddress, kExprRegionSize
  LcfExprNode* argument;        // kExprNext
  uint8_t operatorCode;         // kExprOperator
  uint8_t nodeKind;
  uint8_t precedenceClass;      // kExprOperator
  uint8_t unary;                // kExprOperator
  int32_t depth;                // kExprOperator: nesting depth of a parenthesis
  // The command file's line the token stands on: evaluation happens long
  // after the parse, and its faults must still point at the text.
  int32_t line;
};

// A linker-generated symbol's definition: the twelve built-in rows and the
// records of the list (command-file and section symbols) alike.
struct GeneratedSymbolDef {
  const char* name;
  int32_t id;
  uint8_t inLinkerTable;
  uint8_t used;
  GeneratedSymbolDef* next;
  LcfExprNode* expression;
  OutputSection* outputSection;
  LinkSymbol* symbol;
  uint8_t evaluating;  // its value is being computed (a definition that needs itself)
};

inline constexpr int kBuiltinGeneratedCount = 12;

struct GeneratedSymbols {
  GeneratedSymbols();  // the built-in rows named, nothing defined yet
  GeneratedSymbolDef builtins[kBuiltinGeneratedCount];
  GeneratedSymbolDef* first;
  GeneratedSymbolDef* last;
  int32_t nextId;  // 0 until the first list record (which gets -14)
  // The small-data bases as relocation reads them: settled on the request's
  // thread once the layout is done and before any section is relocated, so
  // that relocation, on whichever thread, only reads values.
  bool basesSettled = false;
  uint32_t sdaBase = 0, sda2Base = 0;
};

struct DebugSectionNode {
  DebugSectionNode* next;
  OutputSection* section;
};

// The compiler's 44-byte ".comment" header.
inline constexpr uint32_t kCommentHeaderSize = 44;
inline constexpr char kCompilerMagic[] = "Varnixcraft";  // 11 letters, no NUL in the data

// What the PowerPC EABI back end holds for one link.
struct EabiState {
  uint32_t romCursor, ramBufferCursor;
  OutputSection* nullSection;
  OutputSection* lineSection;
  DebugSectionNode* debugSections;
  OutputSection* symtabSection;
  OutputSection* strtabSection;
  OutputSection* shstrtabSection;
  OutputSection* seginfoSection;
  OutputSection* entrySection;
  uint8_t* outputComment;  // 44 bytes
  OutputSection* commentSection;
  OutputSection* extabindexSection;
  OutputSection* ctorsSection;
  OutputSection* dtorsSection;
  bool commandFileInForce;
  int32_t sectionCount;
  LcfRoot* lcf;
  MemoryRegion* defaultRegion;
};

// What pass 1 of the output builds and leaves for pass 2: the two section
// orders (null-terminated, `capacity` entries each, counted so that no
// entry is ever written past the end), the running file offset, the
// function count and the bytes of generated data in the entry section.
struct LayoutState {
  OutputSection** layoutOrder;
  int32_t layoutCount;
  OutputSection** fileOrder;
  int32_t fileCount;
  int32_t capacity;  // entries of each array, the closing null included
  uint32_t outputOffset;
  uint32_t functionCount;
  uint32_t generatedDataSize;
  uint32_t romTableSize, bssTableSize;
  bool prepared;
  // The output's symbols in ".symtab" order: the first `outputLocals` are
  // local (the linker's section symbols among them), the rest global.
  SlabVector<LinkSymbol*> outputSymbols;
  size_t outputLocals;
  // Addresses of the constructor and destructor tables.
  uint32_t ctorTableStart, dtorTableStart;
  // The exception index: its offsets in its section and the size of
  // "_eti_init_info".
  uint32_t indexStart, indexEnd, etiSize;
  // The "." gaps between sections laid out since the last section with
  // file bytes: they become file bytes only when another such follows.
  std::vector<OutputSection*> pendingGaps;
  // Sections that did not fit their memory or ran past 4 GB, each named
  // as it was placed; the link stops once every one has been said.
  int32_t regionFaults;
};

}  // namespace vx::linker
