/*
 * Builds lines in world space, submits them to a DrawList through one fixed view, and checks the
 * resulting vertices in pixels. The strip comes out as rows across the line, two vertices per row
 * or four when feathered, and the index arithmetic in the tests rests on that order. Rows come
 * from the line's points plus one for each gradient key strictly between the ends, so tests that
 * count vertices control both. Each test creates its TestRuntime before any object, and a DrawList
 * is cleared before it is used again.
 */
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render_test_util.h"
#include "support/test_runtime.h"

namespace {

using namespace platform;
using testing_support::TestRuntime;

// Maps world (x, y) to pixel (540 + 192x, 960 - 192y), with y growing downwards on screen. World
// (1, 2), for example, lands on (732, 576).
CameraView ReferenceView() {
  CameraView v;
  v.center = {0, 0};
  v.pixelsPerUnit = 192;
  v.width = 1080, v.height = 1920;
  return v;
}

// The count is set first because SetPosition fills slots by index. The width is in world units, so
// 0.5 is 96 px in the reference view.
LineRenderer* MakeLine(const std::vector<Vector3>& points, float width) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
  line->widthMultiplier = width;
  return line;
}

// Distance in pixels. Between the two vertices of one row it is the drawn width of the strip
// there.
float Dist(const DrawVertex& a, const DrawVertex& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(LineRendererTest, TwoPointLineIsOneQuadOfTheRightWidthAndPlace) {
  TestRuntime t;
  LineRenderer* line = MakeLine({{-1, 0, 0}, {1, 0, 0}}, 0.5f);
  DrawList list;
  line->Submit(list, ReferenceView());
  ASSERT_EQ(list.commands().size(), 1u);
  ASSERT_EQ(list.vertices().size(), 4u);
  ASSERT_EQ(list.indices().size(), 6u);
  const auto& v = list.vertices();
  EXPECT_NEAR(Dist(v[0], v[1]), 0.5f * 192, 1e-3);
  // The midpoint of a row lies on the line itself: world x = -1 is pixel 348.
  EXPECT_NEAR((v[0].x + v[1].x) / 2, 540 - 192, 1e-3);
  EXPECT_NEAR((v[0].y + v[1].y) / 2, 960, 1e-3);
  EXPECT_NEAR((v[2].x + v[3].x) / 2, 540 + 192, 1e-3);
  for (std::uint32_t i : list.indices()) EXPECT_LT(i, 4u);
}

TEST(LineRendererTest, ManyPointLineIsOneIndexedListWithUvsInsideTheUnitSquare) {
  TestRuntime t;
  std::vector<Vector3> pts;
  for (int i = 0; i < 190; ++i) {
    float a = i * 0.09f;
    // A curling strand with a few repeated points and a hairpin turn.
    pts.push_back({std::cos(a) * (1 + i * 0.01f), -i * 0.02f + std::sin(a), 0});
    // Points 49, 50 and 51 coincide, giving two segments of zero length that have no direction of
    // their own. Dividing by their length would put NaN in the vertices, which the isfinite check
    // below catches.
    if (i == 50 || i == 51) pts.back() = pts[49];
  }
  // The line goes from 118 to 119 and straight back, a full reversal where an unlimited mitre
  // would grow without bound.
  pts[120] = pts[118];
  LineRenderer* line = MakeLine(pts, 0.2f);
  line->widthCurve = {{0, 1}, {1, 0.2f}};
  line->material()->SetMainTexture(Texture::Solid(8, 8, 0xFFFFFFFF));
  std::vector<GradientColorKey> keys;
  for (int k = 0; k < 8; ++k)
    keys.push_back({Color(k / 7.0f, 1 - k / 7.0f, (k % 2) * 1.0f), k / 7.0f});
  // The inner alpha key at 0.6 falls between the colour keys at 4/7 and 5/7, so it adds a row of
  // its own.
  line->colorGradient.SetKeys(keys, {{1, 0}, {0.2f, 0.6f}, {1, 1}});
  DrawList list;
  line->Submit(list, ReferenceView());
  ASSERT_EQ(list.commands().size(), 1u) << "one strand is one draw";
  // Every vertex carries the gradient's colour at its place along the line.
  for (const DrawVertex& v : list.vertices()) {
    // Packed by the same function as the strip's colours, leaving a tolerance of 1 for rounding
    // only.
    DrawVertex want;
    SetVertexColor(want, line->colorGradient.Evaluate(v.u));
    ASSERT_NEAR(v.r, want.r, 1) << v.u;
    ASSERT_NEAR(v.b, want.b, 1) << v.u;
    ASSERT_NEAR(v.a, want.a, 1) << v.u;
  }
  // 190 points, plus one pair at each inner gradient key (6 colour, 1 alpha).
  EXPECT_EQ(list.vertices().size(), 2u * (190 + 7));
  // 197 rows leave 196 gaps, each filled by two triangles of three indices.
  EXPECT_EQ(list.indices().size(), 6u * (189 + 7));
  float lastU = -1;
  for (size_t i = 0; i < list.vertices().size(); ++i) {
    const DrawVertex& v = list.vertices()[i];
    ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y)) << i;
    ASSERT_GE(v.u, 0.0f);
    ASSERT_LE(v.u, 1.0f);
    ASSERT_GE(v.v, 0.0f);
    ASSERT_LE(v.v, 1.0f);
    // Even vertices start a row, so u is compared once per row. Equal values are allowed because
    // the repeated points share a place on the line.
    if (i % 2 == 0) {
      EXPECT_GE(v.u, lastU) << "u runs along the line";
      lastU = v.u;
    }
  }
  EXPECT_EQ(list.vertices().front().u, 0.0f);
  EXPECT_EQ(list.vertices().back().u, 1.0f);
  for (std::uint32_t i : list.indices()) ASSERT_LT(i, 2u * (190 + 7));
  // The mitre never makes the strip wider than twice the width on a bend.
  for (size_t i = 0; i < 190 + 7; ++i) {
    // WidthAt already includes widthMultiplier, so only the scale to pixels is applied.
    float w = line->WidthAt(list.vertices()[2 * i].u) * 192;
    EXPECT_LE(Dist(list.vertices()[2 * i], list.vertices()[2 * i + 1]), 2 * w + 1e-2) << i;
  }
}

