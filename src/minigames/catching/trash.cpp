/*
 * Matches the bin's picture to its collider, and turns a loaded catch point touching it into a
 * sound, a point and an icon. Entering and staying contacts share one handler, which asks the
 * catch point what it carries and empties it at the end. Without `stopIgnore` nothing is binned,
 * while a missing score, sound or icon drops only its own part.
 */
#include "minigames/catching/trash.h"

#include "app/sound_controller.h"
#include "minigames/catching/catch.h"
#include "minigames/catching/catching_score.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_image.h"

namespace salon {

int Trash::IconIndex(const std::string& skin) {
  if (skin == "Green") return 0;
  if (skin == "Yellow") return 1;
  if (skin == "Red") return 2;
  return -1;
}

void Trash::Update() {
  auto* look = GetComponent<platform::SpriteRenderer>();
  auto* opening = GetComponent<platform::Collider2D>();
  if (!look || !opening) return;
  const platform::SpriteRef& want = opening->enabled() ? openSprite : closedSprite;
  // An unset picture leaves the current one in place.
  if (want && look->sprite != want) look->sprite = want;
}

void Trash::OnTriggerEnter2D(platform::Collider2D* other) {
  // Only the tweezers' loaded tips bin a bug: a bug that walks into the open bin is not caught.
  if (!other || !stopIgnore || other->gameObject() != stopIgnore->catchPoint.get() ||
      !stopIgnore->loaded())
    return;
  if (SoundController* sound = SoundController::instance.get()) sound->PlaySoundEffect(clips);
  const std::string skin = stopIgnore->carriedSkin();
  if (score) score->IncreaseScore();
  const int index = IconIndex(skin);
  // The point above stands even without an icon: with two pictures in `sp`, "Red" gives 2, fails
  // the size check and only logs.
  if (index >= 0 && static_cast<size_t>(index) < sp.size() && trash && trashPos) {
    platform::GameObject* icon = platform::Instantiate(trash, trashPos.get());
    if (auto* image = icon->GetComponent<platform::UIImage>())
      image->sprite = sp[static_cast<size_t>(index)];
    // A little bounce, so the child sees where the bug went.
    platform::Tween::PunchScale(icon->transform(), {0.35f, 0.35f, 0}, 0.35f, 4, 1);
  } else {
    platform::Log::Warning("Catching: no bin icon for the skin '" + skin + "'");
  }
  // Comes last because a staying contact runs this method again, and tips that were still loaded
  // would score the same bug twice.
  stopIgnore->Empty();
}

}  // namespace salon
