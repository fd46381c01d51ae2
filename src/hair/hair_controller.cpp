/*
 * Ties one strand to touch input, the tools and its saved record. While the finger is down,
 * LateUpdate runs the handler of the picked tool; otherwise it counts down the gravity window, and
 * in both cases it then places and draws the strand. The handlers hand the strand to functions in
 * hairtools, which work on its public fields and leave their results there for the drawing step.
 * The touch controller is looked up again at each use, so a strand without one still follows its
 * anchor and is drawn.
 */
#include "hair/hair_controller.h"

#include <algorithm>
#include <cmath>

#include "hair/hair_face_rule.h"
#include "hair/hair_math.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/strand.h"
#include "hair/texture_manager.h"
#include "hair/tools/cut.h"
#include "hair/tools/drag.h"
#include "hair/tools/reach.h"
#include "hair/tools/style.h"
#include "hair/tools/wash.h"
#include "hair/touch_controller.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace salon {

using platform::Color;
using platform::Vector3;

// ---- Lifecycle. -------------------------------------------------------------------------------

void HairController::Start() {
  // The flag is set after subscribing, so the OnEnable that precedes Start adds nothing and the
  // strand is not put on the lists twice.
  Subscribe();
  started_ = true;
  pointStep = 0.1f;
}

void HairController::OnEnable() {
  // The first enabling comes before Start, which subscribes; a strand switched off and on again
  // must hear releases and scene loads once more.
  if (started_) Subscribe();
}

// The flag records that the scene notification was really added, so OnDisable does not try to
// remove one that a missing runtime prevented.
void HairController::Subscribe() {
  SubscribeTouch();
  if (platform::Runtime* rt = platform::Runtime::Current()) {
    rt->scenes().sceneLoaded.Add(this, &HairController::OnSceneLoaded);
    subscribedSceneLoaded_ = true;
  }
}

// Finding no controller is not an error: OnSceneLoaded comes back here, so a controller that
// arrives with a later scene is picked up then.
void HairController::SubscribeTouch() {
  TouchController* tc = TouchController::instance.get();
  if (!tc) return;
  tc->StartTouching.Add(this, &HairController::StartTouchOnScreen);
  tc->StopTouching.Add(this, &HairController::StopTouchOnScreen);
}

void HairController::UnsubscribeTouch() {
  TouchController* tc = TouchController::instance.get();
  if (!tc) return;
  tc->StartTouching.Remove(this, &HairController::StartTouchOnScreen);
  tc->StopTouching.Remove(this, &HairController::StopTouchOnScreen);
}

void HairController::OnSceneLoaded(platform::Scene* /*scene*/, platform::LoadSceneMode /*mode*/) {
  // Subscribed again on every load, additive ones too, so a release after a mini game may be
  // handled more than once; every release handler gives the same result when repeated.
  SubscribeTouch();
}

// Undoes one round of Subscribe. The flag is cleared even when the runtime has already gone, which
// leaves the strand ready to subscribe afresh when it is enabled again.
void HairController::OnDisable() {
  UnsubscribeTouch();
  if (subscribedSceneLoaded_) {
    if (platform::Runtime* rt = platform::Runtime::Current())
      rt->scenes().sceneLoaded.Remove(this, &HairController::OnSceneLoaded);
    subscribedSceneLoaded_ = false;
  }
}

void HairController::OnDestroy() {
  // Subscriptions made by repeated scene loads outlive OnDisable's single removal; a destroyed
  // strand must not stay on any list.
  if (TouchController* tc = TouchController::instance.get()) {
    tc->StartTouching.RemoveAll(this);
    tc->StopTouching.RemoveAll(this);
  }
  if (platform::Runtime* rt = platform::Runtime::Current())
    rt->scenes().sceneLoaded.RemoveAll(this);
}