TEST(LineRendererTest, ColoursComeFromTheGradientTimesTheMaterialTint) {
  TestRuntime t;
  LineRenderer* line = MakeLine({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0.1f);
  line->colorGradient.SetKeys({{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}}, {{1, 0}, {0.5f, 1}});
  line->material()->SetColor("_Color", Color(0.5f, 1, 1, 1));
  DrawList list;
  line->Submit(list, ReferenceView());
  const auto& v = list.vertices();
  // Red is 1 * 0.5 * 255 = 127.5, rounded up to 128. The middle row below gives 0.5 * 0.5 * 255 =
  // 63.75, hence 64.
  EXPECT_EQ(v[0].r, 128);
  EXPECT_EQ(v[0].b, 0);
  EXPECT_EQ(v[0].a, 255);
  EXPECT_EQ(v[2].r, 64);  // half way: (0.5, 0, 0.5) * tint
  EXPECT_EQ(v[2].b, 128);
  EXPECT_EQ(v[4].b, 255);
  EXPECT_EQ(v[4].a, 128);
}

TEST(LineRendererTest, WidthFollowsEveryKeyOfItsCurveAlongTheLine) {
  TestRuntime t;
  // A straight line (no mitre) with uneven points, a width curve of four keys and gradient keys
  // between the points, so strip vertices land on every kind of place along the curve.
  std::vector<Vector3> pts;
  for (float x : {-2.0f, -1.7f, -0.4f, 0.0f, 0.3f, 1.6f, 2.0f}) pts.push_back({x, 0.5f, 0});
  LineRenderer* line = MakeLine(pts, 0.5f);
  // Two keys share 0.35, so the width jumps from 1.0 to 0.6 there. The curve also starts after 0
  // and stops before 1, which leaves both ends of the line outside its keys.
  line->widthCurve = {{0.1f, 0.2f}, {0.35f, 1.0f}, {0.35f, 0.6f}, {0.9f, 0.3f}};
  line->colorGradient.SetKeys({{Color::white(), 0}, {Color::white(), 0.22f}, {Color::white(), 1}},
                              {{1, 0}, {0.5f, 0.61f}, {1, 1}});
  DrawList list;
  line->Submit(list, ReferenceView());
  const auto& v = list.vertices();
  // Seven points and the two inner gradient keys, at 0.22 and 0.61, make nine rows. Width keys add
  // none.
  ASSERT_EQ(v.size(), 2u * (pts.size() + 2));
  for (size_t i = 0; i < v.size(); i += 2)
    EXPECT_NEAR(Dist(v[i], v[i + 1]), line->WidthAt(v[i].u) * 192, 1e-3) << "at " << v[i].u;
}

TEST(LineRendererTest, LocalSpaceFollowsTheTransformAndShortLinesDrawNothing) {
  TestRuntime t;
  LineRenderer* line = MakeLine({{0, 0, 0}, {1, 0, 0}}, 0.1f);
  line->useWorldSpace = false;
  line->transform()->SetPosition({1, 2, 0});
  DrawList list;
  line->Submit(list, ReferenceView());
  ASSERT_EQ(list.vertices().size(), 4u);
  EXPECT_NEAR((list.vertices()[0].x + list.vertices()[1].x) / 2, 540 + 192, 1e-3);
  EXPECT_NEAR((list.vertices()[0].y + list.vertices()[1].y) / 2, 960 - 2 * 192, 1e-3);
  // Without this the first draw's vertices would still be in the list and the check for emptiness
  // would say nothing about the one-point line.
  list.Clear();
  line->SetPositionCount(1);
  line->Submit(list, ReferenceView());
  EXPECT_TRUE(list.empty());
}

TEST(LineRendererTest, ClosePointsOnGentleStretchesAreLeftOutAndBendsKeepTheirs) {
  // Points 1.5 px apart (192 px per unit) on a straight line, a gentle arc and a tight curl.
  struct Case {
    const char* what;
    // In world units: 3.0 is 576 px, where a 1.5 px step turns about 0.003 radians, while 0.02 is
    // 3.84 px, where the same step turns about 0.39 radians, or 22 degrees.
    float radius;  // 0: straight
    size_t minKept, maxKept;
  };
  const Case cases[] = {
      {"straight", 0, 59, 62},  // every other point
      {"gentle arc", 3.0f, 40, 62},
      {"tight curl", 0.02f, 121, 121},
  };
  for (const Case& c : cases) {
    TestRuntime t;
    std::vector<Vector3> pts;
    const float step = 1.5f / 192;
    for (int i = 0; i <= 120; ++i) {
      const float s = static_cast<float>(i) * step;
      // s is the length travelled, so points are evenly spaced along the arc as well. Radius 0
      // takes the straight branch, which also avoids dividing by it.
      pts.push_back(c.radius == 0 ? Vector3{s, 0, 0}
                                  : Vector3{c.radius * std::sin(s / c.radius),
                                            c.radius * (1 - std::cos(s / c.radius)), 0});
    }
    LineRenderer* line = MakeLine(pts, 0.2f);
    // Keys only at the ends add no rows, so half the vertex count is exactly the number of points
    // kept.
    line->colorGradient.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
    // In pixels, twice the point spacing: 121 straight points thin out to about 61. The case
    // bounds leave room for rounding where two steps come to almost exactly 3 px.
    line->minPointSpacing = 3;
    DrawList list;
    line->Submit(list, ReferenceView());
    const auto& v = list.vertices();
    const size_t kept = v.size() / 2;
    EXPECT_GE(kept, c.minKept) << c.what;
    EXPECT_LE(kept, c.maxKept) << c.what;
    // The strip still starts and ends where the line does.
    const Vector2 first = ReferenceView().ToPixels(pts.front());
    const Vector2 last = ReferenceView().ToPixels(pts.back());
    EXPECT_NEAR((v[0].x + v[1].x) / 2, first.x, 1e-3) << c.what;
    EXPECT_NEAR((v[0].y + v[1].y) / 2, first.y, 1e-3) << c.what;
    EXPECT_NEAR((v[v.size() - 2].x + v.back().x) / 2, last.x, 1e-2) << c.what;
    EXPECT_NEAR((v[v.size() - 2].y + v.back().y) / 2, last.y, 1e-2) << c.what;
  }
  // Off by default: every point is drawn.
  TestRuntime t;
  std::vector<Vector3> pts;
  // Points 1 px apart, closer than the spacing that thinned the lines above.
  for (int i = 0; i <= 20; ++i) pts.push_back({static_cast<float>(i) / 192, 0, 0});
  LineRenderer* line = MakeLine(pts, 0.2f);
  line->colorGradient.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
  DrawList list;
  line->Submit(list, ReferenceView());
  EXPECT_EQ(list.vertices().size(), 2u * 21);
}

TEST(LineRendererTest, RedrawingReusesItsMemory) {
  TestRuntime t;
  std::vector<Vector3> pts(150);
  for (int i = 0; i < 150; ++i) pts[i] = {i * 0.01f, std::sin(i * 0.1f), 0};
  LineRenderer* line = MakeLine(pts, 0.1f);
  DrawList list;
  line->Submit(list, ReferenceView());
  // Only compared as an address after the redraws, never read through.
  const DrawVertex* before = list.vertices().data();
  for (int frame = 0; frame < 5; ++frame) {
    list.Clear();
    // A reference to the line's own points, so the edits take effect without SetPosition. The
    // count stays at 150, and a cleared list that keeps its capacity has room for each redraw.
    auto& p = line->mutablePositions();
    for (int i = 0; i < 150; ++i) p[i].y = std::sin(i * 0.1f + frame);
    line->Submit(list, ReferenceView());
  }
  EXPECT_EQ(list.vertices().data(), before) << "the vertex buffer was reallocated";
}

}  // namespace

