// The dressing room as the game loads it, headless: the local ad network with instant loads, a
// stand-in cut scene to go back to, the photo booth to go on to, and taps through
// the pointer at a button's or an accessory's place on screen.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/global_value.h"
#include "app/ui_button_tavvo.h"
#include "character/char_scripts.h"
#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/button.h"
#include "scenes/make_up/decor_item_popup.h"
#include "scenes/make_up/make_up_controller.h"
#include "scenes/make_up/make_up_scene_builder.h"
#include "scenes/photo/photo_scene_builder.h"
#include "support/test_runtime.h"

namespace make_up_test {

using namespace salon;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

class MakeUpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalValue::ResetForTests();
    platform::AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = 1;
    platform::AdNetwork::SetSettings(s);
    platform::Network::SetReachableOverride(1);
    RegisterMakeUpScene(rt.scenes());
    RegisterPhotoScene(rt.scenes());
    rt.scenes().RegisterScene("CutScene", [](platform::Scene&) { GameObject::Create("CutRoom"); });
  }
  void TearDown() override {
    platform::AdNetwork::Flush();
    platform::Network::SetReachableOverride(-1);
    platform::AdNetwork::Shutdown();
    GlobalValue::ResetForTests();
  }

  // Loads the dressing room for character `id`; `laterVisit` as if it had been entered before.
  // Runs until the character's hair has grown in and the scene's first idle return is over.
  MakeUpController* Open(const std::string& id, bool laterVisit = true) {
    // Another character than the one walking around: the persistent holder goes, so that the
    // scene makes the new one (with nothing worn).
    if (CharScripts::instance && GlobalValue::sttCHAR != id) {
      platform::Destroy(CharScripts::instance->gameObject());
      rt.RunFrames(1);
    }
    GlobalValue::sttCHAR = id;
    if (laterVisit) platform::Settings::SetInt("MakeUpScene", 1);
    rt.LoadScene(kMakeUpSceneName);
    platform::AdNetwork::Flush();
    EXPECT_TRUE(rt.RunUntil(
        [] { return CharScripts::instance && CharScripts::instance->hasInitedHair; }, 300));
    // Past the idle return the scene starts with (3 s).
    rt.RunSeconds(3.1f);
    return MakeUpController::instance.get();
  }
  MakeUpController* c() const { return MakeUpController::instance.get(); }

  // A press and release through the pointer at the object's place on screen.
  void Tap(GameObject* go, float settle = 0.55f) {
    ASSERT_NE(go, nullptr);
    const Vector3 p = go->transform()->position();
    rt.PointerDown({p.x, p.y});
    rt.RunFrames(1);
    rt.PointerUp({p.x, p.y});
    rt.RunFrames(1);
    rt.RunSeconds(settle);  // past the panel's slide and the buttons' double-press guard
  }
  // A press and release on a world object (an accessory) at its world position.
  void TapWorld(GameObject* go, float settle = 0.1f) {
    ASSERT_NE(go, nullptr);
    const Vector3 p = go->transform()->position();
    rt.PointerDownWorld({p.x, p.y});
    rt.RunFrames(1);
    rt.PointerUpWorld({p.x, p.y});
    rt.RunFrames(1);
    rt.RunSeconds(settle);
  }
  GameObject* TypeButton(const std::string& name) const { return GameObject::Find(name); }
  platform::Button* TypeButtonOf(const std::string& name) const {
    GameObject* go = TypeButton(name);
    return go ? go->GetComponent<platform::Button>() : nullptr;
  }
  // The grid's cell in view named `name` (scrolled into view first).
  GameObject* Cell(const std::string& name) {
    DecorItemPopup* popup = c()->itemPopup.get();
    for (size_t i = 0; i < popup->Data.size(); ++i)
      if (popup->Data[i].itemName == name) {
        popup->grid->ScrollToItem(static_cast<int>(i));
        rt.RunFrames(1);
        return popup->CellOf(static_cast<int>(i));
      }
    return nullptr;
  }
  const DecorItemCellData* Record(const std::string& name) const {
    for (const auto& d : c()->itemPopup->Data)
      if (d.itemName == name) return &d;
    return nullptr;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (const auto& d : c()->itemPopup->Data) n.push_back(d.itemName);
    return n;
  }
  std::vector<std::string> Locked() const {
    std::vector<std::string> n;
    for (const auto& d : c()->itemPopup->Data)
      if (d.isLocked) n.push_back(d.itemName);
    return n;
  }
  // Opens a kind and presses one of its cells, the way the player does.
  void Choose(const std::string& type, const std::string& cell) {
    Tap(TypeButton(type));
    GameObject* found = Cell(cell);
    EXPECT_NE(found, nullptr) << cell << " is not in the grid";
    Tap(found);
  }
  // The accessories worn now (direct children of the anchor) with a name.
  int Worn(const std::string& name) const {
    int n = 0;
    if (!c()->AccessoriesRoot) return 0;
    for (platform::Transform* t : c()->AccessoriesRoot->transform()->children())
      if (t->gameObject()->name() == name && !t->gameObject()->IsDestroyRequested()) ++n;
    return n;
  }
  GameObject* WornItem(const std::string& name) const {
    if (!c()->AccessoriesRoot) return nullptr;
    for (platform::Transform* t : c()->AccessoriesRoot->transform()->children())
      if (t->gameObject()->name() == name && !t->gameObject()->IsDestroyRequested())
        return t->gameObject();
    return nullptr;
  }
  std::string Attachment(const std::string& slot) const {
    platform::Slot* s = CharScripts::instance->skeletonAnimation->skeleton()->FindSlot(slot);
    return s ? s->attachmentName() : "<no slot>";
  }

  testing_support::TestRuntime rt;
};

}  // namespace make_up_test
