/*
 * Builds the interface that mini games share and connects it to a controller. BuildMiniGameParts
 * comes first: it creates the two canvases with their buttons, hand and popups, and returns
 * references to them. ApplyTo then copies those references into the controller and binds back,
 * help and the hand's button; try-again, done and the popup's back button are passed on without a
 * handler. MakeFireworks draws through the layer made by the first step, and its result is not
 * stored by ApplyTo, so the scene builder has to assign it to the controller itself.
 */
#include "minigames/mini_game_scene_parts.h"

#include "app/ui_kit.h"
#include "content_paths.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace salon {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kBackAt{-430, 840}, kHelpAt{430, 840};
// The popup holder waits below the screen and slides up on game over.
constexpr float kPopupHiddenY = -2200;

}  // namespace

// The sorting orders 20 and 30 put the popups above the hand and the game's buttons. A game's own
// canvas needs a lower order, as the puzzle's 5, to stay beneath both.
MiniGameSceneParts BuildMiniGameParts(const MiniGameArt& art) {
  MiniGameSceneParts parts;
  auto* canvas = ui::MakeCanvas("MiniGameCanvas", 20);
  platform::Transform* c = canvas->transform();
  parts.back = ui::MakePlainButton(c, "Back", content::kNavBack, kBackAt);
  parts.help = ui::MakePlainButton(c, "Help", content::kMiniGameHelp, kHelpAt);

  // The hand rests off to the right at local X 935 and slides to the middle to be shown.
  auto* hand =
      ui::MakeRect(c, "Hand", ui::kCentre, {MiniGameController::kHandHiddenX, 0}, {700, 900});
  // The card and the OK button are children of the hand, so moving the hand alone carries the
  // whole help along.
  auto* card = ui::MakePicture(hand->transform(), "HelpCard", art.helpCard, ui::kCentre, {0, 120},
                               {700, 560});
  auto* finger =
      ui::MakePicture(card->transform(), "Finger", content::HandFrame(1), ui::kCentre, {170, -140});
  finger->raycastTarget = false;
  // Kept within 700 x 560 so that at rest it is wholly off the screen.
  card->rectTransform()->SetSizeDelta({700, 560});
  // The rectangle is fixed at 700 x 560 whatever the picture's proportions, so the picture is
  // fitted inside it instead of being stretched.
  card->preserveAspect = true;
  // Only its button takes presses: resting at the side, the card still overlaps the screen.
  card->raycastTarget = false;
  parts.handOk =
      ui::MakePlainButton(hand->transform(), "HelpOk", content::kMiniGameDone, {0, -300});
  parts.hand = hand;

  auto* popups = ui::MakeCanvas("MiniGamePopupCanvas", 30);
  platform::Transform* p = popups->transform();
  // The order of creation is the drawing order on this canvas: the dim, then the fireworks, then
  // the popup holder. Creating them in another order would put the dim over the fireworks or the
  // fireworks over the popup's buttons.
  auto* shadow = ui::MakePicture(p, "Shadow", content::kPopupDim, ui::kCentre, {0, 0}, {16, 16});
  shadow->rectTransform()->SetSizeDelta({100, 100});
  // At scale zero the dim covers no area, so it neither darkens the game nor catches presses until
  // it is scaled up.
  shadow->transform()->SetLocalScale({0, 0, 0});
  parts.shadow = shadow->rectTransform();

  parts.fireworkLayer = ui::MakeRect(p, "FireworkLayer", ui::kCentre, {0, 0}, {0, 0})
                            ->gameObject()
                            ->AddComponent<platform::CanvasParticles>();

  // Measured from the centre, the 1920-high holder has its top edge at -2200 + 960 = -1240, and
  // the 1000-high panel inside it at -2200 + 500 = -1700. Both lie below -960, the bottom of a
  // 1920-high canvas.
  auto* holder = ui::MakeRect(p, "PopUpParrent", ui::kCentre, {0, kPopupHiddenY}, {1080, 1920});
  parts.popUpParrent = holder->transform();
  auto* panel = ui::MakePicture(holder->transform(), "BackgroundPanel", content::kPopupPanel,
                                ui::kCentre, {0, 0}, {880, 1000});
  // Slicing keeps the border strips at their own size and stretches only the middle, so the
  // panel's corners are not distorted at 880 x 1000.
  panel->type = platform::UIImage::Type::Sliced;
  panel->border = {70, 80, 70, 200};
  parts.panel = panel->gameObject();
  parts.win =
      ui::MakePicture(panel->transform(), "Win", content::kMiniGameWin, ui::kCentre, {0, 130})
          ->gameObject();
  parts.lose =
      ui::MakePicture(panel->transform(), "Lose", content::kMiniGameLose, ui::kCentre, {0, 130})
          ->gameObject();
  // Both banners sit at the same spot on the panel, so they start hidden and only the one for the
  // result should be switched on.
  parts.win->SetActive(false);
  parts.lose->SetActive(false);
  parts.playAgain =
      ui::MakePlainButton(panel->transform(), "PlayAgain", content::kMiniGameReplay, {-170, -290});
  parts.done = ui::MakePlainButton(panel->transform(), "Done", content::kMiniGameDone, {170, -290});
  parts.popupBack =
      ui::MakePlainButton(panel->transform(), "BackButton", content::kNavHome, {-330, 420});

  parts.music = platform::AudioClip::Load(content::kMiniGameMusic);
  parts.jingle = platform::AudioClip::Load(content::kWin);
  return parts;
}

