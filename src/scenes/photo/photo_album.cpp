/*
 * Keeps photos as pairs of equally named files, one in a normal and one in a small folder, and
 * prepares their pixels. The file name is the only index: it holds a time and a count, and
 * listing, merging and trimming all sort by these parsed parts. Nothing is cached, so each call
 * reads the folders as they are at that moment.
 */
#include "scenes/photo/photo_album.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <set>
#include <system_error>

#include "platform/core/log.h"

namespace salon {

namespace fs = std::filesystem;

PhotoAlbum::PhotoAlbum(fs::path dataFolder) : data_(std::move(dataFolder)) {}

fs::path PhotoAlbum::normalFolder() const {
  // Joined as text and not with the path operator, so no separator is added between the two parts;
  // one of them must already contain it.
  return data_.string() + kNormal;
}

fs::path PhotoAlbum::smallFolder() const {
  return data_.string() + kSmall;
}

fs::path PhotoAlbum::NormalFile(const std::string& name) const {
  return normalFolder() / name;
}

fs::path PhotoAlbum::SmallFile(const std::string& name) const {
  return smallFolder() / name;
}

std::string PhotoAlbum::PhotoName(std::int64_t ticks, int count) {
  return std::to_string(ticks) + "_" + std::to_string(count) + ".png";
}

// "500_12.png" gives ticks 500 and count 12. Names such as "_12.png", "500_.png" and
// "500_12_1.png" give nothing, and so does a number too large for its field.
std::optional<PhotoAlbum::NameParts> PhotoAlbum::ParseName(const std::string& name) {
  constexpr std::string_view kExt = ".png";
  if (name.size() <= kExt.size() || name.compare(name.size() - kExt.size(), kExt.size(), kExt) != 0)
    return std::nullopt;
  const std::string_view stem(name.data(), name.size() - kExt.size());
  const size_t sep = stem.find('_');
  if (sep == std::string_view::npos || sep == 0 || sep + 1 == stem.size()) return std::nullopt;
  NameParts parts;
  const char* end = stem.data() + sep;
  auto [p1, e1] = std::from_chars(stem.data(), end, parts.ticks);
  // from_chars accepts a minus sign, so negative values are turned away separately. Comparing with
  // the end rejects digits followed by other text.
  if (e1 != std::errc() || p1 != end || parts.ticks < 0) return std::nullopt;
  const char* end2 = stem.data() + stem.size();
  auto [p2, e2] = std::from_chars(end + 1, end2, parts.count);
  if (e2 != std::errc() || p2 != end2 || parts.count < 0) return std::nullopt;
  return parts;
}

std::vector<std::string> PhotoAlbum::List(const fs::path& folder) {
  std::vector<std::pair<NameParts, std::string>> found;
  std::error_code ec;
  // A folder that is missing or cannot be read ends the loop at once and gives an empty list.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc)) continue;
    std::string name = it->path().filename().string();
    if (auto parts = ParseName(name)) found.emplace_back(*parts, std::move(name));
  }
  // Compares numbers, since as text "10_1.png" would come before "9_1.png". The name settles ties
  // such as "5_1.png" and "05_1.png", which parse alike.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (a.first.ticks != b.first.ticks) return a.first.ticks < b.first.ticks;
    if (a.first.count != b.first.count) return a.first.count < b.first.count;
    return a.second < b.second;
  });
  std::vector<std::string> names;
  names.reserve(found.size());
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

std::vector<std::string> PhotoAlbum::AllPhotos() const {
  std::vector<std::string> normal = List(normalFolder());
  std::vector<std::string> small = List(smallFolder());
  // A photo found in both folders is listed once, and one with only a single file left is still
  // listed.
  std::set<std::string> seen(normal.begin(), normal.end());
  for (auto& s : small)
    if (seen.insert(s).second) normal.push_back(s);
  // Both lists were in order; the merged one is sorted again by the same rule.
  std::sort(normal.begin(), normal.end(), [](const std::string& a, const std::string& b) {
    // Each name came through List, which keeps only names that parse, so there is a value to
    // dereference.
    auto pa = *ParseName(a), pb = *ParseName(b);
    if (pa.ticks != pb.ticks) return pa.ticks < pb.ticks;
    if (pa.count != pb.count) return pa.count < pb.count;
    return a < b;
  });
  return normal;
}

