/*
 * Bends, styles, colours and draws one strand of hair, held as a chain of nodes of which the first
 * currentHairNodeQty are live. Each frame LateUpdate runs the picked tool's handler during a
 * touch, or else counts down the gravity window, and then moves the strand to its anchor and
 * redraws the line. Tool handlers look for nodes near the finger, change node angles, the texture
 * state or the gradient slots, and push the result to the line renderer. Letting go of the screen
 * arrives as an event and decides whether gravity starts or the shape is held. Saving and loading
 * go through the same state number, gradient and node angles.
 */
#include "hair/hair_controller.h"

#include <algorithm>
#include <cmath>

#include "hair/hair_math.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/strand.h"
#include "hair/texture_manager.h"
#include "hair/touch_controller.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/particle_system.h"

namespace salon {

using platform::Color;
using platform::Vector3;

namespace {

Vector3 Mid(Vector3 a, Vector3 b) {
  return (a + b) * 0.5f;
}

}  // namespace

const std::array<float, HairController::kGradientSlots>& HairController::KeyTimes() {
  static const std::array<float, kGradientSlots> times{0.0f, 0.15f, 0.3f, 0.45f,
                                                       0.6f, 0.75f, 0.9f, 1.0f};
  return times;
}

// ---- Lifecycle. -------------------------------------------------------------------------------

void HairController::Start() {
  Subscribe();
  started_ = true;
  // A step of 0.1 walks one curve segment from 0 to 0.9 in ten points; the point at 1.0 is the
  // first point of the next segment.
  pointStep = 0.1f;
}

void HairController::OnEnable() {
  // The first enabling comes before Start, which subscribes; a strand switched off and on again
  // must hear releases and scene loads once more.
  if (started_) Subscribe();
}

void HairController::Subscribe() {
  SubscribeTouch();
  if (platform::Runtime* rt = platform::Runtime::Current()) {
    rt->scenes().sceneLoaded.Add(this, &HairController::OnSceneLoaded);
    // Set only when a runtime was there to subscribe to, so OnDisable removes the scene handler
    // only if it was added.
    subscribedSceneLoaded_ = true;
  }
}

// Does nothing while there is no touch controller; OnSceneLoaded calls it again, which lets a
// strand find a controller that came with a later scene.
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

// The returned handler runs on every touched frame, so it has to stand being repeated. Wind and
// spray share one handler and part ways on release, in StopTouchOnScreen.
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

// The tool works before the strand is moved to its anchor, and drawing comes last so that the line
// shows both the pull and the move. A touch holds back the gravity countdown even when the picked
// tool has no handler.
void HairController::LateUpdate() {
  TouchController* tc = TouchController::instance.get();
  if (tc && tc->isTouching) {
    if (Handler h = HandlerFor(GlobalValue::CurrentPickedTool)) (this->*h)();
  } else if (!isDisablePhysic) {
    // Only touch-free frames count, so a stroke pauses the window instead of using it up.
    physicTimer -= platform::Time::deltaTime();
    if (physicTimer <= 0) DisablePhysicOnHair();
  }
  // The line is drawn once, after the strand has followed its anchor.
  if (parentTransform) transform()->SetPosition(parentTransform->position());
  UpdateHair_LineRenderer();
}

// ---- Calls made by the character. -------------------------------------------------------------

void HairController::SetTransformParent(platform::Transform* ParentTransform) {
  parentTransform = ParentTransform;
}

void HairController::SetLeftHair(bool isLeftHair) {
  // A new front strand starts sideways and falls into place once the gravity window opens.
  if (hairNodeList.empty() || !hairNodeList[0]) return;
  // The later nodes hang below node 0, so this one angle turns the whole strand.
  hairNodeList[0]->SetLocalAngle(isLeftHair ? -90.0f : 90.0f);
}

void HairController::SetFaceCircleCollider(platform::Transform* CirclePos, float CircleHardRadius,
                                           float CircleSoftRadius) {
  circlePos = CirclePos;
  // The root gets both radii and the centre as it stands at this call, or the origin for a null
  // circle. The transform kept in circlePos is read afresh by SearchNodeToPull, so there a moving
  // face is followed.
  circleRadius = CircleSoftRadius;
  if (hairRoot)
    hairRoot->SetFaceCircleCollider(CirclePos ? CirclePos->position() : Vector3::zero(),
                                    CircleHardRadius, CircleSoftRadius);
}

// ---- Gravity window. --------------------------------------------------------------------------

void HairController::EnablePhysicOnHair() {
  // A window that is already open is not restarted and keeps its remaining time. Several releases
  // in a row therefore have the effect of one, which the repeated subscriptions depend on.
  if (!isDisablePhysic) return;
  isDisablePhysic = false;
  physicTimer = kPhysicWindowSeconds;
  // Node 0 never gets the gravity motion: nothing may turn the root.
  for (size_t i = 1; i < hairNodeList.size(); ++i)
    if (hairNodeList[i]) hairNodeList[i]->EnablePhysic();
}

// Besides the timer running out, the dragging tools call this before a pull, so that gravity does
// not work against the finger. The timer needs no reset here, since the next opening fills it
// again.
void HairController::DisablePhysicOnHair() {
  if (isDisablePhysic) return;
  isDisablePhysic = true;
  for (size_t i = 1; i < hairNodeList.size(); ++i)
    if (hairNodeList[i]) hairNodeList[i]->isEnablePhysic = false;
}

// ---- Release. ---------------------------------------------------------------------------------

void HairController::StopTouchOnScreen() {
  // The choice goes by the tool picked at the moment of release. After wind the hair falls under
  // gravity, after spray it stays as blown, and growing needs nothing done here. Tools in the
  // default case do not open the gravity window, so combed or brushed hair keeps the shape it was
  // given.
  switch (GlobalValue::CurrentPickedTool) {
    case ToolEnum::Tool_GrowHair:
      break;
    case ToolEnum::Tool_Spray:
      UpdateHair_OffWindAndFreeze();
      if (HairSceneHooks::cutSceneSetActiveTools) HairSceneHooks::cutSceneSetActiveTools(12);
      break;
    case ToolEnum::Tool_Wind:
      UpdateHair_OffWind();
      if (HairSceneHooks::cleanSceneSetActiveTools) HairSceneHooks::cleanSceneSetActiveTools(5);
      break;
    default:
      isBeingPulled = false;
      break;
  }
}

void HairController::UpdateHair_OffWind() {
  for (int i = 0; i < currentHairNodeQty && i < static_cast<int>(hairNodeList.size()); ++i)
    if (hairNodeList[static_cast<size_t>(i)])
      hairNodeList[static_cast<size_t>(i)]->isOnUpdateHair = false;
  // Opened after the live nodes have left their wind update, so the two motions do not both turn a
  // node.
  EnablePhysicOnHair();
  StopWindEffect();
}

void HairController::StopWindEffect() {
  if (!windPar) return;
  for (auto* ps : windPar->GetComponentsInChildren<platform::ParticleSystem>(true)) ps->Stop();
}

// Ends the wind as UpdateHair_OffWind does but leaves the gravity window alone, so the strand
// keeps its blown shape. The root's own flag is cleared too, and the line is redrawn at once from
// the final angles.
void HairController::UpdateHair_OffWindAndFreeze() {
  if (hairRoot) hairRoot->isOnUpdateHair = false;
  for (int i = 0; i < currentHairNodeQty && i < static_cast<int>(hairNodeList.size()); ++i)
    if (hairNodeList[static_cast<size_t>(i)])
      hairNodeList[static_cast<size_t>(i)]->isOnUpdateHair = false;
  UpdateHair_LineRenderer();
  StopWindEffect();
}

// ---- Dragging tools. --------------------------------------------------------------------------

void HairController::Tutorial(const std::function<void(int)>& hook, int step) {
  // Calling an empty std::function throws, and a scene need not have set its hook.
  if (hook) hook(step);
}

void HairController::React(HairReaction reaction) {
  if (HairSceneHooks::characterReaction) HairSceneHooks::characterReaction(reaction);
}

namespace {

// A finger that did not move pulls nothing.
bool FingerMoved(const TouchController& tc) {
  // Both axes must be nearly still for the move to be ignored: (0.005, 0.2) counts as a move,
  // (0.005, 0.005) does not.
  return !(std::fabs(tc.deltaVector.x) < 0.01f && std::fabs(tc.deltaVector.y) < 0.01f);
}

}  // namespace

// Finds the live node nearest to intialTouchPos within touchRadius and leaves the answer in
// touchNodeIndex and isBeingPulled. The whole chain is walked even after a hit, because a later
// node may be closer and each node in reach must lose its bubble. Callers have to test
// isBeingPulled before they use the index.
void HairController::SearchNodeToPull(float touchRadius, bool aheadOnly) {
  // The results are cleared first, so leaving early, or finding nothing, reads as no pull and not
  // as last frame's node.
  distanceToTouch = 100;
  isBeingPulled = false;
  touchNodeIndex = -1;
  TouchController* tc = TouchController::instance.get();
  if (!tc) return;
  const platform::Vector2 previous = tc->intialTouchPos;
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  for (int i = 0; i < q; ++i) {
    HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    if (!node) continue;
    const platform::Vector2 at = NodePosition(i).xy();
    const float d = platform::Vector2::Distance(at, previous);
    nodeToTouchDistance = d;
    currentDistanceToTouch = d;
    // Written as a negated less-than so that a distance that is not a number is skipped as well.
    if (!(d < touchRadius)) continue;
    // Dragging wipes bubbles off every node it passes.
    if (node->hasBubble) node->DespawnBubble();
    // Back hair close to the centre of the face circle is passed over, but its bubble has been
    // wiped by then. The tool's own radius is the limit, not circleRadius.
    if (isBackHair && circlePos &&
        platform::Vector2::Distance(at, circlePos->position().xy()) <= touchRadius)
      continue;
    // Keeps nodes lying less than 90 degrees off the drag direction. For a drag along (1, 0), a
    // node at offset (0.2, 0.1) is about 27 degrees off and is taken; one at (-0.2, 0.1) is about
    // 153 degrees off and is left behind.
    if (aheadOnly && !(std::fabs(hairmath::SignedAngle(tc->deltaVector, at - previous)) < 90.0f))
      continue;
    isBeingPulled = true;
    // The strict comparison lets the node nearer the root win when two are equally far away.
    if (d < distanceToTouch) {
      // Node 0 is never pulled: nothing may turn the root, so its child takes the pull.
      touchNodeIndex = i == 0 ? 1 : i;
      distanceToTouch = d;
    }
  }
}

void HairController::CalculateDistanceToTouch(float touchRadius) {
  SearchNodeToPull(touchRadius, false);
}

void HairController::CalculateDistanceToTouch_Brush(float touchRadius) {
  SearchNodeToPull(touchRadius, true);
}

// Towel and brush pull through here and the comb through PullHair_ChainMode; the two differ only
// in the flag handed to PullHairNode.
void HairController::PullHair_HairMode(int PullHairNodeIndex, platform::Vector2 PullVector) {
  // The search turns node 0 into index 1, which is past the end of a list of one node; such a pull
  // is dropped here.
  if (PullHairNodeIndex < 0 || PullHairNodeIndex >= static_cast<int>(hairNodeList.size())) return;
  if (HairNode* n = hairNodeList[static_cast<size_t>(PullHairNodeIndex)].get())
    n->PullHairNode(PullVector, false);
}

void HairController::PullHair_ChainMode(int PullHairNodeIndex, platform::Vector2 PullVector) {
  if (PullHairNodeIndex < 0 || PullHairNodeIndex >= static_cast<int>(hairNodeList.size())) return;
  if (HairNode* n = hairNodeList[static_cast<size_t>(PullHairNodeIndex)].get())
    n->PullHairNode(PullVector, true);
}

// Towel, comb and brush keep the same order: search, leave unless a node was caught, close the
// gravity window, tell the tutorial and the character, then pull. Nothing is reported for a stroke
// that misses the hair.
void HairController::UpdateHair_Towel() {
  TouchController* tc = TouchController::instance.get();
  if (!tc || !FingerMoved(*tc)) return;
  CalculateDistanceToTouch(towelRadius);
  if (!isBeingPulled) return;
  DisablePhysicOnHair();
  Tutorial(HairSceneHooks::cleanSceneSetActiveTools, 4);
  React(HairReaction::Towel);
  // The towel dries the hair; it plays no sound of its own.
  if (lineRenderer && lineRenderer->material())
    lineRenderer->material()->SetColor("_Color", Color::white());
  PullHair_HairMode(touchNodeIndex, tc->deltaVector);
}

void HairController::UpdateHair_Comb() {
  TouchController* tc = TouchController::instance.get();
  if (!tc || !FingerMoved(*tc)) return;
  CalculateDistanceToTouch(combRadius);
  if (!isBeingPulled) return;
  DisablePhysicOnHair();
  Tutorial(HairSceneHooks::cleanSceneSetActiveTools, 6);
  React(HairReaction::Comb);
  tc->PlaySound();
  PullHair_ChainMode(touchNodeIndex, tc->deltaVector);
}

// Searches only ahead of the motion, so the brush pushes the hair in front of it and does not drag
// along what it has already passed.
void HairController::UpdateHair_Brush() {
  TouchController* tc = TouchController::instance.get();
  if (!tc || !FingerMoved(*tc)) return;
  CalculateDistanceToTouch_Brush(brushRadius);
  if (!isBeingPulled) return;
  DisablePhysicOnHair();
  Tutorial(HairSceneHooks::cutSceneSetActiveTools, 11);
  React(HairReaction::Comb);
  tc->PlaySound();
  PullHair_HairMode(touchNodeIndex, tc->deltaVector);
}

// ---- Styles, colour and magic. ----------------------------------------------------------------

namespace {

// Style and finish are the two digits packed into HairTextureState, so these values must keep the
// order of that enum. Saved records hold the packed number, and renumbering would change how they
// look.
constexpr int kStraight = 0, kCurl = 1, kWavy = 2, kBraid = 3;
constexpr int kNormal = 0, kIce = 1, kSun = 2;

}  // namespace

// Undoes MakeState. State 7 gives style 6 % 4 = 2, wavy, and finish 6 / 4 = 1, ice. Outside 1 to
// 12 it returns false and leaves both outputs untouched.
bool HairController::SplitState(HairTextureState state, int& style, int& finish) {
  const int s = static_cast<int>(state);
  if (s < 1 || s > 12) return false;
  style = (s - 1) % 4;
  finish = (s - 1) / 4;
  return true;
}

// Expects a style from 0 to 3 and a finish from 0 to 2 and does not check them. Wavy with ice is 1
// + 2 + 4 = 7.
HairTextureState HairController::MakeState(int style, int finish) {
  return static_cast<HairTextureState>(1 + style + 4 * finish);
}

// Returns the reachable node closest to the root, not the one closest to the finger, or -1 when
// there is none. The distance is the sum of both axes: with a reach of 0.5, an offset of (0.3,
// 0.3) counts as 0.6 and is out, though the straight distance is about 0.42.
int HairController::FirstNodeInReach(float reach) const {
  TouchController* tc = TouchController::instance.get();
  if (!tc) return -1;
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  for (int i = 0; i < q; ++i) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    if (!node) continue;
    const Vector3 p = NodePosition(i);
    if (std::fabs(p.x - tc->currentPosX) + std::fabs(p.y - tc->currentPosY) < reach) return i;
  }
  return -1;
}

