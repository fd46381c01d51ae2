// Records (JSON and text) written by hand under content/records/ are copied to the same
// relative path in the built content folder: content/records/RemoteConfig/X.json becomes the
// resource "RemoteConfig/X".
#include <algorithm>

#include "../output.h"

namespace contentgen {

namespace {

void RegisterRecords(Registry& registry) {
  const fs::path root = registry.SourceDir() / "records";
  if (!fs::is_directory(root)) return;
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext == ".json" || ext == ".txt" || ext == ".bytes") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    registry.AddRecord(fs::relative(file, root).generic_string(), file);
  }
}

}  // namespace

CONTENTGEN_FAMILY(records, "1", RegisterRecords);

}  // namespace contentgen
