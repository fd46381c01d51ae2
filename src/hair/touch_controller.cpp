/*
 * Reads the mouse button and position each frame, turns them into a step in scene coordinates and
 * lets NextTouchFrame work out the new touch from the stored one. Update stores the result before
 * it raises the start or stop event, so listeners read the current touch, and draws the tool's
 * effect between the two. touchPosList serves two purposes: a trail of points for the cutting
 * tools and a frame counter for sparkles and smoke. Tool sounds share one channel, and a playing
 * clip is left to finish.
 */
#include "hair/touch_controller.h"

#include <cmath>

#include "app/global_value.h"
#include "app/sound_controller.h"
#include "hair/simple_pool.h"
#include "hair/texture_manager.h"
#include "platform/core/input_state.h"
#include "platform/core/transform.h"
#include "platform/input/event_system.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace salon {

using platform::Vector2;
using platform::Vector3;

void TouchController::Awake() {
  // A later controller does not replace a live one: the strands stay subscribed to the first.
  if (!instance) instance = this;
  // Each controller fills its own context, even one that did not become the instance. The callback
  // keeps a plain pointer to this controller, so it must not be called after the controller is
  // gone.
  toolContext.toolSound = [this] { PlaySound(); };
  widthSize = static_cast<float>(platform::Screen::width());
  heightSize = static_cast<float>(platform::Screen::height());
}

float TouchController::ConvertToTransformPosX(float canvasPos) const {
  // Assumes a view 10 units high centred on 0, whereas Update asks the camera. On a 1080 x 1920
  // screen, pixel 1080 gives 0.5625 x 5 = 2.8125 and pixel 540 gives 0.
  return (widthSize / heightSize) * ((canvasPos / widthSize - 0.5f) * 10.0f);
}

float TouchController::ConvertToTransformPosY(float canvasPos) const {
  return canvasPos * 10.0f / heightSize - 5.0f;
}

bool TouchController::CheckIfTouchValid() const {
  return CheckIfTouchValidAt({currentPosX, currentPosY});
}

bool TouchController::CheckIfTouchValidAt(Vector2 at) const {
  const float x = at.x, y = at.y;
  for (const auto& box : listBlockBoxCollider) {
    if (!box) continue;
    const Vector3 c = box->transform()->position();
    const Vector2 size = box->size();
    const Vector3 k = box->transform()->localScale();
    // Half the scaled size each way from the transform's position: a size of 2 at scale 0.5 blocks
    // 0.5 to either side, edges included.
    if (std::fabs(x - c.x) <= size.x * k.x * 0.5f && std::fabs(y - c.y) <= size.y * k.y * 0.5f)
      return false;
  }
  return true;
}

SceneView TouchController::CurrentSceneView() {
  SceneView view;
  if (const platform::Camera* cam = platform::Camera::main()) {
    const Vector3 at = cam->transform()->position();
    view.center = {at.x, at.y};
    // orthographicSize is half the view's height, so 5 means 10 units.
    view.unitsHigh = 2.0f * cam->orthographicSize;
    view.width = cam->pixelWidth();
    view.height = cam->pixelHeight();
  } else {
    view.width = platform::Screen::width();
    view.height = platform::Screen::height();
  }
  return view;
}

TouchFrame TouchController::frame() const {
  TouchFrame f;
  f.position = {currentPosX, currentPosY};
  f.previous = intialTouchPos;
  f.drag = deltaVector;
  f.touching = isTouching;
  f.started = strokeStarted_;
  f.ended = strokeEnded_;
  return f;
}

void TouchController::Store(const TouchFrame& f) {
  // The position is kept twice and both copies must change together: frame() reads these two
  // floats, while ShowPeriodicEffect reads currentTouchPos.
  currentPosX = f.position.x;
  currentPosY = f.position.y;
  currentTouchPos = f.position;
  intialTouchPos = f.previous;
  deltaVector = f.drag;
  isTouching = f.touching;
  strokeStarted_ = f.started;
  strokeEnded_ = f.ended;
}

void TouchController::Update() {
  // Cleared before the early returns, so a start or end is reported for one update only, and
  // frame() below hands NextTouchFrame a touch with neither flag set.
  strokeStarted_ = strokeEnded_ = false;
  if (GlobalValue::IsOpenColorBoard) return;
  widthSize = static_cast<float>(platform::Screen::width());
  heightSize = static_cast<float>(platform::Screen::height());
  PointerStep step;
  step.down = platform::Input::GetMouseButtonDown(0);
  step.held = platform::Input::GetMouseButton(0);
  step.up = platform::Input::GetMouseButtonUp(0);
  // Frames without a press, a hold or a release leave the touch as it is.
  if (!step.down && !step.held && !step.up) return;
  step.scene = ScreenToScene(platform::Input::mousePosition().xy(), CurrentSceneView());
  if (step.down) {
    const platform::EventSystem* events = platform::EventSystem::current();
    // Worked out only on the press, so dragging into a blocked box later is not refused here. The
    // test takes step.scene because currentPosX and currentPosY still hold the previous touch.
    step.refused = (events && events->pressTakenByUI()) || !CheckIfTouchValidAt(step.scene);
  }
  const TouchFrame next = NextTouchFrame(frame(), step);
  Store(next);
  if (next.started) {
    StartTouching.Raise();
    // Starting with exactly one point makes ShowPeriodicEffect spawn on the stroke's first held
    // frame instead of partway through a count left by the last stroke.
    touchPosList.clear();
    touchPosList.push_back({currentPosX, currentPosY, 0});
  }
  // Has to come before EndDisplayToolEffect: drawn after it, the cut line would reappear once the
  // stroke is over.
  if (step.held && (next.touching || next.ended)) DisplayToolEffect();
  if (next.ended) {
    StopTouching.Raise();
    EndDisplayToolEffect();
  }
}