// Gives back a member pointer without calling it, so a tool that does nothing on the strand can be
// told apart by a null result. Dryer and spray share a handler while the finger is down and differ
// in StopTouchOnScreen.
HairController::Handler HairController::HandlerFor(ToolEnum tool) {
  switch (tool) {
    case ToolEnum::Tool_Soap:
      return &HairController::UpdateHair_Soap;
    case ToolEnum::Tool_Towel:
      return &HairController::UpdateHair_Towel;
    case ToolEnum::Tool_Wind:
    case ToolEnum::Tool_Spray:
      return &HairController::UpdateHair_OnWind;
    case ToolEnum::Tool_Comb:
      return &HairController::UpdateHair_Comb;
    case ToolEnum::Tool_Brush:
      return &HairController::UpdateHair_Brush;
    case ToolEnum::Tool_Scissors_Thining:
      return &HairController::UpdateHair_CutThinningHair;
    case ToolEnum::Tool_Scissors_Straight:
      return &HairController::UpdateHair_CutStraightHair;
    case ToolEnum::Tool_Trimmer:
      return &HairController::UpdateHair_TrimmingHair;
    case ToolEnum::Tool_Razor:
      return &HairController::UpdateHair_ShavingHair;
    case ToolEnum::Tool_GrowHair:
      return &HairController::UpdateHair_GrowingHair;
    case ToolEnum::Tool_Wavy:
      return &HairController::UpdateHair_WavyHair;
    case ToolEnum::Tool_Straightener:
      return &HairController::UpdateHair_StraightenHair;
    case ToolEnum::Tool_Curl:
      return &HairController::UpdateHair_CurlHair;
    case ToolEnum::Tool_Braid:
      return &HairController::UpdateHair_BraidHair;
    case ToolEnum::Tool_Colors:
      return &HairController::UpdateHair_ColorHair;
    case ToolEnum::Tool_Magic1:
      return &HairController::UpdateHair_Magic_1;
    case ToolEnum::Tool_Magic2:
      return &HairController::UpdateHair_Magic_2;
    default:
      // The shower acts through its own object; Click, None and the glasses touch no hair.
      return nullptr;
  }
}

// The tool runs first, so the nodes it moves or cuts show in the line drawn at the end of this
// same frame. A touch with a tool that has no handler still takes the first branch and holds the
// gravity window where it is.
void HairController::LateUpdate() {
  TouchController* tc = TouchController::instance.get();
  if (tc && tc->isTouching) {
    if (Handler h = HandlerFor(GlobalValue::CurrentPickedTool)) (this->*h)();
  } else if (!isDisablePhysic) {
    // Only touch-free frames count, so a stroke pauses the window instead of using it up.
    physicTimer -= platform::Time::deltaTime();
    if (physicTimer <= 0) DisablePhysicOnHair();
  }
  // The line is drawn once, after the strand has followed its anchor and been kept off the face.
  if (parentTransform) transform()->SetPosition(parentTransform->position());
  // The last argument tells the face rule that the finger is holding this strand. The touch is
  // tested as well as isBeingPulled because the release switch clears that flag itself only in its
  // default case, so the flag alone does not prove that a finger is down.
  KeepFrontStrandOffFace(*this, platform::Time::deltaTime(), tc && tc->isTouching && isBeingPulled);
  UpdateHair_LineRenderer();
}

// ---- Calls made by the character. -------------------------------------------------------------

void HairController::SetTransformParent(platform::Transform* ParentTransform) {
  // The anchor is stored, not made the parent in the scene. LateUpdate copies its position alone,
  // so a turn or scale of the anchor does not reach the strand this way.
  parentTransform = ParentTransform;
}

void HairController::SetLeftHair(bool isLeftHair) {
  // A new front strand starts sideways and falls into place once the gravity window opens.
  if (hairNodeList.empty() || !hairNodeList[0]) return;
  // Turning the first node is enough, since the nodes below hang from it and swing along. The left
  // side gets -90 degrees and the right side 90.
  hairNodeList[0]->SetLocalAngle(isLeftHair ? -90.0f : 90.0f);
}

void HairController::SetFaceCircleCollider(platform::Transform* CirclePos, float CircleHardRadius,
                                           float CircleSoftRadius) {
  // The arguments come hard radius first, but circleRadius holds the soft one. The strand keeps
  // the circle's transform, while the root node is handed its position at the moment of this call,
  // or the zero vector when there is no circle.
  circlePos = CirclePos;
  circleRadius = CircleSoftRadius;
  circleHardRadius = CircleHardRadius;
  if (hairRoot)
    hairRoot->SetFaceCircleCollider(CirclePos ? CirclePos->position() : Vector3::zero(),
                                    CircleHardRadius, CircleSoftRadius);
}

// ---- Gravity window. --------------------------------------------------------------------------

