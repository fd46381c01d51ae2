// Unpacks a downloaded zip archive into one folder without ever writing outside it.
//
// Every entry is checked before anything is written: names that are empty, ".", absolute, carry
// a drive letter, a backslash, a colon or a control character, step through "." or "..", repeat
// an earlier name, or differ from an earlier name on the way only in letter case are refused, as
// are symbolic links and encrypted entries. The number of entries, each entry's size and the total
// unpacked size are limited, counted on the bytes actually unpacked (a header may lie). The
// archive is unpacked into a staging folder beside the target; only when every entry arrived
// whole does the staging folder take the target's place. A refused, truncated or corrupt archive
// leaves the target exactly as it was, and says why in the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

class SafeZipExtractor {
 public:
  struct Limits {
    std::uint64_t maxEntries = 1000;
    std::uint64_t maxEntryBytes = 8ull << 20;   // 8 MiB
    std::uint64_t maxTotalBytes = 32ull << 20;  // 32 MiB
    std::size_t maxNameLength = 255;
  };

  SafeZipExtractor() = default;
  explicit SafeZipExtractor(Limits limits) : limits_(limits) {}

  // Replaces `folder` with the archive's contents. False (logged, `folder` untouched) when the
  // archive cannot be read or anything in it is refused.
  bool Extract(const std::filesystem::path& archive, const std::filesystem::path& folder);

  // Why the last Extract failed ("" after a success).
  const std::string& error() const { return error_; }

  // Whether an entry name may be unpacked (the checks that need no other entry).
  static bool IsSafeName(const std::string& name, std::string& why);

 private:
  bool Fail(const std::filesystem::path& archive, const std::string& why);
  bool Unpack(const std::filesystem::path& archive, const std::filesystem::path& staging);
  // Puts the staging folder where `folder` was; the old contents go only once it is there.
  bool Swap(const std::filesystem::path& staging, const std::filesystem::path& folder);

  Limits limits_;
  std::string error_;
};

}  // namespace platform
