// Stored and downloaded data beyond anything the game writes, read the way the game reads it: a
// character record of 100,000 strands and a PNG of a few dozen bytes whose header claims
// 16384 x 16384 pixels. Both are refused; these measure how long the refusal takes (the first once
// took 8.7 s and 577 MB, the second 5 s and 2.1 GB). The records at the limit are measured beside
// them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "character/character_data_json.h"
#include "platform/core/log.h"
#include "platform/render/image.h"
#include "support/forged_png.h"

namespace {

using namespace salon;

// Whole strand records, or empty objects (which read as default strands) so that even 100,000 of
// them fit under the record's size limit and reach the parser.
std::string RecordOfStrands(int strands, bool empty = false) {
  const std::string strand = empty ? "{}" : HairDataJson{}.ToJson();
  std::string text = "{\"CharacterNo\":1,\"HairDataList\":[";
  for (int i = 0; i < strands; ++i) text += (i ? "," : "") + strand;
  return text + "]}";
}

void BM_CharacterRecordOfStrands(benchmark::State& state) {
  platform::Log::SetEcho(false);
  const std::string text = RecordOfStrands(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string why;
    benchmark::DoNotOptimize(CharacterDataJson::FromJson(text, &why));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CharacterRecordOfStrands)
    ->Arg(kMaxCharacterStrands)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

void BM_CharacterRecordOfEmptyStrands(benchmark::State& state) {
  platform::Log::SetEcho(false);
  const std::string text = RecordOfStrands(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    std::string why;
    benchmark::DoNotOptimize(CharacterDataJson::FromJson(text, &why));
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_CharacterRecordOfEmptyStrands)->Arg(100000)->Unit(benchmark::kMillisecond);

// A real 1 x 1 PNG (81 bytes) whose header claims `side` x `side`.
std::vector<std::uint8_t> PngClaiming(std::uint32_t side) {
  return testing_support::WithClaimedSize(platform::EncodePng(platform::Image(1, 1, 4)), side,
                                          side);
}

void BM_PngClaimingSide(benchmark::State& state) {
  platform::Log::SetEcho(false);
  const auto bytes = PngClaiming(static_cast<std::uint32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodePng(bytes.data(), bytes.size()));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PngClaimingSide)->Arg(4096)->Arg(16384)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
