/*
 * Unpacks a zip archive into a staging folder beside the target and swaps it into place only when
 * every entry came through. Extract clears leftovers, calls Unpack and then Swap, and removes the
 * staging folder if either fails. Unpack goes over the archive twice: the first pass checks names,
 * types and declared sizes, the second writes the files and counts the bytes that really come out.
 * The reason for a failure is kept in `error_` and logged. Two extractions into the same folder
 * must not overlap, since they would share the staging and old names.
 */
#include "platform/services/safe_zip_extractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/core/log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The archive is only read, so it is discarded: zip_discard closes it without writing anything
// back.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Names as they may appear in a log line: control characters and odd bytes as \xNN.
std::string Printable(const std::string& s) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      // A line feed, byte 10, comes out as \x0a: the high half picks '0', the low half 'a'. An
      // entry name thus cannot start a new log line.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string Lower(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ZipErrorText(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string text = zip_error_strerror(&e);
  zip_error_fini(&e);
  return text;
}

// The suffix is added to the text of the path, so /data/hair becomes /data/hair.old in the same
// parent folder, where a rename normally stays on one file system. `folder` must come without a
// trailing slash, or the new name would land inside it.
fs::path Beside(const fs::path& folder, const char* suffix) {
  fs::path p = folder;
  p += suffix;
  return p;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool SafeZipExtractor::IsSafeName(const std::string& name, std::string& why) {
  if (name.empty()) {
    why = "empty name";
    return false;
  }
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) {
      why = "control character in the name";
      return false;
    }
  }
  if (name.find('\\') != std::string::npos) {
    why = "backslash in the name";
    return false;
  }
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') {
    why = "drive letter";
    return false;
  }
  if (name.find(':') != std::string::npos) {
    why = "colon in the name";
    return false;
  }
  if (name[0] == '/') {
    why = "absolute name";
    return false;
  }
  // One trailing slash marks a folder entry; every step before it must be a plain name.
  std::string rest = name.back() == '/' ? name.substr(0, name.size() - 1) : name;
  // The name is split at '/' and each step is judged on its own: "a/..b" passes, while "a/../b"
  // and "a//b" are refused.
  size_t start = 0;
  while (true) {
    const size_t slash = rest.find('/', start);
    const std::string step =
        rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (step.empty()) {
      why = "empty step in the name";
      return false;
    }
    if (step == "." || step == "..") {
      why = "'" + step + "' in the name";
      return false;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

// Returns false so that callers can write `return Fail(...)`. Its log text says that nothing was
// installed, so it fits only the steps before Swap; Swap reports its own errors.
bool SafeZipExtractor::Fail(const fs::path& archive, const std::string& why) {
  error_ = why;
  Log::Error("SafeZipExtractor: refused '" + archive.string() + "': " + why +
             "; nothing was installed");
  return false;
}

bool SafeZipExtractor::Unpack(const fs::path& archive, const fs::path& staging) {
  int code = 0;
  std::unique_ptr<zip_t, ZipCloser> z(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!z) return Fail(archive, "not a readable zip archive (" + ZipErrorText(code) + ")");
  const zip_int64_t count = zip_get_num_entries(z.get(), 0);
  if (count < 0) return Fail(archive, "no entry list");
  const auto entries = static_cast<std::uint64_t>(count);
  if (entries > limits_.maxEntries)
    return Fail(archive, std::to_string(entries) + " entries, more than the " +
                             std::to_string(limits_.maxEntries) + " allowed");

  // Every name is checked before the first byte is written.
  std::vector<std::string> names;
  names.reserve(entries);
  std::map<std::string, std::string> seen;  // lower-case path (and every folder on the way)
  std::uint64_t declared = 0;
  for (std::uint64_t i = 0; i < entries; ++i) {
    // The raw bytes are asked for, without conversion, so the name checked here is the one that
    // later forms the path on disk.
    const char* raw = zip_get_name(z.get(), i, ZIP_FL_ENC_RAW);
    if (!raw) return Fail(archive, "entry " + std::to_string(i) + " has no name");
    const std::string name = raw;
    const std::string shown = "entry '" + Printable(name) + "': ";
    if (name.size() > limits_.maxNameLength) return Fail(archive, shown + "name too long");
    std::string why;
    if (!IsSafeName(name, why)) return Fail(archive, shown + why);

    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z.get(), i, ZIP_FL_ENC_RAW, &st) != 0)
      return Fail(archive, shown + "unreadable header");
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
      return Fail(archive, shown + "encrypted");
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z.get(), i, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
      // The upper 16 bits hold the Unix mode. Attributes 0xA1FF0000 give 0xA1FF, octal 120777,
      // whose type bits 120000 mean a symbolic link. A type of 0 means that none was recorded and
      // is let through.
      const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
      if (type == S_IFLNK) return Fail(archive, shown + "symbolic link");
      if (type != 0 && type != S_IFREG && type != S_IFDIR)
        return Fail(archive, shown + "not a plain file");
    }
    if ((st.valid & ZIP_STAT_SIZE) && st.size > limits_.maxEntryBytes)
      return Fail(archive, shown + "says it unpacks to " + std::to_string(st.size) +
                               " bytes, more than " + std::to_string(limits_.maxEntryBytes));
    // Declared sizes allow a refusal before anything is written; they may be missing or wrong, so
    // the second pass counts again.
    if (st.valid & ZIP_STAT_SIZE) declared += st.size;
    if (declared > limits_.maxTotalBytes)
      return Fail(archive, "unpacks to more than " + std::to_string(limits_.maxTotalBytes) +
                               " bytes in all");

    // Each step on the way must name one thing only, whatever the letter case.
    const bool isFolder = name.back() == '/';
    const std::string path = isFolder ? name.substr(0, name.size() - 1) : name;
    // For "Hair/Blue/a.png" the steps are "Hair", "Hair/Blue" and the whole path. A later
    // "hair/b.png" finds "Hair" under the key "hair" and is refused: where letter case does not
    // count, both would be one folder.
    for (size_t end = path.find('/');; end = path.find('/', end + 1)) {
      const std::string step = path.substr(0, end);
      const bool last = end == std::string::npos;
      auto [it, added] = seen.emplace(Lower(step), step);
      if (!added && it->second != step)
        return Fail(archive,
                    shown + "differs only in letter case from '" + Printable(it->second) + "'");
      // Folders may come up again, as the parent of several files or as an entry of their own; a
      // file path may not.
      if (!added && last && !isFolder) return Fail(archive, shown + "appears twice");
      if (last) break;
    }
    names.push_back(name);
  }

  std::uint64_t total = 0;
  std::array<char, 64 * 1024> buffer;
  for (std::uint64_t i = 0; i < entries; ++i) {
    const std::string& name = names[i];
    const std::string shown = "entry '" + Printable(name) + "': ";
    const fs::path target = staging / name;
    std::error_code ec;
    if (name.back() == '/') {
      fs::create_directories(target, ec);
      if (ec) return Fail(archive, shown + "folder not made: " + ec.message());
      continue;
    }
    fs::create_directories(target.parent_path(), ec);
    if (ec) return Fail(archive, shown + "folder not made: " + ec.message());
    std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(z.get(), i, 0));
    if (!in) return Fail(archive, shown + "cannot be read (" + zip_strerror(z.get()) + ")");
    // Staging started empty, so a name that already exists is an error rather than something to
    // overwrite. The mode is fixed; permissions stored in the archive are not applied.
    const int fd =
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(archive, shown + "cannot be written");
    std::uint64_t size = 0;
    bool ok = true;
    std::string why;
    while (true) {
      const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
      if (got < 0) {
        why = std::string("damaged (") + zip_file_strerror(in.get()) + ")";
        ok = false;
        break;
      }
      if (got == 0) break;
      // Counted before the write, so the block that crosses a limit does not reach the disk. With
      // an entry limit of 100000 bytes, a first block of 65536 is written; a second full one makes
      // 131072 and stops the entry.
      size += static_cast<std::uint64_t>(got);
      total += static_cast<std::uint64_t>(got);
      if (size > limits_.maxEntryBytes) {
        why = "unpacks to more than " + std::to_string(limits_.maxEntryBytes) + " bytes";
        ok = false;
        break;
      }
      if (total > limits_.maxTotalBytes) {
        why = "the archive unpacks to more than " + std::to_string(limits_.maxTotalBytes) +
              " bytes in all";
        ok = false;
        break;
      }
      if (!WriteAll(fd, buffer.data(), static_cast<size_t>(got))) {
        why = "cannot be written";
        ok = false;
        break;
      }
    }
    ::close(fd);
    // The part-written file stays in staging, which Extract removes.
    if (!ok) return Fail(archive, shown + why);
    // The checksum is compared when the entry is closed.
    if (zip_fclose(in.release()) != 0) return Fail(archive, shown + "damaged (checksum)");
  }
  Log::Info("SafeZipExtractor: unpacked " + std::to_string(entries) + " entries (" +
            std::to_string(total) + " bytes) from '" + archive.string() + "'");
  return true;
}

