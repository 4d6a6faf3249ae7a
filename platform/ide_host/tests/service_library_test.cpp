// The service library as a plug-in's own unit tests meet it: called with no
// request running, so every call acts on the process-wide host. Files live in
// a fresh folder per test, named by volume, directory id and counted name.
#include <unistd.h>

#include <gtest/gtest.h>

#include "vx/testing/test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vx/ide_host/host.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/description.h"

namespace fs = std::filesystem;
using namespace std::string_view_literals;
using namespace vx;
using namespace vx::obrinppc;
using vx::host::Host;

namespace {

// The volume tests rely on the host knowing no volume with this number. It is passed with an
// otherwise valid directory or name, so the volume is the only thing a call can object to.
constexpr int16_t kUnknownVolume = 77;
// This must stay an id the host has not handed out. If it ever became a real folder's id, the
// kDirNotFound checks would fail, or would act on that folder.
constexpr int32_t kUnknownDirectory = 999999;

using vx::FourCC;

// A counted name as the library takes it; the text may hold any byte.
class Counted {
 public:
  // The text may be at most 255 bytes: the count has to fit in one byte, and the array has 255
  // bytes left after it. The length comes from the view and not from a terminator, so a NUL inside
  // the text is counted and copied like any other byte.
  Counted(std::string_view text) {  // NOLINT: names are written as plain strings
    bytes_[0] = static_cast<uint8_t>(text.size());
    std::memcpy(bytes_ + 1, text.data(), text.size());
  }
  // The pointer leads into this object and is good only while the object lives. A temporary
  // Counted written inside a call lasts until that call returns, but a name stored in an info
  // block needs a named Counted that outlives the block's use.
  operator const uint8_t*() const { return bytes_; }  // NOLINT
  const uint8_t* get() const { return bytes_; }

