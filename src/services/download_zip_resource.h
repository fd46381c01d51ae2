// Keeps the more-games wall up to date without a release: once per run it fetches a version
// number and, when it is newer than the installed one, downloads the wall's zip archive into the
// data folder and unpacks it into "CrossPromotion" (safely: nothing lands outside that folder and
// a bad archive leaves the installed set as it was). The version is stored only once the new set
// is in place; an open wall is rebuilt from it.
//
// The two addresses are settings ("crossPromotion.versionUrl", "crossPromotion.archiveUrl"),
// empty by default: then only the shipped set is shown and no network is touched.
// Transfers run on a worker thread; everything else on the main thread. Persistent singleton.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/services/background_fetch.h"

namespace salon {

class DownloadZipResource : public platform::Component {
 public:
  static inline platform::Ref<DownloadZipResource> instance;
  static constexpr const char* kVersionKey = "crossPromotionVersion";
  static constexpr const char* kVersionUrlSetting = "crossPromotion.versionUrl";
  static constexpr const char* kArchiveUrlSetting = "crossPromotion.archiveUrl";
  static constexpr const char* kArchiveFile = "/moreGames.zip";
  // Limits of the transfers: a version number is a few bytes, the archive a few icons.
  static constexpr std::size_t kMaxVersionBytes = 64;
  static constexpr std::size_t kMaxArchiveBytes = 16u << 20;

  std::string linkResource;
  std::string linkVersion;
  bool isChecked = false;
  int currentVersion = 1;
  // The persistent data folder (the data folder of the game when left empty).
  std::filesystem::path dataFolder;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void DownloadZipFile();

 private:
  platform::Routine Check();
  std::unique_ptr<platform::BackgroundFetch> Fetch(const std::string& url, std::size_t maxBytes,
                                                   const std::filesystem::path& toFile);
  void Install(const std::filesystem::path& archive, int remoteVersion);

  bool isInstance_ = false;
  std::unique_ptr<platform::BackgroundFetch> running_;
};

}  // namespace salon
