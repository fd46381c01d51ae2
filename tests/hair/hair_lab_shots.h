// What the hair lab's screenshot tests share: the window size they render at and where the
// pictures are kept for people to open (next to the test binary, or in SALON_SHOT_DIR).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_runtime.h"

namespace salon::testing {

inline testing_support::TestRuntime::Options LabScreen() {
  testing_support::TestRuntime::Options o;
  o.screenWidth = 540;
  o.screenHeight = 960;
  return o;
}

inline std::filesystem::path LabShotPath(const std::string& name) {
  const char* dir = std::getenv("SALON_SHOT_DIR");
  return std::filesystem::path(dir ? dir : ".") / name;
}

}  // namespace salon::testing
