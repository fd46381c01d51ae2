// Small helpers shared by the render tests: a scene with a camera, and colour checks on pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"

namespace render_test {

using namespace platform;

inline Camera* MakeCamera(Color background = Color::black(), Vector3 at = {0, 0, -10}) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(at);
  auto* cam = go->AddComponent<Camera>();
  cam->backgroundColor = background;
  return cam;
}

struct Rgb {
  int r, g, b;
};

inline std::string Describe(const std::uint8_t* p) {
  return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) +
         ")";
}

// Pixel (x, y) with y from the top is within `tol` of the colour on every channel.
inline ::testing::AssertionResult PixelNear(const Image& img, int x, int y, Rgb want, int tol = 6) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height)
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") outside the image";
  const std::uint8_t* p = img.at(x, y);
  if (std::abs(p[0] - want.r) <= tol && std::abs(p[1] - want.g) <= tol &&
      std::abs(p[2] - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "pixel (" << x << ", " << y << ") is " << Describe(p) << ", expected (" << want.r
         << ", " << want.g << ", " << want.b << ")";
}

}  // namespace render_test
