// A small stage for the hair tools: the touch controller with the tool sounds, the sound object,
// and one long strand from the real prefab hanging straight down from (0, 1), so node i sits at
// (0, 1 - 0.15 i). Tutorial steps and character reactions are recorded.
#pragma once

#include <vector>

#include "app/global_value.h"
#include "app/sound_controller.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/simple_pool.h"
#include "hair/strand_prefab.h"
#include "hair/touch_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon::testing {

class HairToolStage {
 public:
  static constexpr platform::Vector3 kRoot{0, 1, 0};
  static constexpr float kSegment = 0.15f;

  explicit HairToolStage(testing_support::TestRuntime& rt) : rt_(rt) {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
    platform::GameObject* soundGo = platform::GameObject::Create("SoundController");
    effects = soundGo->AddComponent<platform::AudioSource>();
    sound = soundGo->AddComponent<SoundController>();
    sound->effectAudioSource = effects;
    tc = platform::GameObject::Create("TouchController")->AddComponent<TouchController>();
    tc->soapSound = platform::AudioClip::Load("Sounds/Soap");
    tc->windSound = platform::AudioClip::Load("Sounds/Wind");
    tc->scissorsSound = platform::AudioClip::Load("Sounds/Scissors");
    tc->trimmerSound = platform::AudioClip::Load("Sounds/Trimmer");
    tc->shaveSound = platform::AudioClip::Load("Sounds/Shave");
    tc->growHairSound = platform::AudioClip::Load("Sounds/GrowHair");
    strand = NewStrand(kRoot);
    tc->toolContext.washLesson = [this](int s) { cleanSteps.push_back(s); };
    tc->toolContext.cutLesson = [this](int s) { cutSteps.push_back(s); };
    tc->toolContext.characterReaction = [this](HairReaction r) { reactions.push_back(r); };
  }
  ~HairToolStage() {
    GlobalValue::ResetForTests();
    SimplePool::ClearPool();
  }
  HairToolStage(const HairToolStage&) = delete;
  HairToolStage& operator=(const HairToolStage&) = delete;

  // A long strand from the prefab whose scalp point is `at`, hanging straight down.
  static HairController* NewStrand(platform::Vector3 at) {
    platform::GameObject* go =
        platform::Instantiate(LongStrandPrefab(), at, platform::Quaternion::identity());
    auto* hc = go->GetComponent<HairController>();
    platform::Color c[8];
    for (int i = 0; i < 8; ++i)
      c[i] = platform::Color::Lerp(platform::Color::Hex("#7A4A2E"), platform::Color::Hex("#C98B55"),
                                   static_cast<float>(i) / 7.0f);
    hc->SetGradientColorArray(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    hc->SetGradient();
    return hc;
  }

  HairNode* Node(int i) const { return strand->hairNodeList[static_cast<size_t>(i)].get(); }
  int NodeCount() const { return static_cast<int>(strand->hairNodeList.size()); }
  platform::Vector2 NodeAt(int i) const { return strand->NodePosition(i).xy(); }
  int Bubbles() const {
    int n = 0;
    for (const auto& node : strand->hairNodeList) n += node->hasBubble ? 1 : 0;
    return n;
  }
  platform::Color Tint() const { return strand->lineRenderer->material()->GetColor("_Color"); }
  // The clip the tool put on the effect channel last.
  const platform::AudioClip* ChannelClip() const { return effects->clip.get(); }

  // Presses at `from`, moves in even steps to `to` over `frames` frames, keeps the finger down.
  void Stroke(platform::Vector2 from, platform::Vector2 to, int frames) {
    rt_.PointerDownWorld(from);
    rt_.RunFrames(1);
    for (int f = 1; f <= frames; ++f) {
      const float t = static_cast<float>(f) / static_cast<float>(frames);
      rt_.PointerMoveWorld(from + (to - from) * t);
      rt_.RunFrames(1);
    }
  }
  void Release() {
    rt_.PointerUpWorld({tc->currentPosX, tc->currentPosY});
    rt_.RunFrames(1);
  }

  TouchController* tc = nullptr;
  SoundController* sound = nullptr;
  platform::AudioSource* effects = nullptr;
  HairController* strand = nullptr;
  std::vector<int> cleanSteps, cutSteps;
  std::vector<HairReaction> reactions;

 private:
  testing_support::TestRuntime& rt_;
};

}  // namespace salon::testing
