// Strands stepped side by side. The step of one strand is one chain of dependent arithmetic (a
// node's turn feeds the next node's motor force), so one strand cannot go faster than that
// chain; four strands are four independent chains, and SSE2 runs them in the four lanes of each
// instruction. Every lane does exactly the float operations of Strand::Step in the same order
// (no fused multiplies, the same selects for every branch), so the angles come out as the same
// bits as stepping the strands one at a time.
#include <algorithm>
#include <cmath>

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
V2 CosSinDeg(V degrees) {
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
V Wrap360(V d, V& outside) {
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
V SinOfSignedAngleScaled(V2 a, V2 b, V inv) {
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

void Strand::StepLanes(Strand* const* s, const int* active, int longest, float dt) {
  alignas(16) float tmp[kLanes];
  auto gather = [&](auto member, int i) {
    for (int l = 0; l < kLanes; ++l) tmp[l] = (s[l]->*member)[static_cast<size_t>(i)];
    return _mm_load_ps(tmp);
  };
  auto gatherFlag = [&](auto member, int i) {
    for (int l = 0; l < kLanes; ++l) tmp[l] = (s[l]->*member)[static_cast<size_t>(i)] ? 1.0f : 0.0f;
    return _mm_cmpeq_ps(_mm_load_ps(tmp), Splat(1.0f));
  };
  auto lane = [&](auto get) {
    for (int l = 0; l < kLanes; ++l) tmp[l] = get(s[l]);
    return _mm_load_ps(tmp);
  };
  auto store = [&](V v, float* out) { _mm_storeu_ps(out, v); };

  const V vdt = Splat(dt);
  const V frameX = lane([](Strand* st) { return st->frameDirection_.x; });
  const V frameY = lane([](Strand* st) { return st->frameDirection_.y; });
  const V axisXx = lane([](Strand* st) { return st->axisX_.x; });
  const V axisXy = lane([](Strand* st) { return st->axisX_.y; });
  const V axisYx = lane([](Strand* st) { return st->axisY_.x; });
  const V axisYy = lane([](Strand* st) { return st->axisY_.y; });
  auto segment = [&](int k) {
    V2 o;
    o.x = lane([k](Strand* st) { return st->LocalSegment(k).x; });
    o.y = lane([k](Strand* st) { return st->LocalSegment(k).y; });
    return o;
  };
  // The world offset Rotate(direction, segment) through the frame's axes, as SegmentBelow.
  auto toWorld = [&](V2 v) {
    return V2{Add(Mul(axisXx, v.x), Mul(axisYx, v.y)), Add(Mul(axisXy, v.x), Mul(axisYy, v.y))};
  };
  auto turnOf = [&](int i) {
    V2 t;
    t.x = lane([i](Strand* st) { return st->turn_[static_cast<size_t>(i)].x; });
    t.y = lane([i](Strand* st) { return st->turn_[static_cast<size_t>(i)].y; });
    return t;
  };
  // Writes a new angle into the lanes of `mask`, with its half-angle and whole-angle turn.
  auto setAngle = [&](int i, V mask, V degrees) {
    V outside;
    V a = Wrap360(degrees, outside);
    alignas(16) float wrapped[kLanes];
    store(a, wrapped);
    const int bits = Mask(mask);
    const int far = Mask(outside) & bits;
    if (far)
      for (int l = 0; l < kLanes; ++l)
        if (far & (1 << l)) {
          alignas(16) float raw[kLanes];
          store(degrees, raw);
          wrapped[l] = platform::mathf::Repeat360(raw[l]);
        }
    a = _mm_load_ps(wrapped);
    const V2 half = CosSinDeg(Mul(a, Splat(0.5f)));
    const V2 turn{Sub(Mul(half.x, half.x), Mul(half.y, half.y)),
                  Mul(Mul(Splat(2.0f), half.x), half.y)};
    alignas(16) float hx[kLanes], hy[kLanes], tx[kLanes], ty[kLanes];
    store(half.x, hx);
    store(half.y, hy);
    store(turn.x, tx);
    store(turn.y, ty);
    const auto k = static_cast<size_t>(i);
    for (int l = 0; l < kLanes; ++l) {
      if (!(bits & (1 << l))) continue;
      Strand* st = s[l];
      st->angle_[k] = wrapped[l];
      st->half_[k] = {hx[l], hy[l]};
      st->turn_[k] = {tx[l], ty[l]};
      st->stale_[k] = true;
      st->anyStale_ = true;
      ++st->changes_;
    }
    return turn;
  };

  const V zero = _mm_setzero_ps();
  const V2 down{zero, Splat(-1.0f)};
  V2 above{zero, zero};  // final direction of node i - 2 (none yet for i < 2)
  for (int i = 0; i < longest; ++i) {
    const auto k = static_cast<size_t>(i);
    alignas(16) float on[kLanes];
    for (int l = 0; l < kLanes; ++l) on[l] = i < active[l] ? 1.0f : 0.0f;
    V live = _mm_cmpeq_ps(_mm_load_ps(on), Splat(1.0f));

    // The timed turn.
    const V turning = _mm_and_ps(live, gatherFlag(&Strand::onTurn_, i));
    if (Mask(turning)) {
      const V timer = gather(&Strand::timer_, i);
      const V held = _mm_and_ps(turning, _mm_cmpgt_ps(timer, gather(&Strand::timer2_, i)));
      live = _mm_andnot_ps(held, live);  // a held node does nothing more this frame
      const V moving = _mm_andnot_ps(held, turning);
      const V t = Add(timer, vdt);
      alignas(16) float tt[kLanes];
      store(t, tt);
      const int bits = Mask(moving);
      for (int l = 0; l < kLanes; ++l)
        if (bits & (1 << l)) s[l]->timer_[k] = tt[l];
      const V t1 = gather(&Strand::timer1_, i);
      const V setting = _mm_and_ps(moving, _mm_cmple_ps(t, t1));
      if (Mask(setting)) {
        const V from = gather(&Strand::initial_, i);
        const V to = gather(&Strand::target_, i);
        setAngle(i, setting, Add(from, _mm_div_ps(Mul(Sub(to, from), t), t1)));
      }
    }
    if (i == 0) continue;  // node 0 has no parent to pull

    // The gravity motion: node i turns node i - 1.
    const V pulling = _mm_and_ps(live, gatherFlag(&Strand::physic_, i));
    const V2 parentTurn = turnOf(i - 1);
    const V2 parentDir = i == 1 ? parentTurn : Rotate(above, parentTurn);
    if (!Mask(pulling)) {
      above = parentDir;
      continue;
    }
    const V2 ownDir = Rotate(parentDir, turnOf(i));
    const V2 up = toWorld(Rotate(parentDir, segment(i)));
    const V2 d{Neg(up.x), Neg(up.y)};
    const V2 below = toWorld(Rotate(ownDir, segment(i + 1)));
    const V invUp = lane([i](Strand* st) { return st->inverseLength_[static_cast<size_t>(i)]; });
    const V invBelow =
        lane([i](Strand* st) { return st->inverseLength_[static_cast<size_t>(i) + 1]; });
    const V g = SinOfSignedAngleScaled(d, down, invUp);
    const V force = Add(g, SinOfSignedAngleScaled(d, below, Mul(invUp, invBelow)));
    const V r = Mul(Mul(force, vdt), gather(&Strand::gain_, i));
    alignas(16) float rr[kLanes];
    store(r, rr);
    const int bits = Mask(pulling);
    for (int l = 0; l < kLanes; ++l)
      if (bits & (1 << l)) s[l]->ask_[k] = rr[l];
    // Upside down: a minimum push keeps the strand from balancing upright.
    constexpr float kCos175 = -0.99619469809174553f;
    const V upsideDown =
        _mm_cmplt_ps(Sub(Mul(frameX, parentDir.x), Mul(frameY, parentDir.y)), Splat(kCos175));
    const V small = _mm_and_ps(_mm_cmplt_ps(Abs(r), Splat(5.0f)), upsideDown);
    const V pushed = Select(_mm_cmpge_ps(r, zero), Splat(5.0f), Splat(-5.0f));
    const V turn = Select(small, pushed, r);
    const V by = Neg(Sub(turn, gather(&Strand::ask_, i - 1)));
    const V2 newTurn = setAngle(i - 1, pulling, Add(gather(&Strand::angle_, i - 1), by));
    const V2 turned = i == 1 ? newTurn : Rotate(above, newTurn);
    above = Select(pulling, turned, parentDir);
  }
}

#else

void Strand::StepSideBySide(Strand** strands, int count, float dt) {
  for (int k = 0; k < count; ++k) strands[k]->Step(dt);
}

#endif

}  // namespace salon
