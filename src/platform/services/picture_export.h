// Saving a picture into the user's own pictures folder, in an album folder, under a free name:
// an existing file there is never replaced, and a crash while copying leaves no half picture
// under a picture's name (the copy is written under a hidden temporary name and linked into
// place only when complete).
//
//   auto folder = PicturesFolder();                       // XDG_PICTURES_DIR, else ~/Pictures
//   auto result = ExportPicture(photoFile, folder / "Gallerys", "My img {0}.png");
//   if (result.ok) Log::Info("Saved as " + result.file.string());
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text, with "$HOME" expanded to `home`.
// Nothing when the entry is missing, malformed, or names a relative path.
std::optional<std::filesystem::path> PicturesDirFromUserDirs(const std::string& userDirs,
                                                             const std::filesystem::path& home);

// The user's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config), else $HOME/Pictures. Empty when there is no home folder at all.
std::filesystem::path PicturesFolder();

// A name that stays one plain file name inside its folder: path separators, control characters
// and characters file managers choke on become '_', leading dots and spaces are dropped, and an
// empty or all-dots result becomes "picture". At most 200 bytes (the extension is kept).
std::string SafeFileName(const std::string& name);

// The pattern's "{0}" replaced by `number` (the pattern as it is when it has none, with the
// number put before the extension), made safe with SafeFileName.
std::string NumberedFileName(const std::string& pattern, int number);

struct ExportResult {
  bool ok = false;
  std::filesystem::path file;  // the new file when ok
  std::string error;           // what went wrong otherwise
};

// Copies `source` into `album` (created when missing) as the first free name of `pattern`
// numbered from 1. Never overwrites a file; gives up after `maxTries` taken names.
ExportResult ExportPicture(const std::filesystem::path& source, const std::filesystem::path& album,
                           const std::string& pattern, int maxTries = 10000);

}  // namespace platform
