// Where an installed game keeps its content: beside the executable's prefix, so the game runs
// from any working folder and from any install prefix.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The folder of the running executable, or nullopt when the system does not say.
std::optional<std::filesystem::path> ExecutableFolder();

// `<prefix>/share/<name>` for an executable in `<prefix>/bin`, when that folder exists.
std::optional<std::filesystem::path> InstalledDataFolder(const std::filesystem::path& exeFolder,
                                                         const char* name);

}  // namespace platform