bool PhotoAlbum::Remove(const std::string& name) const {
  std::error_code ec1, ec2;
  // Both files are tried whatever happens to the first. A file that is already missing is no
  // error, so removing half a pair still returns true.
  const bool normal = fs::remove(NormalFile(name), ec1);
  const bool small = fs::remove(SmallFile(name), ec2);
  if (ec1) platform::Log::Error("Could not delete " + NormalFile(name).string());
  if (ec2) platform::Log::Error("Could not delete " + SmallFile(name).string());
  return normal || small;
}

// Temporary files never show up in List, as their names do not end in ".png". Let running photo
// writes finish before calling this, or it may delete a file still being written.
int PhotoAlbum::RemoveLeftovers() const {
  int removed = 0;
  for (const fs::path& folder : {normalFolder(), smallFolder()}) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->path().extension() != ".tmp") continue;
      std::error_code removeEc;
      if (fs::remove(it->path(), removeEc)) ++removed;
    }
  }
  if (removed > 0)
    platform::Log::Info("Removed " + std::to_string(removed) + " unfinished photo file(s)");
  return removed;
}

std::vector<std::string> PhotoAlbum::KeepNewest(size_t keep) const {
  std::vector<std::string> all = AllPhotos();
  std::vector<std::string> removed;
  if (all.size() <= keep) return removed;
  // Oldest first: with 52 photos and 49 to keep, indexes 0 to 2 go. Adding keep on the left avoids
  // an unsigned subtraction.
  for (size_t i = 0; i + keep < all.size(); ++i) {
    Remove(all[i]);
    removed.push_back(all[i]);
  }
  return removed;
}

std::int64_t PhotoAlbum::LocalTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  if (const std::tm* tm = std::localtime(&t)) local = *tm;  // main thread only
  // Days from 0001-01-01 to the local date (proleptic Gregorian calendar).
  const year_month_day date{year{local.tm_year + 1900},
                            month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  const auto days = sys_days(date) - sys_days(year_month_day{year{1}, January, day{1}});
  const auto subSecond = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
  const std::int64_t secondsOfDay = local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec;
  // Counts in steps of 100 nanoseconds, ten million to the second. One second past midnight on the
  // second day gives 86401 times ten million.
  return (static_cast<std::int64_t>(days.count()) * 86400LL + secondsOfDay) * 10'000'000LL +
         subSecond.count() / 100;
}

int PhotoAlbum::RenderHeight(int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  // Exact: in floating point 558 / 1080 * 1920 can come out a hair under 992 and truncate to 991.
  return static_cast<int>(static_cast<std::int64_t>(kPhotoWidth) * screenHeight / screenWidth);
}

platform::Image PhotoAlbum::Crop(const platform::Image& render) {
  if (render.empty()) return {};
  const int h = RenderHeight(render.width, render.height);
  const int height = std::min(kMaxPhotoHeight, std::min(h, render.height));
  // For a render kPhotoWidth wide, h equals its height. If that exceeds kCropTop, the top row
  // works out as kCropTop minus the block's height, and a negative result is raised to 0 below.
  const int fromBottom = h > kCropTop ? h - kCropTop : 0;
  // Image rows run from the top: the block's top row is H - 1 - (its highest row from the bottom).
  const int top = render.height - fromBottom - height;
  return render.Crop(0, std::max(0, top), kPhotoWidth, height);
}

platform::Image PhotoAlbum::Small(const platform::Image& photo) {
  // Whole-number division drops the remainder, so a width of 558 becomes 139.
  return platform::ScaleBilinear(photo, photo.width / 4, photo.height / 4);
}

}  // namespace salon
