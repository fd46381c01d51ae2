#include "hair/tools/cut.h"

#include "app/global_value.h"
#include "hair/cut_piece.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/strand.h"
#include "hair/tools/reach.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace salon::hairtools {

using platform::Vector2;
using platform::Vector3;

void SetNodeActive(HairController& strand, int nodeIndex, bool active) {
  if (nodeIndex < 0 || nodeIndex >= static_cast<int>(strand.hairNodeList.size())) return;
  if (HairNode* node = strand.hairNodeList[static_cast<size_t>(nodeIndex)].get())
    node->gameObject()->SetActive(active);
}

// ---- Scissors and trimmer. --------------------------------------------------------------------

void SearchNodeToCut(HairController& strand, const TouchFrame& touch, const HairToolContext& tools,
                     int tutorialStep) {
  strand.distanceToTouch = 100;
  strand.touchNodeIndex = -1;
  const int q = ActiveNodeCount(strand);
  for (int i = 0; i < q; ++i) {
    const float d = SumDistance(strand, i, touch.position);
    strand.currentDistanceToTouch = d;
    if (d < strand.cut_Distance && d < strand.distanceToTouch) {
      strand.touchNodeIndex = i;
      strand.distanceToTouch = d;
      if (tutorialStep >= 0) tools.CutLesson(tutorialStep);
    }
  }
}

void CutThinning(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  SearchNodeToCut(strand, touch, tools, 7);
  // The last node has nothing below it to cut.
  if (strand.touchNodeIndex < 0 || strand.touchNodeIndex == strand.currentHairNodeQty - 1) return;
  strand.isThinningHair = true;
  // The texture is picked for the length before the cut.
  strand.UpdateTextureForHair();
  tools.PlaySound();
  CutHair(strand, touch.position, strand.touchNodeIndex);
}

void CutStraight(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  SearchNodeToCut(strand, touch, tools, -1);
  if (strand.touchNodeIndex < 0 || strand.touchNodeIndex == strand.currentHairNodeQty - 1) return;
  strand.isThinningHair = false;
  strand.UpdateTextureForHair();
  tools.CutLesson(8);
  tools.PlaySound();
  CutHair(strand, touch.position, strand.touchNodeIndex);
}

void Trim(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  SearchNodeToCut(strand, touch, tools, -1);
  const int at = strand.touchNodeIndex;
  if (at < 0) return;
  if (at != strand.currentHairNodeQty - 1) {
    strand.UpdateTextureForHair();
    tools.CutLesson(9);
    tools.PlaySound();
    CutHair(strand, touch.position, at);
  }
  // Near the root the trimmer takes the whole strand.
  if (at == 0 || at == 1) {
    tools.CutLesson(9);
    tools.PlaySound();
    TrimAllHair(strand);
  }
}

void CutHair(HairController& strand, Vector2 finger, int cutIndex) {
  const int q = strand.currentHairNodeQty;
  if (cutIndex < 0 || cutIndex >= q) return;
  // The part below the cut falls as it was drawn, from where the kept line will end.
  const ToolEnum tool = GlobalValue::CurrentPickedTool;
  if (strand.lineRenderer &&
      (tool == ToolEnum::Tool_Scissors_Thining || tool == ToolEnum::Tool_Scissors_Straight ||
       tool == ToolEnum::Tool_Trimmer))
    CutPiece::Drop(*strand.lineRenderer, HairController::PointCountFor(cutIndex + 1) - 1,
                   platform::Random::Range(-1.0f, 1.0f));
  // Each node is hidden on its own, so that growing can bring them back one at a time.
  for (int i = cutIndex + 1; i < q; ++i) SetNodeActive(strand, i, false);
  strand.currentHairNodeQty = cutIndex + 1;
  if (strand.lineRenderer)
    strand.lineRenderer->SetPositionCount(HairController::PointCountFor(strand.currentHairNodeQty));
  switch (GlobalValue::CurrentPickedTool) {
    case ToolEnum::Tool_Scissors_Thining:
    case ToolEnum::Tool_Scissors_Straight:
      strand.StartRoutine(
          DropHair(strand, strand.hairDrop_Scissors, HairController::kDropPictureScissors, finger));
      break;
    case ToolEnum::Tool_Trimmer:
      strand.StartRoutine(
          DropHair(strand, strand.hairDrop_Trimmer, HairController::kDropPictureTrimmer, finger));
      break;
    default:
      break;
  }
  strand.UpdateHair_LineRenderer();
}

void TrimAllHair(HairController& strand) {
  // Node 0 carries every node below it: hiding it hides the whole strand.
  SetNodeActive(strand, 0, false);
  strand.currentHairNodeQty = 0;
  if (strand.lineRenderer) strand.lineRenderer->SetPositionCount(0);
  if (!strand.rootSpriteRenderer) return;
  if (strand.isBackHair) {
    // Behind the head the stubble would not be seen.
    strand.rootSpriteRenderer->sortingOrder = HairController::kBackStubbleOrder;
    return;
  }
  ShowStubble(strand);
}

void ShowStubble(HairController& strand) {
  platform::SpriteRenderer* root = strand.rootSpriteRenderer.get();
  if (!root) return;
  root->sortingOrder =
      strand.isBackHair ? HairController::kBackStubbleOrder : HairController::kFrontStubbleOrder;
  root->SetEnabled(true);
  root->sprite = strand.rootSprite;
  // The stubble has the colour of the hair at the root.
  root->color = strand.lineRenderer ? strand.lineRenderer->colorGradient.Evaluate(0.0f)
                                    : platform::Color::white();
}

