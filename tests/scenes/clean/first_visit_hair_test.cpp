// The first visit of the washing room right after the game starts: the hair texture sets are
// still on their timed load when the character is built, yet every strand must wear its texture
// from the first frame the character is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hair/hair_controller.h"
#include "hair/texture_manager.h"
#include "platform/render/image.h"
#include "scenes/clean/clean_room_fixture.h"
#include "support/headless_render.h"
#include "support/pixel_probe.h"

namespace salon::clean_test {
namespace {

class FirstVisitHairTest : public CleanRoomTest,
                           public ::testing::WithParamInterface<const char*> {};

platform::TextureRef TextureOf(const HairController& strand) {
  if (!strand.lineRenderer || !strand.lineRenderer->material()) return nullptr;
  return strand.lineRenderer->material()->GetTexture("_MainTex");
}

// Every strand against the picture of its own state and length, as the filled sets give it now.
void ExpectEveryStrandTextured(const CharScripts& chars) {
  TextureManager* tm = TextureManager::instance.get();
  ASSERT_TRUE(tm);
  ASSERT_GE(chars.ListMyRope.size(), 26u);
  for (size_t i = 0; i < chars.ListMyRope.size(); ++i) {
    HairController* strand = chars.ListMyRope[i].get();
    ASSERT_TRUE(strand);
    int wavy = std::max(strand->currentWavyIndex - 1, 0);
    const platform::TextureRef expected =
        tm->TextureFor(strand->currentTextureState, strand->isThinningHair,
                       strand->GetIndexForTextureFromLength(), wavy);
    ASSERT_TRUE(expected) << "strand " << i;
    EXPECT_EQ(TextureOf(*strand), expected) << "strand " << i << " is drawn without its texture";
  }
}

TEST_P(FirstVisitHairTest, EveryStrandWearsItsTextureInTheFirstDrawnFrame) {
  testing_support::HeadlessRender render(rt);
  ASSERT_TRUE(render.ok()) << render.error();
  LoadRoom(GetParam());
  CharScripts* chars = CharScripts::instance.get();
  ASSERT_TRUE(chars);
  ASSERT_TRUE(rt.RunUntil(
      [chars] { return chars->myChar && chars->myChar->gameObject()->activeInHierarchy(); }, 300))
      << "the character is shown";
  ExpectEveryStrandTextured(*chars);

  // The frame the character arrives on its mark, kept for review: the front strands show their
  // rounded, textured ends, not flat bands.
  ASSERT_TRUE(WaitForArrival());
  ExpectEveryStrandTextured(*chars);
  const platform::Image arrived = render.RenderFrame();
  EXPECT_TRUE(platform::WritePng(
      testing_support::ShotPath(std::string("clean_first_visit_arrived_") + GetParam() + ".png"),
      arrived));
}

INSTANTIATE_TEST_SUITE_P(GirlAndBoy, FirstVisitHairTest, ::testing::Values("char1", "char5"));

}  // namespace
}  // namespace salon::clean_test