 private:
  uint8_t bytes_[256] = {};
};

// The count byte decides the length, so NUL bytes are kept and a count of 0 gives an empty string,
// whatever bytes follow it.
std::string Text(const uint8_t* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

// Reads past the library, straight from the file system, in binary so that no byte is translated.
// A file that cannot be opened also gives an empty string, so comparing with "" does not show that
// the file exists.
std::string ReadDisk(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Creates missing parent folders and replaces earlier contents. The stream is a temporary, so it
// is flushed and closed by the end of the statement and the bytes are on disk before the next
// library call looks for them.
void WriteDisk(const fs::path& path, std::string_view contents) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
}

// Each test gets its own folder and leaves the shared host as it found it:
// fault plan, current folder, and no file of its own left open.
class ServiceLibrary : public ::testing::Test {
 protected:
  vx::testing::ScratchFolder scratch_;
  void SetUp() override {
    // The shared host's state is copied before the test can change it, because TearDown puts back
    // exactly these copies.
    dir_ = scratch_.path();
    savedFaults_ = host().faults();
    savedVolume_ = host().files().currentVolume;
    savedDirectory_ = host().files().currentDirectory;
    // FolderSpec returns a record whose parentDir is the id of the folder itself, not of the
    // folder above it. That is why dirId_ can be paired directly with plain names of files inside
    // dir_.
    FileSpec folder = host().files().FolderSpec(dir_.string());
    vol_ = folder.volume;
    dirId_ = folder.parentDir;
  }

  void TearDown() override {
    for (int16_t ref : refs_) CloseFile(ref);  // -51 for those a test closed itself
    host().faults() = savedFaults_;
    host().files().currentVolume = savedVolume_;
    host().files().currentDirectory = savedDirectory_;
  }

  static Host& host() { return Host::Current(); }

  // Asks the host for the id of an existing folder, in the form that calls expect as their
  // directory argument and that MakeFileSpec reports in parentDir.
  int32_t FolderId(const fs::path& folder) { return host().files().FolderSpec(folder.string()).parentDir; }

  // Opens a file of the test's folder, failing the test when it cannot.
  int16_t Open(std::string_view name, int8_t permission) {
    int16_t ref = 0;
    VXErr e = OpenFileIn(vol_, dirId_, Counted(name), permission, &ref);
    // A failed open is recorded with EXPECT and the test goes on, since the fatal ASSERT form
    // cannot be used in a function that returns a value. The reference is stored either way;
    // TearDown ignores what CloseFile returns for it.
    EXPECT_EQ(e, kNoErr) << "opening " << name;
    refs_.push_back(ref);
    return ref;
  }
  int16_t OpenResource(std::string_view name, int8_t permission) {
    int16_t ref = 0;
    VXErr e = OpenResourcePart(vol_, dirId_, Counted(name), permission, &ref);
    EXPECT_EQ(e, kNoErr) << "opening the resource part of " << name;
    refs_.push_back(ref);
    return ref;
  }

  // The count goes in as the number of bytes wanted and comes back as the number written. It is
  // handed on through written even when the call fails, which lets the fault test check that a
  // failed write reports 0 bytes.
  VXErr Write(int16_t ref, std::string_view bytes, int32_t* written = nullptr) {
    int32_t count = static_cast<int32_t>(bytes.size());
    VXErr e = WriteFileData(ref, &count, bytes.data());
    if (written != nullptr) *written = count;
    return e;
  }

  fs::path dir_;
  int16_t vol_ = 0;
  int32_t dirId_ = 0;
  std::vector<int16_t> refs_;

 private:
  // These are copies, not references, so changes a test makes to the live fault plan do not reach
  // them.
  vx::host::FaultPlan savedFaults_;
  int16_t savedVolume_ = 0;
  int32_t savedDirectory_ = 0;
};

// ---------------------------------------------------------------------------
// Naming files

TEST_F(ServiceLibrary, MakeFileSpecFillsInTheNameWhetherOrNotTheFileExists) {
  WriteDisk(dir_ / "present.c", "x");
  WriteDisk(dir_ / "sub" / "inner.h", "y");
  const int32_t subId = FolderId(dir_ / "sub");
  // The "sub/" cases show that a partial path is resolved: the record gets the sub folder's id and
  // only the last part of the name, so "sub/inner.h" becomes subId with "inner.h".
  struct Case {
    std::string_view name;
    VXErr result;
    bool inSub;  // the record names the sub folder, not the test's folder
    std::string_view fileName;
  };
  const Case cases[] = {
      {"present.c", kNoErr, false, "present.c"},
      {"absent.c", kFileNotFound, false, "absent.c"},
      {"sub/inner.h", kNoErr, true, "inner.h"},
      {"sub/absent.h", kFileNotFound, true, "absent.h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileSpec where;
    // Filling the record with junk first means that each field checked below must really have been
    // written, also when the answer is kFileNotFound. Callers depend on that to name a file they
    // are about to create.
    std::memset(&where, 0xA5, sizeof where);
    EXPECT_EQ(MakeFileSpec(vol_, dirId_, Counted(c.name), &where), c.result);
    EXPECT_EQ(where.volume, vol_);
    EXPECT_EQ(int32_t{where.parentDir}, c.inSub ? subId : dirId_);  // a packed field: copy it
    EXPECT_EQ(Text(where.name), c.fileName);
  }
}

TEST_F(ServiceLibrary, TheWholeTreeIsTheNamelessVolumeWhoseRootIsTwo) {
  // A file directly under the root shows both fixed numbers at once: volume -1 and directory
  // kRootDirectory, with "etc" as the remaining name.
  FileSpec where = host().files().SpecFor("/etc");
  EXPECT_EQ(where.volume, -1);
  EXPECT_EQ(int32_t{where.parentDir}, kRootDirectory);
  EXPECT_EQ(Text(where.name), "etc");

  uint8_t name[256];
  // Without the fill an untouched buffer might pass for an empty name. With it, a count byte left
  // alone would read as 165 characters.
  std::memset(name, 0xA5, sizeof name);
  int32_t freeBytes = -1, root = 0;
  EXPECT_EQ(GetVolumeName(-1, name, &freeBytes, &root), kNoErr);
  EXPECT_EQ(Text(name), "");
  EXPECT_EQ(root, kRootDirectory);
  EXPECT_EQ(GetVolumeName(kUnknownVolume, name, &freeBytes, &root), kNoSuchVolume);

  EXPECT_EQ(FlushVolume(nullptr, -1), kNoErr);
  EXPECT_EQ(FlushVolume(nullptr, kUnknownVolume), kNoSuchVolume);
}

// Every call that takes a name refuses one that leaves its folder, and an
// unknown volume or directory, before it touches the disk.
TEST_F(ServiceLibrary, NamesOutsideTheirFolderAndUnknownIdsAreRefusedByEveryCall) {
  WriteDisk(dir_ / "sub" / "keep.c", "k");
  // The name points at a sibling of the test's folder and contains that folder's own name, so a
  // call that wrongly followed it would leave a file at a known path, which is checked at the end.
  const std::string outside = "../" + dir_.filename().string() + "-escaped";
  struct Case {
    std::string label;
    int16_t volume;
    int32_t directory;  // 0: the test's folder
    std::string name;
    VXErr result;
  };
  const Case cases[] = {
      {"climbs out", 0, 0, outside, kBadName},
      {"climbs out through a sub folder", 0, 0, "sub/../" + outside, kBadName},
      {"absolute", 0, 0, "/etc/passwd", kBadName},
      {"unknown volume", kUnknownVolume, 0, "sub/keep.c", kNoSuchVolume},
      {"unknown directory", 0, kUnknownDirectory, "sub/keep.c", kDirNotFound},
  };
  using Call = std::function<VXErr(int16_t, int32_t, const uint8_t*)>;
  // The wrappers give calls with different parameters one signature, so each of the 5 cases runs
  // against each of the 7 calls, 35 combinations in all. A new library call that takes a name can
  // join the test with one more entry.
  const std::pair<const char*, Call> calls[] = {
      {"MakeFileSpec", [](int16_t v, int32_t d, const uint8_t* n) {
         FileSpec where;
         return MakeFileSpec(v, d, n, &where);
       }},
      {"OpenFileIn", [this](int16_t v, int32_t d, const uint8_t* n) {
         int16_t ref = 0;
         VXErr e = OpenFileIn(v, d, n, kPermReadWrite, &ref);
         // No open is expected to succeed here, but if one does, the reference is kept so that
         // TearDown closes the file instead of leaving it open in the shared host.
         if (e == kNoErr) refs_.push_back(ref);
         return e;
       }},
      {"OpenResourcePart", [this](int16_t v, int32_t d, const uint8_t* n) {
         int16_t ref = 0;
         VXErr e = OpenResourcePart(v, d, n, kPermReadWrite, &ref);
         if (e == kNoErr) refs_.push_back(ref);
         return e;
       }},
      {"CreateFileIn", [](int16_t v, int32_t d, const uint8_t* n) {
         return CreateFileIn(v, d, n, FourCC("CWIE"), FourCC("TEXT"));
       }},
      {"DeleteFileIn", [](int16_t v, int32_t d, const uint8_t* n) { return DeleteFileIn(v, d, n); }},
      {"GetCatalogInfo", [](int16_t v, int32_t d, const uint8_t* n) {
         CatalogInfoBlock b{};
         b.volume = v;
         b.directory = d;
         // The block holds only the pointer, which is enough because the Counted made in the loop
         // lives until the wrapper returns.
         b.name = n;
         return GetCatalogInfo(&b);
       }},
      {"SetCatalogInfo", [](int16_t v, int32_t d, const uint8_t* n) {
         CatalogInfoBlock b{};
         b.volume = v;
         b.directory = d;
         b.name = n;
         b.fileType = FourCC("JUNK");
         return SetCatalogInfo(&b);
       }},
  };
  for (const Case& c : cases) {
    for (const auto& [callName, call] : calls) {
      SCOPED_TRACE(c.label + " / " + callName);
      // A zero id in the table is replaced by the test's own volume or folder, so each case is
      // wrong in a single respect. vol_ and dirId_ differ from run to run and are filled in here.
      EXPECT_EQ(call(c.volume != 0 ? c.volume : vol_, c.directory != 0 ? c.directory : dirId_,
                     Counted(c.name)),
                c.result);
    }
  }
  EXPECT_FALSE(fs::exists(dir_.parent_path() / (dir_.filename().string() + "-escaped")));
  // "sub/keep.c" is a real file in the test's folder. Had a call with an unknown id fallen back to
  // that folder, DeleteFileIn would have removed it.
  EXPECT_EQ(ReadDisk(dir_ / "sub" / "keep.c"), "k");
}

// A counted name may hold a NUL byte; the part after it must not be dropped
// on the way to the system, or "..\0" names the folder above.
TEST_F(ServiceLibrary, ANameWithANulByteDoesNotReachTheFolderAbove) {
  FileSpec where;
  // The sv suffix matters: it makes a view of 3 bytes, NUL included. A plain literal turned into a
  // view would stop at the NUL and test only "..", which is 2 bytes long.
  EXPECT_EQ(MakeFileSpec(vol_, dirId_, Counted("..\0"sv), &where), kBadName);
  CatalogInfoBlock b{};
  b.volume = vol_;
  b.directory = dirId_;
  Counted name("..\0"sv);
  b.name = name;
  EXPECT_EQ(GetCatalogInfo(&b), kBadName);
}

// A partial path through a folder that does not exist names no directory:
// the answer is "directory not found", and no id is handed out for it.
TEST_F(ServiceLibrary, APartialPathThroughAMissingFolderIsDirectoryNotFound) {
  FileSpec where;
  // Compare "sub/absent.h" above, where the folder exists and only the file is missing: that gives
  // kFileNotFound together with a usable record.
  EXPECT_EQ(MakeFileSpec(vol_, dirId_, Counted("nowhere/x.c"), &where), kDirNotFound);
  EXPECT_EQ(CreateFileIn(vol_, dirId_, Counted("nowhere/x.c"), FourCC("CWIE"), FourCC("TEXT")),
            kDirNotFound);
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

// ---------------------------------------------------------------------------
// Creating, opening, reading and writing

TEST_F(ServiceLibrary, CreateRecordsCreatorAndTypeAndRefusesADuplicate) {
  ASSERT_EQ(CreateFileIn(vol_, dirId_, Counted("made.c"), FourCC("CWIE"), FourCC("TEXT")), kNoErr);
  EXPECT_TRUE(fs::is_regular_file(dir_ / "made.c"));
  EXPECT_EQ(fs::file_size(dir_ / "made.c"), 0u);
  // A second create neither succeeds nor changes what the first recorded.
  EXPECT_EQ(CreateFileIn(vol_, dirId_, Counted("made.c"), FourCC("XXXX"), FourCC("YYYY")),
            kDuplicateName);

  // The name is a variable because info keeps a pointer to it and is used for several calls below.
  Counted name("made.c");
  CatalogInfoBlock info{};
  info.volume = vol_;
  info.directory = dirId_;
  info.name = name;
  // The expected length is 0, so the field starts at -1 to show that the call stored it.
  info.dataLength = -1;
  ASSERT_EQ(GetCatalogInfo(&info), kNoErr);
  EXPECT_EQ(info.fileCreator, FourCC("CWIE"));
  EXPECT_EQ(info.fileType, FourCC("TEXT"));
  EXPECT_EQ(info.dataLength, 0);

  int16_t ref = Open("made.c", kPermReadWrite);
  EXPECT_EQ(Write(ref, "hello"), kNoErr);
  EXPECT_EQ(CloseFile(ref), kNoErr);
  // The same block is passed again, since its volume, directory and name still hold the request.
  // The length must now be 5, so it follows the file's present state and is not something recorded
  // at creation.
  ASSERT_EQ(GetCatalogInfo(&info), kNoErr);
  EXPECT_EQ(info.dataLength, 5);

  info.fileCreator = FourCC("MPS ");
  info.fileType = FourCC("OBJ ");
  ASSERT_EQ(SetCatalogInfo(&info), kNoErr);
  // Reading back into a fresh block proves that the new codes were stored by the host. In info
  // they would be found even if SetCatalogInfo had done nothing.
  CatalogInfoBlock again{};
  again.volume = vol_;
  again.directory = dirId_;
  again.name = name;
  ASSERT_EQ(GetCatalogInfo(&again), kNoErr);
  EXPECT_EQ(again.fileCreator, FourCC("MPS "));
  EXPECT_EQ(again.fileType, FourCC("OBJ "));
  EXPECT_EQ(again.dataLength, 5);
}

TEST_F(ServiceLibrary, CatalogOfAFileMadeOutsideTheLibraryHasNoCodesAndItsLengthOnDisk) {
  WriteDisk(dir_ / "sub" / "plain.txt", "twelve bytes");
  Counted name("sub/plain.txt");
  CatalogInfoBlock info{};
  info.volume = vol_;
  info.directory = dirId_;
  info.name = name;
  // All bits are set beforehand so that the zeros below must come from the call. A file the
  // library did not create is still found, with 0 for both codes.
  info.fileType = info.fileCreator = 0xFFFFFFFF;
  ASSERT_EQ(GetCatalogInfo(&info), kNoErr);
  EXPECT_EQ(info.fileType, 0u);
  EXPECT_EQ(info.fileCreator, 0u);
  EXPECT_EQ(info.dataLength, 12);

  Counted missing("absent.c");
  info.name = missing;
  EXPECT_EQ(GetCatalogInfo(&info), kFileNotFound);
  EXPECT_EQ(SetCatalogInfo(&info), kFileNotFound);
}

TEST_F(ServiceLibrary, OpeningNeedsAnExistingFileAndAKnownPermission) {
  WriteDisk(dir_ / "here.c", "x");
  fs::create_directories(dir_ / "folder");
  struct Case {
    std::string_view name;
    int8_t permission;
    VXErr result;
  };
  // A folder's name counts as no file at all, and permissions 0 and 4 are refused even though the
  // file is there. The loop expects the same answers for the resource part, which therefore needs
  // an existing file too.
  const Case cases[] = {
      {"absent.c", kPermRead, kFileNotFound},
      {"folder", kPermRead, kFileNotFound},
      {"here.c", 0, kParamErr},
      {"here.c", 4, kParamErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " permission " + std::to_string(c.permission));
    int16_t ref = 0;
    EXPECT_EQ(OpenFileIn(vol_, dirId_, Counted(c.name), c.permission, &ref), c.result);
    EXPECT_EQ(OpenResourcePart(vol_, dirId_, Counted(c.name), c.permission, &ref), c.result);
  }
}

TEST_F(ServiceLibrary, BytesWrittenThroughTheLibraryAreTheBytesOnDisk) {
  ASSERT_EQ(CreateFileIn(vol_, dirId_, Counted("out.bin"), FourCC("CWIE"), FourCC("OBJ ")), kNoErr);
  // The literal is split after \x7f because a hex escape takes in all the hex digits that follow,
  // and E is one. The length is given as 8 because the text contains a NUL, at which the
  // one-argument constructor would stop.
  const std::string first("\x7f" "ELF\0\x01\x02\xff", 8);
  int16_t ref = Open("out.bin", kPermReadWrite);
  int32_t written = 0;
  EXPECT_EQ(Write(ref, first, &written), kNoErr);
  EXPECT_EQ(written, 8);
  int32_t position = 0;
  EXPECT_EQ(GetFilePosition(ref, &position), kNoErr);
  EXPECT_EQ(position, 8);
  // Overwrite the middle, then append after it.
  EXPECT_EQ(SetFilePosition(ref, kFromStart, 2), kNoErr);
  // This replaces bytes 2 and 3, the "LF" of the header, and leaves the mark at 4. Without the
  // move to the end that follows, "tail" would overwrite bytes 4 to 7 instead of making the file
  // 12 bytes long.
  EXPECT_EQ(Write(ref, "ab"), kNoErr);
  EXPECT_EQ(SetFilePosition(ref, kFromEnd, 0), kNoErr);
  EXPECT_EQ(Write(ref, "tail"), kNoErr);
  EXPECT_EQ(CloseFile(ref), kNoErr);

  std::string expected = first;
  expected.replace(2, 2, "ab");
  expected += "tail";
  EXPECT_EQ(ReadDisk(dir_ / "out.bin"), expected);
}

TEST_F(ServiceLibrary, ReadingGivesTheBytesReadAndEndOfFileWhenShort) {
  WriteDisk(dir_ / "ten.txt", "0123456789");
  int16_t ref = Open("ten.txt", kPermRead);
  char buffer[16] = {};
  int32_t count = 4;
  EXPECT_EQ(ReadFileData(ref, &count, buffer), kNoErr);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");

  // Only 6 of the 10 bytes are left. A short read still delivers them and puts 6 in count, so a
  // caller must look at count and not treat kEndOfFile as nothing read.
  count = 16;
  EXPECT_EQ(ReadFileData(ref, &count, buffer), kEndOfFile);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(std::string(buffer, 6), "456789");

  count = 1;
  EXPECT_EQ(ReadFileData(ref, &count, buffer), kEndOfFile);
  EXPECT_EQ(count, 0);

  // Asking for no bytes succeeds even at the end of the file, where asking for one gives
  // kEndOfFile, and no buffer is needed.
  count = 0;
  EXPECT_EQ(ReadFileData(ref, &count, nullptr), kNoErr);
  count = -1;
  EXPECT_EQ(ReadFileData(ref, &count, buffer), kParamErr);
}

TEST_F(ServiceLibrary, AReadOnlyFileRefusesEveryChange) {
  WriteDisk(dir_ / "locked.txt", "keep me");
  int16_t ref = Open("locked.txt", kPermRead);
  int32_t count = 3;
  EXPECT_EQ(WriteFileData(ref, &count, "new"), kWritePermission);
  EXPECT_EQ(SetFileLength(ref, 2), kWritePermission);
  int32_t position = -1;
  // The position is read to show that the refused write did not move the mark by the 3 bytes it
  // was given.
  EXPECT_EQ(GetFilePosition(ref, &position), kNoErr);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(CloseFile(ref), kNoErr);
  EXPECT_EQ(ReadDisk(dir_ / "locked.txt"), "keep me");
}

TEST_F(ServiceLibrary, PositionsFromStartEndAndMark) {
  const std::string data = "0123456789";
  WriteDisk(dir_ / "ten.txt", data);
  struct Case {
    int16_t mode;
    int32_t offset;
    VXErr result;
    int32_t position;  // from a mark of 4
  };
  // Past the end a file opened for reading stops at the end with -39; one
  // opened for writing may go there, and the gap reads as zeros.
  const Case readOnly[] = {
      {kFromStart, 7, kNoErr, 7},  {kFromEnd, -3, kNoErr, 7},   {kFromMark, 2, kNoErr, 6},
      {kFromMark, -4, kNoErr, 0},  {kFromStart, 10, kNoErr, 10}, {kFromStart, 11, kEndOfFile, 10},
      {kFromEnd, 1, kEndOfFile, 10}, {kFromMark, 7, kEndOfFile, 10},
  };
  int16_t ref = Open("ten.txt", kPermRead);
  for (const Case& c : readOnly) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " offset " + std::to_string(c.offset));
    // The mark is put back to 4 for each case, because the move and the read of the case before
    // leave it elsewhere. From 4, an offset of 2 lands on 6, while 7 would reach 11 and is held at
    // 10, the file's length.
    ASSERT_EQ(SetFilePosition(ref, kFromStart, 4), kNoErr);
    EXPECT_EQ(SetFilePosition(ref, c.mode, c.offset), c.result);
    int32_t position = -1;
    EXPECT_EQ(GetFilePosition(ref, &position), kNoErr);
    EXPECT_EQ(position, c.position);
    char byte = 0;
    int32_t count = 1;
    // Position 10 is a valid mark but has no byte after it, so only marks before the end are
    // checked by reading the digit found there.
    if (c.position < 10) {
      EXPECT_EQ(ReadFileData(ref, &count, &byte), kNoErr);
      EXPECT_EQ(byte, data[static_cast<size_t>(c.position)]);
    }
  }

  // The read-only reference stays open meanwhile, so this is a second reference to the same file
  // with different permission and a mark of its own.
  int16_t rw = Open("ten.txt", kPermReadWrite);
  EXPECT_EQ(SetFilePosition(rw, kFromEnd, 2), kNoErr);
  int32_t position = -1;
  EXPECT_EQ(GetFilePosition(rw, &position), kNoErr);
  EXPECT_EQ(position, 12);
  // The write lands at 12 in a 10-byte file, which makes it 13 bytes long: the digits, zeros at 10
  // and 11, then the X.
  EXPECT_EQ(Write(rw, "X"), kNoErr);
  EXPECT_EQ(CloseFile(rw), kNoErr);
  EXPECT_EQ(ReadDisk(dir_ / "ten.txt"), data + std::string(2, '\0') + "X");
}

TEST_F(ServiceLibrary, LengthCutsAndExtendsTheFileOnDisk) {
  WriteDisk(dir_ / "len.bin", "abcdefgh");
  int16_t ref = Open("len.bin", kPermReadWrite);
  int32_t length = -1;
  EXPECT_EQ(GetFileLength(ref, &length), kNoErr);
  EXPECT_EQ(length, 8);

  // The mark is moved to 8 first. Left at 0, it would lie inside the shortened file and show
  // nothing about what a cut does to it.
  ASSERT_EQ(SetFilePosition(ref, kFromEnd, 0), kNoErr);
  EXPECT_EQ(SetFileLength(ref, 3), kNoErr);
  EXPECT_EQ(GetFileLength(ref, &length), kNoErr);
  EXPECT_EQ(length, 3);
  int32_t position = -1;
  EXPECT_EQ(GetFilePosition(ref, &position), kNoErr);
  EXPECT_EQ(position, 3) << "the mark does not stay past a new end";
  // The disk is read while the reference is still open, so a new length has to take effect at once
  // and not on closing.
  EXPECT_EQ(ReadDisk(dir_ / "len.bin"), "abc");

  EXPECT_EQ(SetFileLength(ref, 6), kNoErr);
  // The explicit length keeps the three zero bytes that growing from 3 to 6 adds; without it the
  // expected string would end at "abc".
  EXPECT_EQ(ReadDisk(dir_ / "len.bin"), std::string("abc\0\0\0", 6));
  EXPECT_EQ(SetFileLength(ref, -1), kParamErr);
  EXPECT_EQ(GetFileLength(ref, &length), kNoErr);
  EXPECT_EQ(length, 6);
}

TEST_F(ServiceLibrary, AClosedReferenceNamesNoFile) {
  WriteDisk(dir_ / "once.txt", "abc");
  int16_t ref = Open("once.txt", kPermReadWrite);
  EXPECT_EQ(CloseFile(ref), kNoErr);
  // Closing twice is an error that does no harm, which TearDown relies on when it closes the
  // references that a test has closed already.
  EXPECT_EQ(CloseFile(ref), kBadRefNum);

  char buffer[4];
  int32_t count = 1, value = 0;
  EXPECT_EQ(ReadFileData(ref, &count, buffer), kBadRefNum);
  // Count is both input and output, so it is set again in case the failed read changed it.
  count = 1;
  EXPECT_EQ(WriteFileData(ref, &count, "z"), kBadRefNum);
  EXPECT_EQ(GetFileLength(ref, &value), kBadRefNum);
  EXPECT_EQ(SetFileLength(ref, 0), kBadRefNum);
  EXPECT_EQ(GetFilePosition(ref, &value), kBadRefNum);
  EXPECT_EQ(SetFilePosition(ref, kFromStart, 0), kBadRefNum);
  EXPECT_EQ(ReadDisk(dir_ / "once.txt"), "abc");
}

TEST_F(ServiceLibrary, DeletingNeedsAFileThatNoOneHasOpen) {
  WriteDisk(dir_ / "a.c", "a");
  WriteDisk(dir_ / "sub" / "b.c", "b");
  EXPECT_EQ(DeleteFileIn(vol_, dirId_, Counted("absent.c")), kFileNotFound);

  int16_t ref = Open("a.c", kPermRead);
  EXPECT_EQ(DeleteFileIn(vol_, dirId_, Counted("a.c")), kFileBusy);
  EXPECT_TRUE(fs::exists(dir_ / "a.c"));
  EXPECT_EQ(CloseFile(ref), kNoErr);
  // An open resource part blocks deletion just as the data part does, even when opened only for
  // reading. Each must be closed before the delete goes through.
  int16_t res = OpenResource("a.c", kPermRead);
  EXPECT_EQ(DeleteFileIn(vol_, dirId_, Counted("a.c")), kFileBusy);
  EXPECT_EQ(CloseFile(res), kNoErr);
  EXPECT_EQ(DeleteFileIn(vol_, dirId_, Counted("a.c")), kNoErr);
  EXPECT_FALSE(fs::exists(dir_ / "a.c"));

  FileSpec where;
  ASSERT_EQ(MakeFileSpec(vol_, dirId_, Counted("sub/b.c"), &where), kNoErr);
  EXPECT_EQ(DeleteFileSpec(&where), kNoErr);
  EXPECT_FALSE(fs::exists(dir_ / "sub" / "b.c"));
  // The record names a place and is not tied to the file that was there. It stays well formed
  // after the delete, and using it again simply finds no file.
  EXPECT_EQ(DeleteFileSpec(&where), kFileNotFound);
  EXPECT_EQ(DeleteFileSpec(nullptr), kParamErr);
}

TEST_F(ServiceLibrary, OpenFileSpecOpensWhatMakeFileSpecNamed) {
  WriteDisk(dir_ / "sub" / "named.txt", "by name");
  FileSpec where;
  ASSERT_EQ(MakeFileSpec(vol_, dirId_, Counted("sub/named.txt"), &where), kNoErr);
  int16_t ref = 0;
  ASSERT_EQ(OpenFileSpec(&where, kPermRead, &ref), kNoErr);
  // This open does not go through the fixture's helper, so the reference has to be added by hand
  // for TearDown to close it.
  refs_.push_back(ref);
  char buffer[7];
  int32_t count = 7;
  EXPECT_EQ(ReadFileData(ref, &count, buffer), kNoErr);
  EXPECT_EQ(std::string(buffer, 7), "by name");
  EXPECT_EQ(OpenFileSpec(nullptr, kPermRead, &ref), kParamErr);
}

// The resource part is kept by the host beside the data part; writing one
// never shows in the other.
TEST_F(ServiceLibrary, TheResourcePartIsKeptApartFromTheDataOnDisk) {
  ASSERT_EQ(CreateFileIn(vol_, dirId_, Counted("two.rsrc"), FourCC("CWIE"), FourCC("rsrc")), kNoErr);
  int16_t res = OpenResource("two.rsrc", kPermReadWrite);
  EXPECT_EQ(Write(res, "RSRCDATA"), kNoErr);
  // Both parts are open at once, each with its own mark and length: 8 bytes for the resource part
  // and 2 for the data.
  int16_t data = Open("two.rsrc", kPermReadWrite);
  EXPECT_EQ(Write(data, "df"), kNoErr);
  int32_t length = -1;
  EXPECT_EQ(GetFileLength(res, &length), kNoErr);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(GetFileLength(data, &length), kNoErr);
  EXPECT_EQ(length, 2);
  EXPECT_EQ(CloseFile(res), kNoErr);
  EXPECT_EQ(CloseFile(data), kNoErr);
  EXPECT_EQ(ReadDisk(dir_ / "two.rsrc"), "df");

  // Kept across closing, read back through a read-only reference.
  res = OpenResource("two.rsrc", kPermRead);
  char buffer[16] = {};
  int32_t count = 16;
  // 16 bytes are asked for and 8 are there, so the call reports the end of the file and count
  // becomes 8, which then sets how much of the buffer is compared.
  EXPECT_EQ(ReadFileData(res, &count, buffer), kEndOfFile);
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(count)), "RSRCDATA");
  count = 1;
  EXPECT_EQ(WriteFileData(res, &count, "x"), kWritePermission);
  EXPECT_EQ(SetFilePosition(res, kFromEnd, 1), kEndOfFile);
  EXPECT_EQ(CloseFile(res), kNoErr);