// Call this once per controller, since each call adds further handlers to the same buttons. It
// belongs before the controller's object is activated, so that Awake and Start already find the
// fields set.
void MiniGameSceneParts::ApplyTo(MiniGameController& controller) const {
  controller.win = win;
  controller.lose = lose;
  controller.hand = hand;
  controller.shadow = shadow;
  controller.popUpParrent = popUpParrent;
  controller.Back = back;
  controller.Help = help;
  controller.playAgainButton = playAgain;
  controller.doneButton = done;
  controller.backButton = popupBack;
  controller.bgMusicMiniGame = music;
  controller.clips = jingle;
  // The handlers keep a Ref rather than a bare reference and test it at each press, so a press
  // that arrives once the controller is gone does nothing.
  platform::Ref<MiniGameController> owner(&controller);
  if (back)
    back->onClick.Add([owner] {
      if (owner) owner->isBackHome();
    });
  if (help)
    help->onClick.Add([owner] {
      if (owner) owner->OnIntro();
    });
  if (handOk)
    handOk->onClick.Add([owner] {
      if (owner) owner->OffIntro();
    });
}

platform::SpriteRenderer* MakeSprite(platform::Transform* parent, const std::string& name,
                                     const platform::SpriteRef& sprite, platform::Vector3 at,
                                     int order) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  auto* sr = go->AddComponent<platform::SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  return sr;
}

platform::ParticleSystem* MiniGameSceneParts::MakeFireworks(platform::Camera* camera,
                                                            platform::Vector3 at) const {
  GameObject* go = GameObject::Create("FireWork");
  go->transform()->SetPosition(at);
  auto* ps = go->AddComponent<platform::ParticleSystem>();
  ps->loop = true;
  ps->duration = 1.2f;
  ps->rateOverTime = 0;
  // With a rate of zero only the bursts emit: 14 particles at the start and 10 at 0.6 s, so 24 in
  // each 1.2 s loop. Lifetimes reach 1.4 s, so the last sparks of one loop still show in the next.
  ps->bursts = {{0, 14}, {0.6f, 10}};
  ps->startLifetime = {0.9f, 1.4f};
  ps->startSpeed = {2.5f, 4.5f};
  ps->startSize = {0.5f, 0.9f};
  ps->startRotation = {0, 360};
  ps->shape = platform::ParticleShape::Circle;
  ps->shapeRadius = 1.2f;
  ps->gravityModifier = 0.15f;
  ps->randomBetweenTwoColors = true;
  ps->startColor = platform::Color::Hex("#FFC94D");
  ps->startColor2 = platform::Color::Hex("#FF6FA8");
  ps->useColorOverLifetime = true;
  // The colour keys stay white, which leaves the random start colour as it is; only the alpha
  // changes. It holds at 1 for the first 60% of a life and then falls to 0, so a particle living 1
  // s fades during its last 0.4 s.
  ps->colorOverLifetime.SetKeys({{platform::Color::white(), 0}, {platform::Color::white(), 1}},
                                {{1, 0}, {1, 0.6f}, {0, 1}});
  ps->material = platform::Material::Create("Firework");
  if (platform::SpriteRef s = platform::Sprite::Load(content::Firework(1)))
    ps->material->SetMainTexture(s->texture());
  if (fireworkLayer) fireworkLayer->Attach(ps, camera);
  return ps;
}

}  // namespace salon
