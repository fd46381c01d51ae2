/*
 * Builds a board of face-up picture cards, turns them down and runs the search for pairs against a
 * countdown. Start loads the levels, picks one and lays it out, then either begins play or waits
 * for the help hand to close. From there a click goes from Update through CastRay to OpenCard,
 * which compares cards by name. isProcessing blocks further cards while a turn is being settled.
 * The clock and the last pair share gameOver, so that one of them reports the result, through
 * ShowResultPanel and then the base class's GameOver.
 */
#include "minigames/memory/memory_match_manager.h"

#include <algorithm>

#include "app/sound_controller.h"
#include "minigames/memory/flip_card.h"
#include "minigames/memory/memory_board_layout.h"
#include "minigames/memory/memory_sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/input_state.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/storage/settings_store.h"
#include "platform/tween/tween.h"

namespace salon {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;

// The first-play mark is left for FirstStartAfterIntro to store, so leaving while the help hand
// still shows does not use up the intro. The win effects are off in GameOver because
// ShowResultPanel starts them here.
MemoryMatchManager::MemoryMatchManager() : MiniGameController(kMatchingGame) {
  differs.storeFirstPlayAtOnce = false;
  differs.characterOptional = true;
  differs.findCharacterAgainOnLeave = true;
  differs.winEffectsInGameOver = false;
}

// The order matters: MoveCharacterAside skips an inactive holder, so it runs before the salon is
// hidden, and the board sets timeout before FirstPlayOrStart may start the clock with it.
void MemoryMatchManager::Start() {
  config = LoadMiniGameConfig<MiniGame_MatchingConfigList>(SettingsText());
  FindCharacter();
  MoveCharacterAside();
  HideToolCanvas();
  HideSalon();
  SpawnBoardFromRemoteConfig();
  FirstPlayOrStart();
  WireButtons();
}

// ---- The board. ----

void MemoryMatchManager::SpawnBoardFromRemoteConfig() {
  rowTime.clear();
  long long weightSum = 0;
  for (const auto& level : config.ConfigList) {
    // A second level with the same number of pairs keeps the first one's time.
    rowTime.emplace(level.MatchNumber, level.MatchTime);
    weightSum += level.Weight;
  }
  int r = weightSum > 0 ? platform::Random::Range(0, static_cast<int>(weightSum)) : 0;
  // Kept only when no level is picked; the clock then still runs, from 10, over an empty board.
  timeout = 10;
  auto timeFor = [this](int pairs) {
    auto it = rowTime.find(pairs);
    return it == rowTime.end() ? 0 : it->second;
  };
  bool laidOut = false;
  if (platform::Settings::GetInt(Matching2, 0) != 0) {
    // With weights 2, 3, 3, 2, 1 the sum is 11; a draw of 6 becomes 4, then 1, which is below the
    // third weight, so the third level is used.
    if (const MiniGame_MatchingConfig* level = PickMatchingLevel(config.ConfigList, r)) {
      count = level->MatchNumber;
      timeout = timeFor(count);
      InitBoard(count);
      laidOut = true;
    }
  } else {
    count = 2;
    timeout = timeFor(2);
    // front() below has an element in every case: LoadMiniGameConfig returns either a list that
    // passed its check for being empty or the five built-in levels.
    if (timeout <= 0) {
      // A level list without two pairs would give the first board no time at all.
      timeout = LoadMiniGameConfig<MiniGame_MatchingConfigList>(ShippedConfigText(info().configKey))
                    .ConfigList.front()
                    .MatchTime;
    }
    InitBoard(2);
    laidOut = true;
    platform::Settings::SetInt(Matching2, 1);
    platform::Settings::Save();
  }
  if (!laidOut) {
    platform::Log::Warning("MatchingGame: no level was picked; the board stays empty");
    return;
  }
  LayOut(GetRandomSprites(count));
  // The clock shows the board's time from the start, also while the help hand waits.
  ShowCountdown(timeout);
}

// The two copies of a picture stand side by side here; LayOut mixes them by drawing at random. If
// the pictures run out the list is shorter, and LayOut stops at the first cell it cannot fill.
std::vector<platform::SpriteRef> MemoryMatchManager::GetRandomSprites(int pairCount) {
  std::vector<platform::SpriteRef> pairs;
  for (int i = 0; i < pairCount; ++i) {
    platform::SpriteRef picture = GetRandomHair();
    if (!picture) break;
    pairs.push_back(picture);
    pairs.push_back(picture);
  }
  return pairs;
}

platform::SpriteRef MemoryMatchManager::GetRandomHair() {
  const int n = static_cast<int>(hair.size());
  if (n == 0) {
    platform::Log::Error("MatchingGame: no card pictures left to draw");
    return nullptr;
  }
  const int index = n == 1 ? 0 : platform::Random::Range(0, n - 1);
  platform::SpriteRef picture = hair[static_cast<size_t>(index)];
  hair.erase(hair.begin() + index);
  return picture;
}

void MemoryMatchManager::UpdateReferenceHair() {
  if (refHair) refHair->transform()->SetLocalScale({scale, scale, 1});
  if (bg) {
    pfWidth = bg->transform()->position().x;
    pfHeight = bg->transform()->position().y;
  }
}

// UpdateReferenceHair comes first because the spacing uses pfWidth and pfHeight, which hold bg's
// position. With bg at the origin, two pairs give columns at x -1.7 and 1.8 and rows at y -4 and
// 1.
void MemoryMatchManager::InitBoard(int matchNumber) {
  UpdateReferenceHair();
  const MemoryBoardLayout layout = MemoryLayoutFor(matchNumber);
  scale = layout.scale;
  rowCount = layout.rows;
  columnCount = layout.columns;
  if (layout.skipIndexs) skipIndexs = layout.skipIndexs->empty() ? std::nullopt : layout.skipIndexs;
  xSpace = layout.d + pfWidth;
  ySpace = layout.a + pfHeight;
  xStart = -pfWidth - layout.c;
  yStart = -pfHeight - layout.b;
}

void MemoryMatchManager::LayOut(std::vector<platform::SpriteRef> pairs) {
  const Vector3 from = refHair ? refHair->transform()->position() : Vector3{};
  for (int i = 0; i < rowCount; ++i) {
    for (int j = 0; j < columnCount; ++j) {
      const int cell = i * columnCount + j;
      if (skipIndexs &&
          std::find(skipIndexs->begin(), skipIndexs->end(), cell) != skipIndexs->end())
        continue;
      if (pairs.empty()) {
        platform::Log::Error("MatchingGame: more cells than card pictures");
        return;
      }
      GameObject* card = platform::Instantiate(hairPr, from, platform::Quaternion::identity());
      platform::Tween::Move(
          card->transform(),
          {xStart + xSpace * static_cast<float>(j), yStart + ySpace * static_cast<float>(i), 0},
          1.0f);
      const int n = static_cast<int>(pairs.size());
      const int index = n == 1 ? 0 : platform::Random::Range(0, n - 1);
      platform::SpriteRef picture = pairs[static_cast<size_t>(index)];
      pairs.erase(pairs.begin() + index);
      if (card->transform()->childCount() > 1)
        if (auto* sr = card->transform()
                           ->GetChild(1)
                           ->gameObject()
                           ->GetComponent<platform::SpriteRenderer>())
          sr->sprite = picture;
      // The name is what OpenCard compares, so both cards of a pair must carry their picture's
      // name.
      card->SetName(picture ? picture->name : "card");
      card->transform()->SetLocalScale({scale, scale, 1});
      if (bg) card->transform()->SetParent(bg->transform(), true);
      if (auto* flip = card->GetComponent<FlipCard>()) flip->SetYAngle(180);
      cards.emplace_back(card);
    }
  }
}

// ---- Turning cards. ----

void MemoryMatchManager::FlipTheCard(GameObject* card, float time) {
  if (auto* flip = card ? card->GetComponent<FlipCard>() : nullptr) flip->FlipTheCard(time);
}

bool MemoryMatchManager::IsAnimating(GameObject* card) const {
  auto* flip = card ? card->GetComponent<FlipCard>() : nullptr;
  return flip && flip->isAnimating();
}

// Waits slightly longer than the one-second move in LayOut, so the cards have arrived before they
// turn. The lock opens as soon as the turns begin; OpenCard's IsAnimating test still refuses a
// card that is turning.
platform::Routine MemoryMatchManager::RotateBack() {
  co_await platform::Wait{1.1f};
  platform::Log::Info("Flipping the card back");
  for (auto& card : cards)
    if (card) FlipTheCard(card.get(), 2);
  isProcessing = false;
}

bool MemoryMatchManager::IsOpened(const GameObject* card) const {
  return std::any_of(openedCards.begin(), openedCards.end(),
                     [card](const Ref<GameObject>& c) { return c.get() == card; });
}

void MemoryMatchManager::Update() {
  if (platform::Input::GetMouseButtonDown(0) && !isClickBTN) CastRay();
}

void MemoryMatchManager::CastRay() {
  platform::Log::Debug("Raycast");
  if (!memoryCamera) return;
  const platform::Ray ray = memoryCamera->ScreenPointToRay(platform::Input::mousePosition());
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(ray, hit)) return;
  GameObject* card = hit.collider->gameObject();
  platform::Log::Debug("name: " + card->name());
  if (!card->CompareTag(kCardTag)) return;
  OpenCard(card);
}