  // Deleting the file drops its resource part.
  EXPECT_EQ(DeleteFileIn(vol_, dirId_, Counted("two.rsrc")), kNoErr);
  // The file is made again under the same name without the library. Had the old resource part been
  // kept under that name, it would turn up here with 8 bytes. Opening the part of a file that has
  // none succeeds and gives an empty one.
  WriteDisk(dir_ / "two.rsrc", "again");
  res = OpenResource("two.rsrc", kPermRead);
  EXPECT_EQ(GetFileLength(res, &length), kNoErr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(CloseFile(res), kNoErr);
}

// ---------------------------------------------------------------------------
// Folders

TEST_F(ServiceLibrary, DirectoryInfoGivesANameAndTheParentUpToTheRoot) {
  fs::create_directories(dir_ / "sub" / "deeper");
  const int32_t subId = FolderId(dir_ / "sub");
  const int32_t deeperId = FolderId(dir_ / "sub" / "deeper");
  // Asking for the folder above gives the id that the test folder's parent is compared with, so
  // the chain can be followed by id from "deeper" upwards. It ends at the root, which has an empty
  // name and parent 1.
  const int32_t aboveId = FolderId(dir_.parent_path());
  struct Case {
    int32_t directory;
    std::string name;
    int32_t parent;
  };
  const Case cases[] = {
      {deeperId, "deeper", subId},
      {subId, "sub", dirId_},
      {dirId_, dir_.filename().string(), aboveId},
      {kRootDirectory, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uint8_t name[256];
    std::memset(name, 0xA5, sizeof name);
    DirectoryInfoBlock b{};
    b.volume = vol_;
    b.directory = c.directory;
    b.index = -1;
    b.name = name;
    ASSERT_EQ(GetDirectoryInfo(&b), kNoErr);
    EXPECT_EQ(Text(name), c.name);
    EXPECT_EQ(b.parentDir, c.parent);
  }

  uint8_t name[256];
  DirectoryInfoBlock b{};
  b.volume = vol_;
  b.directory = kUnknownDirectory;
  b.index = -1;
  b.name = name;
  EXPECT_EQ(GetDirectoryInfo(&b), kDirNotFound);
  // The directory is changed to the root along with the volume, so the unknown volume is the only
  // thing wrong. The last check restores the volume and leaves just the null name to object to.
  b.volume = kUnknownVolume;
  b.directory = kRootDirectory;
  EXPECT_EQ(GetDirectoryInfo(&b), kNoSuchVolume);
  b.volume = vol_;
  b.name = nullptr;
  EXPECT_EQ(GetDirectoryInfo(&b), kParamErr);
}

TEST_F(ServiceLibrary, TheCurrentFolderChangesOnlyToAKnownFolder) {
  ASSERT_EQ(SetCurrentFolder(vol_, dirId_), kNoErr);
  int16_t volume = 0;
  int32_t directory = 0;
  EXPECT_EQ(GetCurrentFolder(&volume, &directory), kNoErr);
  EXPECT_EQ(volume, vol_);
  EXPECT_EQ(directory, dirId_);

  // A refused change must leave volume and directory as they were, both of them. Each bad call has
  // one valid half, so storing that half before checking the other would show up below.
  EXPECT_EQ(SetCurrentFolder(vol_, kUnknownDirectory), kDirNotFound);
  EXPECT_EQ(SetCurrentFolder(kUnknownVolume, kRootDirectory), kNoSuchVolume);
  EXPECT_EQ(GetCurrentFolder(&volume, &directory), kNoErr);
  EXPECT_EQ(volume, vol_);
  EXPECT_EQ(directory, dirId_);
}

// ---------------------------------------------------------------------------
// Counted strings and the clock

TEST(ServiceLibraryStrings, CountedToCStringCopiesTheTextAndEndsIt) {
  const std::string longest(255, 'w');
  for (const std::string& text : {std::string(), std::string("main.c"), longest}) {
    SCOPED_TRACE(text.size());
    Counted counted(text);
    // The longest text needs 256 bytes with its terminator, so 257 leaves one to spare. The 'Z'
    // fill means that a missing terminator cannot be hidden by a zero already there.
    char out[257];
    std::memset(out, 'Z', sizeof out);
    EXPECT_EQ(CountedToCString(counted, out), out);
    EXPECT_EQ(std::string(out), text);

    // In place: the buffer holding the counted string receives the C string.
    char buffer[257];
    std::memcpy(buffer, counted.get(), 256);
    // Source and destination are the same buffer, so the text moves down by one byte over its own
    // count and must be copied from the front. For "main.c" the bytes at 1 to 6 go to 0 to 5, and
    // the terminator takes the place of the old last letter.
    CountedToCString(reinterpret_cast<const uint8_t*>(buffer), buffer);
    EXPECT_EQ(std::string(buffer), text);
  }
}

TEST(ServiceLibraryStrings, EqualCountedStringsComparesTheCountedBytesOnly) {
  struct Case {
    std::string_view a, b;
    bool caseSensitive;
    bool equal;
  };
  const Case cases[] = {
      {"Main.c", "Main.c", true, true},
      {"Main.c", "main.C", true, false},
      {"Main.c", "main.C", false, true},
      {"main.c", "main.h", false, false},
      {"main", "main.c", false, false},
      {"main.c", "main", true, false},
      {"", "", true, true},
      {"", "a", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b) + (c.caseSensitive ? " case" : ""));
    // Each pair is compared in both orders and with both values of the last argument. The results
    // must agree, so neither the order nor that argument affects these cases.
    EXPECT_EQ(EqualCountedStrings(Counted(c.a), Counted(c.b), c.caseSensitive, false), c.equal);
    EXPECT_EQ(EqualCountedStrings(Counted(c.b), Counted(c.a), c.caseSensitive, true), c.equal);
  }
  // Bytes past the count are not part of the string.
  const uint8_t a[] = {2, 'a', 'b', 'X'};
  const uint8_t b[] = {2, 'a', 'b', 'Y'};
  EXPECT_TRUE(EqualCountedStrings(a, b, true, true));
}

TEST_F(ServiceLibrary, WithATickStepEachTickCountAdvancesByExactlyThatStep) {
  host().faults().tickStep = 5;
  uint32_t previous = TickCount();
  for (int i = 0; i < 4; ++i) {
    uint32_t now = TickCount();
    // Unsigned subtraction gives 5 even if the count wraps around between two calls.
    EXPECT_EQ(now - previous, 5u);
    previous = now;
  }
  host().faults().tickStep = 0;
}

// ---------------------------------------------------------------------------
// Handles

// No call promises zeroed bytes. Test builds fill what nothing has written
// yet with a pattern, so that a plug-in counting on zeroed memory fails its
// tests instead of working by luck.
TEST_F(ServiceLibrary, AHandleKeepsItsContentAcrossResizes) {
#ifdef NDEBUG
  // The pattern is checked only in builds without NDEBUG, so this test has to be compiled with the
  // same setting as the library it runs against.
  const bool patterned = false;
#else
  const bool patterned = true;
#endif
  Handle h = NewHandle(16);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(LastMemoryError(), kNoErr);
  EXPECT_EQ(GetHandleSize(h), 16);
  if (patterned) {
    EXPECT_EQ(std::string(*h, 16), std::string(16, '\xCD'));
  }
  std::memcpy(*h, "0123456789abcdef", 16);

  SetHandleSize(h, 40);
  EXPECT_EQ(LastMemoryError(), kNoErr);
  EXPECT_EQ(GetHandleSize(h), 40);
  // *h is read afresh after each resize and no pointer into the block is kept, so the checks hold
  // even when resizing moves the block.
  EXPECT_EQ(std::string(*h, 16), "0123456789abcdef");
  if (patterned) {
    // Only the 24 new bytes, 16 to 39, carry the pattern; the 16 written earlier are kept.
    EXPECT_EQ(std::string(*h + 16, 24), std::string(24, '\xCD'));
  }

  SetHandleSize(h, 5);
  EXPECT_EQ(GetHandleSize(h), 5);
  EXPECT_EQ(std::string(*h, 5), "01234");

  SetHandleSize(h, -1);
  EXPECT_EQ(LastMemoryError(), kParamErr);
  EXPECT_EQ(GetHandleSize(h), 5);
  EXPECT_EQ(std::string(*h, 5), "01234");

  DisposeHandle(h);
  EXPECT_EQ(LastMemoryError(), kNoErr);
}

TEST_F(ServiceLibrary, NewHandlesOfEverySizeAndTheRefusedOnes) {
  struct Case {
    int32_t size;
    bool temporary;
    VXErr result;
  };
  const Case cases[] = {
      {0, false, kNoErr}, {1, false, kNoErr}, {4096, false, kNoErr}, {-1, false, kParamErr},
      {0, true, kNoErr},  {64, true, kNoErr}, {-8, true, kParamErr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + (c.temporary ? " temporary" : ""));
    // Starts at 1 so that a temporary request has to store its own result, success included.
    VXErr result = 1;
    Handle h = c.temporary ? NewTemporaryHandle(c.size, &result) : NewHandle(c.size);
    EXPECT_EQ(LastMemoryError(), c.result);
    if (c.temporary) {
      EXPECT_EQ(result, c.result);
    }
    if (c.result != kNoErr) {
      EXPECT_EQ(h, nullptr);
      continue;
    }
    ASSERT_NE(h, nullptr);
    // This matters for size 0: an empty handle is still a real one, with a non-null block pointer,
    // and has to be disposed of like the others.
    ASSERT_NE(*h, nullptr);
    EXPECT_EQ(GetHandleSize(h), c.size);
    DisposeHandle(h);
  }
}

TEST_F(ServiceLibrary, DisposingNothingIsFineButAnUnknownHandleIsAProblem) {
  NewHandle(-1);  // leaves an error behind that DisposeHandle(nullptr) clears
  ASSERT_EQ(LastMemoryError(), kParamErr);
  // The host is shared and may already hold problem events from earlier tests, so the checks
  // compare with this number and not with zero.
  size_t problems = host().EventsOf(vx::host::EventKind::Problem).size();
  DisposeHandle(nullptr);
  EXPECT_EQ(LastMemoryError(), kNoErr);
  EXPECT_EQ(host().EventsOf(vx::host::EventKind::Problem).size(), problems);

  // The two bad handles differ in kind: the address of a local variable that the heap did not
  // make, and a handle that was good until it was disposed of. No new handle is made before the
  // checks, so the second cannot have come back into use.
  char* notABlock = nullptr;
  Handle gone = NewHandle(8);
  DisposeHandle(gone);
  for (Handle h : {&notABlock, gone}) {
    DisposeHandle(h);
    EXPECT_EQ(LastMemoryError(), kBadHandle);
    auto now = host().EventsOf(vx::host::EventKind::Problem);
    // The increment moves the base along with the check, so each bad dispose must add exactly one
    // event, and the newest event must name the call.
    ASSERT_EQ(now.size(), ++problems);
    EXPECT_NE(now.back().text1.find("DisposeHandle"), std::string::npos) << now.back().text1;

    // A size of 0 is also what an empty handle gives, so only LastMemoryError tells the two apart.
    EXPECT_EQ(GetHandleSize(h), 0);
    EXPECT_EQ(LastMemoryError(), kBadHandle);
    SetHandleSize(h, 4);
    EXPECT_EQ(LastMemoryError(), kBadHandle);
    // The count is taken again because the size calls above may have reported problems of their
    // own; how many is not fixed here.
    problems = host().EventsOf(vx::host::EventKind::Problem).size();
  }
}

// The host's own records are handed out as handles too; a plug-in that
// disposes one is told so and the record stays.
TEST_F(ServiceLibrary, DisposingTheHostsOwnRecordIsRefused) {
  VXErr err = kNoErr;
  vx::host::Block* record =
      host().heap().Allocate(4, vx::host::Owner::Host, "panel record", &err, false);
  ASSERT_NE(record, nullptr);
  Handle h = vx::host::HandleHeap::Native(record);
  size_t problems = host().EventsOf(vx::host::EventKind::Problem).size();
  DisposeHandle(h);
  // The answer is kParamErr and not kBadHandle, because the handle is a live one that the caller
  // may not dispose of.
  EXPECT_EQ(LastMemoryError(), kParamErr);
  EXPECT_EQ(host().EventsOf(vx::host::EventKind::Problem).size(), problems + 1);
  EXPECT_EQ(host().heap().Find(h), record);
  // DisposeHandle has just refused the record, so it is released through the heap itself and does
  // not stay behind in the shared host.
  host().heap().Free(record);
}

// ---------------------------------------------------------------------------
// The fault plan

TEST_F(ServiceLibrary, TheFaultPlanFailsExactlyTheCountedOperations) {
  enum class What { Allocation, Resize, FileWrite };
  struct Case {
    const char* label;
    What what;
    uint64_t nth;  // counted from the next one
    bool onward;
    std::vector<bool> fails;
  };
  const Case cases[] = {
      {"second allocation", What::Allocation, 2, false, {false, true, false, false}},
      {"second allocation on", What::Allocation, 2, true, {false, true, true, true}},
      {"first allocation", What::Allocation, 1, false, {true, false, false, false}},
      {"third resize", What::Resize, 3, false, {false, false, true, false}},
      {"every resize", What::Resize, 1, true, {true, true, true, true}},
      {"second write", What::FileWrite, 2, false, {false, true, false, false}},
      {"third write on", What::FileWrite, 3, true, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    vx::host::FaultPlan& plan = host().faults();
    vx::host::Counters& counters = host().counters();
    // A clean plan comes first, so that no fault is active while the handle and file of this case
    // are set up.
    plan = vx::host::FaultPlan{};
    Handle h = NewHandle(2);
    ASSERT_NE(h, nullptr);
    std::memcpy(*h, "ok", 2);
    const std::string file = std::string("fault-") + c.label;
    WriteDisk(dir_ / file, "");
    int16_t ref = Open(file, kPermReadWrite);

    // The counter and the fault point below must be picked for the same kind of operation, since
    // the test compares the failures of one with the count of the other.
    uint64_t* counter = c.what == What::Allocation ? &counters.allocations
                        : c.what == What::Resize   ? &counters.resizes
                                                   : &counters.fileWrites;
    vx::host::FaultPoint& point = c.what == What::Allocation ? plan.allocation
                                  : c.what == What::Resize   ? plan.resize
                                                             : plan.fileWrite;
    const uint64_t before = *counter;
    // The order matters: the setup above makes an allocation of its own, so setting the point
    // earlier would make every allocation case fail one operation too soon.
    point = {c.nth, c.onward};  // counts from here, whatever ran before

    std::string expectedOnDisk;
    int32_t size = 2;
    for (size_t i = 0; i < c.fails.size(); ++i) {
      SCOPED_TRACE("operation " + std::to_string(i + 1));
      const bool fails = c.fails[i];
      switch (c.what) {
        case What::Allocation: {
          Handle n = NewHandle(8);
          EXPECT_EQ(n == nullptr, fails);
          EXPECT_EQ(LastMemoryError(), fails ? kMemFull : kNoErr);
          if (n != nullptr) DisposeHandle(n);
          break;
        }
        case What::Resize: {
          // The size grows only when the call succeeds. For "third resize" it goes 2, 5, 8, stays
          // at 8 when 11 is refused, and reaches 11 on the fourth attempt.
          SetHandleSize(h, size + 3);
          EXPECT_EQ(LastMemoryError(), fails ? kMemFull : kNoErr);
          if (!fails) size += 3;
          EXPECT_EQ(GetHandleSize(h), size);
          EXPECT_EQ(std::string(*h, 2), "ok");
          break;
        }
        case What::FileWrite: {
          const std::string chunk = "w" + std::to_string(i);
          int32_t written = -1;
          EXPECT_EQ(Write(ref, chunk, &written), fails ? kDiskFull : kNoErr);
          EXPECT_EQ(written, fails ? 0 : 2);
          // A failed write adds nothing and must not move the mark. For "second write" the file
          // therefore holds "w0w2w3" with no gap.
          if (!fails) expectedOnDisk += chunk;
          break;
        }
      }
    }
    EXPECT_EQ(*counter - before, c.fails.size()) << "failed attempts are counted too";
    if (c.what == What::FileWrite) {
      EXPECT_EQ(ReadDisk(dir_ / file), expectedOnDisk);
    }
    // The plan is cleared before tidying up, so a fault that lasts onward does not reach the next
    // case.
    plan = vx::host::FaultPlan{};
    DisposeHandle(h);
    EXPECT_EQ(CloseFile(ref), kNoErr);
  }
}

// Only real attempts take a number: a refused size or a refused write
// permission does not shift which later operation the plan fails.
TEST_F(ServiceLibrary, CountersCountAttemptsThatReachTheHeapOrTheDisk) {
  vx::host::Counters& counters = host().counters();
  // This is a copy, while counters is a reference to the live values, so the differences below
  // cover only this test's own operations.
  const vx::host::Counters before = counters;
  VXErr err = kNoErr;
  Handle a = NewHandle(4);
  Handle b = NewTemporaryHandle(4, &err);
  NewHandle(-1);
  SetHandleSize(a, 8);
  // Asking for the size the handle already has still counts as an attempt, which makes two resizes
  // here; the refused -2 adds none.
  SetHandleSize(a, 8);
  SetHandleSize(a, -2);
  WriteDisk(dir_ / "count.txt", "");
  int16_t ro = Open("count.txt", kPermRead);
  int16_t rw = Open("count.txt", kPermReadWrite);
  // The same byte is written through both references, and only the one allowed to write adds to
  // the count.
  EXPECT_EQ(Write(ro, "x"), kWritePermission);
  EXPECT_EQ(Write(rw, "x"), kNoErr);
  EXPECT_EQ(counters.allocations - before.allocations, 2u);
  EXPECT_EQ(counters.resizes - before.resizes, 2u);
  EXPECT_EQ(counters.fileWrites - before.fileWrites, 1u);
  DisposeHandle(a);
  DisposeHandle(b);
}

}  // namespace
