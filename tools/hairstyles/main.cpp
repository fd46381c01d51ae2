// Makes the nine default hairstyles: builds each character headless with fresh hair, lets it
// fall, lays the character's starting look on it and saves the hair exactly as the game saves
// it, as CharaterData/Default_<id>.txt. The records are committed under content/records, so the
// build never needs this tool; run it again after changing a template or a look.
//
//   hairstyles [--content DIR] [--out DIR] [--only charN]
#include "common/character_tool_args.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/global_value.h"
#include "character/char_scripts.h"
#include "hair/simple_pool.h"
#include "hairstyle_looks.h"
#include "platform/core/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool MakeOne(const std::string& id) {
  using namespace salon;
  platform::Runtime runtime;
  auto* rig = platform::GameObject::Create("CharScripts")->AddComponent<CharScripts>();
  GlobalValue::sttCHAR = id;
  rig->CreateCHAR(nullptr);
  for (int i = 0; i < 300 && !rig->hasInitedHair; ++i) runtime.Frame(kFrame);
  if (!rig->hasInitedHair) {
    std::fprintf(stderr, "%s: the character was not built\n", id.c_str());
    return false;
  }
  // The gravity window closes after three seconds; the look is laid on the fallen hair.
  for (int i = 0; i < 220; ++i) runtime.Frame(kFrame);
  const HairstyleLook& look = LookFor(id);
  if (!ShapeHair(*rig, look)) return false;
  runtime.Frame(kFrame);
  rig->SaveCharacterData();
  std::printf("%s: %zu strands, %s\n", id.c_str(), rig->ListMyRope.size(), look.what);
  SimplePool::ClearPool();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CharacterToolArgs args{SALON_CONTENT_DIR,
                         std::string(SALON_SOURCE_DIR) + "/content/records/CharaterData", ""};
  if (!ReadCharacterToolArgs(argc, argv, "hairstyles", args)) return 2;
  std::filesystem::create_directories(args.out);
  platform::DataFolder::Set(args.out);
  platform::Resources::SetRoot(args.content);
  const int failed = ForEachCharacter(args.only, [](const std::string& id) { return MakeOne(id); });
  return failed == 0 ? 0 : 1;
}
