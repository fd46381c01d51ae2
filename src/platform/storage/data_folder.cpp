#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/core/log.h"

namespace platform {

namespace {
std::mutex gMutex;
std::filesystem::path gFolder;
}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
  namespace fs = std::filesystem;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "hair-salon";
  if (const char* h = std::getenv("HOME"); h && *h)
    return fs::path(h) / ".local" / "share" / "hair-salon";
  return fs::temp_directory_path() / "hair-salon";
}

std::filesystem::path DataFolder::Path() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gFolder.empty()) gFolder = DefaultPath();
  std::error_code ec;
  std::filesystem::create_directories(gFolder, ec);
  return gFolder;
}

void DataFolder::Set(const std::filesystem::path& folder) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFolder = folder;
}

bool WriteFileAtomic(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Could not write '" + tmp.string() + "'");
    return false;
  }
  size_t off = 0;
  while (off < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n <= 0) {
      ::close(fd);
      Log::Error("Could not write '" + tmp.string() + "'");
      return false;
    }
    off += static_cast<size_t>(n);
  }
  ::fsync(fd);
  ::close(fd);
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    Log::Error("Could not replace '" + file.string() + "': " + ec.message());
    return false;
  }
  return true;
}

bool ReadFile(const std::filesystem::path& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace platform