// Shared path of the four styling tools. The style and texture belong to the whole strand, so one
// node in reach is enough to change them, while the optional effect runs on that node alone. When
// no node is in reach nothing changes.
void HairController::ApplyStyle(int style, float reach, int tutorialStep, bool react,
                                void (HairNode::*effect)()) {
  const int i = FirstNodeInReach(reach);
  if (i < 0) return;
  Tutorial(HairSceneHooks::cutSceneSetActiveTools, tutorialStep);
  if (react) React(HairReaction::Curl);
  if (TouchController* tc = TouchController::instance.get()) tc->PlaySound();
  if (effect)
    if (HairNode* node = hairNodeList[static_cast<size_t>(i)].get()) (node->*effect)();
  int oldStyle = 0, finish = 0;
  // A state outside the twelve looks keeps its value; the texture update ignores it too.
  if (SplitState(currentTextureState, oldStyle, finish)) {
    if (style == kWavy) {
      // Waving a wavy strand plays its sequence on; any other style starts it over.
      if (oldStyle != kWavy) {
        currentTextureState = MakeState(kWavy, finish);
        // Reset after the node effect has run, so a newly waved strand begins at 0 whatever the
        // effect did to the index.
        currentWavyIndex = 0;
      }
    } else {
      // The finish is carried over: curling a straight ice strand takes state 5 to 1 + 1 + 4 = 6.
      currentTextureState = MakeState(style, finish);
    }
  }
  // Needed even when the state stays the same, since the texture also depends on the wave index.
  UpdateTextureForHair();
}

