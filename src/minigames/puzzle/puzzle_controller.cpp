/*
 * Runs the picture puzzle from dealing the pictures to the win or loss. Awake reads the settings
 * and hides the salon; Start gives each silhouette a picture number, reshuffles the same numbers
 * for the pieces and deals the first three. Update deals the next three whenever
 * GlobalValue::isNextTurn is raised, and counts the time down. The index sttImage marks the last
 * number dealt, and endgame stops the clock once a result is reached. The clock object's active
 * state doubles as the switch that lets time run.
 */
#include "minigames/puzzle/puzzle_controller.h"

#include <algorithm>
#include <cmath>

#include "app/global_value.h"
#include "app/sound_controller.h"
#include "minigames/puzzle/dragable_ui_object.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace salon {

using platform::Ref;
using platform::UIImage;

PuzzleController::PuzzleController() : MiniGameController(kPuzzleGame) {
  for (int n = 1; n <= kPictureCount; ++n) listImageBase.push_back(n);
  differs.shadow = ShadowTween::ClearOnWin;
}

std::string PuzzleController::PicturePath(int n) {
  return "MakeUp/hairTool/hairTool" + std::to_string(n);
}

// The fraction is cut off, so 89.9 reads 01:29, and a negative rest after the last frame reads
// 00:00.
std::string PuzzleController::ClockText(float secondsLeft) {
  // Minutes and seconds: the shipped limit is 90 s, which must read 01:30, not 00:90.
  const int whole = std::max(0, static_cast<int>(secondsLeft));
  const int minutes = whole / 60;
  const int seconds = whole % 60;
  return (minutes < 10 ? "0" : "") + std::to_string(minutes) + (seconds < 10 ? ":0" : ":") +
         std::to_string(seconds);
}

// The settings come first because they replace the default timeLeft. The character is looked up
// here, before Start moves it aside.
void PuzzleController::Awake() {
  config = LoadMiniGameConfig<MiniGame_PuzzleConfig>(SettingsText());
  timeLeft = static_cast<float>(config.PuzzleTime);
  FindCharacter();
  HideToolCanvas();
  HideSalon();
}

// A Fisher-Yates shuffle: each position from the last down to 1 swaps with a random one at or
// below it. Range must exclude its upper bound k + 1, or the index would leave the vector. Lists
// of zero or one value are left alone.
void PuzzleController::Shuffle(std::vector<int>& values) {
  for (int k = static_cast<int>(values.size()) - 1; k >= 1; --k)
    std::swap(values[static_cast<size_t>(k)],
              values[static_cast<size_t>(platform::Random::Range(0, k + 1))]);
}

void PuzzleController::GivePicture(UIImage* image, int n) {
  image->sprite = platform::Sprite::Load(PicturePath(n));
  if (!image->sprite) platform::Log::Warning("Puzzle: missing picture " + PicturePath(n));
  image->SetNativeSize();
  image->transform()->SetLocalScale({kRestScale, kRestScale, 1});
}

void PuzzleController::Start() {
  MoveCharacterAside();
  // The board needs as many different pictures as silhouettes, in whole turns of three.
  size_t n = std::min(listImage.size(), listImageBase.size());
  // Rounded down to whole turns: 9 silhouettes stay 9, while 10 would give 9 and log the error.
  n -= n % 3;
  if (n != listImage.size())
    platform::Log::Error("Puzzle: the board has silhouettes without pictures");
  // Shuffling all the numbers and taking the first n gives a random choice without duplicates.
  Shuffle(listImageBase);
  listImageRandomed.assign(listImageBase.begin(), listImageBase.begin() + static_cast<long>(n));
  for (size_t i = 0; i < n; ++i) {
    UIImage* silhouette = listImage[i].get();
    const int picture = listImageRandomed[i];
    GivePicture(silhouette, picture);
    silhouette->color = {0, 0, 0, 1};
    // The number in the name is the link to the piece: the slot named "7" belongs on
    // "ImageShow_7".
    silhouette->gameObject()->SetName("ImageShow_" + std::to_string(picture));
    silhouette->gameObject()->SetTag(kSilhouetteTag);
  }
  listImage.resize(n);
  // The silhouettes already hold their numbers, so this second shuffle only changes the order in
  // which the same pictures reach the slots.
  Shuffle(listImageRandomed);
  FireworkOff();
  UpdateImageName();
  if (curCo3.running()) StopRoutine(curCo3);
  curCo3 = StartRoutine(Wait());
  FirstPlayOrStart();
  WireButtons();
}

