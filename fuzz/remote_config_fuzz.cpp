// The kept remote configuration (the last activated values): whatever the file holds, the
// client starts without a crash and either takes only text values or sets the file aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/services/remote_config_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  static const fs::path folder = [] {
    platform::Log::SetEcho(false);
    std::string tmpl = (fs::temp_directory_path() / "remote-config-fuzz-XXXXXX").string();
    return fs::path(::mkdtemp(tmpl.data()) ? tmpl : std::string("."));
  }();
  const fs::path file = folder / "remote_config.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::RemoteConfigClient::Options options;
  options.url = "http://127.0.0.1:9/none";
  options.storeFile = file;
  platform::RemoteConfigClient client(options);
  for (const auto& key : client.Keys())
    if (!client.GetValue(key)) std::abort();
  // The file, or the copy a damaged one was kept as under a name of its own.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove(e.path(), ec);
  return 0;
}