void HairController::UpdateHair_WavyHair() {
  ApplyStyle(kWavy, curl_Distance, 14, true, &HairNode::WavyHair);
}

void HairController::UpdateHair_StraightenHair() {
  ApplyStyle(kStraight, curl_Distance, 15, true, &HairNode::StraightenHair);
}

void HairController::UpdateHair_CurlHair() {
  ApplyStyle(kCurl, magicCurl_Distance, 16, true, &HairNode::CurlHair);
}

// Braiding turns no node and asks for no reaction from the character, hence the null effect and
// the false.
void HairController::UpdateHair_BraidHair() {
  ApplyStyle(kBraid, magic_Distance, 17, false, nullptr);
}

// Unlike the styling tools this does not stop at the first node: every live node in reach colours
// its own part of the gradient, so one touch can paint several neighbouring stretches.
void HairController::UpdateHair_ColorHair() {
  if (!GlobalValue::HasPickedColor) return;
  TouchController* tc = TouchController::instance.get();
  if (!tc) return;
  const int q = std::min(currentHairNodeQty, static_cast<int>(hairNodeList.size()));
  for (int i = 0; i < q; ++i) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    if (!node) continue;
    const Vector3 p = NodePosition(i);
    if (!(std::fabs(p.x - tc->currentPosX) + std::fabs(p.y - tc->currentPosY) < color_Distance))
      continue;
    Tutorial(HairSceneHooks::cutSceneSetActiveTools, 18);
    React(HairReaction::Color);
    tc->PlaySound();
    SetColorForHair(i);
    int style = 0, finish = 0;
    // The finish is dropped after the colour is set, and the order matters. SetColorForHair still
    // sees the ice or sun state and paints all slots; further nodes in the same pass then find a
    // plain state and paint only their own share.
    if (SplitState(currentTextureState, style, finish) && finish != kNormal)
      currentTextureState = MakeState(style, kNormal);
    UpdateTextureForHair();
  }
}

