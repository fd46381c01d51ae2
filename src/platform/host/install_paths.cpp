/*
 * Asks SDL where the executable lives and looks for the game's data in the share folder next to
 * the executable's own folder.
 */
#include "platform/host/install_paths.h"

#include <SDL.h>

#include <system_error>

namespace platform {

std::optional<std::filesystem::path> ExecutableFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& exeFolder,
                                                         const char* name) {
  // SDL ends the folder with a slash; lexically_normal keeps "bin/" and "bin" alike.
  std::filesystem::path bin = exeFolder.lexically_normal();
  // A trailing slash leaves the filename empty: "/opt/game/bin/" becomes "/opt/game/bin" here, so
  // the next parent_path gives "/opt/game".
  if (!bin.has_filename()) bin = bin.parent_path();
  const std::filesystem::path candidate = bin.parent_path() / "share" / name;
  std::error_code ec;
  if (std::filesystem::is_directory(candidate, ec)) return candidate;
  return std::nullopt;
}

}  // namespace platform
