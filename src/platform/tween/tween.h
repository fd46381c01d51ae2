// Tweens: values that move from where they are to a target over time, driven once per frame by
// the TweenSystem (frame step 6, after Update and the routines, before LateUpdate).
//
//   Tween::Move(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
//   Tween::PunchScale(button, {0.1f, 0.1f, 0}, 0.3f, 1, 1).SetLoops(-1);
//   auto seq = Tween::Sequence();
//   seq.Append(Tween::LocalMoveY(panel, 220, 0.5f)).AppendInterval(1).AppendCallback(done);
//
// A tween reads its start value when it starts (after its delay), so several tweens of one
// target can be queued in a sequence. A tween watches its target: once the target is destroyed
// the tween ends quietly (no callbacks). The handle is a cheap shared reference; dropping it does
// not stop the tween.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/tween/ease.h"

namespace platform {

class Transform;
class SpriteRenderer;
class RectTransform;
class Graphic;
class CanvasGroup;
class TweenCore;

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop goes on from where the previous one ended
};

enum class RotateMode {
  Fast,           // the shortest way to the target angles (350 to 10 turns +20)
  FastBeyond360,  // exactly the given angles, so 720 turns twice
  LocalAxisAdd,   // adds the given angles to the current ones
};

enum class PathType { Linear, CatmullRom };

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // --- Transforms ---------------------------------------------------------------------------
  static Tween Move(Transform* target, Vector3 to, float duration);
  static Tween MoveX(Transform* target, float to, float duration);
  static Tween MoveY(Transform* target, float to, float duration);
  static Tween LocalMove(Transform* target, Vector3 to, float duration);
  static Tween LocalMoveX(Transform* target, float to, float duration);
  static Tween LocalMoveY(Transform* target, float to, float duration);
  static Tween LocalMoveZ(Transform* target, float to, float duration);
  static Tween Scale(Transform* target, Vector3 to, float duration);
  static Tween Scale(Transform* target, float to, float duration);
  // Euler angles in degrees.
  static Tween LocalRotate(Transform* target, Vector3 to, float duration,
                           RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform* target, Vector3 to, float duration,
                      RotateMode mode = RotateMode::Fast);
  // An oscillation of `punch` about the start value that decays to exactly the start value.
  // `vibrato` is swings per second (at least two swings in all), `elasticity` (0..1) how far each
  // swing goes back past the start. Punches are linear in time unless an ease is set.
  // `snapping` rounds the position to whole units on the way (never the start value).
  static Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1, bool snapping = false);
  static Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  // World-space path through the points at an even speed. The path starts at the position the
  // target has when the tween starts (that point is not repeated when it is the first given).
  // `resolution` is samples per segment.
  static Tween Path(Transform* target, std::vector<Vector3> points, float duration,
                    PathType type = PathType::CatmullRom, int resolution = 10);
  static Tween LocalPath(Transform* target, std::vector<Vector3> points, float duration,
                         PathType type = PathType::CatmullRom, int resolution = 10);

  // --- Colours ------------------------------------------------------------------------------
  static Tween ToColor(SpriteRenderer* target, Color to, float duration);
  static Tween Fade(SpriteRenderer* target, float alpha, float duration);
  // A material's colour property (default "_Color"); ends quietly when the material is freed.
  static Tween ToColor(const MaterialRef& material, Color to, float duration,
                       const std::string& property = "_Color");
  static Tween Fade(const MaterialRef& material, float alpha, float duration,
                    const std::string& property = "_Color");

  // --- UI (images and texts are Graphics) ---------------------------------------------------
  static Tween AnchorPos(RectTransform* target, Vector2 to, float duration);
  static Tween AnchorPosX(RectTransform* target, float to, float duration);
  static Tween AnchorPosY(RectTransform* target, float to, float duration);
  static Tween SizeDelta(RectTransform* target, Vector2 to, float duration);
  static Tween ToColor(Graphic* target, Color to, float duration);
  static Tween Fade(Graphic* target, float alpha, float duration);
  static Tween Fade(CanvasGroup* target, float alpha, float duration);

  // --- Anything -----------------------------------------------------------------------------
  // A getter/setter pair; with an owner the tween ends quietly once the owner is destroyed.
  static Tween To(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration);
  static Tween To(Ref<Object> owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                  Vector2 to, float duration);
  static Tween To(Ref<Object> owner, std::function<Vector3()> get, std::function<void(Vector3)> set,
                  Vector3 to, float duration);
  static Tween To(Ref<Object> owner, std::function<Color()> get, std::function<void(Color)> set,
                  Color to, float duration);
  // Calls `callback` after `delay` seconds.
  static Tween DelayedCall(float delay, Callback callback);

  // --- Sequences ----------------------------------------------------------------------------
  static Tween Sequence();
  // Only for sequences: a tween added here is driven by the sequence from then on.
  Tween& Append(Tween tween);
  Tween& Join(Tween tween);  // starts with the tween appended or inserted last
  Tween& Insert(float atTime, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(Callback callback);
  Tween& InsertCallback(float atTime, Callback callback);

  // --- Settings -----------------------------------------------------------------------------
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops < 0: endless. Sequences loop with Restart (Yoyo and Incremental play as Restart).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // true: runs on unscaled time (keeps going while the time scale is 0).
  Tween& SetUpdate(bool unscaledTime);
  // The target is read as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);  // end of every loop
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);  // killed by hand or completed

  // --- Control ------------------------------------------------------------------------------
  // Stops the tween where it is; with complete = true it first jumps to the end.
  void Kill(bool complete = false);
  // Jumps to the end (the end of the current loop for endless tweens) and completes.
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // One loop, without the delay.
  float Duration() const;
  explicit operator bool() const { return IsActive(); }

  // Every tween whose target is this object (transform, renderer or owner).
  static int Kill(const Object* target, bool complete = false);
  static void KillAll();
  static int ActiveCount();

  std::shared_ptr<TweenCore> core() const { return core_; }

 private:
  friend class TweenSystem;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
  static Tween Register(std::shared_ptr<TweenCore> core);
  std::shared_ptr<TweenCore> core_;
};

}  // namespace platform
