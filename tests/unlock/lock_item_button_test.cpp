/*
 * Checks the locked and unlocked states of a button and the timed animation that opens its lock
 * picture and flies it away. The fixture builds a list, a button under it and a lock image under
 * the button, then marks the item locked. Each test changes the state, and the timed ones advance
 * the runtime before reading the lock's sprite, position and active flag.
 */
#include "unlock/lock_item_button.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_image.h"
#include "support/test_runtime.h"

using namespace salon;
using platform::GameObject;
using testing_support::TestRuntime;

namespace {

// Sixteen bytes fill 2 x 2 pixels at four bytes each.
platform::SpriteRef Picture(const char* name) {
  auto tex = std::make_shared<platform::Texture>(2, 2, std::vector<std::uint8_t>(16, 255), name);
  return platform::Sprite::Create(tex, platform::Rect(0, 0, 2, 2));
}

class LockItemButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list = GameObject::Create("List");
    GameObject* go = GameObject::Create("bg4", list->transform());
    button = go->AddComponent<LockItemButton>();
    GameObject* lockGo = GameObject::Create("Lock", go->transform());
    lock = lockGo->AddComponent<platform::UIImage>();
    lock->sprite = closed;
    button->lockGO = lock;
    button->openedLock = open;
    button->SetLockItem();
    rt.RunFrames(1);
  }
  platform::Vector3 LockAt() const { return lock->transform()->localPosition(); }

  // Members are built in this order and destroyed in reverse, so the runtime exists before the
  // sprites and outlives them.
  TestRuntime rt;
  platform::SpriteRef closed = Picture("Lock"), open = Picture("LockOpen");
  GameObject* list = nullptr;
  LockItemButton* button = nullptr;
  platform::UIImage* lock = nullptr;
};

TEST_F(LockItemButtonTest, LockAndUnlockShowAndHideTheLock) {
  EXPECT_TRUE(button->isLockedItem);
  EXPECT_TRUE(lock->gameObject()->activeSelf());
  button->SetUnlockItem();
  EXPECT_FALSE(button->isLockedItem);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
}

TEST_F(LockItemButtonTest, UnlockAnimationOpensTheLockThenFliesItAway) {
  button->PlayUnlockAnim();
  EXPECT_FALSE(button->isLockedItem);
  // The sprite changes between 0.9 s and 1.1 s, and the lock has not moved by then.
  rt.RunSeconds(0.9f);
  EXPECT_EQ(lock->sprite, closed);
  rt.RunSeconds(0.2f);
  EXPECT_EQ(lock->sprite, open);
  EXPECT_FLOAT_EQ(LockAt().x, 0);
  // Brings the total to 2.7 s, by which time the flight has ended at (1000, 500) and the lock is
  // hidden.
  rt.RunSeconds(0.5f + 1.0f + 0.1f);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
  EXPECT_NEAR(LockAt().x, 1000, 1e-3);
  EXPECT_NEAR(LockAt().y, 500, 1e-3);
}

TEST_F(LockItemButtonTest, HiddenButtonOpensItsLockWhenShownAgain) {
  list->SetActive(false);
  button->PlayUnlockAnim();
  // The request is remembered while the list is hidden. Three seconds in that state change
  // nothing; showing the list then plays the whole animation.
  EXPECT_TRUE(button->isPoolUnlock);
  rt.RunSeconds(3.0f);
  EXPECT_EQ(lock->sprite, closed);
  EXPECT_TRUE(lock->gameObject()->activeSelf());
  list->SetActive(true);
  rt.RunSeconds(2.7f);
  EXPECT_EQ(lock->sprite, open);
  EXPECT_FALSE(lock->gameObject()->activeSelf());
}

}  // namespace
