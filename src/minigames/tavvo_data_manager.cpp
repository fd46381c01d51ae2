/*
 * Keeps each result as an integer under its key; every write is saved at once, not batched.
 */
#include "minigames/tavvo_data_manager.h"

#include "platform/storage/settings_store.h"

namespace salon {

bool TavvoDataManager::Read(const char* key) {
  return platform::Settings::GetInt(key, 1) == 1;
}

void TavvoDataManager::Write(const char* key, bool won) {
  platform::Settings::SetInt(key, won ? 1 : 0);
  platform::Settings::Save();
}

}  // namespace salon