void HairController::EnablePhysicOnHair() {
  // A call while the window is open changes nothing, not even the timer: with one second left, one
  // second remains. Starting a full three seconds again takes a DisablePhysicOnHair first.
  if (!isDisablePhysic) return;
  isDisablePhysic = false;
  physicTimer = kPhysicWindowSeconds;
  // Node 0 never gets the gravity motion: nothing may turn the root.
  for (size_t i = 1; i < hairNodeList.size(); ++i)
    if (hairNodeList[i]) hairNodeList[i]->EnablePhysic();
}

// Closing clears the flag on the same nodes that opening switched on, from node 1 down, and leaves
// their angles alone, so the strand stays in the shape it had reached.
void HairController::DisablePhysicOnHair() {
  if (isDisablePhysic) return;
  isDisablePhysic = true;
  for (size_t i = 1; i < hairNodeList.size(); ++i)
    if (hairNodeList[i]) hairNodeList[i]->isEnablePhysic = false;
}

// ---- Release. ---------------------------------------------------------------------------------

void HairController::StopTouchOnScreen() {
  // The release is chosen by the tool picked when this runs, not by the one that began the touch.
  // The empty context stands in when there is no controller, so the lesson calls below need no
  // null test.
  const TouchController* tc = TouchController::instance.get();
  const HairToolContext none;
  const HairToolContext& tools = tc ? tc->toolContext : none;
  switch (GlobalValue::CurrentPickedTool) {
    case ToolEnum::Tool_GrowHair:
      break;
    case ToolEnum::Tool_Spray:
      UpdateHair_OffWindAndFreeze();
      tools.CutLesson(12);
      break;
    case ToolEnum::Tool_Wind:
      UpdateHair_OffWind();
      tools.WashLesson(5);
      break;
    // Tools without a release step of their own just let go of the strand. For the dragging tools
    // this ends the hold that LateUpdate reports to the face rule.
    default:
      isBeingPulled = false;
      break;
  }
}

void HairController::UpdateHair_OffWind() {
  hairtools::OffWind(*this);
}

void HairController::UpdateHair_OffWindAndFreeze() {
  hairtools::OffWindAndFreeze(*this);
}

// ---- Tool entry points: this frame's touch and the room's tool context. -----------------------

void HairController::RunTool(ToolFn tool) {
  // Without a touch controller there is no finger, and no tool acts.
  if (TouchController* tc = TouchController::instance.get())
    tool(*this, tc->frame(), tc->toolContext);
}

// CutHair, ShaveHair and the drop routines use this instead of RunTool, so they still go ahead
// without a controller, with the origin as the finger's place.
platform::Vector2 HairController::FingerNow() {
  const TouchController* tc = TouchController::instance.get();
  return tc ? tc->frame().position : platform::Vector2{};
}

void HairController::UpdateHair_Soap() {
  // Set before the tool runs, so the state changes on any soap frame, even when no node is in
  // reach.
  previousHairState = HairState::Soap;
  RunTool(&hairtools::Soap);
}
void HairController::UpdateHair_Towel() {
  RunTool(&hairtools::Towel);
}
void HairController::UpdateHair_Comb() {
  RunTool(&hairtools::Comb);
}
void HairController::UpdateHair_Brush() {
  RunTool(&hairtools::Brush);
}
void HairController::UpdateHair_OnWind() {
  RunTool(&hairtools::Wind);
}
// Does not go through RunTool or HandlerFor: the caller supplies the colour and the x position, so
// the shower works without a controller and whatever tool is picked.
void HairController::UpdateHair_OnShower(Color newColor, float ShowerPosX) {
  hairtools::Shower(*this, newColor, ShowerPosX);
}
platform::Routine HairController::Coroutine_OnShower(Color newColor) {
  return hairtools::ShowerSequence(*this, newColor);
}
platform::Routine HairController::Coroutine_DestroyBubble() {
  return hairtools::ClearBubbles(*this);
}

