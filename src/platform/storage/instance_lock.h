// One running copy of the game per data folder: the first start holds a lock on a file in the
// folder for as long as it runs; a second start with the same folder finds it held and stops
// instead of writing the same files. The system lets go of the lock when the process ends,
// however it ends.
//
//   InstanceLock lock;
//   if (lock.Acquire(folder) == InstanceLock::Result::HeldElsewhere) return 4;
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class InstanceLock {
 public:
  enum class Result { Acquired, HeldElsewhere, Unavailable };

  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Unavailable when the lock file cannot be made (read-only folder...): `why` tells the reason
  // and the caller decides whether to go on.
  Result Acquire(const std::filesystem::path& folder, std::string* why = nullptr);
  void Release();
  bool held() const { return fd_ >= 0; }

  static constexpr const char* kFileName = ".running";

 private:
  int fd_ = -1;
};

}  // namespace platform