// The first card of a turn releases the lock at once. A second one holds it until the pair is
// settled or FlipBothCard has started both turning back, so a third card cannot join the turn.
void MemoryMatchManager::OpenCard(GameObject* card) {
  // Also refuses a second click on the waiting card, which would otherwise match itself by name,
  // and cards already paired.
  if (isProcessing || IsAnimating(card) || card == firstOpen.get() || IsOpened(card)) return;
  isProcessing = true;
  if (halloEffect) {
    GameObject* glow = platform::Instantiate(halloEffect, card->transform()->position(),
                                             platform::Quaternion::identity());
    glow->SetActive(true);
    if (halloEffectContainer) glow->transform()->SetParent(halloEffectContainer->transform(), true);
    StartRoutine(TurnOffHaloEffect(glow));
  }
  FlipTheCard(card, 1.2f);

  if (!firstOpen) {
    firstOpen = card;
    isProcessing = false;
    return;
  }
  MemorySoundManager* sounds = MemorySoundManager::instance.get();
  if (card->name() == firstOpen->name()) {
    if (sounds) sounds->PlayCorrectSound();
    openedCards.emplace_back(card);
    openedCards.push_back(firstOpen);
    const size_t all = static_cast<size_t>(2 * count);
    // Set at once rather than with the settling below, so a clock that runs out in between cannot
    // report a loss.
    if (openedCards.size() == all) gameOver = true;
    // The pair is settled on the next frame.
    Ref<MemoryMatchManager> self(this);
    platform::Tween::Sequence().OnComplete([self, all] {
      if (!self) return;
      self->firstOpen.reset();
      self->isProcessing = false;
      if (self->openedCards.size() == all) {
        self->gameOver = true;
        self->ShowResultPanel(true);
        self->GameOver("WIN");
      }
    });
    return;
  }
  if (sounds) sounds->PlayWrongSound();
  StartRoutine(FlipBothCard(card, firstOpen));
}

