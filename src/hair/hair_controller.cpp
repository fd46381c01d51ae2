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
    subscribedSceneLoaded_ = true;
  }
}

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
  KeepFrontStrandOffFace(*this, platform::Time::deltaTime());
  UpdateHair_LineRenderer();
}

// ---- Calls made by the character. -------------------------------------------------------------

void HairController::SetTransformParent(platform::Transform* ParentTransform) {
  parentTransform = ParentTransform;
}

void HairController::SetLeftHair(bool isLeftHair) {
  // A new front strand starts sideways and falls into place once the gravity window opens.
  if (hairNodeList.empty() || !hairNodeList[0]) return;
  hairNodeList[0]->SetLocalAngle(isLeftHair ? -90.0f : 90.0f);
}

void HairController::SetFaceCircleCollider(platform::Transform* CirclePos, float CircleHardRadius,
                                           float CircleSoftRadius) {
  circlePos = CirclePos;
  circleRadius = CircleSoftRadius;
  circleHardRadius = CircleHardRadius;
  if (hairRoot)
    hairRoot->SetFaceCircleCollider(CirclePos ? CirclePos->position() : Vector3::zero(),
                                    CircleHardRadius, CircleSoftRadius);
}

// ---- Gravity window. --------------------------------------------------------------------------

void HairController::EnablePhysicOnHair() {
  if (!isDisablePhysic) return;
  isDisablePhysic = false;
  physicTimer = kPhysicWindowSeconds;
  // Node 0 never gets the gravity motion: nothing may turn the root.
  for (size_t i = 1; i < hairNodeList.size(); ++i)
    if (hairNodeList[i]) hairNodeList[i]->EnablePhysic();
}

void HairController::DisablePhysicOnHair() {
  if (isDisablePhysic) return;
  isDisablePhysic = true;
  for (size_t i = 1; i < hairNodeList.size(); ++i)
    if (hairNodeList[i]) hairNodeList[i]->isEnablePhysic = false;
}

// ---- Release. ---------------------------------------------------------------------------------