void HairController::ApplyMagic(int finish, int tutorialStep) {
  const int i = FirstNodeInReach(magic_Distance);
  if (i < 0) return;
  Tutorial(HairSceneHooks::cutSceneSetActiveTools, tutorialStep);
  React(HairReaction::Magic);
  if (TouchController* tc = TouchController::instance.get()) tc->PlaySound();
  // One effect at a time for each strand: the routine lowers the flag and raises it a second
  // later. Colour and texture below are still set on frames that spawn nothing.
  if (canSpawnParticle)
    StartRoutine(finish == kIce ? Coroutine_SpawnSnowOnHair(i) : Coroutine_SpawnLightOnHair(i));
  // The finish textures carry the look, so the colours go to white.
  gradientColorArray.fill(Color::white());
  SetGradient();
  // Only the finish is replaced. A wavy ice strand, state 7, becomes wavy sun, 1 + 2 + 8 = 11.
  int style = 0, oldFinish = 0;
  if (SplitState(currentTextureState, style, oldFinish))
    currentTextureState = MakeState(style, finish);
  UpdateTextureForHair();
}

void HairController::UpdateHair_Magic_1() {
  ApplyMagic(kIce, 19);
}

void HairController::UpdateHair_Magic_2() {
  ApplyMagic(kSun, 999);
}

