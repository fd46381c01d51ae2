// Cut hair falls as the part of the strand it was: its points, its texture and colours from the
// cut down, falling, fading and gone.
#include "hair/cut_piece.h"

#include <gtest/gtest.h>

#include <vector>

#include "character/character_template.h"
#include "hair/hair_controller.h"
#include "hair/strand_prefab.h"
#include "hair_tool_stage.h"
#include "platform/core/engine.h"
#include "support/test_runtime.h"

namespace salon {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using salon::testing::HairToolStage;
using testing_support::TestRuntime;

std::vector<CutPiece*> Pieces() {
  return platform::FindObjectsOfType<CutPiece>();
}

TEST(CutPieceTest, TheCutOffPartFallsWithItsOwnLookAndFadesAway) {
  for (ToolEnum tool : {ToolEnum::Tool_Scissors_Straight, ToolEnum::Tool_Trimmer}) {
    SCOPED_TRACE(ToString(tool));
    TestRuntime rt;
    HairToolStage s(rt);
    s.strand->currentTextureState = HairTextureState::Curl_Magic_Ice;
    s.strand->UpdateTextureForHair();
    GlobalValue::CurrentPickedTool = tool;
    rt.RunFrames(1);
    const std::vector<Vector3> before = s.strand->lineRenderer->positions();
    ASSERT_EQ(before.size(), 192u);
    // Across the strand at node 10: the line keeps points 0 to 101.
    s.Stroke({-1, -0.5f}, {-0.4f, -0.5f}, 6);
    ASSERT_EQ(s.strand->currentHairNodeQty, 11);
    const std::vector<CutPiece*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u) << "one piece for one cut";
    CutPiece* piece = pieces[0];
    platform::LineRenderer* line = piece->line();
    ASSERT_NE(line, nullptr);

    // Its points are the strand's from the cut down, as drawn before the cut (the piece has
    // fallen for the frames of the stroke since, so they are compared by shape).
    ASSERT_EQ(line->positionCount(), 192 - 101);
    const Vector3 offset = before[101] - line->transform()->TransformPoint(line->GetPosition(0));
    for (int i = 0; i < line->positionCount(); i += 15) {
      const Vector3 p = line->transform()->TransformPoint(line->GetPosition(i)) + offset;
      EXPECT_NEAR(p.x, before[static_cast<size_t>(101 + i)].x, 0.02f) << i;
      EXPECT_NEAR(p.y, before[static_cast<size_t>(101 + i)].y, 0.02f) << i;
    }
    // The texture of the strand, from the cut to the tip; its colours there.
    const platform::LineRenderer* strandLine = s.strand->lineRenderer.get();
    EXPECT_EQ(line->material()->mainTexture(), strandLine->material()->mainTexture());
    EXPECT_NE(line->material(), strandLine->material()) << "its own, to fade";
    EXPECT_NEAR(line->uStart, 0.53f, 0.03f) << "the lower half of the picture";
    EXPECT_FLOAT_EQ(line->uEnd, 1.0f);
    const Color tip = strandLine->colorGradient.Evaluate(1.0f);
    const Color pieceTip = line->colorGradient.Evaluate(1.0f);
    EXPECT_NEAR(pieceTip.r, tip.r, 0.01f);
    EXPECT_NEAR(pieceTip.b, tip.b, 0.01f);
    EXPECT_GT(line->sortingOrder, strandLine->sortingOrder) << "falls in front of the hair";

    // It falls, then fades out, then is gone.
    const float y0 = piece->transform()->position().y;
    rt.RunSeconds(0.4f);
    EXPECT_LT(piece->transform()->position().y, y0 - 0.2f);
    EXPECT_FLOAT_EQ(piece->opacity(), 1.0f);
    rt.RunSeconds(CutPiece::kLifetime - CutPiece::kFadeSeconds / 2 - 0.4f);
    EXPECT_LT(piece->opacity(), 0.7f);
    EXPECT_LT(line->material()->color().a, 0.7f);
    rt.RunSeconds(CutPiece::kFadeSeconds);
    EXPECT_TRUE(Pieces().empty());
    s.Release();
  }
}

TEST(CutPieceTest, APieceFallsOnItsStrandsSideOfTheCharacter) {
  for (const int order : {kBackHairSortingOrder, kFrontHairSortingOrder}) {
    SCOPED_TRACE(order);
    TestRuntime rt;
    HairToolStage s(rt);
    rt.RunFrames(1);
    s.strand->lineRenderer->sortingOrder = order;
    CutPiece* piece = CutPiece::Drop(*s.strand->lineRenderer, 40, 0);
    ASSERT_NE(piece, nullptr);
    const int pieceOrder = piece->line()->sortingOrder;
    EXPECT_GT(pieceOrder, order) << "above the strand it came from";
    EXPECT_EQ(pieceOrder < kCharacterSortingOrder, order < kCharacterSortingOrder)
        << "on the same side of the character";
  }
}

TEST(CutPieceTest, NothingFallsWhenNothingIsLeftBelowTheCut) {
  TestRuntime rt;
  HairToolStage s(rt);
  rt.RunFrames(1);
  const int n = s.strand->lineRenderer->positionCount();
  EXPECT_EQ(CutPiece::Drop(*s.strand->lineRenderer, n - 1, 0), nullptr);
  EXPECT_EQ(CutPiece::Drop(*s.strand->lineRenderer, -1, 0), nullptr);
  EXPECT_NE(CutPiece::Drop(*s.strand->lineRenderer, n - 2, 0), nullptr);
}

}  // namespace
}  // namespace salon