// Sits outside the unnamed namespace, but its helpers and using declarations remain visible to the
// rest of the file.
TEST(LineRendererFeatherTest, FeatheredStripFadesToClearAtBothEdgesAndPastBothEnds) {
  TestRuntime t;
  LineRenderer* line = MakeLine({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0.5f);
  line->featherPixels = 1.5f;
  DrawList list;
  line->Submit(list, ReferenceView());
  const auto& v = list.vertices();
  ASSERT_EQ(v.size(), 20u) << "four vertices across each of three rows and two end rows";
  // Five rows leave four gaps, each with three quads across: a fading edge, the solid middle and
  // the other fading edge.
  ASSERT_EQ(list.indices().size(), 4u * 3 * 6);
  for (std::uint32_t i : list.indices()) EXPECT_LT(i, 20u);
  const float half = 0.25f * 192;
  // Every row of the line itself: clear at the edges, solid 1.5 px inside them, as wide as
  // unfeathered.
  for (int row = 1; row <= 3; ++row) {
    SCOPED_TRACE(row);
    // Row 0 is the clear row before the start, so the line's own rows begin at vertex 4 and the
    // clear row past the end begins at 16.
    const DrawVertex* r = &v[static_cast<size_t>(4 * row)];
    EXPECT_EQ(r[0].a, 0);
    EXPECT_EQ(r[3].a, 0);
    EXPECT_EQ(r[1].a, 255);
    EXPECT_EQ(r[2].a, 255);
    // The fade is taken from inside the 96 px width, not added around it.
    EXPECT_NEAR(Dist(r[0], r[3]), 2 * half, 1e-3);
    EXPECT_NEAR(Dist(r[0], r[1]), 1.5f, 1e-3);
    EXPECT_NEAR(Dist(r[2], r[3]), 1.5f, 1e-3);
    // The texture stays spread across the whole width.
    EXPECT_FLOAT_EQ(r[0].v, 0);
    EXPECT_FLOAT_EQ(r[3].v, 1);
    // v follows the distance across the strip: 1.5 / 96 is about 0.016. Even thirds would squeeze
    // the texture into the fading edges.
    EXPECT_NEAR(r[1].v, 1.5f / (2 * half), 1e-4);
  }
  // Clear rows 1.5 px past each end.
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(v[static_cast<size_t>(k)].a, 0);
    EXPECT_EQ(v[static_cast<size_t>(16 + k)].a, 0);
  }
  EXPECT_NEAR((v[0].x + v[3].x) / 2, 540 - 192 - 1.5f, 1e-3);
  EXPECT_NEAR((v[16].x + v[19].x) / 2, 540 + 192 + 1.5f, 1e-3);
}