bool SafeZipExtractor::Swap(const fs::path& staging, const fs::path& folder) {
  const fs::path old = Beside(folder, ".old");
  std::error_code ec;
  // Extract has already moved `old` back if the installed folder was missing, so what is found
  // here is a leftover. It must go, because a folder cannot be renamed onto one that has content.
  fs::remove_all(old, ec);
  const bool hadFolder = fs::exists(folder, ec);
  if (hadFolder) {
    fs::rename(folder, old, ec);
    if (ec) {
      error_ = "the installed folder cannot be moved aside: " + ec.message();
      Log::Error("SafeZipExtractor: " + error_);
      return false;
    }
  }
  fs::rename(staging, folder, ec);
  if (ec) {
    error_ = "the new folder cannot be put in place: " + ec.message();
    Log::Error("SafeZipExtractor: " + error_);
    std::error_code back;
    // If this rename fails too, the installed set stays under the old name and the next Extract
    // tries again to move it back.
    if (hadFolder) fs::rename(old, folder, back);
    return false;
  }
  // A failure here is ignored: the new folder is in place, and the next Swap clears the rest.
  fs::remove_all(old, ec);
  return true;
}

bool SafeZipExtractor::Extract(const fs::path& archive, const fs::path& folder) {
  error_.clear();
  const fs::path staging = Beside(folder, ".staging");
  const fs::path old = Beside(folder, ".old");
  std::error_code ec;
  // A swap cut short by a crash left the installed set beside its place: it goes back first.
  if (!fs::exists(folder, ec) && fs::exists(old, ec)) fs::rename(old, folder, ec);
  // Files left by an interrupted run would make the O_EXCL opens in Unpack fail.
  fs::remove_all(staging, ec);
  fs::create_directories(staging, ec);
  if (ec) return Fail(archive, "no staging folder: " + ec.message());
  const bool unpacked = Unpack(archive, staging);
  if (!unpacked || !Swap(staging, folder)) {
    fs::remove_all(staging, ec);
    return false;
  }
  return true;
}

}  // namespace platform
