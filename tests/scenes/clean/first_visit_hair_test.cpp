// The first visit of the washing room right after the game starts: the hair texture sets are
// still on their timed load when the character is built, yet every strand must wear its texture
// from the first frame the character is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "hair/hair_controller.h"
#include "hair/texture_manager.h"
#include "scenes/clean/clean_room_fixture.h"

namespace salon::clean_test {
namespace {

class FirstVisitHairTest : public CleanRoomTest,
                           public ::testing::WithParamInterface<const char*> {};

platform::TextureRef TextureOf(const HairController& strand) {
  if (!strand.lineRenderer || !strand.lineRenderer->material()) return nullptr;
  return strand.lineRenderer->material()->GetTexture("_MainTex");
}

TEST_P(FirstVisitHairTest, EveryStrandWearsItsTextureInTheFirstDrawnFrame) {
  LoadRoom(GetParam());
  CharScripts* chars = CharScripts::instance.get();
  ASSERT_TRUE(chars);
  ASSERT_TRUE(rt.RunUntil(
      [chars] { return chars->myChar && chars->myChar->gameObject()->activeInHierarchy(); }, 300))
      << "the character is shown";
  TextureManager* tm = TextureManager::instance.get();
  ASSERT_TRUE(tm);
  ASSERT_GE(chars->ListMyRope.size(), 26u);
  for (size_t i = 0; i < chars->ListMyRope.size(); ++i) {
    HairController* strand = chars->ListMyRope[i].get();
    ASSERT_TRUE(strand);
    // The picture of the strand's own state and length, as the filled sets give it now.
    int wavy = std::max(strand->currentWavyIndex - 1, 0);
    const platform::TextureRef expected =
        tm->TextureFor(strand->currentTextureState, strand->isThinningHair,
                       strand->GetIndexForTextureFromLength(), wavy);
    ASSERT_TRUE(expected) << "strand " << i;
    EXPECT_EQ(TextureOf(*strand), expected) << "strand " << i << " is drawn without its texture";
  }
}

INSTANTIATE_TEST_SUITE_P(GirlAndBoy, FirstVisitHairTest, ::testing::Values("char1", "char5"));

}  // namespace
}  // namespace salon::clean_test