// ---- Razor. -----------------------------------------------------------------------------------

void Shave(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  if (strand.currentHairNodeQty > 0) return;
  if (!(SumDistance(strand, 0, touch.position) < strand.cut_Distance)) return;
  tools.CutLesson(10);
  tools.PlaySound();
  ShaveHair(strand, touch.position);
}

void ShaveHair(HairController& strand, Vector2 finger) {
  if (!strand.rootSpriteRenderer || !strand.rootSpriteRenderer->enabled()) return;
  strand.StartRoutine(
      DropHair(strand, strand.hairDrop_Shave, HairController::kDropPictureShave, finger));
  strand.rootSpriteRenderer->SetEnabled(false);
}

// ---- Falling hair. ----------------------------------------------------------------------------

platform::Routine DropHair(HairController& strand, platform::PrefabRef dropTemplate,
                           const char* pictureKey, Vector2 at) {
  if (!dropTemplate) co_return;
  platform::Ref<platform::GameObject> drop =
      platform::Instantiate(dropTemplate, Vector3{at.x, at.y, 0}, platform::Quaternion::identity());
  // The falling hair takes the strand's finish: its tip colour in the normal finish, the finish's
  // own colours under ice or sun.
  const int s = static_cast<int>(strand.currentTextureState);
  platform::MaterialRef finish;
  bool tintWithTip = false;
  if (s >= 1 && s <= 4) {
    finish = strand.mat;
    tintWithTip = true;
  } else if (s >= 5 && s <= 8) {
    finish = strand.matICE;
  } else if (s >= 9 && s <= 12) {
    finish = strand.matSUN;
  }
  if (finish && drop) {
    // Each tool's hair has its own picture in the finish's material.
    platform::MaterialRef own = finish->Clone();
    if (platform::TextureRef picture = finish->GetTexture(pictureKey)) own->SetMainTexture(picture);
    const platform::Color tip = strand.lineRenderer
                                    ? strand.lineRenderer->colorGradient.Evaluate(1.0f)
                                    : platform::Color::white();
    for (auto* ps : drop->GetComponentsInChildren<platform::ParticleSystem>(true)) {
      ps->material = own;
      if (tintWithTip) ps->startColor = tip;
    }
  }
  // Snips of back hair fall behind the character, as its cut piece does: a burst in front of
  // the face from hair hidden behind the head would read as hair out of nowhere.
  if (drop && strand.isBackHair && strand.lineRenderer)
    for (auto* ps : drop->GetComponentsInChildren<platform::ParticleSystem>(true))
      ps->sortingOrder = strand.lineRenderer->sortingOrder + 1;
  co_await platform::Wait{1.0f};
  if (drop) platform::Destroy(drop.get());
}

// ---- Growing. ---------------------------------------------------------------------------------

void Grow(HairController& strand, const TouchFrame& touch, const HairToolContext& tools) {
  const int n = static_cast<int>(strand.hairNodeList.size());
  if (strand.currentHairNodeQty >= n) return;
  strand.touchNodeIndex = -1;
  if (strand.currentHairNodeQty <= 0) {
    // A trimmed strand is grown from its root.
    if (SumDistance(strand, 0, touch.position) < strand.growHair_Distance)
      strand.touchNodeIndex = 0;
  } else {
    strand.touchNodeIndex = FirstNodeInReach(strand, touch.position, strand.growHair_Distance);
  }
  if (strand.touchNodeIndex < 0) return;
  strand.UpdateTextureForHair();
  tools.CutLesson(13);
  tools.React(HairReaction::GrowHair);
  tools.PlaySound();
  strand.isGrowing = true;
  if (strand.rootSpriteRenderer) strand.rootSpriteRenderer->SetEnabled(false);
  if (strand.currentHairNodeQty <= 0) {
    strand.currentHairNodeQty = 1;
    SetNodeActive(strand, 0, true);
  }
  // One growth step at a time; the finger keeps it going.
  if (strand.currentGrowPoint != 0) return;
  const int q = strand.currentHairNodeQty;
  SetNodeActive(strand, q, true);
  // New hair grows downwards: the revealed node hangs straight down whatever angle it was kept
  // with, or a fringe shaped sideways would grow out sideways past the face.
  if (HairNode* node = strand.hairNodeList[static_cast<size_t>(q)].get(); node && node->strand)
    node->SetLocalAngle(-node->strand->WorldAngle(q - 1));
  // A strand loaded shorter hid only its first missing node; the ones below it stay hidden, so
  // the strand grows by exactly one node.
  SetNodeActive(strand, q + 1, false);
  strand.currentHairNodeQty = q + 1;
  strand.StartRoutine(strand.Coroutine_GrowHair());
}

platform::Routine GrowSequence(HairController& strand) {
  constexpr int kPoints = HairController::numberOfPoint;
  for (int i = 1; i <= kPoints; ++i) {
    strand.currentGrowPoint = i;
    if (strand.lineRenderer)
      strand.lineRenderer->SetPositionCount(i + kPoints * strand.currentHairNodeQty - 18);
    co_await platform::Wait{HairController::kGrowStepSeconds};
  }
  strand.isGrowing = false;
  strand.currentGrowPoint = 0;
}

}  // namespace salon::hairtools