platform::Routine HairController::Coroutine_SpawnSnowOnHair(int nodeIndex) {
  return ShowMagicEffect(snowParticle, nodeIndex);
}

platform::Routine HairController::Coroutine_SpawnLightOnHair(int nodeIndex) {
  return ShowMagicEffect(lightParticle, nodeIndex);
}

platform::Routine HairController::ShowMagicEffect(platform::PrefabRef effect, int nodeIndex) {
  canSpawnParticle = false;
  // Read once at the start, so the effect is not moved along if the strand swings during the wait.
  const Vector3 at = NodePosition(nodeIndex) + Vector3{0, 0, -1};
  currentSmoke = effect ? SimplePool::Spawn(effect, at, platform::Quaternion::identity()) : nullptr;
  // The wait is taken even when no effect prefab is set, so the flag always stays down for the
  // same time before the next try.
  co_await platform::Wait{1.0f};
  canSpawnParticle = true;
  // Handed back to the pool and then forgotten, so this strand keeps no hold on an object the pool
  // may give out again.
  if (currentSmoke) SimplePool::Despawn(currentSmoke.get());
  currentSmoke.reset();
}

// ---- Line drawing. ----------------------------------------------------------------------------

int HairController::PointCountFor(int q) {
  // Two points cover the root and the first midpoint, and each of the q - 1 curve segments adds
  // numberOfPoint more. At ten points a segment that is 2 + 10 * (q - 1) = 10 * q - 8, so five
  // nodes need 42 points. The 8 is tied to ten points a segment and must change with it.
  if (q <= 0) return 0;
  if (q == 1) return 2;
  return numberOfPoint * q - 8;
}

// Takes any index: one outside the list, or one with an empty slot, gives the tip instead. Nodes
// that belong to a Strand are read from its data, after FollowFrame, and the others from their own
// transform.
Vector3 HairController::NodePosition(int i) const {
  const int n = static_cast<int>(hairNodeList.size());
  if (i >= 0 && i < n && hairNodeList[static_cast<size_t>(i)]) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    if (node->strand) {
      node->strand->FollowFrame();
      return node->strand->Position(node->strandIndex);
    }
    return node->transform()->position();
  }
  // Past the end of the list stands the tip marker below the last node.
  return TipPosition(n - 1);
}

