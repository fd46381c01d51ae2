/*
 * Checks that an event's list of handlers may change while it is being raised, and that handlers
 * are matched by object and method.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

using platform::Event;

namespace {

struct Listener {
  Event<int>* ev = nullptr;
  std::vector<int> got;
  void OnValue(int v) {
    got.push_back(v);
    ev->Remove(this, &Listener::OnValue);
  }
};

TEST(EventTest, HandlerRemovingItselfDuringRaiseSeesOnlyFirst) {
  Event<int> ev;
  Listener l{&ev, {}};
  std::vector<int> other;
  ev.Add(&l, &Listener::OnValue);
  ev.Add([&](int v) { other.push_back(v); });
  ev.Raise(1);
  ev.Raise(2);
  // The listener removed itself during the first raise, and the handler after it must not be
  // skipped.
  EXPECT_EQ(l.got, std::vector<int>{1});
  EXPECT_EQ(other, (std::vector<int>{1, 2}));
}

TEST(EventTest, RemoveTakesOneSubscriptionAndAddedDuringRaiseWaits) {
  Event<> ev;
  int calls = 0;
  struct S {
    int* n;
    void Hit() { ++*n; }
  } s{&calls};
  ev.Add(&s, &S::Hit);
  ev.Add(&s, &S::Hit);
  ev.Remove(&s, &S::Hit);
  ev.Raise();
  EXPECT_EQ(calls, 1);
  int late = 0;
  // Each raise adds one more handler, which first runs on the following raise.
  ev.Add([&] { ev.Add([&] { ++late; }); });
  ev.Raise();
  EXPECT_EQ(late, 0);
  ev.Raise();
  EXPECT_EQ(late, 1);
}

}  // namespace