void TouchController::ShowPeriodicEffect(const platform::PrefabRef& effect, int period,
                                         bool tintWithPicked) {
  if (touchPosList.size() == 1 && effect) {
    platform::GameObject* go = SimplePool::Spawn(
        effect, Vector3{currentTouchPos.x, currentTouchPos.y, 0}, platform::Quaternion::identity());
    currentEffectGO = go;
    if (go && tintWithPicked) {
      platform::Color c = TextureManager::instance ? TextureManager::instance->colorForColorTouch
                                                   : platform::Color{1, 0, 0, 1};
      // Replaces the picked colour's own alpha, so each tinted puff starts at a quarter opacity.
      c.a = 0.25f;
      // A puff may be a particle effect or a plain picture; both start in the picked colour.
      for (auto* ps : go->GetComponentsInChildren<platform::ParticleSystem>(true))
        ps->startColor = c;
      for (auto* sr : go->GetComponentsInChildren<platform::SpriteRenderer>(true)) sr->color = c;
    }
  }
  // With a period of 20, call 1 sees one entry and spawns, call 20 sees twenty and starts the
  // count over, and call 21 spawns again.
  if (touchPosList.size() >= static_cast<size_t>(period)) touchPosList.clear();
  // Only the list's length matters to this count, so a zero vector will do.
  touchPosList.push_back(Vector3::zero());
}

void TouchController::DisplayToolEffect() {
  switch (GlobalValue::CurrentPickedTool) {
    case ToolEnum::Tool_Towel:
    case ToolEnum::Tool_Comb:
    case ToolEnum::Tool_Brush:
      ShowPeriodicEffect(StarPar, kSparkleFrames, false);
      break;
    case ToolEnum::Tool_Scissors_Thining:
    case ToolEnum::Tool_Scissors_Straight:
    case ToolEnum::Tool_Trimmer: {
      // The oldest point goes before the new one is added, so a stroke's line grows to 10 points
      // and then trails the finger. On the first frame the starting point and this one coincide,
      // giving a line without length.
      if (touchPosList.size() > static_cast<size_t>(kCutLinePoints - 1))
        touchPosList.erase(touchPosList.begin());
      touchPosList.push_back({currentPosX, currentPosY, 0});
      if (cutLineRenderer) {
        cutLineRenderer->SetPositionCount(static_cast<int>(touchPosList.size()));
        for (size_t i = 0; i < touchPosList.size(); ++i)
          cutLineRenderer->SetPosition(static_cast<int>(i), touchPosList[i]);
      }
      break;
    }
    case ToolEnum::Tool_Colors:
      ShowPeriodicEffect(colorSmoke, kSmokeFrames, true);
      break;
    default:
      break;
  }
}

void TouchController::EndDisplayToolEffect() {
  switch (GlobalValue::CurrentPickedTool) {
    case ToolEnum::Tool_Scissors_Thining:
    case ToolEnum::Tool_Scissors_Straight:
    case ToolEnum::Tool_Trimmer:
      // No points means no visible line; touchPosList keeps its points until the next stroke
      // clears it.
      if (cutLineRenderer) cutLineRenderer->SetPositionCount(0);
      break;
    default:
      break;
  }
}

platform::AudioClipRef TouchController::ClipForTool(ToolEnum tool) const {
  switch (tool) {
    case ToolEnum::Tool_Soap:
      return soapSound;
    case ToolEnum::Tool_Shower:
      return waterSound;
    case ToolEnum::Tool_Wind:
    case ToolEnum::Tool_Spray:
      return windSound;
    case ToolEnum::Tool_Comb:
    case ToolEnum::Tool_Brush:
      return combSound;
    case ToolEnum::Tool_Scissors_Thining:
    case ToolEnum::Tool_Scissors_Straight:
      return scissorsSound;
    case ToolEnum::Tool_Trimmer:
      return trimmerSound;
    case ToolEnum::Tool_Razor:
      return shaveSound;
    case ToolEnum::Tool_GrowHair:
      return growHairSound;
    case ToolEnum::Tool_Wavy:
    case ToolEnum::Tool_Straightener:
    case ToolEnum::Tool_Curl:
    case ToolEnum::Tool_Braid:
      return curlSound;
    case ToolEnum::Tool_Magic1:
    case ToolEnum::Tool_Magic2:
      return magicSound;
    // Towel and Colors end up here, so PlaySound returns without touching the channel for them.
    default:
      return nullptr;
  }
}

void TouchController::PlaySound() {
  SoundController* sound = SoundController::instance.get();
  if (!sound || !sound->isTurnOnEffect) return;
  platform::AudioSource* channel = sound->effectAudioSource.get();
  // Tools ask for their sound again and again during a stroke; without this test the clip would
  // keep restarting. It also means that a newly picked tool is not heard until the previous clip
  // has stopped.
  if (!channel || channel->isPlaying()) return;
  platform::AudioClipRef clip = ClipForTool(GlobalValue::CurrentPickedTool);
  if (!clip) return;
  channel->clip = clip;
  channel->Play();
}

}  // namespace salon