// Gives the point where the line ends below the last live node. On a strand cut to three nodes,
// lastActive is 2 and the hidden node 3 marks the end. A node without a child ends the line at
// itself, and a missing node falls back to the strand's own position.
Vector3 HairController::TipPosition(int lastActive) const {
  const int n = static_cast<int>(hairNodeList.size());
  if (lastActive < 0 || lastActive >= n || !hairNodeList[static_cast<size_t>(lastActive)])
    return transform()->position();
  const HairNode* last = hairNodeList[static_cast<size_t>(lastActive)].get();
  if (last->childHairNode && last->strand) {
    // The child is the next node's object, or the tip marker below the last node.
    last->strand->FollowFrame();
    return last->strand->Position(last->strandIndex + 1);
  }
  if (last->childHairNode) return last->childHairNode->transform()->position();
  return last->transform()->position();
}

void HairController::UpdateHair_LineRenderer() {
  if (isGrowing) {
    UpdateHair_LineRenderer_WhileGrowing();
    return;
  }
  DrawLine(false);
}

void HairController::UpdateHair_LineRenderer_WhileGrowing() {
  DrawLine(true);
}

// Draws the strand as a chain of quadratic Bezier curves. Each node after the first is a control
// point, and the midpoints on either side of it are the ends of its curve, so neighbouring curves
// meet in a shared direction and the line shows no corner at the joints.
void HairController::DrawLine(bool growing) {
  const int q = currentHairNodeQty;
  if (q <= 0 || !lineRenderer) return;
  platform::LineRenderer* line = lineRenderer.get();
  // Points past the line's count are skipped: the count is owned by whatever changed q.
  line->SetPosition(0, hairRoot ? hairRoot->transform()->position() : transform()->position());
  // This is also where the first curve starts, so the straight piece from the root joins it
  // without a gap.
  line->SetPosition(1, Mid(NodePosition(0), NodePosition(1)));
  if (q == 1) return;
  // Each node's world position is read once, the tip marker after the last active node last.
  // The buffer grows to the list's size once and is reused on every later frame.
  const size_t needed = std::max(static_cast<size_t>(q), hairNodeList.size()) + 1;
  if (nodePositions_.size() < needed) nodePositions_.resize(needed);
  Vector3* node = nodePositions_.data();
  // A strand built as one chain hands out its positions (and the tip's) straight from its data.
  Strand* strand =
      !hairNodeList.empty() && hairNodeList[0] ? hairNodeList[0]->strand.get() : nullptr;
  // Equal sizes let list indices serve as strand indices. The loop reads q + 1 positions, the
  // extra one being the point below the last live node.
  if (strand && strand->size() == static_cast<int>(hairNodeList.size()) && q <= strand->size()) {
    strand->FollowFrame();
    for (int i = 0; i <= q; ++i) node[i] = strand->Position(i);
  } else {
    for (int i = 0; i < q; ++i) node[i] = NodePosition(i);
    node[q] = TipPosition(q - 1);
  }

  // These are the line's own points, written without a call for each one, so segment must keep
  // within count itself.
  Vector3* out = line->mutablePositions().data();
  const int count = line->positionCount();
  // The curve's weights at each step are the same for every segment.
  std::array<float, numberOfPoint> w0{}, w1{}, w2{};
  // The three weights add up to 1 at each step, which keeps the curve between its control points.
  // At s = 0.3 they are 0.49, 0.42 and 0.09.
  for (int j = 0; j < numberOfPoint; ++j) {
    const float s = pointStep * static_cast<float>(j);
    const float u = 1.0f - s;
    w0[static_cast<size_t>(j)] = u * u;
    w1[static_cast<size_t>(j)] = 2.0f * s * u;
    w2[static_cast<size_t>(j)] = s * s;
  }
  auto segment = [&](int firstIndex, int points) {
    // Locals, so the stores into the line cannot make the compiler read the members again.
    const Vector3 a = p0, b = p1, c = p2;
    // Negative when the segment starts past the end of the line: 10 points and a start at 12 give
    // -2, and the loop does not run.
    const int n = std::min(points, count - firstIndex);
    for (int j = 0; j < n; ++j) {
      const auto k = static_cast<size_t>(j);
      out[firstIndex + j] = a * w0[k] + b * w1[k] + c * w2[k];
    }
    if (points > 0) {
      // The last point worked out stays readable, as the step-by-step drawing leaves it.
      const auto k = static_cast<size_t>(points - 1);
      t = pointStep * static_cast<float>(points - 1);
      position = a * w0[k] + b * w1[k] + c * w2[k];
    }
  };
  // With q live nodes there are q - 1 segments. The last one reads node[q], the tip stored above.
  for (int i = 1; i <= q - 1; ++i) {
    p0 = Mid(node[i - 1], node[i]);
    p1 = node[i];
    p2 = Mid(node[i], node[i + 1]);
    const bool lastSegment = i == q - 1;
    // Indices 0 and 1 are already taken, so at ten points a segment the curves start at 2, 12, 22
    // and so on. While hair grows, the last curve writes only the points grown so far, and the
    // clamp holds that number within one segment.
    segment(2 + numberOfPoint * (i - 1), lastSegment && growing
                                             ? std::clamp(currentGrowPoint, 0, numberOfPoint)
                                             : numberOfPoint);
  }
}

