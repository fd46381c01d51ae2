// The photo booth and the gallery in a headless runtime drawn offscreen: the real scenes with the
// local ad network (instant loads, full fill), taps on their buttons, and the helpers the photo
// tests share (take a photo, keep it, wait for a scene).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/global_value.h"
#include "app/ui_button_tavvo.h"
#include "platform/core/engine.h"
#include "platform/services/ad_network.h"
#include "platform/services/network.h"
#include "platform/storage/background_jobs.h"
#include "scenes/gallery/gallery_controller.h"
#include "scenes/gallery/gallery_scene_builder.h"
#include "scenes/home/home_scene.h"
#include "scenes/make_up/make_up_scene_builder.h"
#include "scenes/photo/capture_scene.h"
#include "scenes/photo/photo_scene_builder.h"
#include "support/headless_render.h"
#include "support/test_runtime.h"

namespace photo_test {

using namespace platform;
using testing_support::HeadlessRender;
using testing_support::TestRuntime;

inline TestRuntime::Options Screen(int w, int h) {
  TestRuntime::Options o;
  o.screenWidth = w;
  o.screenHeight = h;
  return o;
}

class PhotoSceneFixture {
 public:
  explicit PhotoSceneFixture(int w = 1080, int h = 1920, float fillRate = 1)
      : rt(Screen(w, h)), render(rt) {
    AdNetworkSettings s;
    s.loadSeconds = 0;
    s.fillRate = fillRate;
    AdNetwork::SetSettings(s);
    Network::SetReachableOverride(1);
    salon::RegisterPhotoScene(rt.scenes());
    salon::RegisterGalleryScene(rt.scenes());
    salon::RegisterHomeScene(rt.scenes());
    salon::RegisterMakeUpScene(rt.scenes());
    salon::GlobalValue::sttCHAR = "char1";
  }
  ~PhotoSceneFixture() {
    AdNetwork::Flush();
    Network::SetReachableOverride(-1);
    AdNetwork::Shutdown();
    salon::GlobalValue::sttCHAR = "";
    salon::GlobalValue::GalleryCount = 0;
    salon::GlobalValue::openPicture = true;
  }

  std::string Active() { return rt.scenes().GetActiveScene()->name(); }

  // Until the scene is loaded and its objects have started.
  bool WaitForScene(const std::string& name, int maxFrames = 600) {
    if (!rt.RunUntil([&] { return Active() == name && SceneReady(); }, maxFrames)) return false;
    rt.RunFrames(2);
    return Active() == name;
  }
  bool SceneReady() {
    if (Active() == salon::kPhotoSceneName) return Capture() != nullptr;
    if (Active() == salon::kGallerySceneName) return Gallery() != nullptr;
    return true;
  }

  salon::CaptureScene* Capture() { return FindObjectOfType<salon::CaptureScene>(); }
  salon::GalleryController* Gallery() { return FindObjectOfType<salon::GalleryController>(); }

  // A press and release in the middle of an interface object, as a finger would.
  void Tap(GameObject* go) {
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->activeInHierarchy()) << go->name() << " is not shown";
    const Vector3 p = go->transform()->position();
    rt.PointerDown({p.x, p.y});
    rt.RunFrames(1);
    rt.PointerUp({p.x, p.y});
    rt.RunFrames(1);
  }
  template <class C>
  void Tap(const Ref<C>& component) {
    ASSERT_TRUE(component);
    Tap(component->gameObject());
  }

  void OpenPhotoScene() {
    rt.LoadScene(salon::kPhotoSceneName);
    ASSERT_TRUE(WaitForScene(salon::kPhotoSceneName));
    // The character walks to its place in front of the backdrop.
    salon::CaptureScene* capture = Capture();
    ASSERT_TRUE(rt.RunUntil([&] {
      GameObject* myChar = GameObject::Find("MyChar");
      return myChar && capture->characterStand &&
             std::abs(myChar->transform()->position().x - capture->characterStand->position().x) <
                 0.01f;
    }));
    rt.RunSeconds(0.5f);
  }
  // The camera button, then the scale-in and the flash until the review's buttons are back.
  void TakePhoto() {
    salon::CaptureScene* capture = Capture();
    ASSERT_NE(capture, nullptr);
    Tap(capture->captureButton);
    ASSERT_TRUE(rt.RunUntil([&] {
      return capture->okButton->gameObject()->activeInHierarchy() && capture->imgShadow &&
             capture->imgShadow->activeSelf();
    })) << "the review with its OK button";
    rt.RunFrames(2);
  }
  void FinishWrites() { BackgroundJobs::Of(rt.runtime()).JoinAll(); }

  TestRuntime rt;
  HeadlessRender render;
};

}  // namespace photo_test