platform::Routine MemoryMatchManager::FlipBothCard(Ref<GameObject> a, Ref<GameObject> b) {
  co_await platform::Wait{1.0f};
  if (a) FlipTheCard(a.get(), 1.2f);
  if (b) FlipTheCard(b.get(), 1.2f);
  firstOpen.reset();
  isProcessing = false;
}

platform::Routine MemoryMatchManager::TurnOffHaloEffect(Ref<GameObject> effect) {
  co_await platform::Wait{2.0f};
  if (effect) platform::Destroy(effect.get());
}

// ---- The clock. ----

void MemoryMatchManager::ShowCountdown(int value) {
  // Ten digit pictures are needed, indexed by digit: 47 shows numbs[4] and numbs[7]. The clamp
  // keeps both indexes within 0 to 9.
  if (numbs.size() < 10) return;
  const int v = std::clamp(value, 0, 99);
  if (firstNum) firstNum->sprite = numbs[static_cast<size_t>(v / 10)];
  if (secondNum) secondNum->sprite = numbs[static_cast<size_t>(v % 10)];
}

// Holds the starting value for two extra seconds, and 0 gets a second of its own. From 30 the
// digits begin to fall after three seconds and the loss comes after 33, once the value reaches -1.
platform::Routine MemoryMatchManager::StartCountdown(int seconds) {
  currCountdownValue = seconds;
  ShowCountdown(currCountdownValue);
  co_await platform::Wait{2.0f};
  bool first = true;
  for (;;) {
    if (!first) --currCountdownValue;
    first = false;
    if (currCountdownValue < 0) {
      if (!gameOver) {
        platform::Log::Info("Unload the scene");
        gameOver = true;
        ShowResultPanel(false);
        GameOver("LOSE");
      }
      co_return;
    }
    // A win is noticed at the next tick and leaves the digits as they were.
    if (gameOver) co_return;
    ShowCountdown(currCountdownValue);
    co_await platform::Wait{1.0f};
  }
}

platform::Routine MemoryMatchManager::waitFirstProcess() {
  isProcessing = true;
  co_await platform::Wait{2.0f};
  isProcessing = false;
}

void MemoryMatchManager::ShowResultPanel(bool won) {
  if (won) {
    if (fireWork) fireWork->gameObject()->SetActive(true);
    if (SoundController* sound = SoundController::instance.get();
        sound && sound->effectAudioSource) {
      sound->effectAudioSource->clip.reset();
      sound->PlaySoundEffect(clips);
      sound->effectAudioSource->loop = true;
    }
  }
  if (backgroundPanel) {
    backgroundPanel->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    platform::Tween::Scale(backgroundPanel->transform(), 1.0f, 0.5f);
  }
  openedCards.clear();
}

// ---- The protocol's hooks. ----

void MemoryMatchManager::StartPlaying() {
  isProcessing = true;
  StartRoutine(RotateBack());
  StartRoutine(StartCountdown(timeout));
}

// Separate from isProcessing, so a routine that ends while the help hand shows does not let clicks
// through.
void MemoryMatchManager::SetInputBlocked(bool blocked) {
  isClickBTN = blocked;
}

// The base class calls this each time the help hand closes; a non-zero setting keeps a later help
// visit from starting a second clock.
void MemoryMatchManager::FirstStartAfterIntro() {
  if (platform::Settings::GetInt(Matching, 0) != 0) return;
  StartRoutine(StartCountdown(timeout));
  StartRoutine(RotateBack());
  StoreFirstPlayDone();
  StartRoutine(waitFirstProcess());
}

void MemoryMatchManager::OnGameOverExtra(bool /*won*/) {
  // Without colliders CastRay's ray finds no card, so none can be turned once the result is
  // decided.
  for (GameObject* pic : GameObject::FindGameObjectsWithTag(kCardTag))
    if (auto* box = pic->GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
}

void MemoryMatchManager::OnReplayExtra() {
  if (fireWork) fireWork->gameObject()->SetActive(false);
}

}  // namespace salon
