// Writes zip archives for tests, hostile ones included: any entry name, Unix file modes
// (symbolic links), folders, and bytes patched afterwards.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

struct ZipEntry {
  std::string name;
  std::string data;
  std::uint32_t mode = S_IFREG | 0644;  // S_IFLNK | 0777 with the target as data: a symlink
  bool store = false;                   // true: no compression
};

// Entries whose name ends with "/" are folders. False when libzip would not write the archive.
inline bool WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
  int code = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) return false;
  for (const ZipEntry& e : entries) {
    zip_int64_t index = -1;
    if (!e.name.empty() && e.name.back() == '/') {
      index = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      zip_source_t* src = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
      if (!src) break;
      index = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_RAW);
      if (index < 0) zip_source_free(src);
    }
    if (index < 0) {
      zip_discard(z);
      return false;
    }
    const auto i = static_cast<zip_uint64_t>(index);
    if (e.store) zip_set_file_compression(z, i, ZIP_CM_STORE, 0);
    zip_file_set_external_attributes(z, i, 0, ZIP_OPSYS_UNIX, e.mode << 16);
  }
  return zip_close(z) == 0;
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace testing_support
