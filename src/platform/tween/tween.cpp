/*
 * Runs tweens from creation to their last callback. The factories build a TweenCore with a getter
 * and a setter, tie it to its target and register it with the TweenSystem, which advances its list
 * once per Animate. Goto turns a time into a loop and a progress, which pass through the ease into
 * the setter; callbacks follow. A sequence is itself a core that drives its children through the
 * same Goto, so a nested child leaves the system's list. Tween handles share the core, and ending
 * one only sets flags that the next Animate sweeps up.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_system.h"

namespace platform {

// --- Core -------------------------------------------------------------------------------------

bool TweenCore::TargetAlive() const {
  // The watch flag tells a target that has gone from a tween that had none, such as a sequence or
  // a delayed call, which counts as alive.
  if (watchesOwner && !owner) return false;
  if (watchesWeakOwner && weakOwner.expired()) return false;
  return true;
}

// The delay counts once and an endless tween counts as one loop. A delay of 0.5 with 3 loops of 2
// seconds gives 6.5.
float TweenCore::FullDuration() const {
  int n = loops < 0 ? 1 : std::max(1, loops);
  return delay + std::max(0.0f, duration) * static_cast<float>(n);
}

// Only sets the flag and calls no onKill; Tween::Kill does that where it is due.
void TweenCore::MarkKilled() {
  killed = true;
}

// Frees whatever the callbacks captured. A callback holding a handle to its own tween would
// otherwise keep the core alive.
void TweenCore::ReleaseCallbacks() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

// Time is mirrored before easing, so the way back of a yoyo retraces the same curve: with OutQuad,
// raw 0.25 backwards becomes 0.75 and gives 0.9375.
void TweenCore::ApplyRaw(float rawProgress, int loop, bool backwards) {
  float p = backwards ? 1 - rawProgress : rawProgress;
  Apply(EaseValue(ease, p), loop);
}

// Puts the start value back but leaves `started` set, so the next run reuses the captured start
// and does not call onStart again. `killed` stays as it is.
void TweenCore::Rewind() {
  if (started) ApplyRaw(0, 0, false);
  complete = false;
  elapsed = 0;
  lastLoop_ = 0;
}

// Moves to an absolute time, counted from the start of the delay, not by a step. The order is
// fixed: check the target, start once, apply the value, then onUpdate, onStepComplete, onComplete
// and onKill. A callback may kill the tween, hence the repeated checks of `killed`.
void TweenCore::Goto(float time) {
  if (killed || complete) return;
  if (!TargetAlive()) {
    MarkKilled();
    return;
  }
  // Stored before the delay check; otherwise Animate would add its step to the same old time and
  // the delay would not run down.
  elapsed = time;
  if (time < delay) return;
  if (!started) {
    // The start value is read here, once the delay is over, and not at creation. A tween that
    // waits therefore begins from wherever its target is by then.
    started = true;
    Startup();
    if (onStart) onStart();
    // onStart may have killed the tween or destroyed its target; the setter must not run after
    // that.
    if (killed || !TargetAlive()) {
      MarkKilled();
      return;
    }
  }
  const bool endless = loops < 0;
  const int count = endless ? 1 : std::max(1, loops);
  const float local = time - delay;
  int loop = 0;
  float raw = 1;
  bool finished = false;
  // An endless tween of no length would spin forever: it just ends, like one played out.
  if (duration <= 0 || (!endless && local >= duration * static_cast<float>(count))) {
    // Ends on the last loop with raw still 1. A yoyo of 2 loops thus ends on loop 1, backwards, at
    // its start value.
    loop = count - 1;
    finished = true;
  } else {
    // With a duration of 2 and a local time of 3.5, this gives loop 1 and raw 0.75. The cap keeps
    // the cast within the range of int.
    double whole = std::floor(static_cast<double>(local) / duration);
    loop = static_cast<int>(std::min(whole, 1e9));
    raw = std::clamp(static_cast<float>((local - whole * duration) / duration), 0.0f, 1.0f);
  }
  const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
  ApplyRaw(raw, loop, backwards);
  // The setter, or a callback of a sequence's child, may have killed this tween while the value
  // was applied.
  if (killed) return;
  if (onUpdate) onUpdate();
  // Loops passed in this step; a huge step on a tiny loop reports a bounded number of them.
  int passed = std::min(loop - lastLoop_, 64);
  // Updated before the callbacks, so a nested call to Goto does not report the same loops again.
  lastLoop_ = loop;
  for (int i = 0; i < passed && !killed; ++i)
    if (onStepComplete) onStepComplete();
  // The last loop is not part of `passed`, so it is reported here: 3 loops played out in one step
  // give 2 calls above and 1 here. `complete` is set first, so a Kill from these callbacks only
  // marks the tween and onKill still runs once.
  if (finished && !killed) {
    complete = true;
    if (onStepComplete) onStepComplete();
    if (onComplete) onComplete();
    if (onKill) onKill();
  }
}

namespace {

// --- Value arithmetic shared by the typed tweens ---------------------------------------------

float Add(float a, float b) {
  // These overloads give the value types one spelling, so that ValueTween can be a single template
  // for floats, vectors and colors.
  return a + b;
}
float Sub(float a, float b) {
  return a - b;
}
float Mul(float a, float s) {
  return a * s;
}
Vector2 Add(Vector2 a, Vector2 b) {
  return a + b;
}
Vector2 Sub(Vector2 a, Vector2 b) {
  return a - b;
}
Vector2 Mul(Vector2 a, float s) {
  return a * s;
}
Vector3 Add(Vector3 a, Vector3 b) {
  return a + b;
}
Vector3 Sub(Vector3 a, Vector3 b) {
  return a - b;
}
Vector3 Mul(Vector3 a, float s) {
  return a * s;
}
Color Add(Color a, Color b) {
  return a + b;
}
Color Sub(Color a, Color b) {
  // Not clamped: a change towards a darker or clearer color has negative parts, and Add needs them
  // as they are.
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
Color Mul(Color a, float s) {
  return a * s;
}

// Moves a value from where it stands at Startup to an end value worked out at the same moment.
template <class T>
class ValueTween : public TweenCore {
 public:
  // Called once, in Startup; changes made to the value by others later are overwritten by the
  // setter.
  std::function<T()> get;
  std::function<void(T)> set;
  // The end value or, with `relative`, the distance from the start.
  T target{};
  // Turns the start value and the given target into the end value (rotations use it).
  std::function<T(T start, T target, bool relative)> resolveEnd;

 protected:
  // With start 3 and target 5, the end is 5, or 8 when relative. A resolveEnd, when given, takes
  // over this choice.
  void Startup() override {
    start_ = get();
    if (resolveEnd)
      end_ = resolveEnd(start_, target, relative);
    else
      end_ = relative ? Add(start_, target) : target;
  }
  void Apply(float progress, int loop) override {
    T change = Sub(end_, start_);
    // Each incremental loop begins where the one before it ended. From 0 to 10, loop 2 at progress
    // 0.5 has base 20 and sets 25.
    bool incremental = loopType == LoopType::Incremental && loop > 0;
    T base = incremental ? Add(start_, Mul(change, static_cast<float>(loop))) : start_;
    if (progress == 1 && !incremental)
      set(end_);  // land exactly on the target, free of rounding
    else
      set(Add(base, Mul(change, progress)));
  }

 private:
  T start_{}, end_{};
};

// Swings a vector around its start value with a shrinking sine.
class PunchTween : public TweenCore {
 public:
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
  Vector3 punch;
  // Half swings per second, since it is multiplied by the duration.
  int vibrato = 10;
  // Scales only the swings to the opposite side: 0 keeps the motion on the side of the punch, 1
  // makes both sides alike.
  float elasticity = 1;

 protected:
  void Startup() override { start_ = get(); }
  void Apply(float progress, int) override {
    if (progress <= 0 || progress >= 1) {
      set(start_);  // a punch always ends exactly where it began
      return;
    }
    // Alternate swings out and back, each one shorter, reaching zero at the end.
    float swings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * duration));
    // A whole number of half waves makes the sine end at zero. With vibrato 10 over 0.5 seconds
    // there are 5: progress 0.1 gives 0.9 of the punch, and progress 0.3 with elasticity 0.5 gives
    // -0.35.
    float s = std::sin(kPi * swings * progress);
    if (s < 0) s *= std::clamp(elasticity, 0.0f, 1.0f);
    set(start_ + punch * ((1 - progress) * s));
  }

 private:
  Vector3 start_;
};

// Follows a line through points at a speed set by the ease alone: the curve is sampled once, and
// progress is then looked up by distance travelled, not by point number.
class PathTween : public TweenCore {
 public:
  std::function<Vector3()> get;
  std::function<void(Vector3)> set;
  std::vector<Vector3> points;
  PathType type = PathType::CatmullRom;
  int resolution = 10;

 protected:
  // Builds the samples from the current position and the given points, so the path begins where
  // the target stands when the tween starts.
  void Startup() override {
    Vector3 start = get();
    std::vector<Vector3> pts{start};
    for (size_t i = 0; i < points.size(); ++i) {
      // A first point that equals the start would add a segment of no length and bend the curve
      // next to it.
      if (i == 0 && Vector3::Distance(points[0], start) < 1e-4f) continue;
      pts.push_back(points[i]);
    }
    samples_.clear();
    lengths_.clear();
    samples_.push_back(pts[0]);
    const size_t n = pts.size();
    // A straight segment needs only its end point as a sample.
    const int res = type == PathType::CatmullRom ? std::max(1, resolution) : 1;
    for (size_t i = 0; i + 1 < n; ++i) {
      Vector3 p1 = pts[i], p2 = pts[i + 1];
      // The curve needs a neighbor on each side, so the ends get a mirrored one: for points 0 and
      // 4 these are -4 and 8.
      Vector3 p0 = i > 0 ? pts[i - 1] : p1 * 2 - p2;
      Vector3 p3 = i + 2 < n ? pts[i + 2] : p2 * 2 - p1;
      // Begins at 1 because the segment's first point is already there as the last sample before
      // it; 3 segments at resolution 10 make 31 samples.
      for (int j = 1; j <= res; ++j) {
        float t = static_cast<float>(j) / static_cast<float>(res);
        samples_.push_back(type == PathType::CatmullRom ? CatmullRom(p0, p1, p2, p3, t)
                                                        : Vector3::LerpUnclamped(p1, p2, t));
      }
    }
    float total = 0;
    // lengths_[i] is the distance along the path to samples_[i]. The two lists have the same size
    // and the lengths do not decrease, which the binary search in At relies on.
    lengths_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i) {
      total += Vector3::Distance(samples_[i - 1], samples_[i]);
      lengths_.push_back(total);
    }
  }
  void Apply(float progress, int loop) override {
    Vector3 offset;
    // Each further loop is shifted by the distance from the path's first to its last sample.
    if (loopType == LoopType::Incremental && loop > 0)
      offset = (samples_.back() - samples_.front()) * static_cast<float>(loop);
    set(At(progress) + offset);
  }

 private:
  // Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
  static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
  }
  // Finds the segment that holds the wanted distance and interpolates within it. With lengths 0, 3
  // and 4, progress 0.9 means distance 3.6: segment 2, 0.6 of the way. Progress outside 0 to 1 is
  // held at the ends, so an overshooting ease does not leave the path.
  Vector3 At(float progress) const {
    // A path of one sample or no length has no segment to search and stays at its last sample.
    if (samples_.size() < 2 || lengths_.back() <= 0) return samples_.back();
    if (progress >= 1) return samples_.back();
    float d = std::clamp(progress, 0.0f, 1.0f) * lengths_.back();
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
    // Kept at 1 or more, because the segment is read from the sample before it.
    size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
    i = std::min(i, samples_.size() - 1);
    float segment = lengths_[i] - lengths_[i - 1];
    float f = segment > 0 ? (d - lengths_[i - 1]) / segment : 1;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], f);
  }
  std::vector<Vector3> samples_;
  std::vector<float> lengths_;
};

// Writes no value; it exists for its delay and callbacks.
class CallbackTween : public TweenCore {
 protected:
  void Apply(float, int) override {}
};

}  // namespace

// --- Sequences -------------------------------------------------------------------------------

class SequenceCore : public TweenCore {
 public:
  // Holds either a tween or a callback. `fired` matters only for the callback, since a tween keeps
  // its own `complete` flag.
  struct Item {
    float start = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    Tween::Callback callback;
    bool fired = false;
  };
  std::vector<Item> items;
  // Where Join puts its tween. Append and Insert move it; intervals and callbacks do not.
  float lastStart = 0;

  // Stretches the sequence to cover the new item. A child with delay 0.5 and 2 loops of 1 second,
  // added at 2, makes the duration 4.5. The child's length is read now, so its delay and loops
  // should be set before it is added.
  void Add(float start, std::shared_ptr<TweenCore> tween, Tween::Callback callback) {
    Item item;
    item.start = std::max(0.0f, start);
    item.tween = std::move(tween);
    item.callback = std::move(callback);
    float end = item.start + (item.tween ? item.tween->FullDuration() : 0);
    duration = std::max(duration, end);
    items.push_back(std::move(item));
  }
  void Rewind() override {
    // Last to first: when several children move the same property, the earliest one writes its
    // start value last, and that is the value the sequence began from.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (it->tween) it->tween->Rewind();
      it->fired = false;
    }
    position_ = 0;
    TweenCore::Rewind();
    seqLoop_ = 0;
  }
  // Passed on to the children because Animate drops nested tweens from its list without releasing
  // their callbacks.
  void ReleaseCallbacks() override {
    TweenCore::ReleaseCallbacks();
    for (auto& item : items) {
      item.callback = nullptr;
      if (item.tween) item.tween->ReleaseCallbacks();
    }
  }

 protected:
  // A sequence has no value of its own; ApplyRaw is overridden to play the children instead.
  void Apply(float, int) override {}
  void ApplyRaw(float rawProgress, int loop, bool) override {
    // With a duration of 2, going from 1.8 to 2.3 plays the rest up to 2, rewinds the children and
    // then plays to 0.3, so callbacks near the end of a loop are not lost.
    if (loop != seqLoop_) {
      // Finish the loop that ended, then start again from the beginning.
      RunTo(duration);
      for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        it->fired = false;
      }
      // Must be reset before RunTo below, which ignores a time earlier than position_.
      position_ = 0;
      seqLoop_ = loop;
    }
    RunTo(EaseValue(ease, rawProgress) * duration);
  }

 private:
  // Plays forward to `to`, stopping at each child's start and end on the way so that callbacks
  // and completions happen in time order even within one long frame.
  void RunTo(float to) {
    // An ease that swings back does not play the children backwards; they wait until time passes
    // position_ again.
    if (to < position_) return;
    std::vector<float> stops;
    for (auto& item : items) {
      float s = item.start, e = item.start + (item.tween ? item.tween->FullDuration() : 0);
      // Both bounds are strict: position_ has been played already and `to` is added once below.
      // Equal stops may repeat, as a finished child and a fired callback ignore the second visit.
      if (s > position_ && s < to) stops.push_back(s);
      if (e > position_ && e < to) stops.push_back(e);
    }
    std::sort(stops.begin(), stops.end());
    stops.push_back(to);
    for (float stop : stops) {
      // Walks by index and rereads the size, because a callback may add items and move the list's
      // storage.
      for (size_t i = 0; i < items.size(); ++i) {
        // A callback of the item before may have killed this sequence.
        if (killed) return;
        Item& item = items[i];
        if (item.start > stop) continue;
        if (item.tween) {
          std::shared_ptr<TweenCore> child = item.tween;  // a callback may clear the list
          // The child's time counts from its own start and includes its own delay. It is capped at
          // the child's full length, so that a later stop finds it finished.
          child->Goto(std::min(stop - item.start, child->FullDuration()));
        } else if (!item.fired) {
          // Set before the call, so that a callback which moves the sequence does not run twice.
          // The copy keeps the function alive if the item goes away meanwhile.
          item.fired = true;
          Tween::Callback cb = item.callback;
          if (cb) cb();
        }
      }
      // Advanced at each stop, so a callback that steers the sequence sees how far it has played.
      position_ = stop;
    }
  }
  float position_ = 0;
  int seqLoop_ = 0;
};

// --- Tween handle ----------------------------------------------------------------------------

namespace {

// Returns a core that is neither tied to a target nor registered; the caller does both.
template <class T>
std::shared_ptr<ValueTween<T>> MakeValue(std::function<T()> get, std::function<void(T)> set, T to,
                                         float duration) {
  auto core = std::make_shared<ValueTween<T>>();
  core->get = std::move(get);
  core->set = std::move(set);
  core->target = to;
  core->duration = duration;
  return core;
}

// Ties the tween's life to the target and sets the key for Tween::Kill(target). The key is taken
// from the Object pointer, the same form in which Kill passes it.
void Watch(TweenCore& core, Object* target) {
  core.owner = Ref<Object>(target);
  core.watchesOwner = true;
  core.targetKey = target;
}

// A tween whose target was null from the start: inert and already over.
Tween Dead(const char* what) {
  Log::Warning(Format("Tween.{0}: no target", what));
  // The setters check for a missing core, so a chain such as Move(...).SetEase(...) simply has no
  // effect.
  return Tween{};
}

// By default each axis takes the short way: from 350 to 10 the end becomes 370, not 10, so the
// value passes 360 instead of turning back through 180. FastBeyond360 keeps the target as given,
// so 720 from 0 makes two full turns.
Vector3 ResolveRotation(Vector3 start, Vector3 target, bool relative, RotateMode mode) {
  if (relative || mode == RotateMode::LocalAxisAdd) return start + target;
  if (mode == RotateMode::FastBeyond360) return target;
  return {start.x + mathf::DeltaAngle(start.x, target.x),
          start.y + mathf::DeltaAngle(start.y, target.y),
          start.z + mathf::DeltaAngle(start.z, target.z)};
}

}  // namespace

// Without a running game the handle still holds its core, but no Animate advances it.
Tween Tween::Register(std::shared_ptr<TweenCore> core) {
  if (TweenSystem* system = TweenSystem::Current())
    system->Add(core);
  else
    Log::Error("Tween: there is no running game to drive it");
  return Tween(std::move(core));
}

// The closures keep a bare pointer. Watch is what lets Goto end the tween before they touch a
// transform that has gone, so the factories for objects call it before Register.
Tween Tween::Move(Transform* t, Vector3 to, float duration) {
  if (!t) return Dead("Move");
  auto c = MakeValue<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                              to, duration);
  Watch(*c, t);
  return Register(c);
}

Tween Tween::MoveX(Transform* t, float to, float duration) {
  if (!t) return Dead("MoveX");
  auto c = MakeValue<float>([t] { return t->position().x; },
                            [t](float v) {
                              // Reads the position afresh at each step and replaces one axis, so
                              // other code can move the remaining axes at the same time.
                              Vector3 p = t->position();
                              p.x = v;
                              t->SetPosition(p);
                            },
                            to, duration);
  Watch(*c, t);
  return Register(c);
}

Tween Tween::MoveY(Transform* t, float to, float duration) {
  if (!t) return Dead("MoveY");
  auto c = MakeValue<float>([t] { return t->position().y; },
                            [t](float v) {
                              Vector3 p = t->position();
                              p.y = v;
                              t->SetPosition(p);
                            },
                            to, duration);
  Watch(*c, t);
  return Register(c);
}

Tween Tween::LocalMove(Transform* t, Vector3 to, float duration) {
  if (!t) return Dead("LocalMove");
  auto c = MakeValue<Vector3>([t] { return t->localPosition(); },
                              [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration);
  Watch(*c, t);
  return Register(c);
}

namespace {
// One body for the three local axes: 0 is x, 1 is y and anything else is z. Callers pass
// Tween::Register as `reg`.
Tween LocalAxis(Transform* t, int axis, float to, float duration,
                Tween (*reg)(std::shared_ptr<TweenCore>)) {
  auto c = MakeValue<float>(
      [t, axis] {
        Vector3 p = t->localPosition();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
      },
      [t, axis](float v) {
        Vector3 p = t->localPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        t->SetLocalPosition(p);
      },
      to, duration);
  Watch(*c, t);
  return reg(c);
}
}  // namespace

Tween Tween::LocalMoveX(Transform* t, float to, float duration) {
  if (!t) return Dead("LocalMoveX");
  return LocalAxis(t, 0, to, duration, &Tween::Register);
}
Tween Tween::LocalMoveY(Transform* t, float to, float duration) {
  if (!t) return Dead("LocalMoveY");
  return LocalAxis(t, 1, to, duration, &Tween::Register);
}
Tween Tween::LocalMoveZ(Transform* t, float to, float duration) {
  if (!t) return Dead("LocalMoveZ");
  return LocalAxis(t, 2, to, duration, &Tween::Register);
}

Tween Tween::Scale(Transform* t, Vector3 to, float duration) {
  if (!t) return Dead("Scale");
  auto c = MakeValue<Vector3>([t] { return t->localScale(); },
                              [t](Vector3 v) { t->SetLocalScale(v); }, to, duration);
  Watch(*c, t);
  return Register(c);
}

Tween Tween::Scale(Transform* t, float to, float duration) {
  return Scale(t, Vector3{to, to, to}, duration);
}

Tween Tween::LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  if (!t) return Dead("LocalRotate");
  auto c = MakeValue<Vector3>([t] { return t->localEulerAngles(); },
                              [t](Vector3 v) { t->SetLocalEulerAngles(v); }, to, duration);
  // The end depends on the start angles, which are known only at Startup, so the choice is handed
  // over as a function.
  c->resolveEnd = [mode](Vector3 s, Vector3 e, bool rel) {
    return ResolveRotation(s, e, rel, mode);
  };
  Watch(*c, t);
  return Register(c);
}

Tween Tween::Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  if (!t) return Dead("Rotate");
  auto c = MakeValue<Vector3>([t] { return t->eulerAngles(); },
                              [t](Vector3 v) { t->SetEulerAngles(v); }, to, duration);
  c->resolveEnd = [mode](Vector3 s, Vector3 e, bool rel) {
    return ResolveRotation(s, e, rel, mode);
  };
  Watch(*c, t);
  return Register(c);
}

namespace {
// Leaves the getter and setter to the caller, which must set them before the first step.
std::shared_ptr<PunchTween> MakePunch(Transform* t, Vector3 punch, float duration, int vibrato,
                                      float elasticity) {
  auto c = std::make_shared<PunchTween>();
  c->punch = punch;
  c->duration = duration;
  c->vibrato = vibrato;
  c->elasticity = elasticity;
  // The punch shapes its own fading; the default OutQuad would crowd the swings into the
  // beginning.
  c->ease = Ease::Linear;
  Watch(*c, t);
  return c;
}
}  // namespace

Tween Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato,
                           float elasticity, bool snapping) {
  if (!t) return Dead("PunchPosition");
  auto c = MakePunch(t, punch, duration, vibrato, elasticity);
  // Shared by both closures: the getter stores the start and the setter compares with it. With
  // snapping, a start of 0.3 swings over whole numbers, yet the last step puts back 0.3 and not 0.
  auto start = std::make_shared<Vector3>();
  c->get = [t, start] { return *start = t->localPosition(); };
  c->set = [t, start, snapping](Vector3 v) {
    if (snapping && !(v == *start)) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    t->SetLocalPosition(v);
  };
  return Register(c);
}

Tween Tween::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato,
                           float elasticity) {
  if (!t) return Dead("PunchRotation");
  auto c = MakePunch(t, punch, duration, vibrato, elasticity);
  // Work on the rotation as a quaternion offset so that the start rotation comes back exactly.
  auto base = std::make_shared<Quaternion>();
  // Stores the real rotation and reports zero as the start, so the setter below receives the bare
  // offset in angles.
  c->get = [t, base] {
    *base = t->localRotation();
    return Vector3{};
  };
  c->set = [t, base](Vector3 offset) {
    if (offset == Vector3{})
      t->SetLocalRotation(*base);
    else
      t->SetLocalRotation(*base * Quaternion::Euler(offset));
  };
  return Register(c);
}

Tween Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                        float elasticity) {
  if (!t) return Dead("PunchScale");
  auto c = MakePunch(t, punch, duration, vibrato, elasticity);
  // The punch is added to the scale, not multiplied: a scale of 2 with a punch of 0.5 stays below
  // 2.5.
  c->get = [t] { return t->localScale(); };
  c->set = [t](Vector3 v) { t->SetLocalScale(v); };
  return Register(c);
}

namespace {
// As with MakePunch, the caller supplies the getter and setter, which decide between world and
// local space.
std::shared_ptr<PathTween> MakePath(Transform* t, std::vector<Vector3> points, float duration,
                                    PathType type, int resolution) {
  auto c = std::make_shared<PathTween>();
  c->points = std::move(points);
  c->duration = duration;
  c->type = type;
  c->resolution = resolution;
  Watch(*c, t);
  return c;
}
}  // namespace

Tween Tween::Path(Transform* t, std::vector<Vector3> points, float duration, PathType type,
                  int resolution) {
  if (!t) return Dead("Path");
  auto c = MakePath(t, std::move(points), duration, type, resolution);
  c->get = [t] { return t->position(); };
  c->set = [t](Vector3 v) { t->SetPosition(v); };
  return Register(c);
}

Tween Tween::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type,
                       int resolution) {
  if (!t) return Dead("LocalPath");
  auto c = MakePath(t, std::move(points), duration, type, resolution);
  c->get = [t] { return t->localPosition(); };
  c->set = [t](Vector3 v) { t->SetLocalPosition(v); };
  return Register(c);
}

Tween Tween::ToColor(SpriteRenderer* r, Color to, float duration) {
  if (!r) return Dead("ToColor");
  auto c = MakeValue<Color>([r] { return r->color; }, [r](Color v) { r->color = v; }, to, duration);
  Watch(*c, r);
  return Register(c);
}

// Writes only the alpha, so the other color parts can change while the fade runs.
Tween Tween::Fade(SpriteRenderer* r, float alpha, float duration) {
  if (!r) return Dead("Fade");
  auto c = MakeValue<float>([r] { return r->color.a; }, [r](float v) { r->color.a = v; }, alpha,
                            duration);
  Watch(*c, r);
  return Register(c);
}

namespace {
template <class T>
void WatchMaterial(ValueTween<T>& c, const MaterialRef& m) {
  // A material is held weakly: the tween does not prolong its life and ends once the last owner
  // lets go.
  c.weakOwner = m;
  c.watchesWeakOwner = true;
  c.targetKey = m.get();
}
}  // namespace

Tween Tween::ToColor(const MaterialRef& material, Color to, float duration,
                     const std::string& property) {
  if (!material) return Dead("ToColor");
  std::weak_ptr<Material> weak = material;
  auto c = MakeValue<Color>(
      [weak, property] {
        auto m = weak.lock();
        // The closure needs a value to return even without a material; Goto checks the weak owner
        // before Startup calls it.
        return m ? m->GetColor(property) : Color::white();
      },
      [weak, property](Color v) {
        if (auto m = weak.lock()) m->SetColor(property, v);
      },
      to, duration);
  WatchMaterial(*c, material);
  return Register(c);
}

Tween Tween::Fade(const MaterialRef& material, float alpha, float duration,
                  const std::string& property) {
  if (!material) return Dead("Fade");
  std::weak_ptr<Material> weak = material;
  auto c = MakeValue<float>(
      [weak, property] {
        auto m = weak.lock();
        return m ? m->GetColor(property).a : 1.0f;
      },
      [weak, property](float v) {
        if (auto m = weak.lock()) {
          // Reads the color again at each step, so changes to its other parts during the fade are
          // kept.
          Color col = m->GetColor(property);
          col.a = v;
          m->SetColor(property, col);
        }
      },
      alpha, duration);
  WatchMaterial(*c, material);
  return Register(c);
}

namespace {
// Shared body of the To overloads. The owner is optional: with an empty one the tween runs until
// it ends or is killed through its handle, and Kill(target) does not find it.
template <class T>
Tween GenericTo(Ref<Object> owner, std::function<T()> get, std::function<void(T)> set, T to,
                float duration, Tween (*reg)(std::shared_ptr<TweenCore>)) {
  if (!get || !set) {
    Log::Warning("Tween.To: missing getter or setter");
    return Tween{};
  }
  auto c = MakeValue<T>(std::move(get), std::move(set), to, duration);
  if (owner) Watch(*c, owner.get());
  return reg(c);
}
}  // namespace

Tween Tween::To(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set,
                float to, float duration) {
  return GenericTo<float>(owner, std::move(get), std::move(set), to, duration, &Tween::Register);
}
Tween Tween::To(Ref<Object> owner, std::function<Vector2()> get, std::function<void(Vector2)> set,
                Vector2 to, float duration) {
  return GenericTo<Vector2>(owner, std::move(get), std::move(set), to, duration, &Tween::Register);
}
Tween Tween::To(Ref<Object> owner, std::function<Vector3()> get, std::function<void(Vector3)> set,
                Vector3 to, float duration) {
  return GenericTo<Vector3>(owner, std::move(get), std::move(set), to, duration, &Tween::Register);
}
Tween Tween::To(Ref<Object> owner, std::function<Color()> get, std::function<void(Color)> set,
                Color to, float duration) {
  return GenericTo<Color>(owner, std::move(get), std::move(set), to, duration, &Tween::Register);
}

Tween Tween::DelayedCall(float delay, Callback callback) {
  auto c = std::make_shared<CallbackTween>();
  c->delay = std::max(0.0f, delay);
  // The call is the tween's onComplete: Kill() cancels it, Kill(true) runs it early, and a later
  // OnComplete on the handle replaces it.
  c->onComplete = std::move(callback);
  return Register(c);
}

// Linear by default, so that the children keep their own timing. It is registered while still
// empty and the next Animate already advances it, so its children should be added before then.
Tween Tween::Sequence() {
  auto c = std::make_shared<SequenceCore>();
  c->ease = Ease::Linear;
  return Register(c);
}

namespace {
// Null both for an empty handle and for a plain tween; the callers then skip their work and return
// the handle for chaining.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core, const char* what) {
  auto* seq = dynamic_cast<SequenceCore*>(core.get());
  if (!seq) Log::Warning(Format("Tween.{0}: only sequences take children", what));
  return seq;
}
bool Adopt(const Tween& child, const char* what) {
  auto core = child.core();
  if (!core) {
    Log::Warning(Format("Tween.{0}: empty tween", what));
    return false;
  }
  if (core->nested) {
    Log::Warning(Format("Tween.{0}: that tween is already in a sequence", what));
    return false;
  }
  // The child was registered when it was created. This flag makes Animate skip it and drop it from
  // the list, so that only the sequence moves it.
  core->nested = true;
  // A child without an end would leave no place for the item after it.
  if (core->loops < 0) {
    Log::Warning(Format("Tween.{0}: an endless tween in a sequence plays once", what));
    core->loops = 1;
  }
  return true;
}
}  // namespace

Tween& Tween::Append(Tween tween) {
  if (auto* seq = AsSequence(core_, "Append"); seq && Adopt(tween, "Append")) {
    // Taken before Add stretches the duration. Appending A (1 second) and B (2 seconds), joining C
    // (1 second) and appending D places them at 0, 1, 1 and 3.
    seq->lastStart = seq->duration;
    seq->Add(seq->duration, tween.core(), nullptr);
  }
  return *this;
}

Tween& Tween::Join(Tween tween) {
  if (auto* seq = AsSequence(core_, "Join"); seq && Adopt(tween, "Join"))
    seq->Add(seq->lastStart, tween.core(), nullptr);
  return *this;
}

Tween& Tween::Insert(float atTime, Tween tween) {
  if (auto* seq = AsSequence(core_, "Insert"); seq && Adopt(tween, "Insert")) {
    // Clamped as in Add, so that a later Join starts together with this tween.
    seq->lastStart = std::max(0.0f, atTime);
    seq->Add(atTime, tween.core(), nullptr);
  }
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  // Only moves the end, so a Join after it still goes with the last appended or inserted tween.
  if (auto* seq = AsSequence(core_, "AppendInterval")) seq->duration += std::max(0.0f, seconds);
  return *this;
}

// Takes no time: the callback sits at the current end, and whatever is appended next starts at the
// same moment.
Tween& Tween::AppendCallback(Callback callback) {
  if (auto* seq = AsSequence(core_, "AppendCallback"))
    seq->Add(seq->duration, nullptr, std::move(callback));
  return *this;
}

Tween& Tween::InsertCallback(float atTime, Callback callback) {
  if (auto* seq = AsSequence(core_, "InsertCallback"))
    seq->Add(atTime, nullptr, std::move(callback));
  return *this;
}

// Goto reads the ease, delay and loops at each call, so these can be set after the tween is
// registered.
Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Zero is taken as one loop; a negative count means endless.
    core_->loops = loops == 0 ? 1 : loops;
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  // Read by Animate only, so a child runs on the time of its sequence.
  if (core_) core_->unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  // Read once, in Startup, so it must be set before the delay is over. Punches and paths do not
  // use it.
  if (core_) core_->relative = relative;
  return *this;
}
Tween& Tween::OnStart(Callback callback) {
  // Each event has one slot: setting a callback again replaces the one before.
  if (core_) core_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
  if (core_) core_->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(Callback callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(Callback callback) {
  if (core_) core_->onKill = std::move(callback);
  return *this;
}

// Jumps to the end through Goto, so the final value is set and the callbacks run as if it had
// played out.
void Tween::Complete() {
  // A callback may drop or reassign this handle; the copy keeps the core alive until the call
  // returns.
  auto core = core_;
  if (!core || core->killed || core->complete || !core->TargetAlive()) return;
  if (core->loops < 0) {
    // Endless: finish the loop under way and stop there.
    int loop = core->duration > 0
                   ? static_cast<int>(std::max(0.0f, core->elapsed - core->delay) / core->duration)
                   : 0;
    // With delay 1, duration 2 and 5 seconds elapsed, loop 2 is under way, so loops becomes 3 and
    // the tween ends at 7.
    core->loops = loop + 1;
  }
  core->Goto(core->FullDuration());
}

void Tween::Kill(bool complete) {
  auto core = core_;
  if (!core || core->killed) return;
  if (complete) Complete();
  // Goto already called onKill when the tween completed, so it is not called a second time.
  if (core->complete) {
    core->MarkKilled();
    return;
  }
  // Marked before the callback, so a Kill from inside it returns at once.
  core->MarkKilled();
  if (core->onKill) {
    Callback cb = core->onKill;
    cb();
  }
}

void Tween::Pause() {
  // Animate reads this flag and Goto does not, so Complete also works on a paused tween.
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
bool Tween::IsActive() const {
  return core_ && !core_->killed && !core_->complete && core_->TargetAlive();
}
bool Tween::IsPlaying() const {
  return IsActive() && !core_->paused;
}
bool Tween::IsComplete() const {
  return core_ && core_->complete;
}
// The length of one loop, without the delay; for a sequence it spans all children.
float Tween::Duration() const {
  return core_ ? core_->duration : 0;
}

// Returns how many tweens were ended, 0 for a null target or when no game runs.
int Tween::Kill(const Object* target, bool complete) {
  TweenSystem* system = TweenSystem::Current();
  return system && target ? system->KillTarget(target, complete) : 0;
}
void Tween::KillAll() {
  if (TweenSystem* system = TweenSystem::Current()) system->KillAll();
}
int Tween::ActiveCount() {
  TweenSystem* system = TweenSystem::Current();
  return system ? system->activeCount() : 0;
}

// --- System ----------------------------------------------------------------------------------

TweenSystem& TweenSystem::Of(Runtime& runtime) {
  // The system is created on first use, so a runtime needs no setup for tweens.
  if (auto* s = runtime.GetSystem<TweenSystem>()) return *s;
  return *runtime.AddSystem(std::make_unique<TweenSystem>());
}

// Null only when no runtime is current; otherwise the system is created if need be, even for a
// mere query.
TweenSystem* TweenSystem::Current() {
  Runtime* rt = Runtime::Current();
  return rt ? &Of(*rt) : nullptr;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  // A tween sits in the lists at most once; twice would advance it double in each frame.
  if (!tween || tween->registered) return;
  // While Animate runs, new tweens wait in added_, so one created by a callback takes its first
  // step in the next frame.
  tween->registered = true;
  (animating_ ? added_ : active_).push_back(std::move(tween));
}

// Advances the tweens, then removes those that are over, then takes in the ones added meanwhile.
void TweenSystem::Animate(Runtime& runtime) {
  animating_ = true;
  const float scaled = runtime.time().deltaTime, unscaled = runtime.time().unscaledDeltaTime;
  for (size_t i = 0; i < active_.size(); ++i) {
    // A copy, so that the core outlives its own callbacks.
    std::shared_ptr<TweenCore> t = active_[i];
    // Checked at each tween's turn, because a callback earlier in this frame may have killed,
    // paused or nested it.
    if (t->killed || t->complete || t->nested || t->paused) continue;
    if (!t->TargetAlive()) {
      t->MarkKilled();  // the target went away: end without a word
      continue;
    }
    t->Goto(t->elapsed + (t->unscaled ? unscaled : scaled));
  }
  animating_ = false;
  std::erase_if(active_, [](const std::shared_ptr<TweenCore>& t) {
    bool done = t->killed || t->complete || t->nested;
    // A nested tween leaves the list but keeps its callbacks, since its sequence still plays it. A
    // finished one gives them up here, after the last of them has run.
    if (done && !t->nested) {
      t->registered = false;
      t->ReleaseCallbacks();
    }
    return done;
  });
  for (auto& t : added_) active_.push_back(std::move(t));
  added_.clear();
}

// Searches both lists, so a tween created during the current Animate is found as well. Children of
// a sequence are passed over.
int TweenSystem::KillTarget(const void* targetKey, bool complete) {
  int n = 0;
  auto killIn = [&](std::vector<std::shared_ptr<TweenCore>>& list) {
    for (auto& t : list)
      if (t->targetKey == targetKey && !t->killed && !t->complete && !t->nested) {
        // Goes through a handle, so that completion and onKill follow the same rules as a direct
        // Kill.
        Tween(t).Kill(complete);
        ++n;
      }
  };
  killIn(active_);
  killIn(added_);
  return n;
}

// Ends everything silently: neither onComplete nor onKill is called. The entries stay until the
// next Animate removes them.
void TweenSystem::KillAll() {
  for (auto& t : active_) t->MarkKilled();
  for (auto& t : added_) t->MarkKilled();
}

// Paused tweens count, and a sequence counts as one whatever it holds. A tween whose target has
// gone still counts until Animate marks it.
int TweenSystem::activeCount() const {
  int n = 0;
  for (auto& t : active_) n += (!t->killed && !t->complete && !t->nested) ? 1 : 0;
  for (auto& t : added_) n += (!t->killed && !t->complete && !t->nested) ? 1 : 0;
  return n;
}

}  // namespace platform
