// An output written through OutputFile is complete or absent: each row
// starts from what the output's name holds before (nothing, a file, a link
// to a file, a FIFO, a device), writes, then commits or gives up, and says
// what the name must hold afterwards. The folder never keeps a new file.
#include "vx/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("output-file-" + std::to_string(::getpid()) + "-" +
                                           GetParam().name);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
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
  if (row.end == End::kSignal) {
    EXPECT_FALSE(fs::exists(file.writing())) << file.writing();
  }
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

// Only a file or a link is removed as an earlier output; a FIFO, a device
// or a folder of that name is the user's own.
TEST(RemoveOutput, RemovesFilesAndLinksOnly) {
  const fs::path folder = fs::temp_directory_path() / ("remove-output-" + std::to_string(::getpid()));
  fs::remove_all(folder);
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
  fs::remove_all(folder);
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

}  // namespace