void HairController::StopTouchOnScreen() {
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

platform::Vector2 HairController::FingerNow() {
  const TouchController* tc = TouchController::instance.get();
  return tc ? tc->frame().position : platform::Vector2{};
}

void HairController::UpdateHair_Soap() {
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
void HairController::UpdateHair_OnShower(Color newColor, float ShowerPosX) {
  hairtools::Shower(*this, newColor, ShowerPosX);
}
platform::Routine HairController::Coroutine_OnShower(Color newColor) {
  return hairtools::ShowerSequence(*this, newColor);
}
platform::Routine HairController::Coroutine_DestroyBubble() {
  return hairtools::ClearBubbles(*this);
}

void HairController::CalculateDistanceToTouch(float touchRadius) {
  if (TouchController* tc = TouchController::instance.get())
    hairtools::SearchNodeToPull(*this, tc->frame(), touchRadius, false);
}
void HairController::CalculateDistanceToTouch_Brush(float touchRadius) {
  if (TouchController* tc = TouchController::instance.get())
    hairtools::SearchNodeToPull(*this, tc->frame(), touchRadius, true);
}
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
platform::Routine HairController::Coroutine_SpawnSnowOnHair(int nodeIndex) {
  return hairtools::MagicEffect(*this, snowParticle, nodeIndex);
}
platform::Routine HairController::Coroutine_SpawnLightOnHair(int nodeIndex) {
  return hairtools::MagicEffect(*this, lightParticle, nodeIndex);
}
int HairController::FirstNodeInReach(float reach) const {
  const TouchController* tc = TouchController::instance.get();
  return tc ? hairtools::FirstNodeInReach(*this, tc->frame().position, reach) : -1;
}

// ---- Line drawing. ----------------------------------------------------------------------------

int HairController::PointCountFor(int q) {
  if (q <= 0) return 0;
  if (q == 1) return 2;
  return numberOfPoint * q - 8;
}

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

void HairController::DrawLine(bool growing) {
  const int q = currentHairNodeQty;
  if (q <= 0 || !lineRenderer) return;
  platform::LineRenderer* line = lineRenderer.get();
  // Points past the line's count are skipped: the count is owned by whatever changed q.
  line->SetPosition(0, hairRoot ? hairRoot->transform()->position() : transform()->position());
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
  if (strand && strand->size() == static_cast<int>(hairNodeList.size()) && q <= strand->size()) {
    strand->FollowFrame();
    for (int i = 0; i <= q; ++i) node[i] = strand->Position(i);
  } else {
    for (int i = 0; i < q; ++i) node[i] = NodePosition(i);
    node[q] = TipPosition(q - 1);
  }

  Vector3* out = line->mutablePositions().data();
  const int count = line->positionCount();
  // The curve's weights at each step are the same for every segment.
  std::array<float, numberOfPoint> w0{}, w1{}, w2{};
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
  for (int i = 1; i <= q - 1; ++i) {
    p0 = Mid(node[i - 1], node[i]);
    p1 = node[i];
    p2 = Mid(node[i], node[i + 1]);
    const bool lastSegment = i == q - 1;
    segment(2 + numberOfPoint * (i - 1), lastSegment && growing
                                             ? std::clamp(currentGrowPoint, 0, numberOfPoint)
                                             : numberOfPoint);
  }
}

// ---- Textures and colours. --------------------------------------------------------------------

int HairController::GetIndexForTextureFromLength() const {
  return LengthIndex(currentHairNodeQty, maxHairNodeQty);
}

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

void HairController::SetColorForHair(int nodeIndex) {
  constexpr int L = kGradientSlots;
  const Color c =
      TextureManager::instance ? TextureManager::instance->colorForColorTouch : Color{1, 0, 0, 1};
  const int s = static_cast<int>(currentTextureState);
  if (s >= 1 && s <= 4) {
    const int q = currentHairNodeQty;
    // A strand with no hair has no node to colour.
    if (q <= 0 || nodeIndex < 0) return;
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
  gradientColorArray = {color1, color2, color3, color4, color5, color6, color7, color8};
}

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

float HairController::GetSaturationOfBrighterColor(float sourceSaturation, float brighterValue) {
  return std::max(sourceSaturation - brighterValue, 0.0f);
}

float HairController::GetValueOfBrighterColor(float sourceValue, float brighterValue) {
  return std::min(sourceValue + brighterValue, 1.0f);
}

// ---- Save and restore. ------------------------------------------------------------------------

HairGradient HairController::GetHairGradient() const {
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
  data.InactiveNodeIndex = currentHairNodeQty;
  for (int i = 0; i < currentHairNodeQty && i < static_cast<int>(hairNodeList.size()); ++i) {
    const HairNode* node = hairNodeList[static_cast<size_t>(i)].get();
    const float z = node ? node->LocalAngle() : 0.0f;
    data.HairNodeDataList.push_back({RoundHalfToEven(z)});
  }
  return data;
}

bool HairController::LoadHairData(const HairDataJson& hairData) {
  std::string why;
  if (!IsLoadableHairData(hairData, static_cast<int>(hairNodeList.size()), &why)) {
    platform::Log::Error("Hair record for strand '" + gameObject()->name() +
                         "' not loaded: " + why);
    return false;
  }
  currentWavyIndex = 22;
  currentTextureState = hairData.TextureState;
  const int q = static_cast<int>(hairData.HairNodeDataList.size());
  currentHairNodeQty = q;
  if (lineRenderer) lineRenderer->SetPositionCount(PointCountFor(q));
  SetHairGradient(hairData.HairGradient);
  // The stubble comes back as the trim left it: in its place and in the loaded root colour.
  if (hairData.IsHairRootOn)
    ShowStubble();
  else if (rootSpriteRenderer)
    rootSpriteRenderer->SetEnabled(false);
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
