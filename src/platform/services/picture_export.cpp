/*
 * Finds the pictures folder, builds numbered file names and copies a picture under the first one
 * that is free. PicturesFolder hands the text of user-dirs.dirs to PicturesDirFromUserDirs and
 * falls back to a folder under HOME. ExportPicture reads the source into memory, writes one hidden
 * copy in the album, then tries the names from NumberedFileName, which pass through SafeFileName,
 * until the file system accepts one. The functions share no state; ExportPicture reports failures
 * in its result and in the log.
 */
#include "platform/services/picture_export.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxNameBytes = 200;

std::string Trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

// write() may take only part of the bytes, so the loop goes on from `off`. A call interrupted by a
// signal is repeated; a result of 0 counts as failure, which keeps the loop from spinning.
bool WriteAll(int fd, const std::string& bytes) {
  size_t off = 0;
  while (off < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + off, bytes.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    off += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// Lines that fail a check are skipped, so a malformed entry after a good one leaves the good one
// standing. With home /home/u, the line XDG_PICTURES_DIR="$HOME/Pics/" gives /home/u/Pics.
std::optional<fs::path> PicturesDirFromUserDirs(const std::string& userDirs, const fs::path& home) {
  std::istringstream lines(userDirs);
  std::string line;
  std::optional<fs::path> found;
  while (std::getline(lines, line)) {
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    const size_t eq = t.find('=');
    if (eq == std::string::npos || Trim(std::string_view(t).substr(0, eq)) != "XDG_PICTURES_DIR")
      continue;
    std::string value = Trim(std::string_view(t).substr(eq + 1));
    // The value is written in double quotes: "$HOME/Pictures" or "/absolute/path".
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') continue;
    value = value.substr(1, value.size() - 2);
    fs::path dir;
    if (value.rfind("$HOME", 0) == 0) {
      if (home.empty()) continue;
      std::string rest = value.substr(5);
      if (!rest.empty() && rest[0] != '/') continue;  // "$HOMEX" is no home folder
      while (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
      // The leading slashes had to go first: joining `home` with a path that starts with '/' would
      // yield that path alone and lose `home`.
      dir = rest.empty() ? home : home / rest;
    } else if (!value.empty() && value[0] == '/') {
      dir = value;
    } else {
      continue;
    }
    // Unescape nothing else: a value with further variables is not one we can trust.
    if (dir.string().find('$') != std::string::npos) continue;
    // Normalising turns /a/./b/ into /a/b/ and keeps the final slash, so that is cut by hand; the
    // size test keeps a bare "/" intact.
    std::string normal = dir.lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    found = fs::path(normal);  // the last entry wins, as in the shell
  }
  return found;
}

fs::path PicturesFolder() {
  const char* homeEnv = std::getenv("HOME");
  // Relative values of HOME and XDG_CONFIG_HOME count as unset, since they would depend on the
  // working directory.
  const fs::path home = homeEnv && *homeEnv == '/' ? fs::path(homeEnv) : fs::path();
  const char* configEnv = std::getenv("XDG_CONFIG_HOME");
  fs::path config;
  if (configEnv && *configEnv == '/')
    config = configEnv;
  else if (!home.empty())
    config = home / ".config";
  if (!config.empty()) {
    std::string text;
    if (ReadFile(config / "user-dirs.dirs", text))
      if (auto dir = PicturesDirFromUserDirs(text, home)) return *dir;
  }
  if (home.empty()) return {};
  return home / "Pictures";
}

std::string SafeFileName(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    const bool bad = u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == ':' || c == '*' ||
                     c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
    out += bad ? '_' : c;
  }
  // Without its leading dots a name can be neither ".." nor a hidden file: "../../x" became
  // ".._.._x" above and is now "_.._x".
  const size_t first = out.find_first_not_of(". ");
  out = first == std::string::npos ? std::string() : out.substr(first);
  while (!out.empty() && (out.back() == ' ')) out.pop_back();
  if (out.empty()) return "picture";
  if (out.size() > kMaxNameBytes) {
    // A tail counts as an extension up to 10 bytes with its dot; a longer one is cut like the
    // rest. 300 letters plus ".png" are 304 bytes and become 196 letters plus ".png", exactly 200.
    const size_t dot = out.rfind('.');
    const std::string ext =
        dot != std::string::npos && out.size() - dot <= 10 ? out.substr(dot) : std::string();
    out = out.substr(0, kMaxNameBytes - ext.size());
    // Do not end inside a UTF-8 sequence.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0xC0) out.pop_back();
    out += ext;
  }
  return out;
}

// Only the first "{0}" is replaced. For number 3, "My img {0}.png" gives "My img 3.png",
// "photo.png" gives "photo 3.png" and "photo" gives "photo 3".
std::string NumberedFileName(const std::string& pattern, int number) {
  std::string name = pattern;
  const std::string n = std::to_string(number);
  const size_t at = name.find("{0}");
  if (at != std::string::npos) {
    name.replace(at, 3, n);
  } else {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
      name += " " + n;
    else
      name.insert(dot, " " + n);
  }
  return SafeFileName(name);
}

ExportResult ExportPicture(const fs::path& source, const fs::path& album,
                           const std::string& pattern, int maxTries) {
  ExportResult result;
  std::string bytes;
  if (!ReadFile(source, bytes) || bytes.empty()) {
    result.error = "could not read " + source.string();
    Log::Error("Export: " + result.error);
    return result;
  }
  std::error_code ec;
  fs::create_directories(album, ec);
  if (ec || !fs::is_directory(album, ec)) {
    result.error = "could not make the folder " + album.string();
    Log::Error("Export: " + result.error);
    return result;
  }
  // The whole copy first, under a hidden name only this call uses.
  const fs::path tmp = album / (".export-" + std::to_string(::getpid()) + "-" +
                                std::to_string(reinterpret_cast<std::uintptr_t>(&result)) + ".tmp");
  // The process id and the address of this call's own `result` keep calls running side by side
  // apart; O_EXCL refuses a name left behind by an earlier run instead of writing into it.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    result.error = "could not write in " + album.string() + ": " + std::strerror(errno);
    Log::Error("Export: " + result.error);
    return result;
  }
  // The bytes are flushed to disk before the copy gets a visible name; a failed flush counts as a
  // failed write.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) {
    ::unlink(tmp.c_str());
    result.error = "could not write the copy in " + album.string();
    Log::Error("Export: " + result.error);
    return result;
  }
  // link() fails when the name is taken, so a file already there is never replaced, even one
  // that appears between two tries.
  for (int number = 1; number <= maxTries; ++number) {
    const fs::path target = album / NumberedFileName(pattern, number);
    if (::link(tmp.c_str(), target.c_str()) == 0) {
      ::unlink(tmp.c_str());
      result.ok = true;
      result.file = target;
      Log::Info("Export: saved " + target.string());
      return result;
    }
    if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == EMLINK) {
      // A folder without hard links (a memory card): the copy is written under its free name
      // directly; O_EXCL still refuses every name that is taken.
      const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (out < 0 && errno == EEXIST) continue;
      if (out >= 0) {
        const bool copied = WriteAll(out, bytes) && ::fsync(out) == 0;
        ::close(out);
        if (copied) {
          ::unlink(tmp.c_str());
          result.ok = true;
          result.file = target;
          Log::Info("Export: saved " + target.string());
          return result;
        }
        ::unlink(target.c_str());
      }
      result.error = "could not write " + target.string();
      break;
    }
    if (errno != EEXIST) {
      result.error = "could not name the copy " + target.string() + ": " + std::strerror(errno);
      break;
    }
  }
  // No error yet means that the loop ran through its numbers and found each name taken; a
  // `maxTries` below 1 ends here too.
  if (result.error.empty()) result.error = "no free name left in " + album.string();
  ::unlink(tmp.c_str());
  Log::Error("Export: " + result.error);
  return result;
}

}  // namespace platform
