// The length tools on one strand: thinning and straight scissors, trimmer, razor and the grow
// tool. Cutting hides the nodes below the cut and drops a burst of hair at the finger; a full
// trim leaves stubble on front strands; growing brings the nodes back one at a time.
#include <algorithm>

#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/touch_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace salon {

using platform::Vector3;

void HairController::SetNodeActive(int nodeIndex, bool active) {
  if (nodeIndex < 0 || nodeIndex >= static_cast<int>(hairNodeList.size())) return;
  if (HairNode* node = hairNodeList[static_cast<size_t>(nodeIndex)].get())
    node->gameObject()->SetActive(active);
}

// ---- Scissors and trimmer. --------------------------------------------------------------------

void HairController::SearchNodeToCut(int tutorialStep) {
  distanceToTouch = 100;
  touchNodeIndex = -1;
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  for (int i = 0; i < q; ++i) {
    const float d = SumDistanceToFinger(i);
    currentDistanceToTouch = d;
    if (d < cut_Distance && d < distanceToTouch) {
      touchNodeIndex = i;
      distanceToTouch = d;
      if (tutorialStep >= 0) Tutorial(HairSceneHooks::cutSceneSetActiveTools, tutorialStep);
    }
  }
}

void HairController::UpdateHair_CutThinningHair() {
  SearchNodeToCut(7);
  // The last node has nothing below it to cut.
  if (touchNodeIndex < 0 || touchNodeIndex == currentHairNodeQty - 1) return;
  isThinningHair = true;
  // The texture is picked for the length before the cut.
  UpdateTextureForHair();
  if (TouchController* tc = TouchController::instance.get()) tc->PlaySound();
  CutHair(touchNodeIndex);
}

void HairController::UpdateHair_CutStraightHair() {
  SearchNodeToCut(-1);
  if (touchNodeIndex < 0 || touchNodeIndex == currentHairNodeQty - 1) return;
  isThinningHair = false;
  UpdateTextureForHair();
  Tutorial(HairSceneHooks::cutSceneSetActiveTools, 8);
  if (TouchController* tc = TouchController::instance.get()) tc->PlaySound();
  CutHair(touchNodeIndex);
}

void HairController::UpdateHair_TrimmingHair() {
  SearchNodeToCut(-1);
  if (touchNodeIndex < 0) return;
  TouchController* tc = TouchController::instance.get();
  if (touchNodeIndex != currentHairNodeQty - 1) {
    UpdateTextureForHair();
    Tutorial(HairSceneHooks::cutSceneSetActiveTools, 9);
    if (tc) tc->PlaySound();
    CutHair(touchNodeIndex);
  }
  // Near the root the trimmer takes the whole strand.
  if (touchNodeIndex == 0 || touchNodeIndex == 1) {
    Tutorial(HairSceneHooks::cutSceneSetActiveTools, 9);
    if (tc) tc->PlaySound();
    TrimAllHair();
  }
}

void HairController::CutHair(int cutIndex) {
  const int q = currentHairNodeQty;
  if (cutIndex < 0 || cutIndex >= q) return;
  // Each node is hidden on its own, so that growing can bring them back one at a time.
  for (int i = cutIndex + 1; i < q; ++i) SetNodeActive(i, false);
  currentHairNodeQty = cutIndex + 1;
  if (lineRenderer) lineRenderer->SetPositionCount(PointCountFor(currentHairNodeQty));
  switch (GlobalValue::CurrentPickedTool) {
    case ToolEnum::Tool_Scissors_Thining:
    case ToolEnum::Tool_Scissors_Straight:
      StartRoutine(DropHair_Scissors());
      break;
    case ToolEnum::Tool_Trimmer:
      StartRoutine(DropHair_Trimmer());
      break;
    default:
      break;
  }
  UpdateHair_LineRenderer();
}

void HairController::TrimAllHair() {
  // Node 0 carries every node below it: hiding it hides the whole strand.
  SetNodeActive(0, false);
  currentHairNodeQty = 0;
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  if (!rootSpriteRenderer) return;
  if (isBackHair) {
    // Behind the head the stubble would not be seen.
    rootSpriteRenderer->sortingOrder = kBackStubbleOrder;
    return;
  }
  ShowStubble();
}

void HairController::ShowStubble() {
  if (!rootSpriteRenderer) return;
  rootSpriteRenderer->sortingOrder = isBackHair ? kBackStubbleOrder : kFrontStubbleOrder;
  rootSpriteRenderer->SetEnabled(true);
  rootSpriteRenderer->sprite = rootSprite;
  // The stubble has the colour of the hair at the root.
  rootSpriteRenderer->color =
      lineRenderer ? lineRenderer->colorGradient.Evaluate(0.0f) : platform::Color::white();
}

