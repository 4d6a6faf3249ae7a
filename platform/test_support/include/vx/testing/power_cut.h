// A small ext4 file system on a file, mounted through a loop device, that
// a test can cut off as a power cut does: the journal reaches the disk (the
// names and sizes it holds), the data not yet written does not
// (FS_IOC_SHUTDOWN with its log-flush mode), and the file system is then
// mounted again to see what a user would find.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "vx/testing/test_support.h"

namespace vx::testing {

class PowerCutDisk {
 public:
  // Mounts a new file system at `folder` (made if missing); why() says
  // what kept it from being mounted (no root, no loop device).
  // `options`, when given, are mount options ("data=writeback": the file
  // sizes a journal holds may reach the disk before the data, as on file
  // systems that keep no order between them).
  explicit PowerCutDisk(std::filesystem::path folder, std::string options = {})
      : folder_(std::move(folder)), options_(std::move(options)) {
    if (::geteuid() != 0) {
      why_ = "mounting a file system needs root";
      return;
    }
    std::filesystem::create_directories(folder_);
    image_ = scratch_.path() / "disk.img";
    ProgramResult made = RunProgram({"/sbin/mkfs.ext4", "-q", "-F", image_.string(), "32M"}, scratch_.path());
    if (made.exitCode != 0) {
      why_ = "mkfs.ext4 failed: " + made.err;
      return;
    }
    Mount();
  }
  ~PowerCutDisk() {
    if (mounted_) Unmount();
  }
  PowerCutDisk(const PowerCutDisk&) = delete;
  PowerCutDisk& operator=(const PowerCutDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }

  // Cuts the power and mounts the file system again; false with why().
  bool Cut() {
    // FS_IOC_SHUTDOWN, _IOR('X', 125, __u32); FS_GOING_FLAGS_LOGFLUSH.
    constexpr unsigned long kShutdown = 0x8004587DUL;
    uint32_t logFlush = 1;
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool cut = fd >= 0 && ::ioctl(fd, kShutdown, &logFlush) == 0;
    if (fd >= 0) ::close(fd);
    if (!cut) {
      why_ = "the file system could not be shut down";
      return false;
    }
    if (!Unmount()) return false;
    return Mount();
  }

 private:
  // Takes the file system out of the test's folder. When something still
  // holds it (a file left open, a process started meanwhile that took the
  // descriptors along), it is detached all the same and goes when the last
  // holder lets go: a file system left mounted, and after a cut left failing
  // every access, would make a later scratch folder of the same name
  // impossible to remove.
  bool Unmount() {
    mounted_ = false;
    ProgramResult off = RunProgram({"/bin/umount", folder_.string()}, scratch_.path());
    if (off.exitCode == 0) return true;
    why_ = "umount failed: " + off.err;
    RunProgram({"/bin/umount", "-l", folder_.string()}, scratch_.path());
    return false;
  }

  bool Mount() {
    ProgramResult on = RunProgram(
        {"/bin/mount", "-o", options_.empty() ? "loop" : "loop," + options_, image_.string(), folder_.string()},
        scratch_.path());
    if (on.exitCode != 0) {
      why_ = "mounting through a loop device failed: " + on.err;
      return false;
    }
    mounted_ = true;
    // The file system's own folder is no file of the test's.
    std::error_code ignored;
    std::filesystem::remove(folder_ / "lost+found", ignored);
    return true;
  }

  std::filesystem::path folder_, image_;
  std::string options_;
  ScratchFolder scratch_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace vx::testing
