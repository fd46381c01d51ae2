#include "platform/storage/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

bool Fail(std::string* why, const std::string& step, int error) {
  if (why) *why = step + ": " + std::strerror(error);
  return false;
}

// The length of the file up to and including its last new line.
bool WholeLength(int fd, off_t size, off_t& whole) {
  std::vector<char> block(4096);
  off_t end = size;
  while (end > 0) {
    const off_t start =
        end > static_cast<off_t>(block.size()) ? end - static_cast<off_t>(block.size()) : 0;
    const auto want = static_cast<size_t>(end - start);
    const ssize_t got = ::pread(fd, block.data(), want, start);
    if (got != static_cast<ssize_t>(want)) return false;
    for (size_t i = want; i > 0; --i)
      if (block[i - 1] == '\n') {
        whole = start + static_cast<off_t>(i);
        return true;
      }
    end = start;
  }
  whole = 0;
  return true;
}

}  // namespace

bool AppendWholeLine(const std::filesystem::path& file, std::string_view line, size_t maxBytes,
                     std::string* why) {
  std::string bytes(line);
  bytes += '\n';
  int fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(why, "opening", errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return Fail(why, "reading its size", error);
  }
  off_t size = st.st_size;
  if (size > 0 && static_cast<size_t>(size) + bytes.size() > maxBytes) {
    // Full: the file becomes the older one and a new one starts.
    std::filesystem::path older = file;
    older += ".1";
    ::close(fd);
    if (::rename(file.c_str(), older.c_str()) != 0) return Fail(why, "moving the full file", errno);
    fd = ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(why, "opening", errno);
    size = 0;
  }
  char last = '\n';
  if (size > 0 && ::pread(fd, &last, 1, size - 1) != 1) last = '\n';
  if (last != '\n') {
    // A line cut by a crash: what is left of it is dropped.
    off_t whole = 0;
    if (!WholeLength(fd, size, whole) || ::ftruncate(fd, whole) != 0) {
      const int error = errno;
      ::close(fd);
      return Fail(why, "dropping a cut line", error);
    }
    size = whole;
  }
  const ssize_t n = ::write(fd, bytes.data(), bytes.size());
  if (n != static_cast<ssize_t>(bytes.size())) {
    const int error = n < 0 ? errno : ENOSPC;
    if (n > 0 && ::ftruncate(fd, size) != 0) {
      // The cut line is dropped at the next append.
    }
    ::close(fd);
    return Fail(why, "writing", error);
  }
  if (::close(fd) != 0) return Fail(why, "closing", errno);
  return true;
}

}  // namespace platform
