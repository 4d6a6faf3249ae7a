// An output written through OutputFile is complete or absent: each row
// starts from what the output's name holds before (nothing, a file, a link
// to a file, a FIFO, a device), writes, then commits or gives up, and says
// what the name must hold afterwards. The folder never keeps a new file.
#include "vx/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "vx/program_files.h"
#include "vx/testing/power_cut.h"
#include "vx/testing/test_support.h"

// Set while a test plays a file system that keeps no locks (a network
// share whose lock service is not running): every flock of the program
// then fails with ENOLCK.
bool gNoLocks = false;

extern "C" int flock(int fd, int operation) {
  if (gNoLocks) {
    errno = ENOLCK;
    return -1;
  }
  return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

// The waits for the disk the program made: each call is counted and then
// made.
int gFileSyncs = 0, gDataSyncs = 0, gRangeWaits = 0;

extern "C" int fsync(int fd) {
  ++gFileSyncs;
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd) {
  ++gDataSyncs;
  return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int sync_file_range(int fd, off64_t from, off64_t count, unsigned int flags) {
  ++gRangeWaits;
  return static_cast<int>(::syscall(SYS_sync_file_range, fd, from, count, flags));
}

namespace {

namespace fs = std::filesystem;

enum class Before { kNothing, kFile, kLinkToFile, kFifo, kFullDevice };
enum class End { kCommit, kAbandon, kSignal };

struct Row {
  const char* name;
  Before before;
  End end;
  bool ok;                  // Commit answers true
  const char* holds;        // what reading the name gives afterwards (nullptr: nothing there)
  const char* problem = ""; // the words of problem()
};

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OutputFileRows : public ::testing::TestWithParam<Row> {
 protected:
  vx::testing::ScratchFolder scratch_{"output-file"};
  const fs::path& folder_ = scratch_.path();
};

TEST_P(OutputFileRows, LeavesTheEarlierOutputOrTheWholeNewOne) {
  const Row& row = GetParam();
  const fs::path out = folder_ / "out";
  int reader = -1;
  switch (row.before) {
    case Before::kNothing: break;
    case Before::kFile:
      std::ofstream(out) << "earlier";
      fs::permissions(out, fs::perms::owner_all | fs::perms::group_read);
      break;
    case Before::kLinkToFile:
      std::ofstream(folder_ / "target") << "earlier";
      fs::create_symlink("target", out);
      break;
    case Before::kFifo:
      ASSERT_EQ(::mkfifo(out.c_str(), 0644), 0);
      reader = ::open(out.c_str(), O_RDONLY | O_NONBLOCK);
      break;
    case Before::kFullDevice:
      if (::mknod(out.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0)
        GTEST_SKIP() << "making a device needs a privilege this run lacks";
      break;
  }
  const auto kind = fs::symlink_status(out).type();

  vx::files::OutputFile file;
  ASSERT_TRUE(file.Open(out.string())) << file.problem();
  file.Write("new ");
  file.Write(std::string_view("bytes"));
  bool committed = false;
  switch (row.end) {
    case End::kCommit: committed = file.Commit(); break;
    case End::kAbandon: file.Abandon(); break;
    case End::kSignal: vx::files::RemovePartialOutputs(); break;
  }
  EXPECT_EQ(committed, row.ok) << file.problem();
  EXPECT_NE(file.problem().find(row.problem), std::string::npos) << file.problem();
  file.Abandon();

  EXPECT_EQ(fs::symlink_status(out).type(), row.before == Before::kNothing && row.holds != nullptr
                                                ? fs::file_type::regular
                                                : kind);
  if (reader >= 0) {
    char buffer[64] = {};
    ssize_t n = ::read(reader, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0), row.holds);
    ::close(reader);
  } else if (row.holds == nullptr) {
    EXPECT_FALSE(fs::exists(out));
  } else if (row.before != Before::kFullDevice) {
    EXPECT_EQ(Read(out), row.holds);
  }
  // A file replaced keeps its permissions.
  if (row.before == Before::kFile) {
    EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_all | fs::perms::group_read);
  }
  // No new file is left beside the output.
  for (const fs::directory_entry& e : fs::directory_iterator(folder_))
    EXPECT_TRUE(e.path() == out || e.path().filename() == "target") << e.path();
}

const Row kRows[] = {
    {"a_new_name_committed", Before::kNothing, End::kCommit, true, "new bytes"},
    {"a_new_name_given_up", Before::kNothing, End::kAbandon, false, nullptr},
    {"a_new_name_cut_by_a_signal", Before::kNothing, End::kSignal, false, nullptr},
    {"a_file_replaced_whole", Before::kFile, End::kCommit, true, "new bytes"},
    {"a_file_given_up_stays", Before::kFile, End::kAbandon, false, "earlier"},
    {"a_file_cut_by_a_signal_stays", Before::kFile, End::kSignal, false, "earlier"},
    {"a_link_stays_and_its_file_is_replaced", Before::kLinkToFile, End::kCommit, true, "new bytes"},
    {"a_fifo_is_written_in_place", Before::kFifo, End::kCommit, true, "new bytes"},
    {"a_full_device_stays_and_says_why", Before::kFullDevice, End::kCommit, false, "",
     "No space left on device"},
};

INSTANTIATE_TEST_SUITE_P(Outputs, OutputFileRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// The outputs of one run go in place together: a write the system refuses
// in one (here a file past the process's size limit, which needs no
// privilege to make) leaves every earlier output as it was and no new file
// beside them; when all are whole, all are replaced.
TEST(CommitTogether, AllOrNoneOfARunsOutputsTakeTheirPlaces) {
  vx::testing::ScratchFolder scratch("commit-together");
  const fs::path& folder = scratch.path();
  constexpr rlim_t kLimit = 64 * 1024;
  for (const size_t second : {size_t{2} * kLimit, size_t{16}}) {
    std::ofstream(folder / "a") << "earlier a";
    std::ofstream(folder / "b") << "earlier b";
    vx::files::OutputFile a, b;
    ASSERT_TRUE(a.Open((folder / "a").string())) << a.problem();
    ASSERT_TRUE(b.Open((folder / "b").string())) << b.problem();
    a.Write("new a");
    {
      // The size limit holds only while b is written; past it the kernel
      // refuses the write (and would signal, which is ignored meanwhile).
      rlimit before{};
      ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
      rlimit limit = before;
      limit.rlim_cur = std::min(before.rlim_cur, kLimit);
      auto* previous = ::signal(SIGXFSZ, SIG_IGN);
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
      b.Write(std::string(second, 'b'));
      ::setrlimit(RLIMIT_FSIZE, &before);
      ::signal(SIGXFSZ, previous);
    }
    const bool refused = second > kLimit;
    vx::files::OutputFile* failed = vx::files::CommitTogether({&a, &b});
    EXPECT_EQ(failed, refused ? &b : nullptr);
    EXPECT_EQ(b.problem(), refused ? std::strerror(EFBIG) : "");
    EXPECT_EQ(Read(folder / "a"), refused ? "earlier a" : "new a");
    EXPECT_EQ(Read(folder / "b"), refused ? "earlier b" : std::string(second, 'b'));
    EXPECT_FALSE(a.isOpen() || b.isOpen());
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      EXPECT_TRUE(e.path().filename() == "a" || e.path().filename() == "b") << e.path();
  }
}

// Only a file or a link is removed as an earlier output; a FIFO, a device
// or a folder of that name is the user's own.
TEST(RemoveOutput, RemovesFilesAndLinksOnly) {
  vx::testing::ScratchFolder scratch("remove-output");
  const fs::path& folder = scratch.path();
  fs::create_directories(folder / "dir");
  std::ofstream(folder / "file") << "x";
  fs::create_symlink("file", folder / "link");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
  fs::create_symlink("fifo", folder / "to-fifo");
  EXPECT_FALSE(vx::files::RemoveOutput((folder / "to-fifo").string()));
  EXPECT_FALSE(vx::files::RemoveOutput("/dev/stdout"));
  EXPECT_TRUE(fs::is_symlink(folder / "to-fifo"));
  EXPECT_TRUE(vx::files::RemoveOutput((folder / "link").string()));
  EXPECT_TRUE(fs::exists(folder / "file"));
  EXPECT_TRUE(vx::files::RemoveOutput((folder / "file").string()));
  EXPECT_FALSE(vx::files::RemoveOutput((folder / "fifo").string()));
  EXPECT_FALSE(vx::files::RemoveOutput((folder / "dir").string()));
  EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
  EXPECT_TRUE(fs::is_directory(folder / "dir"));
}

// A signal takes a private folder with the partial files in it.
TEST(PrivateFolder, GoesWithThePartialFilesInIt) {
  vx::files::PrivateFolder folder((fs::temp_directory_path() / "private-XXXXXX").string());
  ASSERT_FALSE(folder.path().empty()) << folder.problem();
  vx::files::OutputFile file;
  ASSERT_TRUE(file.Open(folder.path() + "/spill"));
  file.Write("half");
  vx::files::RemovePartialOutputs();
  EXPECT_FALSE(fs::exists(folder.path()));
}

// A folder of its own for a test, removed at its end.
class Folder {
 public:
  explicit Folder(const std::string& name) : scratch_(name), path_(scratch_.path()) {}
  ~Folder() {
    // A test may have taken the folder's rights away; its removal needs them.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, ignored);
  }
  const fs::path& path() const { return path_; }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(path_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  vx::testing::ScratchFolder scratch_;
  fs::path path_;
};

// Root replacing a user's file gives the new file the user's owner and
// group, so that the user's next run can replace it in turn.
TEST(Owners, AReplacedFileKeepsItsOwnerAndGroup) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr)
    GTEST_SKIP() << "giving a file to another user needs root and a user 'nobody'";
  Folder folder("owners");
  const fs::path out = folder.path() / "out";
  std::ofstream(out) << "earlier";
  ASSERT_EQ(::chown(out.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  EXPECT_EQ(vx::files::WriteWholeFile(out.string(), "new bytes"), "");
  struct stat st {};
  ASSERT_EQ(::stat(out.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, nobody->pw_uid);
  EXPECT_EQ(st.st_gid, nobody->pw_gid);
  EXPECT_EQ(Read(out), "new bytes");
}

// What opening `out` for writing and checking it as an output say, each
// on a line, as 'nobody' when the test runs as root (whom no folder
// refuses); "opened" for an open that succeeded.
std::string SaidByAnotherUser(const fs::path& out, const passwd* nobody) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(pipe[0]);
    if (::geteuid() == 0 && (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0)) ::_exit(3);
    vx::files::OutputFile file;
    std::string said = (file.Open(out.string()) ? std::string("opened") : file.problem()) + "\n" +
                       vx::files::OutputProblem(out.string()) + "\n";
    ::_exit(::write(pipe[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()) ? 0 : 4);
  }
  ::close(pipe[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) said += "the child ended " + std::to_string(status);
  return said;
}

// A file the writer may write, in a folder where it may make no new file:
// the folder is what stops the output, and it is named.
TEST(Owners, AFolderThatTakesNoNewFileIsNamed) {
  Folder folder("no-new-file");
  const fs::path out = folder.path() / "out";
  std::ofstream(out) << "earlier";
  fs::permissions(out, fs::perms::all);
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() == 0 && nobody == nullptr) GTEST_SKIP() << "no user 'nobody' to run as";
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  if (::geteuid() != 0) fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string said = SaidByAnotherUser(out, nobody);
  const std::string named = "its folder '" + folder.path().string() + "' takes no new file: Permission denied";
  EXPECT_EQ(said, named + "\n" + named + "\n");
  EXPECT_EQ(Read(out), "earlier");
}

// Another user's file that anyone may write, in a shared folder whose
// sticky bit keeps everyone but the file's owner from putting a new file
// in its place: refused when the file is opened, before any work, naming
// the folder and the reason.
TEST(Owners, AnotherUsersFileInAStickyFolderIsRefusedWhenOpened) {
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || nobody == nullptr) GTEST_SKIP() << "another user's file needs root and a user 'nobody'";
  Folder folder("sticky");
  const fs::path out = folder.path() / "out";
  std::ofstream(out) << "earlier";
  fs::permissions(out, fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
  ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
  const std::string named = "its folder '" + folder.path().string() +
                            "' is sticky and the file is another user's: Operation not permitted";
  EXPECT_EQ(SaidByAnotherUser(out, nobody), named + "\n" + named + "\n");
  EXPECT_EQ(Read(out), "earlier");
}

// Runs `work` in a child process that is then killed outright (SIGKILL:
// no handler runs). `work` answers 0 when it came through, else the
// child's exit status; true when it came through, with the child's end in
// `status`.
bool KilledOutright(const std::function<int()>& work, int* status) {
  int ready[2];
  if (::pipe(ready) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(ready[0]);
    if (int failed = work(); failed != 0) ::_exit(failed);
    if (::write(ready[1], "w", 1) != 1) ::_exit(4);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char c = 0;
  const bool started = ::read(ready[0], &c, 1) == 1;
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  ::waitpid(child, status, 0);
  return started;
}

// A writer killed outright (SIGKILL: no handler runs) leaves no new file
// for ever: none at all where the system has unnamed files, and elsewhere
// (shown by hiding /proc, without which an unnamed file could not be named
// at the end) a named one that the next run of the same output removes.
struct KilledWriter {
  const char* name;
  bool hideProc;
  std::vector<std::string> leftByTheWriter;  // what the folder holds once it is killed
};

void PrintTo(const KilledWriter& row, std::ostream* os) { *os << row.name; }

class KilledWriterRows : public ::testing::TestWithParam<KilledWriter> {};

TEST_P(KilledWriterRows, LeavesNothingAfterTheNextRun) {
  Folder folder(std::string("killed-writer-") + GetParam().name);
  const fs::path out = folder.path() / "out";
  std::ofstream(out) << "earlier";
  int status = 0;
  // The file stays open in the child until it is killed.
  vx::files::OutputFile file;
  const bool started = KilledOutright(
      [&] {
        if (GetParam().hideProc &&
            (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
             ::mount("none", "/proc", "tmpfs", 0, nullptr) != 0))
          return 5;
        return file.Open(out.string()) && file.Write("half of it") ? 0 : 3;
      },
      &status);
  if (!started && WIFEXITED(status) && WEXITSTATUS(status) == 5)
    GTEST_SKIP() << "hiding /proc needs a mount namespace this run cannot make";
  ASSERT_TRUE(started) << status;
  EXPECT_EQ(Read(out), "earlier");
  std::vector<std::string> left = folder.Names();
  ASSERT_EQ(left.size(), GetParam().leftByTheWriter.size() + 1);
  if (!left.empty() && GetParam().leftByTheWriter.size() == 1) {
    EXPECT_TRUE(left[0].starts_with(".out.new-")) << left[0];
  }
  EXPECT_EQ(vx::files::WriteWholeFile(out.string(), "whole"), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"out"});
  EXPECT_EQ(Read(out), "whole");
}

const KilledWriter kKilledWriters[] = {
    {"with_unnamed_files", false, {}},
    {"with_named_new_files", true, {".out.new-XXXXXX"}},
};

INSTANTIATE_TEST_SUITE_P(NewFiles, KilledWriterRows, ::testing::ValuesIn(kKilledWriters),
                         [](const ::testing::TestParamInfo<KilledWriter>& info) { return info.param.name; });

// The next run removes only what is its own and dead: new files of its
// output's pattern that no live writer holds locked. Another output's new
// files, names off the pattern, a live writer's file and a folder stay.
TEST(NewFiles, ALaterRunRemovesOnlyItsOwnDeadNewFiles) {
  Folder folder("stale-new-files");
  const fs::path out = folder.path() / "out";
  for (const char* name : {".out.new-AbC123", ".out.new-Live99", ".other.new-AbC123", ".out.new-abc",
                           ".out.new-AbC1234", "out.new-AbC123", ".out.new-AbC12."})
    std::ofstream(folder.path() / name) << "left";
  fs::create_directories(folder.path() / ".out.new-Dir123");
  // A live writer holds its new file locked, through a file description
  // of its own.
  int live = ::open((folder.path() / ".out.new-Live99").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(vx::files::WriteWholeFile(out.string(), "whole"), "");
  ::close(live);
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{".other.new-AbC123", ".out.new-AbC12.", ".out.new-AbC1234",
                                      ".out.new-Dir123", ".out.new-Live99", ".out.new-abc", "out",
                                      "out.new-AbC123"}));
}

// Outputs that share what was read of their folder each remove their own
// dead new files as an output alone does, and nothing else.
TEST(NewFiles, OutputsSharingTheirFolderReadingRemoveOnlyTheirOwn) {
  Folder folder("shared-new-files");
  for (const char* name : {".a.new-AbC123", ".b.new-XyZ789", ".b.new-Live99", ".c.new-AbC123",
                           ".b.new-abc", "b.new-AbC123"})
    std::ofstream(folder.path() / name) << "left";
  int live = ::open((folder.path() / ".b.new-Live99").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX | LOCK_NB), 0);
  vx::files::NewFileNames seen;
  for (const char* name : {"a", "b"}) {
    vx::files::OutputFile out;
    ASSERT_TRUE(
        out.Open((folder.path() / name).string(), 0666, vx::files::Durability::kBuildOutput, &seen))
        << out.problem();
    ASSERT_TRUE(out.Write("whole"));
    ASSERT_TRUE(out.Commit()) << out.problem();
  }
  ::close(live);
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{".b.new-Live99", ".b.new-abc",
                                                      ".c.new-AbC123", "a", "b", "b.new-AbC123"}));
}

