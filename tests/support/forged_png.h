// A real PNG made to claim another size: its header's width and height rewritten, with the
// header's checksum made to match, so only the size check can refuse it. For tests and
// benchmarks of the picture reader's limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testing_support {

inline std::vector<std::uint8_t> WithClaimedSize(std::vector<std::uint8_t> png, std::uint32_t width,
                                                 std::uint32_t height) {
  auto put32 = [&](size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      png[at + static_cast<size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put32(16, width);
  put32(20, height);
  std::uint32_t crc = 0xffffffffu;
  for (size_t i = 12; i < 29; ++i) {  // "IHDR" and its 13 bytes
    crc ^= png[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  put32(29, ~crc);
  return png;
}

}  // namespace testing_support
