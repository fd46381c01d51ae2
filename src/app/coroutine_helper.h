// The waits that routines across the game share, so a timing is changed in one place.
//
//   co_await CoroutineHelper::halfSecond;
#pragma once

#include "platform/core/routine.h"

namespace salon {

class CoroutineHelper {
 public:
  CoroutineHelper() = delete;

  static inline const platform::Wait twoSecond{2.0f};
  static inline const platform::Wait oneSecond{1.0f};
  static inline const platform::Wait halfSecond{0.5f};
  static inline const platform::Wait quaterSecond{0.25f};
  static inline const platform::Wait fadeTime{0.05f};
  static inline const platform::Wait particlePlayTime{3.0f};
  static inline const platform::Wait handPlayTime{5.0f};
  static inline const platform::Wait growingHairDelay{0.03f};
};

}  // namespace salon