// Where the file system keeps no locks, an output is written all the same,
// and a new file that looks left behind stays: without a lock a live
// writer's cannot be told from a dead one's.
TEST(NewFiles, AFileSystemWithoutLocksIsWrittenAndKeepsWhatLooksLeft) {
  Folder folder("no-locks");
  const fs::path out = folder.path() / "out";
  std::ofstream(folder.path() / ".out.new-AbC123") << "left";
  std::ofstream(out) << "earlier";
  gNoLocks = true;
  const std::string problem = vx::files::WriteWholeFile(out.string(), "whole");
  gNoLocks = false;
  EXPECT_EQ(problem, "");
  EXPECT_EQ(Read(out), "whole");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{".out.new-AbC123", "out"}));
}

}  // namespace

namespace {

// The text getfacl gives for `path`, its name line left out; empty when
// getfacl cannot be run.
std::string AccessList(const fs::path& path) {
  vx::testing::ScratchFolder io;
  vx::testing::ProgramResult r = vx::testing::RunProgram({"/usr/bin/getfacl", "-c", "-p", path.string()}, io.path());
  return r.exitCode == 0 ? r.out : "";
}

bool RunSetfacl(const std::vector<std::string>& args) {
  vx::testing::ScratchFolder io;
  std::vector<std::string> command = {"/usr/bin/setfacl"};
  command.insert(command.end(), args.begin(), args.end());
  return vx::testing::RunProgram(command, io.path()).exitCode == 0;
}

// A replaced file keeps its access control list and extended attributes
// (a user's entry, a group owner with fewer rights than the mask shows);
// where the earlier file had no list, one the folder's default list would
// give the new file is not given: no one gains access by a write.
struct AccessRow {
  const char* name;
  std::vector<std::string> onFile;    // setfacl's arguments for the earlier file
  std::vector<std::string> onFolder;  // and for the folder
};

void PrintTo(const AccessRow& row, std::ostream* os) { *os << row.name; }

class AccessRows : public ::testing::TestWithParam<AccessRow> {};

TEST_P(AccessRows, AReplacedFileGrantsWhatTheEarlierOneDid) {
  const AccessRow& row = GetParam();
  Folder folder(std::string("access-") + row.name);
  const fs::path out = folder.path() / "out";
  std::ofstream(out) << "earlier";
  ASSERT_EQ(::chmod(out.c_str(), 0600), 0);
  ASSERT_EQ(::setxattr(out.c_str(), "user.origin", "kept", 4, 0) == 0 || errno == ENOTSUP, true);
  const bool attributes = ::getxattr(out.c_str(), "user.origin", nullptr, 0) == 4;
  if (!row.onFile.empty()) {
    std::vector<std::string> args = row.onFile;
    args.push_back(out.string());
    if (!RunSetfacl(args)) GTEST_SKIP() << "setfacl cannot set a list here";
  }
  if (!row.onFolder.empty()) {
    std::vector<std::string> args = row.onFolder;
    args.push_back(folder.path().string());
    if (!RunSetfacl(args)) GTEST_SKIP() << "setfacl cannot set a list here";
  }
  const std::string before = AccessList(out);
  ASSERT_NE(before, "") << "getfacl cannot be run";
  struct stat earlier {};
  ASSERT_EQ(::stat(out.c_str(), &earlier), 0);

  EXPECT_EQ(vx::files::WriteWholeFile(out.string(), "new bytes"), "");
  EXPECT_EQ(Read(out), "new bytes");
  EXPECT_EQ(AccessList(out), before);
  struct stat now {};
  ASSERT_EQ(::stat(out.c_str(), &now), 0);
  EXPECT_EQ(now.st_mode & 07777, earlier.st_mode & 07777);
  if (attributes) {
    char value[16] = {};
    EXPECT_EQ(::getxattr(out.c_str(), "user.origin", value, sizeof value), 4);
    EXPECT_STREQ(value, "kept");
  }
}

const AccessRow kAccessRows[] = {
    {"a_users_entry_over_a_group_without_rights", {"-m", "u:daemon:r"}, {}},
    {"a_groups_entry_and_a_narrow_mask", {"-m", "g:daemon:rw,m::r"}, {}},
    {"no_list_in_a_folder_whose_default_grants_more", {}, {"-d", "-m", "u:daemon:rw,g::rw,o::r"}},
};

INSTANTIATE_TEST_SUITE_P(Lists, AccessRows, ::testing::ValuesIn(kAccessRows),
                         [](const ::testing::TestParamInfo<AccessRow>& info) { return info.param.name; });

// A power cut right after an output took the earlier file's place leaves
// the earlier bytes or the whole new ones, never an empty file: user data
// is on the disk before it is put in place, and a build output is written
// out by the file system as it is renamed over the earlier file.
TEST(PowerCut, AReplacedFileIsTheEarlierOrTheWholeNewOne) {
  Folder folder("power-cut");
  vx::testing::PowerCutDisk disk(folder.path() / "disk");
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const std::string bytes(300000, 'n');
  const fs::path user = folder.path() / "disk/user", build = folder.path() / "disk/build";
  for (const fs::path& p : {user, build}) std::ofstream(p) << "earlier";
  ::sync();
  EXPECT_EQ(vx::files::WriteWholeFile(user.string(), bytes, 0666, vx::files::Durability::kUserData), "");
  EXPECT_EQ(vx::files::WriteWholeFile(build.string(), bytes), "");
  ASSERT_TRUE(disk.Cut()) << disk.why();
  EXPECT_TRUE(Read(user) == bytes) << "the user's file holds " << Read(user).size() << " bytes";
  const std::string built = Read(build);
  EXPECT_TRUE(built == bytes || built == "earlier") << "the build output holds " << built.size() << " bytes";
}

// What each kind of file waits for before it takes its place: user data
// is synced whole, the file and then its folder; a build output waits for
// its bytes alone; a report (a map, a listing) for nothing, and takes an
// earlier file's place by exchanging names with it.
TEST(Durability, EachKindWaitsOnlyForWhatItNeeds) {
  Folder folder("durability");
  struct Kind {
    vx::files::Durability durability;
    int fileSyncs, rangeWaits;
  };
  const Kind kinds[] = {{vx::files::Durability::kUserData, 2, 0},
                        {vx::files::Durability::kBuildOutput, 0, 1},
                        {vx::files::Durability::kReport, 0, 0}};
  for (const Kind& k : kinds) {
    const fs::path file = folder.path() / ("kind" + std::to_string(static_cast<int>(k.durability)));
    for (int round = 0; round < 2; ++round) {  // a new name, then over the earlier file
      gFileSyncs = gDataSyncs = gRangeWaits = 0;
      EXPECT_EQ(vx::files::WriteWholeFile(file.string(), "bytes", 0666, k.durability), "");
      EXPECT_EQ(Read(file), "bytes");
      EXPECT_EQ(gFileSyncs, k.fileSyncs) << file.filename() << " round " << round;
      EXPECT_EQ(gDataSyncs, 0) << file.filename() << " round " << round;
      EXPECT_EQ(gRangeWaits, k.rangeWaits) << file.filename() << " round " << round;
    }
  }
  // A report exchanged with its earlier file leaves no earlier bytes beside it.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"kind0", "kind1", "kind2"}));
}

// The inputs' identities, taken once, name the input each of several
// outputs would overwrite, however the output reaches it (its own name, a
// hard link, a symbolic link), and none for a new name or another file.
TEST(InputIdentities, NameTheInputEachOutputWouldOverwrite) {
  Folder folder("input-ids");
  const fs::path a = folder.path() / "a.o", b = folder.path() / "b.o";
  std::ofstream(a) << "a";
  std::ofstream(b) << "b";
  std::ofstream(folder.path() / "other") << "other";
  fs::create_hard_link(b, folder.path() / "hard");
  fs::create_symlink(a, folder.path() / "soft");
  const std::vector<std::string> inputs{a.string(), b.string(),
                                        (folder.path() / "gone.o").string()};
  const struct {
    const char* output;
    const char* input;  // null: none
  } cases[] = {{"new", nullptr}, {"other", nullptr}, {"a.o", "a.o"},
               {"hard", "b.o"},  {"soft", "a.o"},    {"gone.o", nullptr}};
  // Looked up here, or given by a caller that looked up some already.
  struct stat st {};
  ASSERT_EQ(::stat(b.c_str(), &st), 0);
  for (const std::vector<vx::files::FileIdentity>& known :
       {std::vector<vx::files::FileIdentity>{}, {{}, vx::files::IdentityOf(st), {}}}) {
    vx::files::InputIdentities ids(inputs, known);
    for (const auto& c : cases) {
      const std::string* input = ids.NamedBy((folder.path() / c.output).string());
      if (c.input == nullptr) {
        EXPECT_EQ(input, nullptr) << c.output << ", " << known.size() << " given";
      } else {
        ASSERT_NE(input, nullptr) << c.output << ", " << known.size() << " given";
        EXPECT_EQ(fs::path(*input).filename(), c.input)
            << c.output << ", " << known.size() << " given";
      }
    }
  }
  // A given identity is taken as it is: the input is not looked up again.
  ASSERT_EQ(::stat((folder.path() / "other").c_str(), &st), 0);
  vx::files::InputIdentities given(inputs, {{}, vx::files::IdentityOf(st), {}});
  const std::string* input = given.NamedBy((folder.path() / "other").string());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(fs::path(*input).filename(), "b.o");
}

// A private folder outlives no program: one a program killed outright
// (SIGKILL) left goes when the next program makes a folder of the pattern;
// a live program's folder and another pattern's stay.
TEST(PrivateFolder, OneAKilledProgramLeftGoesWithTheNextOne) {
  Folder folder("private-killed");
  const std::string pattern = (folder.path() / "dump-XXXXXX").string();
  // The folder lives in the child until it is killed.
  std::unique_ptr<vx::files::PrivateFolder> killed;
  int status = 0;
  ASSERT_TRUE(KilledOutright(
      [&] {
        killed = std::make_unique<vx::files::PrivateFolder>(pattern);
        std::ofstream(killed->path() + "/spill") << "half";
        return killed->path().empty() ? 3 : 0;
      },
      &status));
  fs::create_directories(folder.path() / "other-AbC123");
  ASSERT_EQ(folder.Names().size(), 2u);
  vx::files::PrivateFolder live(pattern);
  ASSERT_FALSE(live.path().empty()) << live.problem();
  {
    vx::files::PrivateFolder next(pattern);
    ASSERT_FALSE(next.path().empty()) << next.problem();
    EXPECT_EQ(folder.Names().size(), 3u);
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{fs::path(live.path()).filename().string(), "other-AbC123"}));
}

}  // namespace
