// One PNG that shows every generated picture with its path, for reviewing the art at a glance.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

// `pictures` are paths relative to `root`. Throws std::runtime_error when the sheet cannot be
// written; pictures that do not load are drawn as a red cross so they stand out.
void WriteContactSheet(const std::filesystem::path& root, const std::vector<std::string>& pictures,
                       const std::filesystem::path& sheet);

}  // namespace contentgen