// ---- Razor. -----------------------------------------------------------------------------------

void HairController::UpdateHair_ShavingHair() {
  if (currentHairNodeQty > 0) return;
  if (!(SumDistanceToFinger(0) < cut_Distance)) return;
  Tutorial(HairSceneHooks::cutSceneSetActiveTools, 10);
  if (TouchController* tc = TouchController::instance.get()) tc->PlaySound();
  ShaveHair();
}

void HairController::ShaveHair() {
  if (!rootSpriteRenderer || !rootSpriteRenderer->enabled()) return;
  StartRoutine(DropHair_Shave());
  rootSpriteRenderer->SetEnabled(false);
}

// ---- Falling hair. ----------------------------------------------------------------------------

platform::Routine HairController::DropHair_Scissors() {
  return DropHair(hairDrop_Scissors, kDropPictureScissors);
}

platform::Routine HairController::DropHair_Trimmer() {
  return DropHair(hairDrop_Trimmer, kDropPictureTrimmer);
}

platform::Routine HairController::DropHair_Shave() {
  return DropHair(hairDrop_Shave, kDropPictureShave);
}

platform::Routine HairController::DropHair(platform::PrefabRef dropTemplate,
                                           const char* pictureKey) {
  if (!dropTemplate) co_return;
  const TouchController* tc = TouchController::instance.get();
  const Vector3 at = tc ? Vector3{tc->currentTouchPos.x, tc->currentTouchPos.y, 0} : Vector3{};
  platform::Ref<platform::GameObject> drop =
      platform::Instantiate(dropTemplate, at, platform::Quaternion::identity());
  // The falling hair takes the strand's finish: its tip colour in the normal finish, the finish's
  // own colours under ice or sun.
  const int s = static_cast<int>(currentTextureState);
  platform::MaterialRef finish;
  bool tintWithTip = false;
  if (s >= 1 && s <= 4) {
    finish = mat;
    tintWithTip = true;
  } else if (s >= 5 && s <= 8) {
    finish = matICE;
  } else if (s >= 9 && s <= 12) {
    finish = matSUN;
  }
  if (finish && drop) {
    // Each tool's hair has its own picture in the finish's material.
    platform::MaterialRef own = finish->Clone();
    if (platform::TextureRef picture = finish->GetTexture(pictureKey)) own->SetMainTexture(picture);
    const platform::Color tip =
        lineRenderer ? lineRenderer->colorGradient.Evaluate(1.0f) : platform::Color::white();
    for (auto* ps : drop->GetComponentsInChildren<platform::ParticleSystem>(true)) {
      ps->material = own;
      if (tintWithTip) ps->startColor = tip;
    }
  }
  co_await platform::Wait{1.0f};
  if (drop) platform::Destroy(drop.get());
}

// ---- Growing. ---------------------------------------------------------------------------------

void HairController::UpdateHair_GrowingHair() {
  const int n = static_cast<int>(hairNodeList.size());
  if (currentHairNodeQty >= n) return;
  touchNodeIndex = -1;
  if (currentHairNodeQty <= 0) {
    // A trimmed strand is grown from its root.
    if (SumDistanceToFinger(0) < growHair_Distance) touchNodeIndex = 0;
  } else {
    touchNodeIndex = FirstNodeInReach(growHair_Distance);
  }
  if (touchNodeIndex < 0) return;
  UpdateTextureForHair();
  Tutorial(HairSceneHooks::cutSceneSetActiveTools, 13);
  React(HairReaction::GrowHair);
  if (TouchController* tc = TouchController::instance.get()) tc->PlaySound();
  isGrowing = true;
  if (rootSpriteRenderer) rootSpriteRenderer->SetEnabled(false);
  if (currentHairNodeQty <= 0) {
    currentHairNodeQty = 1;
    SetNodeActive(0, true);
  }
  // One growth step at a time; the finger keeps it going.
  if (currentGrowPoint != 0) return;
  const int q = currentHairNodeQty;
  SetNodeActive(q, true);
  // A strand loaded shorter hid only its first missing node; the ones below it stay hidden, so
  // the strand grows by exactly one node.
  SetNodeActive(q + 1, false);
  currentHairNodeQty = q + 1;
  StartRoutine(Coroutine_GrowHair());
}

platform::Routine HairController::Coroutine_GrowHair() {
  for (int i = 1; i <= numberOfPoint; ++i) {
    currentGrowPoint = i;
    if (lineRenderer) lineRenderer->SetPositionCount(i + numberOfPoint * currentHairNodeQty - 18);
    co_await platform::Wait{kGrowStepSeconds};
  }
  isGrowing = false;
  currentGrowPoint = 0;
}

}  // namespace salon
