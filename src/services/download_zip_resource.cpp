/*
 * Brings the more-games wall up to the version a server offers. Start launches Check as a routine,
 * which waits frame by frame for the version text, compares it with the installed number and, if
 * the server's is higher, fetches the archive and passes it to Install. Both transfers use
 * running_ in turn, so the first is read and released before the second begins. Install unpacks,
 * then stores the version, then reloads the wall.
 */
#include "services/download_zip_resource.h"

#include <charconv>

#include "app/persistent_singleton.h"
#include "platform/core/log.h"
#include "platform/services/http_client.h"
#include "platform/services/network.h"
#include "platform/services/safe_zip_extractor.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings_store.h"
#include "services/promotional_wall.h"

namespace salon {

namespace fs = std::filesystem;
using platform::Log;
using platform::Settings;

namespace {

// A decimal integer, optionally surrounded by white space (a trailing newline is usual).
bool ParseVersion(const std::string& text, int& out) {
  // Narrows the range [begin, end) past the white space, then demands that the number fill it. For
  // " 12\n" the range becomes 1 to 3 and out is 12. "12a" fails because parsing stops before last,
  // and a number too large for int fails through ec.
  size_t begin = 0, end = text.size();
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  if (begin == end) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, out);
  return ec == std::errc() && ptr == last;
}

}  // namespace

void DownloadZipResource::Awake() {
  isInstance_ = ClaimPersistentInstance(instance, this);
  // A duplicate stops here, and isInstance_ keeps its Start from downloading a second time.
  if (!isInstance_) return;
  // Values set before Awake win over the default folder and the settings.
  if (dataFolder.empty()) dataFolder = platform::DataFolder::Path();
  if (linkResource.empty()) linkResource = Settings::GetString(kArchiveUrlSetting, "");
  if (linkVersion.empty()) linkVersion = Settings::GetString(kVersionUrlSetting, "");
}

void DownloadZipResource::Start() {
  if (!isInstance_) return;
  if (!isChecked) DownloadZipFile();
  // The check compares only once the version file has arrived, so it sees this value.
  currentVersion = Settings::GetInt(kVersionKey, 1);
}

void DownloadZipResource::OnDestroy() {
  running_.reset();  // cancels and waits for a transfer still under way
  // A duplicate being destroyed must not clear the reference to the real instance.
  if (instance.get() == this) instance = nullptr;
}

void DownloadZipResource::DownloadZipFile() {
  if (linkResource.empty()) {
    // No address configured: the shipped wall is all there is, and that is fine.
    Log::Info("Please include the link/address");
    return;
  }
  StartRoutine(Check());
}

std::unique_ptr<platform::BackgroundFetch> DownloadZipResource::Fetch(const std::string& url,
                                                                      std::size_t maxBytes,
                                                                      const fs::path& toFile) {
  platform::HttpRequest request;
  request.url = url;
  request.maxBytes = maxBytes;
  // The version request passes an empty path and reads its answer from the body; the archive
  // request names a file.
  return std::make_unique<platform::BackgroundFetch>(request, toFile.string());
}

platform::Routine DownloadZipResource::Check() {
  const std::string folder = dataFolder.string() + PromotionalWall::moreGamesFolderPath;
  Log::Info("Downloaded resource to: " + folder);
  // Leaving here keeps isChecked false, unlike the other ways out of this routine.
  if (!platform::Network::IsReachable()) co_return;

  Log::Info("Cheking cross promotion verison...");
  running_ = Fetch(linkVersion, kMaxVersionBytes, {});
  while (!running_->done()) co_await platform::NextFrame{};
  // The response goes into a local first, because the reset on the next line destroys the transfer
  // it came from.
  const platform::HttpResponse version = running_->response();
  running_.reset();
  int remote = 0;
  if (!version.Ok() || !ParseVersion(version.body, remote)) {
    if (!version.Ok())
      Log::Warning("DownloadZipResource: version check failed: " + version.error);
    else
      Log::Warning("DownloadZipResource: the version file holds no number");
    isChecked = true;
    co_return;
  }

  // With 3 installed, a remote 4 is downloaded, while 3 or 2 is not.
  if (currentVersion < remote) {
    Log::Info("Downloading promotion resource file...");
    // Joined as text because kArchiveFile starts with a slash: the path operator / would take it
    // as an absolute path on POSIX systems and drop the data folder.
    const fs::path archive = dataFolder.string() + kArchiveFile;
    running_ = Fetch(linkResource, kMaxArchiveBytes, archive);
    while (!running_->done()) co_await platform::NextFrame{};
    const platform::HttpResponse download = running_->response();
    running_.reset();
    isChecked = true;
    if (!download.Ok()) {
      Log::Error("DownloadZipResource: the archive did not arrive: " + download.error +
                 "; the installed wall stays");
      co_return;
    }
    Install(archive, remote);
    co_return;
  }
  Log::Info("No updated version for cross promotion. Locale version: " +
            std::to_string(currentVersion) + " Remote version: " + std::to_string(remote));
  isChecked = true;
}

void DownloadZipResource::Install(const fs::path& archive, int remoteVersion) {
  Log::Info(dataFolder.string());
  const fs::path folder = dataFolder.string() + PromotionalWall::moreGamesFolderPath;
  platform::SafeZipExtractor extractor;
  if (!extractor.Extract(archive, folder)) {
    // The version stays, so the next run tries again; the installed set is as it was.
    Log::Error("DownloadZipResource: version " + std::to_string(remoteVersion) +
               " not installed: " + extractor.error());
    return;
  }
  Log::Info("Downloaded resource to: " + folder.string());
  Settings::SetInt(kVersionKey, remoteVersion);
  Settings::Save();
  currentVersion = remoteVersion;
  // With no wall alive there is nothing to rebuild.
  if (PromotionalWall* wall = PromotionalWall::instance.get()) wall->LoadWall();
}

}  // namespace salon