// Deals the next three pictures, or ends the game when none are left. With nine pictures last is
// 8; the calls leave sttImage at 2, 5 and 8, and the fourth call finds 8 >= 8 and wins.
void PuzzleController::UpdateImageName() {
  const int last = static_cast<int>(listImageRandomed.size()) - 1;
  if (sttImage >= last) {
    platform::Log::Info("Win the Game");
    endgame = true;
    GameOver("WIN");
    if (SoundController* sound = SoundController::instance.get();
        sound && sound->effectAudioSource) {
      sound->effectAudioSource->Stop();
      if (!sound->effectAudioSource->isPlaying()) {
        sound->PlaySoundEffect(clips);
        sound->effectAudioSource->loop = true;
      }
    }
    return;
  }
  for (const Ref<UIImage>& slot : {image1, image2, image3}) {
    if (!slot || sttImage >= last) continue;
    ++sttImage;
    const int n = listImageRandomed[static_cast<size_t>(sttImage)];
    slot->gameObject()->SetName(std::to_string(n));
    GivePicture(slot.get(), n);
    platform::Log::Debug("UpdateImageName " + std::to_string(sttImage) + " " + std::to_string(n));
  }
  // Each slot has its own handle, so a reveal still running from the previous turn is stopped
  // before it can animate the new picture.
  if (curCo.running()) StopRoutine(curCo);
  curCo = StartRoutine(WaitShow(image1));
  if (curCo1.running()) StopRoutine(curCo1);
  curCo1 = StartRoutine(WaitShow(image2));
  if (curCo2.running()) StopRoutine(curCo2);
  curCo2 = StartRoutine(WaitShow(image3));
}

void PuzzleController::Update() {
  // The turn is handled before the clock, so placing the last piece in the frame where time would
  // run out still wins.
  if (GlobalValue::isNextTurn) {
    UpdateImageName();
    GlobalValue::isNextTurn = false;
  }
  // Hiding the clock object pauses the countdown, which is how the hooks below start and block
  // play.
  if (!Clocks || !Clocks->activeInHierarchy() || timeLeft < 0 || endgame) return;
  timeLeft -= platform::Time::deltaTime();
  if (clockLabel) clockLabel->text = ClockText(timeLeft);
  if (timeLeft <= 0) {
    SetDraggable(false);
    endgame = true;
    GameOver("LOSE");
  }
}

void PuzzleController::SetDraggable(bool on) {
  if (!itemss) return;
  // Child 0 of the holder is the tray's background, so the slots are children 1 to 3.
  for (int i = 1; i <= 3 && i < itemss->childCount(); ++i)
    if (auto* drag = itemss->GetChild(i)->gameObject()->GetComponent<DragableUIObject>())
      drag->SetEnabled(on);
}

platform::Routine PuzzleController::Wait() {
  for (size_t i = 0; i < listImage.size(); ++i) {
    // The copied Ref stays valid if OnLeaveExtra empties listImage during a wait, and it is tested
    // again after each wait because the image itself may be gone. Each silhouette takes 0.2 s
    // before the next begins, so nine take about 1.8 s.
    Ref<UIImage> silhouette = listImage[i];
    if (!silhouette) continue;
    platform::Tween::Scale(silhouette->transform(), {0.9f, 0.9f, 0}, 0.2f);
    co_await platform::Wait{0.1f};
    if (!silhouette) continue;
    platform::Tween::Scale(silhouette->transform(), {0.6f, 0.6f, 0}, 0.2f);
    co_await platform::Wait{0.1f};
    if (!silhouette) continue;
    platform::Tween::Scale(silhouette->transform(), {kRestScale, kRestScale, 0}, 0.2f);
  }
}

platform::Routine PuzzleController::WaitShow(Ref<UIImage> slot) {
  co_await platform::Wait{0.5f};
  if (!slot) co_return;
  // Slots start with alpha 0, and a transparent piece takes no presses, so a new piece can be
  // dragged only from here on, half a second after it is dealt.
  slot->color = {1, 1, 1, 1};
  platform::Tween::Scale(slot->transform(), {1.2f, 1.2f, 0}, 0.3f);
  co_await platform::Wait{0.3f};
  if (!slot) co_return;
  platform::Tween::Scale(slot->transform(), {1, 1, 0}, 0.3f);
  co_await platform::Wait{0.3f};
  if (!slot) co_return;
  platform::Tween::Scale(slot->transform(), {kRestScale, kRestScale, 0}, 0.3f);
}

void PuzzleController::StartPlaying() {
  if (Clocks) Clocks->SetActive(true);
}

void PuzzleController::SetInputBlocked(bool blocked) {
  if (Clocks) Clocks->SetActive(!blocked);
}

void PuzzleController::FirstStartAfterIntro() {
  if (Clocks) Clocks->SetActive(true);
}

void PuzzleController::OnGameOverExtra(bool won) {
  if (!won) SetDraggable(false);
}

void PuzzleController::OnLeaveExtra() {
  listImage.clear();
  // The flag is global and outlives the scene; left raised, it would make the next puzzle deal an
  // extra turn in its first Update.
  GlobalValue::isNextTurn = false;
}

}  // namespace salon
