/*
 * Deals tools, outline slots and floor places at random, taking each drawn entry out of its list
 * so that it is not dealt again. The lists stay shortened, so another call on the same room deals
 * from what is left.
 */
#include "minigames/cleaning/init_room.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace salon {

namespace {

template <class T>
T TakeAt(std::vector<T>& list, int index) {
  T value = list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  return value;
}

}  // namespace

void InitRoom::RandomMatchingTool() {
  for (int i = 0; i < kToolsUsed; ++i) {
    if (toolList.empty() || randomIndexList.empty() || randomIndexForGroundList.empty()) {
      platform::Log::Error("Cleanning: room " + name() + " has fewer than three tools or places");
      return;
    }
    platform::Ref<Cleaning_InitToolPos> tool =
        TakeAt(toolList, platform::Random::Range(0, static_cast<int>(toolList.size())));
    // An empty entry still uses up one of the three turns, so fewer tools come out.
    if (!tool) continue;
    tool->gameObject()->SetActive(true);
    tool->SetPositionForShadowTransform(TakeAt(
        randomIndexList, platform::Random::Range(0, static_cast<int>(randomIndexList.size()))));
    const int ground =
        TakeAt(randomIndexForGroundList,
               platform::Random::Range(0, static_cast<int>(randomIndexForGroundList.size())));
    // With four floor places a drawn 4 is out of range: the tool is already active and has its
    // outline slot, but gets no floor place.
    if (ground < 0 || ground >= static_cast<int>(onGroundPosList.size())) {
      platform::Log::Error("Cleanning: room " + name() + " has no floor place " +
                           std::to_string(ground));
      continue;
    }
    tool->SetPositionForOnGroundTransform(onGroundPosList[static_cast<size_t>(ground)]);
  }
}

}  // namespace salon
