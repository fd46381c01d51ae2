// The photos on disk: each photo is two PNG files of the same name, the full-size one in
// "<data>/Normal" and the quarter-size one in "<data>/Small". A name is "{ticks}_{n}.png": the
// local time in 100 ns steps since the start of year 1, and the photo counter after the photo
// was counted. Only names of that form are photos; a file still being written (".tmp") or
// anything else in the folders is not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace salon {

class PhotoAlbum {
 public:
  static constexpr const char* kNormal = "/Normal";
  static constexpr const char* kSmall = "/Small";
  // Width of every photo, and the tallest part of the render it keeps.
  static constexpr int kPhotoWidth = 558;
  static constexpr int kMaxPhotoHeight = 900;
  // How far above the bottom of a tall render the kept block ends.
  static constexpr int kCropTop = 1000;

  explicit PhotoAlbum(std::filesystem::path dataFolder);

  std::filesystem::path normalFolder() const;
  std::filesystem::path smallFolder() const;
  std::filesystem::path NormalFile(const std::string& name) const;
  std::filesystem::path SmallFile(const std::string& name) const;

  // The photo names in one folder, oldest first (by time, then counter); empty when the folder
  // is missing.
  static std::vector<std::string> List(const std::filesystem::path& folder);
  // Every photo that has at least one of its files, oldest first.
  std::vector<std::string> AllPhotos() const;
  // Removes both files of every photo but the newest `keep`; returns the names removed.
  std::vector<std::string> KeepNewest(size_t keep) const;
  // Deletes what writes cut short left behind ("*.tmp" in the two folders); call it only while
  // no photo is being written. Returns how many files went.
  int RemoveLeftovers() const;
  // Removes both files of one photo; false when neither was there.
  bool Remove(const std::string& name) const;

  // "{ticks}_{count}.png".
  static std::string PhotoName(std::int64_t ticks, int count);
  // The time and counter of a photo name; nothing for any other file name.
  struct NameParts {
    std::int64_t ticks = 0;
    int count = 0;
  };
  static std::optional<NameParts> ParseName(const std::string& name);
  // Now, in local time, as 100 ns steps since 0001-01-01 00:00.
  static std::int64_t LocalTicks();

  // Height of the render for a screen: 558 / width * height, truncated (worked out exactly).
  static int RenderHeight(int screenWidth, int screenHeight);
  // The kept block of a render (rows counted from the bottom): it starts at row H - 1000 when the
  // render is taller than 1000 rows, else at row 0, and is min(900, H) rows high, 558 wide.
  static platform::Image Crop(const platform::Image& render);
  // The small file's picture: a quarter of the width and height (integer division), bilinear.
  static platform::Image Small(const platform::Image& photo);

 private:
  std::filesystem::path data_;
};

}  // namespace salon
