/*
 * Moves hairstyle records between CharacterDataJson and JSON text. Defaults come from the content
 * by name, while ReadJson and SaveJson both get their file from PathFor, so a saved record is read
 * back from the same place and a refused name touches no file. The readers answer failure with an
 * empty optional and log lines; SaveJson throws instead, so its caller must be ready to catch.
 */
#include "character/save_and_load_data.h"

#include <filesystem>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace salon {

namespace {

// A record name becomes part of a file path; only a plain file name may do so.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // On Windows a colon can name a drive or a stream inside a file, so it is refused along with the
  // separators.
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

}  // namespace

std::string SaveAndLoadData::PathFor(const std::string& name) {
  if (!IsPlainName(name)) return "";
  const auto folder = platform::DataFolder::Path();
  if (folder.empty()) return "";  // no data folder: nothing is saved
  return (folder / (name + ".txt")).generic_string();
}

std::optional<CharacterDataJson> SaveAndLoadData::ReadDefaultJson(const std::string& name) {
  if (!IsPlainName(name)) {
    platform::Log::Error("Ko ton tai file: " + name);
    return std::nullopt;
  }
  auto text = platform::Resources::LoadText("CharaterData/" + name);
  if (!text) {
    platform::Log::Error("Ko ton tai file: " + name);
    return std::nullopt;
  }
  // Kept before parsing, so the text is still there when the record turns out to be malformed.
  jsonString = *text;
  std::string why;
  auto record = CharacterDataJson::FromJson(*text, &why);
  if (!record) {
    platform::Log::Error("Ko ton tai file: " + name);
    platform::Log::Error("CharaterData/" + name + ": " + why);
    return std::nullopt;
  }
  return record;
}

std::optional<CharacterDataJson> SaveAndLoadData::ReadJson(const std::string& name) {
  const std::string path = PathFor(name);
  connectionString = path;
  // Said on every read, not a fault: debug level.
  platform::Log::Debug("db_connection_string: " + path);
  std::string text;
  // The empty path is tested first, and a folder of that name is turned away before any read.
  if (path.empty() || !std::filesystem::is_regular_file(path) || !platform::ReadFile(path, text)) {
    platform::Log::Error("File not exist");
    return std::nullopt;
  }
  jsonString = text;
  std::string why;
  auto record = CharacterDataJson::FromJson(text, &why);
  if (!record) {
    platform::Log::Error("File not exist");
    platform::Log::Error(path + ": " + why);
    return std::nullopt;
  }
  return record;
}

void SaveAndLoadData::SaveJson(const std::string& name, const CharacterDataJson& record) {
  const std::string path = PathFor(name);
  connectionString = path;
  platform::Log::Debug(path);
  // Leaving before the record is serialised keeps jsonString at its earlier text.
  if (path.empty()) {
    platform::Log::Error("Refused to save a hairstyle under the name \"" + name + "\"");
    throw std::runtime_error("not a plain record name: " + name);
  }
  jsonString = record.ToJson();
  // Written through a temporary file, so a failed write leaves the previous hairstyle whole.
  if (!platform::WriteFileAtomic(path, jsonString))
    throw std::runtime_error("could not write " + path);
}

}  // namespace salon
