#include "hairstyle_looks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "character/char_scripts.h"
#include "character/character_reference_data.h"
#include "hair/hair_controller.h"
#include "hair/hair_node.h"
#include "hair/strand_template.h"
#include "platform/core/transform.h"

namespace salon {

using platform::Vector2;

namespace {

constexpr int kBackAnchors = 26;
constexpr int kOuterBackRow = 14;
constexpr float kPi = 3.14159265f;
// The most a lock turns from one node to the next, so every curve stays round.
constexpr float kMaxTurn = 32.0f;

Vector2 Direction(float degrees) {
  const float r = degrees * kPi / 180.0f;
  return {std::sin(r), -std::cos(r)};  // 0 hangs down, positive turns toward +x
}

float AngleOf(Vector2 d) {
  return std::atan2(d.x, -d.y) * 180.0f / kPi;
}

float Wrap(float a) {
  while (a > 180) a -= 360;
  while (a < -180) a += 360;
  return a;
}

struct Guide {
  Vector2 centre;
  float keepOut = 1;  // radius the lock stays outside of before it may fall
  bool followHead = true;
  float sweep = 0;
  // The first `leanNodes` nodes lean by `lean` degrees before the lock hangs, so back hair
  // spreads out behind the shoulders instead of hiding behind the neck.
  int leanNodes = 0;
  float lean = 0;
};

// World angles of the first `nodes` segments of a lock leaving `from` toward `side`.
std::vector<float> LayLock(Vector2 from, int side, int nodes, float segment, const Guide& g,
                           float firstAngle) {
  std::vector<float> angles;
  Vector2 p = from;
  float previous = firstAngle;
  for (int k = 0; k < nodes; ++k) {
    float want = g.sweep;
    if (k == 0) {
      want = firstAngle;
    } else if (k < g.leanNodes) {
      want = g.lean;
    } else if (g.followHead) {
      const Vector2 r = p - g.centre;
      const float dist = std::max(r.magnitude(), 1e-4f);
      const Vector2 n{r.x / dist, r.y / dist};
      const Vector2 down = Direction(g.sweep);
      // Falling would take the lock into the head: go round it instead, edging outward.
      const bool intoHead = down.x * n.x + down.y * n.y < 0 && dist < g.keepOut * 1.05f;
      if (intoHead) {
        Vector2 t = side > 0 ? Vector2{n.y, -n.x} : Vector2{-n.y, n.x};
        const float out = std::clamp((g.keepOut - dist) / g.keepOut, 0.0f, 1.0f) * 1.6f;
        t = {t.x + n.x * out, t.y + n.y * out};
        want = AngleOf(t);
      }
    }
    const float turn = std::clamp(Wrap(want - previous), -kMaxTurn, kMaxTurn);
    const float a = k == 0 ? want : previous + turn;
    angles.push_back(a);
    p = p + Direction(a) * segment;
    previous = a;
  }
  return angles;
}

}  // namespace

const HairstyleLook& LookFor(const std::string& id) {
  static const HairstyleLook looks[] = {
      // Long and straight with a straight fringe.
      {"char1", "long and straight, fringe", HairTextureState::Straight_Normal, 3, 2, 20, 20, 18,
       false, 0, 0, 0},
      // A bob: chin length, tips turned under.
      {"char2", "bob", HairTextureState::Straight_Normal, 3, 2, 9, 12, 11, false, 0, 0, -22},
      // Swept over to one side, long like a side ponytail.
      {"char3", "swept to one side", HairTextureState::Straight_Normal, 4, 2, 18, 20, 19, true, -1,
       -14, 0},
      // Curls to the shoulders with parted bangs.
      {"char4", "curls", HairTextureState::Curl_Normal, 3, 2, 13, 13, 12, true, 0, 0, 0},
      // A boy's short fringe.
      {"char5", "short fringe", HairTextureState::Straight_Normal, 2, 1, 3, 4, 3, false, 0, 0, 0},
      // Long braids with a fringe.
      {"char6", "braids", HairTextureState::Braid_Normal, 3, 2, 17, 18, 16, false, 0, 0, 0},
      // A boy's side-swept cut.
      {"char7", "short, swept", HairTextureState::Straight_Normal, 3, 1, 4, 5, 4, true, 1, 0, 0},
      // A boy's short curls.
      {"char8", "short curls", HairTextureState::Curl_Normal, 2, 1, 4, 4, 4, true, 0, 0, 0},
      // Long waves with parted bangs.
      {"char9", "long waves", HairTextureState::Wavy_Normal, 4, 2, 18, 20, 19, true, 0, 0, 0},
  };
  for (const HairstyleLook& l : looks)
    if (id == l.id) return l;
  return looks[0];
}

bool ShapeHair(CharScripts& rig, const HairstyleLook& look) {
  if (!rig.myChar || !rig.myChar->hairCircleColliderPos) return false;
  const int n = static_cast<int>(rig.ListMyRope.size());
  const int front = std::max(0, n - kBackAnchors);
  const platform::Vector3 c3 = rig.myChar->hairCircleColliderPos->position();
  const Vector2 centre{c3.x, c3.y};
  const float face = rig.myChar->hairCircleColliderSoftRadius;
  const float segment = StrandTemplate::ForCharacter(GlobalValue::isCharacterMale()).segmentLength;

  for (int i = 0; i < n; ++i) {
    HairController* hc = rig.ListMyRope[static_cast<size_t>(i)].get();
    if (!hc) continue;
    const platform::Vector3 a3 = hc->transform()->position();
    const Vector2 anchor{a3.x, a3.y};
    const bool isFront = i < front;
    const int pair = i / 2;
    const int pairsFront = front / 2;
    const bool sideLock = isFront && pair >= pairsFront - look.sidePairs;
    const bool outerBack = !isFront && i - front < kOuterBackRow;
    int side = isFront ? (i % 2 == 1 ? -1 : 1) : (anchor.x < centre.x ? -1 : 1);
    if (isFront && !sideLock && look.frontSide != 0) side = look.frontSide;

    int nodes = look.backInner;
    Guide g{centre, face + 0.18f, true, look.sweep};
    float first = 0;
    if (isFront && !sideLock) {
      nodes = look.bangs;
      // A fringe falls over the forehead; parted bangs go out along the face.
      g.followHead = look.curtainBangs;
      g.keepOut = face * 0.8f;
      g.sweep = 0;
      first = look.curtainBangs || look.frontSide != 0 ? side * 80.0f : side * 12.0f;
    } else if (sideLock) {
      nodes = look.sides;
      first = side * 85.0f;
    } else {
      // Back hair spreads from the crown to hang between the neck and just outside the head:
      // the outer row wider, the inner row closer in.
      nodes = outerBack ? look.back : look.backInner;
      g.followHead = false;
      const float reach = outerBack ? face * 1.05f : face * 0.75f;
      const float along = std::min(std::fabs(anchor.x - centre.x) / (face * 0.9f), 1.0f);
      const float wantX = (outerBack ? 0.4f : 0.2f) * face + along * (reach - 0.3f * face);
      const float spread = std::max(wantX - std::fabs(anchor.x - centre.x), 0.0f);
      constexpr float kLean = 35.0f;
      g.lean = side * kLean + look.sweep;
      g.leanNodes = static_cast<int>(std::lround(spread / (segment * std::sin(kLean * kPi / 180))));
      first = g.leanNodes > 0 ? g.lean : look.sweep;
    }
    nodes = std::clamp(nodes, 1, static_cast<int>(hc->hairNodeList.size()));
    std::vector<float> world = LayLock(anchor, side, nodes, segment, g, first);
    if (look.flick != 0)
      for (int k = std::max(0, nodes - 2); k < nodes; ++k)
        world[static_cast<size_t>(k)] += side * look.flick * (k == nodes - 1 ? 1.0f : 0.5f);

    HairDataJson record = hc->GetHairData();
    record.HairNodeDataList.clear();
    int before = 0;
    for (float a : world) {
      const int whole = static_cast<int>(std::lround(a));
      record.HairNodeDataList.push_back({((whole - before) % 360 + 360) % 360});
      before = whole;
    }
    record.TextureState = look.state;
    record.IsHairRootOn = false;
    hc->LoadHairData(record);
  }
  return true;
}

}  // namespace salon