// This and the brush variant run one search; the last argument turns on the brush's extra
// condition. Without a controller the search is skipped and the pull fields keep their earlier
// values.
void HairController::CalculateDistanceToTouch(float touchRadius) {
  if (TouchController* tc = TouchController::instance.get())
    hairtools::SearchNodeToPull(*this, tc->frame(), touchRadius, false);
}
void HairController::CalculateDistanceToTouch_Brush(float touchRadius) {
  if (TouchController* tc = TouchController::instance.get())
    hairtools::SearchNodeToPull(*this, tc->frame(), touchRadius, true);
}
// Hair mode and chain mode share one pull function as well, and its last argument selects chain
// mode.
void HairController::PullHair_HairMode(int PullHairNodeIndex, platform::Vector2 PullVector) {
  hairtools::PullNode(*this, PullHairNodeIndex, PullVector, false);
}
void HairController::PullHair_ChainMode(int PullHairNodeIndex, platform::Vector2 PullVector) {
  hairtools::PullNode(*this, PullHairNodeIndex, PullVector, true);
}

void HairController::UpdateHair_CutThinningHair() {
  RunTool(&hairtools::CutThinning);
}
void HairController::UpdateHair_CutStraightHair() {
  RunTool(&hairtools::CutStraight);
}
void HairController::UpdateHair_TrimmingHair() {
  RunTool(&hairtools::Trim);
}
void HairController::UpdateHair_ShavingHair() {
  RunTool(&hairtools::Shave);
}
void HairController::UpdateHair_GrowingHair() {
  RunTool(&hairtools::Grow);
}
// Without a controller nothing is searched and touchNodeIndex keeps its last value, so an old
// index can still be there after the call.
void HairController::SearchNodeToCut(int tutorialStep) {
  if (TouchController* tc = TouchController::instance.get())
    hairtools::SearchNodeToCut(*this, tc->frame(), tc->toolContext, tutorialStep);
}
void HairController::CutHair(int cutIndex) {
  hairtools::CutHair(*this, FingerNow(), cutIndex);
}
void HairController::TrimAllHair() {
  hairtools::TrimAllHair(*this);
}
void HairController::ShowStubble() {
  hairtools::ShowStubble(*this);
}
void HairController::ShaveHair() {
  hairtools::ShaveHair(*this, FingerNow());
}
// The finger's position is read when this is called, not when the routine gets to run, so later
// finger movement does not change the place passed on. The three drop routines differ in their
// prefab and in the name of the picture they take from the material.
platform::Routine HairController::DropHair_Scissors() {
  return hairtools::DropHair(*this, hairDrop_Scissors, kDropPictureScissors, FingerNow());
}
platform::Routine HairController::DropHair_Trimmer() {
  return hairtools::DropHair(*this, hairDrop_Trimmer, kDropPictureTrimmer, FingerNow());
}
platform::Routine HairController::DropHair_Shave() {
  return hairtools::DropHair(*this, hairDrop_Shave, kDropPictureShave, FingerNow());
}
platform::Routine HairController::Coroutine_GrowHair() {
  return hairtools::GrowSequence(*this);
}

void HairController::UpdateHair_WavyHair() {
  RunTool(&hairtools::Wavy);
}
void HairController::UpdateHair_StraightenHair() {
  RunTool(&hairtools::Straighten);
}
void HairController::UpdateHair_CurlHair() {
  RunTool(&hairtools::Curl);
}
void HairController::UpdateHair_BraidHair() {
  RunTool(&hairtools::Braid);
}
void HairController::UpdateHair_ColorHair() {
  RunTool(&hairtools::Colour);
}
void HairController::UpdateHair_Magic_1() {
  RunTool(&hairtools::MagicIce);
}
void HairController::UpdateHair_Magic_2() {
  RunTool(&hairtools::MagicSun);
}
// Snow and light are the same effect with a different prefab.
platform::Routine HairController::Coroutine_SpawnSnowOnHair(int nodeIndex) {
  return hairtools::MagicEffect(*this, snowParticle, nodeIndex);
}
platform::Routine HairController::Coroutine_SpawnLightOnHair(int nodeIndex) {
  return hairtools::MagicEffect(*this, lightParticle, nodeIndex);
}
// Having no controller gives the same -1 as having no node in reach, so callers need a single
// test.
int HairController::FirstNodeInReach(float reach) const {
  const TouchController* tc = TouchController::instance.get();
  return tc ? hairtools::FirstNodeInReach(*this, tc->frame().position, reach) : -1;
}

// ---- Save and restore. ------------------------------------------------------------------------

HairGradient HairController::GetHairGradient() const {
  // Saves the key values without their times. SetHairGradient puts value i back at the fixed time
  // i, so a gradient survives a save and load unchanged only if its keys already stand at those
  // times. Without a line both lists stay empty.
  HairGradient out;
  if (!lineRenderer) return out;
  for (const auto& k : lineRenderer->colorGradient.colorKeys())
    out.colorList.push_back(GetIntFromColor(k.color));
  for (const auto& k : lineRenderer->colorGradient.alphaKeys()) out.alphaList.push_back(k.alpha);
  return out;
}

