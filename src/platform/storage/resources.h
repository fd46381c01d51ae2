// Content by resource path ("MakeUp/glasses/glasses3", "CharaterData/Default_char3") under the
// built content folder: known extensions are tried and letter case is ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Resources {
 public:
  static void SetRoot(const std::filesystem::path& root);
  static const std::filesystem::path& Root();
  // The file for a resource path, trying the extensions in order ("" = as written).
  static std::optional<std::filesystem::path> Find(const std::string& path,
                                                   const std::vector<std::string>& extensions);
  static std::optional<std::filesystem::path> FindTexture(const std::string& path);
  // Text resources (.txt, .json, .bytes).
  static std::optional<std::string> LoadText(const std::string& path);
  // Every resource under a folder (resource paths without extension), sorted.
  static std::vector<std::string> List(const std::string& folder);
  // Forget the index (content changed on disk).
  static void Rescan();
};

}  // namespace platform
