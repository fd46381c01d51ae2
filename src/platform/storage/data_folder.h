// The app's private persistent folder (settings, saves, photos).
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class DataFolder {
 public:
  // The folder, created when missing. Defaults to the per-user data folder of the platform.
  static std::filesystem::path Path();
  static void Set(const std::filesystem::path& folder);
  // The platform's per-user folder for this app ($XDG_DATA_HOME/hair-salon on Linux).
  static std::filesystem::path DefaultPath();
};

// Writes a whole file so that a crash leaves either the old or the new content: temporary file,
// flush to disk, rename over the old one. Returns false (and logs) on failure.
bool WriteFileAtomic(const std::filesystem::path& file, const std::string& bytes);
bool ReadFile(const std::filesystem::path& file, std::string& out);

}  // namespace platform