// ---- Textures and colours. --------------------------------------------------------------------

int HairController::GetIndexForTextureFromLength() const {
  return LengthIndex(currentHairNodeQty, maxHairNodeQty);
}

// Must be called after any change to the look, the thinning flag, the live node count or the wave
// index, because the texture is chosen from all four. It leaves the material as it is for a state
// outside the twelve looks or when the manager, line or material is missing.
void HairController::UpdateTextureForHair() {
  const int s = static_cast<int>(currentTextureState);
  if (s < 1 || s > 12) return;
  TextureManager* tm = TextureManager::instance.get();
  if (!tm || !lineRenderer) return;
  platform::TextureRef tex = tm->TextureFor(currentTextureState, isThinningHair,
                                            GetIndexForTextureFromLength(), currentWavyIndex);
  platform::MaterialRef m = lineRenderer->material();
  if (!m) return;
  m->SetTexture("_MainTex", tex);
  m->SetTexture("_MainTex_2", tex);
}

// On a plain strand, paints the slots that fall to one node; with an ice or sun finish, paints the
// whole gradient. The caller clears the finish afterwards.
void HairController::SetColorForHair(int nodeIndex) {
  constexpr int L = kGradientSlots;
  const Color c =
      TextureManager::instance ? TextureManager::instance->colorForColorTouch : Color{1, 0, 0, 1};
  const int s = static_cast<int>(currentTextureState);
  if (s >= 1 && s <= 4) {
    const int q = currentHairNodeQty;
    // A strand with no hair has no node to colour.
    if (q <= 0 || nodeIndex < 0) return;
    // Each node's share of the slots, rounded up so that none is left out. With eight slots and
    // five nodes n is 2; node 2 maps to slot 7 * 2 / 4 = 3 and paints 3 and 4, and node 4 maps to
    // slot 7 and paints 6 and 7. A single node paints all eight.
    const int n = L / q + (L % q != 0 ? 1 : 0);
    const int slot = (nodeIndex > 0 && q > 1) ? ((L - 1) * nodeIndex) / (q - 1) : 0;
    const int h = (n - 1) / 2;
    int first;
    if (slot < h)
      first = 0;
    else if (slot == L - 1)
      first = L - n;
    else
      first = slot - h;
    for (int i = std::max(first, 0); i < first + n && i < L; ++i)
      gradientColorArray[static_cast<size_t>(i)] = GetRandomColorFromColor(c, i);
  } else if (s >= 5 && s <= 12) {
    for (int i = 0; i < L; ++i)
      gradientColorArray[static_cast<size_t>(i)] = GetRandomColorFromColor(c, i);
  } else {
    return;
  }
  SetGradient();
}

// Rebuilds the keys from gradientColorArray with one alpha for the whole strand. A change to the
// array shows on the line only after this has run.
void HairController::SetGradient() {
  std::vector<platform::GradientColorKey> colors;
  std::vector<platform::GradientAlphaKey> alphas;
  for (int i = 0; i < kGradientSlots; ++i) {
    colors.push_back(
        {gradientColorArray[static_cast<size_t>(i)], KeyTimes()[static_cast<size_t>(i)]});
    alphas.push_back({GlobalValue::alpha, KeyTimes()[static_cast<size_t>(i)]});
  }
  gradient.SetKeys(std::move(colors), std::move(alphas));
  if (lineRenderer) lineRenderer->colorGradient = gradient;
}

void HairController::SetGradientColorArray(Color color1, Color color2, Color color3, Color color4,
                                           Color color5, Color color6, Color color7, Color color8) {
  // Fills the slots only; SetGradient has to follow before the line shows them.
  gradientColorArray = {color1, color2, color3, color4, color5, color6, color7, color8};
}

