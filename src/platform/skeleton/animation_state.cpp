/*
 * Moves track entries from waiting to playing to ended by adding time to them, and gathers what
 * happened as pending notifications. A change of a track's current entry goes through Replace,
 * which ends the old entry and starts the new one if it is due. Drain raises the notifications
 * once the tracks have settled. Apply only reads the times that Update left behind.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

float TrackEntry::AnimationTime() const {
  const float duration = animation_->duration;
  const float t = std::max(0.0f, trackTime_);
  // Must come before fmod, which gives NaN for a zero divisor.
  if (duration <= 0) return 0;
  if (!loop) return std::min(t, duration);
  // At 5 seconds into a 2 second animation a loop shows 1, while an entry that does not loop is
  // held at 2.
  return std::fmod(t, duration);
}

AnimationState::AnimationState(SkeletonDataRef data) : data_(std::move(data)) {}

bool AnimationState::ValidTrack(int track, const char* what) const {
  if (track >= 0 && track < kMaxTracks) return true;
  Log::Error(Format("AnimationState.{0}: track {1} is out of range", what, track));
  return false;
}

const SkeletonAnimationData* AnimationState::Find(const std::string& name, const char* what) const {
  const SkeletonAnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim)
    Log::Error(Format("AnimationState.{0}: skeleton '{1}' has no animation '{2}'", what,
                      data_ ? data_->name : std::string("?"), name));
  return anim;
}

TrackEntryRef AnimationState::Make(int track, const SkeletonAnimationData& anim, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  // A plain pointer: the skeleton data must outlive the entry, even one that a caller still holds.
  e->animation_ = &anim;
  e->trackIndex_ = track;
  e->loop = loop;
  return e;
}

// Only queues notifications, so the caller must drain afterwards. An entry with negative time gets
// no Start here; Update sends it when the wait is over.
void AnimationState::Replace(int track, TrackEntryRef entry) {
  // Tracks skipped over by the resize stay null, and Update and Apply pass over them.
  if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
  TrackEntryRef old = std::move(tracks_[static_cast<size_t>(track)]);
  if (old && !old->ended_) {
    old->ended_ = true;
    old->next_.reset();  // queued entries behind it go with it
    Queue(Kind::End, old);
  }
  tracks_[static_cast<size_t>(track)] = entry;
  if (entry && entry->trackTime_ >= 0 && !entry->started_) {
    entry->started_ = true;
    Queue(Kind::Start, entry);
  }
}

TrackEntryRef AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  if (!ValidTrack(track, "SetAnimation")) return nullptr;
  const SkeletonAnimationData* anim = Find(name, "SetAnimation");
  if (!anim) return nullptr;
  TrackEntryRef e = Make(track, *anim, loop);
  Replace(track, e);
  Drain();
  return e;
}

TrackEntryRef AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                           float delay) {
  if (!ValidTrack(track, "AddAnimation")) return nullptr;
  const SkeletonAnimationData* anim = Find(name, "AddAnimation");
  if (!anim) return nullptr;
  TrackEntryRef e = Make(track, *anim, loop);
  TrackEntryRef last = GetCurrent(track);
  if (!last) {
    e->delay_ = std::max(0.0f, delay);
    e->trackTime_ = -e->delay_;  // waits, then plays from its start
    Replace(track, e);
    Drain();
    return e;
  }
  while (last->next_) last = last->next_;
  // Behind a 2 second entry, a delay of -0.5 becomes 1.5 and -3 is held at 0. The result is
  // compared with that entry's own trackTime_, so its timeScale stretches the wait as well.
  e->delay_ = delay > 0 ? delay : std::max(0.0f, last->animationDuration() + delay);
  last->next_ = e;
  return e;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Replace(track, nullptr);
  Drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) Replace(i, nullptr);
  // Emptied before Drain, because an End handler may set a new animation and clearing later would
  // throw it away.
  tracks_.clear();
  Drain();
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(track)];
}

void AnimationState::Update(float dt) {
  dt = std::max(0.0f, dt) * timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    // This copy keeps the entry alive after Replace has dropped it from the track.
    TrackEntryRef cur = tracks_[i];
    if (!cur) continue;
    const float prev = cur->trackTime_;
    cur->trackTime_ += dt * cur->timeScale;
    if (!cur->started_) {
      if (cur->trackTime_ < 0) continue;  // still waiting out its delay
      cur->started_ = true;
      Queue(Kind::Start, cur);
    }
    const float duration = cur->animationDuration();
    // An entry leaving its wait counts from 0. Otherwise going from -0.5 to 0.1 in a 2 second loop
    // would move the floor from -1 to 0 and look like a finished loop.
    const float from = std::max(0.0f, prev), to = cur->trackTime_;
    if (cur->loop) {
      // One notification per loop end crossed in this step (at most one per step when a loop
      // is shorter than the step, so a zero-length loop cannot flood the handlers).
      bool crossed =
          duration > 0 ? std::floor(to / duration) > std::floor(from / duration) : to > from;
      if (crossed) {
        cur->completedOnce_ = true;
        Queue(Kind::Complete, cur);
      }
    } else if (!cur->completedOnce_ && to >= duration) {
      // Time runs on past the end, so without this flag Complete would be queued again on every
      // step.
      cur->completedOnce_ = true;
      Queue(Kind::Complete, cur);
    }
    if (TrackEntryRef next = cur->next_; next && cur->trackTime_ >= next->delay_) {
      // The overshoot goes to the next entry: at 2.1 with a delay of 2.0 it begins at 0.1, so no
      // time is lost. A track hands over at most once per Update.
      float carry = cur->trackTime_ - next->delay_;
      cur->next_.reset();
      next->trackTime_ = carry;
      Replace(static_cast<int>(i), next);
    }
  }
  Drain();
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  for (const TrackEntryRef& e : tracks_)
    if (e && e->started_) e->animation_->Apply(skeleton, e->AnimationTime());
}

void AnimationState::Drain() {
  if (draining_) return;  // the outer drain picks up what handlers add
  draining_ = true;
  // The size is read anew on each turn, so notifications added by handlers are raised in this same
  // pass.
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending p = pending_[i];  // copy: handlers may add to the list
    Event<TrackEntry&>* own = nullptr;
    Event<TrackEntry&>* all = nullptr;
    switch (p.kind) {
      case Kind::Start:
        own = &p.entry->Start, all = &Start;
        break;
      case Kind::Complete:
        own = &p.entry->Complete, all = &Complete;
        break;
      case Kind::End:
        own = &p.entry->End, all = &End;
        break;
    }
    own->Raise(*p.entry);
    all->Raise(*p.entry);
  }
  pending_.clear();
  draining_ = false;
}

}  // namespace platform
