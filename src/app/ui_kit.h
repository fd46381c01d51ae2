// Small builders for the scenes' interface: a root canvas at the reference resolution, pictures
// placed by anchor and anchored position in reference pixels, and round buttons wrapped in a
// UIButton_Tavvo with the game's press feedback. Scene builders list their layout with these.
#pragma once

#include <string>

#include "app/ui_button_tavvo.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"

namespace salon::ui {

// Common anchors.
inline constexpr platform::Vector2 kCentre{0.5f, 0.5f};
inline constexpr platform::Vector2 kTop{0.5f, 1.0f};
inline constexpr platform::Vector2 kBottom{0.5f, 0.0f};
inline constexpr platform::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr platform::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr platform::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr platform::Vector2 kBottomRight{1.0f, 0.0f};

// The game's plum for text on light backgrounds.
platform::Color Plum();

platform::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0);

// An empty rectangle hung from `anchor` of its parent, its centre at `position`.
platform::RectTransform* MakeRect(platform::Transform* parent, const std::string& name,
                                  platform::Vector2 anchor, platform::Vector2 position,
                                  platform::Vector2 size);

// A picture at its native size (reference pixels). A missing picture is logged and leaves an
// invisible rectangle of `fallbackSize`, so the layout and its buttons still work.
platform::UIImage* MakePicture(platform::Transform* parent, const std::string& name,
                               const std::string& picture, platform::Vector2 anchor,
                               platform::Vector2 position,
                               platform::Vector2 fallbackSize = {150, 150});

// A picture stretched over the whole parent.
platform::UIImage* MakeFill(platform::Transform* parent, const std::string& name,
                            const std::string& picture);

platform::Text* MakeLabel(platform::Transform* parent, const std::string& name,
                          const std::string& text, int fontSize, platform::Vector2 anchor,
                          platform::Vector2 position, platform::Vector2 size);

// A pressable picture, centred at `position` of its parent: the platform button alone.
platform::Button* MakePlainButton(platform::Transform* parent, const std::string& name,
                                  const std::string& picture, platform::Vector2 position);

// A pressable picture with a UIButton_Tavvo: it squeezes while held (the platform button) and
// gives a springy scale punch when the press is accepted.
UIButton_Tavvo* MakeTavvoButton(platform::Transform* parent, const std::string& name,
                                const std::string& picture, platform::Vector2 anchor,
                                platform::Vector2 position, platform::AudioClipRef clickSound);

// The rounded popup panel (nine slices, its header band at the top) centred in `parent`, with
// `heading` written on the band.
platform::UIImage* MakePanel(platform::Transform* parent, const std::string& name,
                             platform::Vector2 size, const std::string& heading);

// A plain pressable picture (no punch): a platform Button on it that plays `clickSound`.
platform::Button* MakePlainButton(platform::UIImage* picture, platform::AudioClipRef clickSound);

// Puts the clip on the effects source and plays it; nothing for an empty clip or without the
// sound object. A muted source stays silent.
void PlayClick(const platform::AudioClipRef& clip);

}  // namespace salon::ui
