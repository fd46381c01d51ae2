/*
 * Holds an exclusive, non-blocking flock on a file in the data folder; the open descriptor in fd_
 * carries the lock, and a negative fd_ means none is held.
 */
#include "platform/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

InstanceLock::~InstanceLock() {
  Release();
}

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder, std::string* why) {
  // A second Acquire on the same object gives up its earlier lock first, so a descriptor is never
  // leaked.
  Release();
  const auto file = folder / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (why) *why = file.string() + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      if (why) *why = "another copy of the game is running with the data folder " + folder.string();
      return Result::HeldElsewhere;
    }
    if (why) *why = file.string() + ": " + std::strerror(error);
    return Result::Unavailable;
  }
  // The process id, for whoever looks at the folder.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first, so a shorter id leaves no digits of a longer one behind.
  if (::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) < 0) {
    // Only informative; the lock itself is what counts.
  }
  fd_ = fd;
  return Result::Acquired;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
