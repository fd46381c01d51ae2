// Strands stepped side by side. The step of one strand is one chain of dependent arithmetic (a
// node's turn feeds the next node's motor force), so one strand cannot go faster than that
// chain; four strands are four independent chains, and SSE2 runs them in the four lanes of each
// instruction. Every lane does exactly the float operations of Strand::Step in the same order
// (no fused multiplies, the same selects for every branch), so the angles come out as the same
// bits as stepping the strands one at a time.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "hair/hair_math.h"
#include "hair/strand.h"
#include "platform/core/math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace salon {

#if defined(__SSE2__)

namespace {

constexpr int kLanes = 4;
using V = __m128;

V Splat(float a) {
  return _mm_set1_ps(a);
}
V Select(V mask, V yes, V no) {
  return _mm_or_ps(_mm_and_ps(mask, yes), _mm_andnot_ps(mask, no));
}
V Abs(V a) {
  return _mm_andnot_ps(_mm_set1_ps(-0.0f), a);
}
V Neg(V a) {
  return _mm_xor_ps(_mm_set1_ps(-0.0f), a);
}
V Add(V a, V b) {
  return _mm_add_ps(a, b);
}
V Sub(V a, V b) {
  return _mm_sub_ps(a, b);
}
V Mul(V a, V b) {
  return _mm_mul_ps(a, b);
}

struct V2 {
  V x, y;
};

// {d.x v.x - d.y v.y, d.y v.x + d.x v.y}, as Strand's Rotate.
V2 Rotate(V2 d, V2 v) {
  return {Sub(Mul(d.x, v.x), Mul(d.y, v.y)), Add(Mul(d.y, v.x), Mul(d.x, v.y))};
}
V2 Select(V mask, V2 yes, V2 no) {
  return {Select(mask, yes.x, no.x), Select(mask, yes.y, no.y)};
}

// hairmath::CosSinDeg for finite angles below 1e8 in size, as {cos, sin}.
[[gnu::always_inline]] inline V2 CosSinDeg(V degrees) {
  const V q = Mul(degrees, Splat(1.0f / 90.0f));
  const V round = Select(_mm_cmpge_ps(q, _mm_setzero_ps()), Splat(0.5f), Splat(-0.5f));
  const __m128i quarter = _mm_cvttps_epi32(Add(q, round));
  const V r = Mul(Sub(degrees, Mul(_mm_cvtepi32_ps(quarter), Splat(90.0f))), Splat(0.0174532925f));
  const V r2 = Mul(r, r);
  // The same nesting as the scalar series, innermost term first.
  V s = Add(Splat(-1.0f / 5040), Mul(r2, Splat(1.0f / 362880)));
  s = Add(Splat(1.0f / 120), Mul(r2, s));
  s = Add(Splat(-1.0f / 6), Mul(r2, s));
  s = Mul(r, Add(Splat(1.0f), Mul(r2, s)));
  V c = Add(Splat(-1.0f / 720), Mul(r2, Splat(1.0f / 40320)));
  c = Add(Splat(1.0f / 24), Mul(r2, c));
  c = Add(Splat(-0.5f), Mul(r2, c));
  c = Add(Splat(1.0f), Mul(r2, c));
  // quarter & 3: 0 {c, s}, 1 {-s, c}, 2 {-c, -s}, 3 {s, -c}.
  const __m128i k = _mm_and_si128(quarter, _mm_set1_epi32(3));
  const V odd =
      _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(k, _mm_set1_epi32(1)), _mm_set1_epi32(1)));
  const V k1 = _mm_castsi128_ps(_mm_cmpeq_epi32(k, _mm_set1_epi32(1)));
  const V k2 = _mm_castsi128_ps(_mm_cmpeq_epi32(k, _mm_set1_epi32(2)));
  const V k3 = _mm_castsi128_ps(_mm_cmpeq_epi32(k, _mm_set1_epi32(3)));
  const V x = Select(odd, s, c);
  const V y = Select(odd, c, s);
  // Negate x for quarters 1 and 2, y for quarters 2 and 3.
  const V negX = _mm_or_ps(k1, k2);
  const V negY = _mm_or_ps(k2, k3);
  return {Select(negX, Neg(x), x), Select(negY, Neg(y), y)};
}