// The result is fixed by the colour and the slot, and nothing is drawn at random. Later slots get
// paler and brighter with a slight shift of hue: in slot 4, saturation 0.8 and value 0.6 both
// become 0.7. The result is always opaque.
Color HairController::GetRandomColorFromColor(Color sourceColor, int gradientIndex) const {
  HSV hsv = TextureManager::RGBToHSV(sourceColor);
  const float k = static_cast<float>(gradientIndex) * 0.025f;
  HSV out;
  out.h = GetHueOfBrighterColor(hsv.h, static_cast<float>(gradientIndex) * 0.0025f);
  out.s = GetSaturationOfBrighterColor(hsv.s, k);
  out.v = GetValueOfBrighterColor(hsv.v, k);
  Color c = TextureManager::HSVToRGB(out);
  c.a = 1;
  return c;
}

// Moves the hue by b towards huePoint_1, huePoint_3 or huePoint_5 and stops there, so a large step
// cannot overshoot. Points 2 and 4 are the borders where the direction changes, which requires the
// five points to be in ascending order.
float HairController::GetHueOfBrighterColor(float h, float b) const {
  if (h < 0) return 0;
  if (h > 1) return 1;
  if (h <= huePoint_1) return std::min(h + b, huePoint_1);
  if (h <= huePoint_2) return std::max(h - b, huePoint_1);
  if (h <= huePoint_3) return std::min(h + b, huePoint_3);
  if (h <= huePoint_4) return std::max(h - b, huePoint_3);
  if (h <= huePoint_5) return std::min(h + b, huePoint_5);
  return std::max(h - b, huePoint_5);
}

// Slot 7 takes off 0.175, so a source saturation of 0.1 would go negative without the limit at 0.
float HairController::GetSaturationOfBrighterColor(float sourceSaturation, float brighterValue) {
  return std::max(sourceSaturation - brighterValue, 0.0f);
}

float HairController::GetValueOfBrighterColor(float sourceValue, float brighterValue) {
  return std::min(sourceValue + brighterValue, 1.0f);
}

// ---- Save and restore. ------------------------------------------------------------------------

HairGradient HairController::GetHairGradient() const {
  HairGradient out;
  // The colours come from the line, not from gradientColorArray, so a save holds what is on
  // screen. Without a line both lists stay empty.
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
  // The count of live nodes is also the index of the first hidden one.
  data.InactiveNodeIndex = currentHairNodeQty;
  for (int i = 0; i < currentHairNodeQty && i < static_cast<int>(hairNodeList.size()); ++i) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    // An empty slot still gets an entry, so each angle keeps the index of its node.
    const float z = node ? node->LocalAngle() : 0.0f;
    // Angles are saved as whole numbers, with halves going to the even neighbour: 12.5 becomes 12
    // and 13.5 becomes 14. A loaded strand can differ from the saved one by up to half a degree at
    // each node.
    data.HairNodeDataList.push_back({RoundHalfToEven(z)});
  }
  return data;
}

bool HairController::LoadHairData(const HairDataJson& hairData) {
  std::string why;
  // Checked before anything is changed, so a refused record leaves the strand as it was. The loops
  // below index the node list by the record's length and rely on this check for their bounds.
  if (!IsLoadableHairData(hairData, static_cast<int>(hairNodeList.size()), &why)) {
    platform::Log::Error("Hair record for strand '" + gameObject()->name() +
                         "' not loaded: " + why);
    return false;
  }
  // GetHairData does not store the wave index, so each load starts from the same one. It has to be
  // set before the texture is chosen.
  currentWavyIndex = 22;
  currentTextureState = hairData.TextureState;
  // The length comes from the number of saved angles, not from InactiveNodeIndex.
  const int q = static_cast<int>(hairData.HairNodeDataList.size());
  currentHairNodeQty = q;
  // DrawLine never resizes the line, so the count has to follow the new length here.
  if (lineRenderer) lineRenderer->SetPositionCount(PointCountFor(q));
  // Goes before the stubble, which takes its colour from the loaded root.
  SetHairGradient(hairData.HairGradient);
  // The stubble comes back as the trim left it: in its place and in the loaded root colour.
  if (hairData.IsHairRootOn)
    ShowStubble();
  else if (rootSpriteRenderer)
    rootSpriteRenderer->SetEnabled(false);
  // Placed after the state, the node count and the wave index are set, since the texture depends
  // on them.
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
  // Extra entries are ignored, and a short colour list leaves the remaining slots with the colours
  // they had.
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
  gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
  if (lineRenderer) lineRenderer->colorGradient = gradient;
  SetGradient();
}

}  // namespace salon
