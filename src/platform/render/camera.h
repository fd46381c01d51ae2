// Orthographic 2D camera. The view is 2 * orthographicSize units high (10 by default: y from -5 to
// +5 around the camera) and height * aspect wide, centred on the camera's x, y. Cameras draw in
// order of `depth` (lowest first); one with a `targetTexture` (Texture::CreateRenderTarget) draws
// into that picture instead of the screen.
//
// Screen points are pixels from the BOTTOM-LEFT of the camera's target (the screen or its target
// texture), the same convention as the pointer input; z is the distance along the view axis.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/texture.h"

namespace platform {

enum class CameraClearFlags { SolidColor, Nothing };

// A half-line in world space; `direction` has unit length.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// What a renderer needs to know about the camera it is being drawn by.
struct CameraView {
  Vector2 center;             // world point at the middle of the target
  float pixelsPerUnit = 192;  // target pixels per world unit
  int width = 1080, height = 1920;
  std::uint32_t cullingMask = ~0u;
  // Sprite masks seen this frame, in target pixels (see sprite_mask.h).
  bool hasMask = false;
  ClipRect maskBounds;  // bounding rectangle of every mask
  ClipRect firstMask;
  // Target pixels, TOP-LEFT origin (the draw list's convention).
  Vector2 ToPixels(Vector3 world) const {
    return {(world.x - center.x) * pixelsPerUnit + static_cast<float>(width) * 0.5f,
            static_cast<float>(height) * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  // The world rectangle the target shows.
  Rect worldRect() const {
    float w = static_cast<float>(width) / pixelsPerUnit,
          h = static_cast<float>(height) / pixelsPerUnit;
    return {center.x - w / 2, center.y - h / 2, w, h};
  }
};

class Camera : public Component {
 public:
  float orthographicSize = 5;
  float depth = 0;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::Hex("#FCE4EC");
  // Bit n set: draws objects whose GameObject::layer is n.
  std::uint32_t cullingMask = ~0u;
  // A render target (Texture::CreateRenderTarget); null draws to the screen.
  TextureRef targetTexture;

  // The camera that shows the game: the first enabled one tagged "MainCamera", otherwise the
  // screen camera of lowest depth; null when there is none.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The ray from the camera's plane through a screen point (pixels from the bottom-left; z is
  // ignored), straight along the view axis as the view is orthographic.
  Ray ScreenPointToRay(Vector3 screen) const;
  // The view the renderers get for this camera.
  CameraView view() const;
};

}  // namespace platform
