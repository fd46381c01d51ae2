// The saved look of one strand: its node angles, colours, stubble and texture state. The
// records travel inside the character's save record, so they are written as JSON objects with
// fixed keys in a fixed order. The JSON library stays inside the .cpp on purpose: this header is
// seen by the character code and its tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/global_value.h"
#include "platform/core/math.h"

namespace salon {

struct HairNodeDataJson {
  int LocalEulerAngleZ = 0;

  bool operator==(const HairNodeDataJson&) const = default;
};

struct HairGradient {
  std::vector<int> colorList;
  std::vector<float> alphaList;

  bool operator==(const HairGradient&) const = default;
};

struct HairDataJson {
  std::vector<HairNodeDataJson> HairNodeDataList;
  ::salon::HairGradient HairGradient;
  bool IsHairRootOn = false;
  HairTextureState TextureState = HairTextureState::Straight_Normal;
  int InactiveNodeIndex = 0;

  bool operator==(const HairDataJson&) const = default;

  // Keys in the order HairNodeDataList, HairGradient, IsHairRootOn, TextureState,
  // InactiveNodeIndex; the texture state as its number.
  std::string ToJson() const;
  // A record from its JSON text (or the text of one object inside a larger record), read by
  // field name: a missing field keeps its default above. Empty, with the reason (naming the
  // field) in `error`, when the text is not an object or a field has the wrong type; nothing is
  // logged here so that the caller can say which strand it was loading.
  static std::optional<HairDataJson> FromJson(const std::string& text,
                                              std::string* error = nullptr);
};

// Colours are kept as R * 1000000 + G * 1000 + B with each channel in 0..255, rounded to the
// nearest integer with halves going to the even neighbour. Alpha is not kept.
// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 127.5 -> 128).
int RoundHalfToEven(float v);
int GetIntFromColor(platform::Color color);
platform::Color GetColorFromInt(int colorInt);

// How many gradient keys a loadable record must carry.
inline constexpr int kHairGradientSlots = 8;
// Limits of what reads as a hair record: far above any strand (a few dozen nodes), far below
// what would hold up a start.
inline constexpr int kMaxHairRecordNodes = 256;
inline constexpr size_t kMaxHairRecordBytes = 256u << 10;

// Whether a strand with `strandNodeCount` nodes can take this record: 8 or more colours and
// alphas, or none (the strand keeps its colours, the alphas are the global one), no more node
// entries than the strand has nodes, and a texture state of 1 to 12.
// On failure `why` says what is wrong.
bool IsLoadableHairData(const HairDataJson& data, int strandNodeCount, std::string* why = nullptr);

}  // namespace salon
