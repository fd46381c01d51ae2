// The interface every mini-game scene has: the back and help buttons, the help hand (a card that
// shows how to play and a button that dismisses it), the dimming "Shadow" and the popup holder
// "PopUpParrent" with the win and loss banners and the try-again, done and back buttons; also
// the fireworks and the music and jingle clips. A scene builder makes them once and hands them
// to its controller.
#pragma once

#include <string>

#include "minigames/mini_game_controller.h"
#include "platform/core/math.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_particles.h"

namespace salon {

struct MiniGameArt {
  // The picture on the help hand's card.
  std::string helpCard;
};

struct MiniGameSceneParts {
  platform::Ref<platform::GameObject> win, lose, panel;
  platform::Ref<platform::RectTransform> hand, shadow;
  platform::Ref<platform::Transform> popUpParrent;
  platform::Ref<platform::Button> back, help, handOk, playAgain, done, popupBack;
  platform::AudioClipRef music, jingle;
  // Between the dimming "Shadow" and the popup holder: the fireworks of a win are drawn here, so
  // they shine above the dim and never cover the popup's buttons.
  platform::Ref<platform::CanvasParticles> fireworkLayer;

  // Sets the controller's fields and binds back to leaving, help to OnIntro and the hand's button
  // to OffIntro.
  void ApplyTo(MiniGameController& controller) const;

  // Celebration bursts at a world point as `camera` shows it, playing while their object is
  // active and drawn in the popup canvas above the dim (`fireworkLayer`).
  platform::ParticleSystem* MakeFireworks(platform::Camera* camera, platform::Vector3 at) const;
};

// Two canvases above the game: the game's buttons and the hand, then the popups.
MiniGameSceneParts BuildMiniGameParts(const MiniGameArt& art);

// A world-space picture at a local position of `parent`, drawn in `order`.
platform::SpriteRenderer* MakeSprite(platform::Transform* parent, const std::string& name,
                                     const platform::SpriteRef& sprite, platform::Vector3 at,
                                     int order);

}  // namespace salon
