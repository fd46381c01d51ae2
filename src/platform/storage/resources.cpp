/*
 * Finds content files by a loose path through an in-memory index of the content folder. The index
 * is built by the first lookup after the root is set or a rescan is asked for, and later lookups
 * read the map without walking the disk. Paths and index keys are both brought to lower case with
 * forward slashes, which is what makes them meet.
 */
#include "platform/storage/resources.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
struct Index {
  std::mutex mutex;
  fs::path root;
  bool built = false;
  // lower-case relative path with extension -> real file
  std::map<std::string, fs::path> files;
};
Index& Idx() {
  static Index i;
  return i;
}
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
// "\MakeUp\Glasses/" becomes "makeup/glasses", the form of the index keys.
std::string Normalise(std::string p) {
  std::replace(p.begin(), p.end(), '\\', '/');
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  while (!p.empty() && p.back() == '/') p.pop_back();
  return Lower(p);
}
// The caller must hold i.mutex, since this fills the shared map.
void BuildLocked(Index& i) {
  if (i.built) return;
  i.files.clear();
  std::error_code ec;
  if (!i.root.empty() && fs::is_directory(i.root, ec)) {
    for (auto it = fs::recursive_directory_iterator(i.root, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      // Lexical: the iterator hands out paths under the root, and fs::relative would resolve
      // every one of them on disk.
      std::string rel = it->path().lexically_relative(i.root).generic_string();
      // emplace keeps the first file when two names differ only in letter case.
      i.files.emplace(Lower(rel), it->path());
    }
  }
  // Set even when the root is empty or not a folder: lookups then find nothing until SetRoot or
  // Rescan.
  i.built = true;
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
  auto& i = Idx();
  std::lock_guard<std::mutex> lock(i.mutex);
  i.root = root;
  i.built = false;
}

const fs::path& Resources::Root() {
  return Idx().root;
}

void Resources::Rescan() {
  auto& i = Idx();
  std::lock_guard<std::mutex> lock(i.mutex);
  i.built = false;
}

std::optional<fs::path> Resources::Find(const std::string& path,
                                        const std::vector<std::string>& exts) {
  auto& i = Idx();
  std::lock_guard<std::mutex> lock(i.mutex);
  BuildLocked(i);
  std::string key = Normalise(path);
  if (key.find("..") != std::string::npos) return std::nullopt;  // stay inside the content
  // The extension is added to the key, not swapped in, and the order is the preference: "a/b" with
  // {".png", ""} tries "a/b.png", then "a/b".
  for (const auto& e : exts) {
    auto it = i.files.find(key + Lower(e));
    if (it != i.files.end()) return it->second;
  }
  return std::nullopt;
}

std::optional<fs::path> Resources::FindTexture(const std::string& path) {
  return Find(path, {".png", ".jpg", ".jpeg", ""});
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  auto f = Find(path, {".txt", ".json", ".bytes", ""});
  if (!f) return std::nullopt;
  std::string out;
  if (!ReadFile(*f, out)) {
    Log::Error("Could not read resource '" + path + "' from " + f->string() + ": " +
               std::strerror(errno));
    return std::nullopt;
  }
  return out;
}

std::vector<std::string> Resources::List(const std::string& folder) {
  auto& i = Idx();
  std::lock_guard<std::mutex> lock(i.mutex);
  BuildLocked(i);
  std::string prefix = Normalise(folder);
  // The slash keeps "makeup" from matching "makeup2/x.png"; an empty folder matches every file.
  if (!prefix.empty()) prefix += "/";
  std::vector<std::string> out;
  for (auto& [key, file] : i.files) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    // Taken from the real file, not the key, so the result keeps its letter case.
    std::string rel = fs::relative(file, i.root).generic_string();
    auto dot = rel.find_last_of('.');
    auto slash = rel.find_last_of('/');
    // Only a dot in the last part is an extension: "v1.2/readme" stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) rel.erase(dot);
    out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  // "a.png" and "a.json" both give "a"; unique drops only neighbours, so the sort must come first.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace platform
