// Plays a skeleton's animations on numbered tracks. Each track shows one entry at a time and can
// queue more behind it; higher tracks are applied after lower ones, so they win where both key
// the same bone or slot. Every frame the bones start again from the setup pose; slots keep what
// was set on them until a key or a call changes it.
//
// Notifications (on the state for every entry, and on each entry for itself): Start when an
// entry begins to play, Complete when it reaches the end of its animation (for a looping entry
// at the end of every loop), End when it is replaced or cleared. They are raised after the frame's
// time step, so a handler may set or clear animations freely.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

class Skeleton;

class TrackEntry {
 public:
  const SkeletonAnimationData& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  float animationDuration() const { return animation_->duration; }
  int trackIndex() const { return trackIndex_; }
  bool loop = false;
  float timeScale = 1;
  // For a queued entry: seconds after the previous entry began; for the first entry on an empty
  // track: seconds to wait before playing.
  float delay() const { return delay_; }
  // Seconds played (negative while an entry set on an empty track still waits).
  float trackTime() const { return trackTime_; }
  // Time within the animation: wrapped for loops, held at the end otherwise.
  float AnimationTime() const;
  bool IsComplete() const { return completedOnce_; }
  bool playing() const { return started_ && !ended_; }
  // The entry queued after this one (or null).
  const std::shared_ptr<TrackEntry>& next() const { return next_; }

  Event<TrackEntry&> Start, Complete, End;

 private:
  friend class AnimationState;
  const SkeletonAnimationData* animation_ = nullptr;
  int trackIndex_ = 0;
  float delay_ = 0;
  float trackTime_ = 0;
  bool started_ = false, ended_ = false, completedOnce_ = false;
  std::shared_ptr<TrackEntry> next_;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(SkeletonDataRef data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Plays `name` on the track now, dropping what was playing or queued there. Null (and an error
  // in the log) when there is no such animation; the track is then left alone.
  TrackEntryRef SetAnimation(int track, const std::string& name, bool loop);
  // Queues `name` after the last entry of the track. delay > 0: seconds after that entry begins;
  // delay <= 0: that entry's duration plus delay. On an empty track it plays after `delay`
  // seconds.
  TrackEntryRef AddAnimation(int track, const std::string& name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  // What a track shows now (null when empty).
  TrackEntryRef GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by `dt` seconds times timeScale and raises the notifications.
  void Update(float dt);
  // Poses the skeleton: setup pose for the bones, then every track in order.
  void Apply(Skeleton& skeleton) const;

  float timeScale = 1;
  const SkeletonData& data() const { return *data_; }

  Event<TrackEntry&> Start, Complete, End;

 private:
  enum class Kind { Start, Complete, End };
  struct Pending {
    Kind kind;
    TrackEntryRef entry;
  };
  static constexpr int kMaxTracks = 64;  // a guard against a runaway track number
  bool ValidTrack(int track, const char* what) const;
  const SkeletonAnimationData* Find(const std::string& name, const char* what) const;
  TrackEntryRef Make(int track, const SkeletonAnimationData& anim, bool loop);
  void Replace(int track, TrackEntryRef entry);
  void Queue(Kind kind, const TrackEntryRef& entry) { pending_.push_back({kind, entry}); }
  void Drain();

  SkeletonDataRef data_;
  std::vector<TrackEntryRef> tracks_;
  std::vector<Pending> pending_;
  bool draining_ = false;
};

}  // namespace platform