// Strand's Wrap360 for the lanes in [-360, 720); `outside` marks the others.
[[gnu::always_inline]] inline V Wrap360(V d, V& outside) {
  const V zero = _mm_setzero_ps();
  const V full = Splat(360.0f);
  const V inRange = _mm_and_ps(_mm_cmpge_ps(d, zero), _mm_cmplt_ps(d, full));
  const V below = _mm_and_ps(_mm_cmpge_ps(d, Neg(full)), _mm_cmplt_ps(d, zero));
  const V above = _mm_and_ps(_mm_cmpge_ps(d, full), _mm_cmplt_ps(d, Splat(720.0f)));
  V up = Add(d, full);
  up = Select(_mm_cmpge_ps(up, full), zero, up);
  outside = _mm_andnot_ps(_mm_or_ps(_mm_or_ps(inRange, below), above),
                          _mm_castsi128_ps(_mm_set1_epi32(-1)));
  return Select(inRange, d, Select(below, up, Sub(d, full)));
}

// hairmath::SinOfSignedAngleScaled.
[[gnu::always_inline]] inline V SinOfSignedAngleScaled(V2 a, V2 b, V inv) {
  const V one = Splat(1.0f);
  const V cross = Sub(Mul(a.x, b.y), Mul(a.y, b.x));
  V sine = Mul(Abs(cross), inv);
  sine = Select(_mm_cmpgt_ps(sine, one), one, sine);
  V c = Mul(Add(Mul(a.x, b.x), Mul(a.y, b.y)), inv);
  c = Select(_mm_cmplt_ps(c, Neg(one)), Neg(one), Select(_mm_cmpgt_ps(c, one), one, c));
  const V t = Select(_mm_cmplt_ps(c, _mm_setzero_ps()), Sub(Splat(3.14159265f), sine), sine);
  constexpr float kScale = static_cast<float>(3.1415927 / 3.14159265358979323846 - 1.0);
  const V s = Add(sine, Mul(Mul(c, t), Splat(kScale)));
  const V result = Select(_mm_cmplt_ps(cross, _mm_setzero_ps()), Neg(s), s);
  return Select(_mm_cmpeq_ps(inv, _mm_setzero_ps()), _mm_setzero_ps(), result);
}

int Mask(V m) {
  return _mm_movemask_ps(m);
}

}  // namespace

void Strand::StepSideBySide(Strand** strands, int count, float dt) {
  // Lanes take strands of one length, so that every lane's node i exists.
  std::sort(strands, strands + count,
            [](const Strand* a, const Strand* b) { return a->size() < b->size(); });
  Strand* s[kLanes];
  int lanes = 0;
  int longest = 0;
  auto flush = [&] {
    if (lanes == 0) return;
    // Unused lanes repeat the first strand and have no active node, so they change nothing.
    int active[kLanes];
    for (int l = 0; l < kLanes; ++l) {
      if (l >= lanes) s[l] = s[0];
      active[l] = l < lanes ? s[l]->activeCount_ : 0;
    }
    for (int l = 0; l < lanes; ++l) s[l]->BeginPass();
    StepLanes(s, active, longest, dt);
    for (int l = 0; l < lanes; ++l) {
      s[l]->Invalidate(0);
      s[l]->EndPass();
    }
    lanes = 0;
    longest = 0;
  };
  for (int k = 0; k < count; ++k) {
    Strand* st = strands[k];
    if (!st->HasWork()) continue;
    st->FollowFrame();
    // A turned or tilted frame takes the general motor force: that strand goes on its own.
    if (!st->flat_ || st->activeCount_ == 0) {
      st->Step(dt);
      continue;
    }
    if (lanes > 0 && s[0]->size() != st->size()) flush();
    s[lanes++] = st;
    if (st->activeCount_ > longest) longest = st->activeCount_;
    if (lanes == kLanes) flush();
  }
  flush();
}

// The lanes' copy of four strands' data, node-major: field[4 * i + lane].
struct LaneData {
  std::vector<float> angle, turnX, turnY, onTurn, timer, timer1, timer2, initial, target, physic,
      gain, ask, segX, segY, inv, halfX, halfY, changed;
  void Size(size_t nodes) {
    for (auto* f : {&angle, &turnX, &turnY, &onTurn, &timer, &timer1, &timer2, &initial, &target,
                    &physic, &gain, &ask, &halfX, &halfY, &changed})
      if (f->size() < nodes * kLanes) f->resize(nodes * kLanes);
    for (auto* f : {&segX, &segY, &inv})
      if (f->size() < (nodes + 1) * kLanes) f->resize((nodes + 1) * kLanes);
  }
};