HairDataJson HairController::GetHairData() const {
  HairDataJson data;
  data.HairGradient = GetHairGradient();
  data.TextureState = currentTextureState;
  data.IsHairRootOn = rootSpriteRenderer && rootSpriteRenderer->enabled();
  // The count of active nodes is also the index of the first inactive one: a strand of 12 nodes
  // with 5 active stores 5 here and five angles below.
  data.InactiveNodeIndex = currentHairNodeQty;
  for (int i = 0; i < currentHairNodeQty && i < static_cast<int>(hairNodeList.size()); ++i) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    // A missing node is written as 0 rather than skipped, so the angles after it keep their index.
    const float z = node ? node->LocalAngle() : 0.0f;
    data.HairNodeDataList.push_back({RoundHalfToEven(z)});
  }
  return data;
}

bool HairController::LoadHairData(const HairDataJson& hairData) {
  std::string why;
  // The record is checked before any field is touched, which is what lets a refused record leave
  // the strand as it was. Keep new assignments below this test.
  if (!IsLoadableHairData(hairData, static_cast<int>(hairNodeList.size()), &why)) {
    platform::Log::Error("Hair record for strand '" + gameObject()->name() +
                         "' not loaded: " + why);
    return false;
  }
  currentWavyIndex = 22;
  currentTextureState = hairData.TextureState;
  // The length comes from the number of saved angles, and the line is sized to match: five angles
  // make five active nodes and 10 * 5 - 8 = 42 points.
  const int q = static_cast<int>(hairData.HairNodeDataList.size());
  currentHairNodeQty = q;
  if (lineRenderer) lineRenderer->SetPositionCount(PointCountFor(q));
  SetHairGradient(hairData.HairGradient);
  // The stubble comes back as the trim left it: in its place and in the loaded root colour.
  if (hairData.IsHairRootOn)
    ShowStubble();
  else if (rootSpriteRenderer)
    rootSpriteRenderer->SetEnabled(false);
  // Takes no arguments and works from the strand's own fields, so the style, node count and
  // colours have to be loaded before this call.
  UpdateTextureForHair();
  for (int i = 0; i < q; ++i)
    if (hairNodeList[static_cast<size_t>(i)])
      hairNodeList[static_cast<size_t>(i)]->SetLocalAngle(
          static_cast<float>(hairData.HairNodeDataList[static_cast<size_t>(i)].LocalEulerAngleZ));
  // Node q carries every node below it, so hiding it hides the rest of the strand.
  if (q < static_cast<int>(hairNodeList.size()) && hairNodeList[static_cast<size_t>(q)])
    hairNodeList[static_cast<size_t>(q)]->gameObject()->SetActive(false);
  return true;
}

void HairController::SetHairGradient(const HairGradient& hairGradient) {
  // Lists longer than eight are cut off. Short ones are filled in two ways: a missing colour keeps
  // what gradientColorArray already holds, and a missing alpha becomes GlobalValue::alpha. With
  // three alphas, slots 3 to 7 get that default.
  const size_t colors = std::min<size_t>(hairGradient.colorList.size(), kGradientSlots);
  const size_t alphas = std::min<size_t>(hairGradient.alphaList.size(), kGradientSlots);
  for (size_t i = 0; i < colors; ++i)
    gradientColorArray[i] = GetColorFromInt(hairGradient.colorList[i]);
  std::vector<platform::GradientColorKey> colorKeys;
  std::vector<platform::GradientAlphaKey> alphaKeys;
  for (size_t i = 0; i < static_cast<size_t>(kGradientSlots); ++i) {
    colorKeys.push_back({gradientColorArray[i], KeyTimes()[i]});
    alphaKeys.push_back(
        {i < alphas ? hairGradient.alphaList[i] : GlobalValue::alpha, KeyTimes()[i]});
  }
  // The strand's own gradient is rebuilt first and then assigned to the line, so the two agree. A
  // strand without a line still keeps the loaded colours.
  gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
  if (lineRenderer) lineRenderer->colorGradient = gradient;
  SetGradient();
}

}  // namespace salon