void Strand::StepLanes(Strand* const* s, const int* active, int longest, float dt) {
  // Grown once to the longest strand seen, then reused: stepping allocates nothing.
  static thread_local LaneData d;
  const auto n = static_cast<size_t>(s[0]->size());
  d.Size(n);
  const V allOn = _mm_castsi128_ps(_mm_set1_epi32(-1));
  for (int l = 0; l < kLanes; ++l) {
    const Strand* st = s[l];
    for (size_t i = 0; i < n; ++i) {
      const size_t at = i * kLanes + static_cast<size_t>(l);
      d.angle[at] = st->angle_[i];
      d.turnX[at] = st->turn_[i].x;
      d.turnY[at] = st->turn_[i].y;
      // Flags as all-ones or all-zero lanes, and only for the nodes this lane steps.
      const bool live = static_cast<int>(i) < active[l];
      const bool turning = live && st->onTurn_[i];
      const std::uint32_t yes = 0xffffffffu, no = 0;
      d.onTurn[at] = std::bit_cast<float>(turning ? yes : no);
      d.physic[at] = std::bit_cast<float>(live && st->physic_[i] ? yes : no);
      d.ask[at] = st->ask_[i];
      d.gain[at] = st->gain_[i];
      // The timed turn's numbers are read only where a turn runs.
      if (turning) {
        d.timer[at] = st->timer_[i];
        d.timer1[at] = st->timer1_[i];
        d.timer2[at] = st->timer2_[i];
        d.initial[at] = st->initial_[i];
        d.target[at] = st->target_[i];
      }
      d.changed[at] = 0.0f;
    }
    for (size_t k = 0; k <= n; ++k) {
      const size_t at = k * kLanes + static_cast<size_t>(l);
      const platform::Vector2 o = st->LocalSegment(static_cast<int>(k));
      d.segX[at] = o.x;
      d.segY[at] = o.y;
      d.inv[at] = st->inverseLength_[k];
    }
  }
  auto lane = [&](auto get) {
    alignas(16) float tmp[kLanes];
    for (int l = 0; l < kLanes; ++l) tmp[l] = get(s[l]);
    return _mm_load_ps(tmp);
  };
  auto load = [](const std::vector<float>& f, int i) {
    return _mm_loadu_ps(f.data() + static_cast<size_t>(i) * kLanes);
  };
  auto put = [](std::vector<float>& f, int i, V v) {
    _mm_storeu_ps(f.data() + static_cast<size_t>(i) * kLanes, v);
  };

  const V vdt = Splat(dt);
  const V frameX = lane([](const Strand* st) { return st->frameDirection_.x; });
  const V frameY = lane([](const Strand* st) { return st->frameDirection_.y; });
  const V axisXx = lane([](const Strand* st) { return st->axisX_.x; });
  const V axisXy = lane([](const Strand* st) { return st->axisX_.y; });
  const V axisYx = lane([](const Strand* st) { return st->axisY_.x; });
  const V axisYy = lane([](const Strand* st) { return st->axisY_.y; });
  // The world offset Rotate(direction, segment) through the frame's axes, as SegmentBelow.
  auto toWorld = [&](V2 v) {
    return V2{Add(Mul(axisXx, v.x), Mul(axisYx, v.y)), Add(Mul(axisXy, v.x), Mul(axisYy, v.y))};
  };
  auto turnOf = [&](int i) { return V2{load(d.turnX, i), load(d.turnY, i)}; };
  // A new angle in the lanes of `mask` whose bits differ from the old one, with its half-angle
  // and whole-angle turn; returns the node's turn as it is now.
  auto setAngle = [&](int i, V mask, V degrees) {
    V outside;
    V a = Wrap360(degrees, outside);
    if (const int far = Mask(_mm_and_ps(outside, mask))) {
      alignas(16) float wrapped[kLanes], raw[kLanes];
      _mm_store_ps(wrapped, a);
      _mm_store_ps(raw, degrees);
      for (int l = 0; l < kLanes; ++l)
        if (far & (1 << l)) wrapped[l] = platform::mathf::Repeat360(raw[l]);
      a = _mm_load_ps(wrapped);
    }
    const V old = load(d.angle, i);
    // The same bits give the same turn, as in SetAngle.
    const V same = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_castps_si128(a), _mm_castps_si128(old)));
    const V change = _mm_andnot_ps(same, mask);
    if (!Mask(change)) return turnOf(i);
    const V2 half = CosSinDeg(Mul(a, Splat(0.5f)));
    const V2 turn{Sub(Mul(half.x, half.x), Mul(half.y, half.y)),
                  Mul(Mul(Splat(2.0f), half.x), half.y)};
    put(d.angle, i, Select(change, a, old));
    put(d.halfX, i, half.x);  // read back only where changed
    put(d.halfY, i, half.y);
    const V2 now = Select(change, turn, turnOf(i));
    put(d.turnX, i, now.x);
    put(d.turnY, i, now.y);
    put(d.changed, i, _mm_or_ps(load(d.changed, i), change));
    return now;
  };

  const V zero = _mm_setzero_ps();
  const V2 down{zero, Splat(-1.0f)};
  V2 above{zero, zero};  // final direction of node i - 2 (none yet for i < 2)
  for (int i = 0; i < longest; ++i) {
    // The timed turn.
    V free = allOn;  // lanes whose node is not held after its turn
    const V turning = load(d.onTurn, i);
    if (Mask(turning)) {
      const V timer = load(d.timer, i);
      const V held = _mm_and_ps(turning, _mm_cmpgt_ps(timer, load(d.timer2, i)));
      free = _mm_andnot_ps(held, allOn);
      const V moving = _mm_andnot_ps(held, turning);
      const V t = Add(timer, vdt);
      put(d.timer, i, Select(moving, t, timer));
      const V t1 = load(d.timer1, i);
      const V setting = _mm_and_ps(moving, _mm_cmple_ps(t, t1));
      if (Mask(setting)) {
        const V from = load(d.initial, i);
        const V to = load(d.target, i);
        setAngle(i, setting, Add(from, _mm_div_ps(Mul(Sub(to, from), t), t1)));
      }
    }
    if (i == 0) continue;  // node 0 has no parent to pull

    // The gravity motion: node i turns node i - 1.
    const V pulling = _mm_and_ps(free, load(d.physic, i));
    const V2 parentTurn = turnOf(i - 1);
    const V2 parentDir = i == 1 ? parentTurn : Rotate(above, parentTurn);
    if (!Mask(pulling)) {
      above = parentDir;
      continue;
    }
    const V2 ownDir = Rotate(parentDir, turnOf(i));
    const V2 up = toWorld(Rotate(parentDir, V2{load(d.segX, i), load(d.segY, i)}));
    const V2 dir{Neg(up.x), Neg(up.y)};
    const V2 below = toWorld(Rotate(ownDir, V2{load(d.segX, i + 1), load(d.segY, i + 1)}));
    const V invUp = load(d.inv, i);
    const V g = SinOfSignedAngleScaled(dir, down, invUp);
    const V force = Add(g, SinOfSignedAngleScaled(dir, below, Mul(invUp, load(d.inv, i + 1))));
    const V r = Mul(Mul(force, vdt), load(d.gain, i));
    put(d.ask, i, Select(pulling, r, load(d.ask, i)));
    // Upside down: a minimum push keeps the strand from balancing upright.
    constexpr float kCos175 = -0.99619469809174553f;
    const V upsideDown =
        _mm_cmplt_ps(Sub(Mul(frameX, parentDir.x), Mul(frameY, parentDir.y)), Splat(kCos175));
    const V small = _mm_and_ps(_mm_cmplt_ps(Abs(r), Splat(5.0f)), upsideDown);
    const V pushed = Select(_mm_cmpge_ps(r, zero), Splat(5.0f), Splat(-5.0f));
    const V turn = Select(small, pushed, r);
    const V by = Neg(Sub(turn, load(d.ask, i - 1)));
    const V2 newTurn = setAngle(i - 1, pulling, Add(load(d.angle, i - 1), by));
    above = i == 1 ? newTurn : Rotate(above, newTurn);
  }

  // Back into the strands: the timers and asks as they are, the angles that changed.
  for (int l = 0; l < kLanes; ++l) {
    if (active[l] == 0) continue;
    Strand* st = s[l];
    const auto m = static_cast<size_t>(active[l]);
    bool any = false;
    for (size_t i = 0; i < m; ++i) {
      const size_t at = i * kLanes + static_cast<size_t>(l);
      if (st->onTurn_[i]) st->timer_[i] = d.timer[at];
      st->ask_[i] = d.ask[at];
      if (std::bit_cast<std::uint32_t>(d.changed[at]) == 0) continue;
      st->angle_[i] = d.angle[at];
      st->half_[i] = {d.halfX[at], d.halfY[at]};
      st->turn_[i] = {d.turnX[at], d.turnY[at]};
      st->stale_[i] = true;
      any = true;
    }
    if (any) {
      st->anyStale_ = true;
      ++st->changes_;
    }
  }
}

#else

void Strand::StepSideBySide(Strand** strands, int count, float dt) {
  for (int k = 0; k < count; ++k) strands[k]->Step(dt);
}

#endif

}  // namespace salon
