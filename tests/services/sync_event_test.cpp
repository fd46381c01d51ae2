#include "services/sync_event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using salon::SyncEvent;

TEST(SyncEventTest, RaisesEveryHandlerInOrderAndRemovesOne) {
  SyncEvent<int, double> e;
  std::vector<std::string> calls;
  int a = e.Add([&](int s, double v) { calls.push_back("a" + std::to_string(s + int(v))); });
  e.Add([&](int s, double) { calls.push_back("b" + std::to_string(s)); });
  e.Raise(1, 2);
  e.Remove(a);
  e.Raise(0, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b1", "b0"}));
  EXPECT_EQ(e.Count(), 1);
  e.Raise(5, 0);
  e.Clear();
  e.Raise(6, 0);
  EXPECT_EQ(calls.back(), "b5");
}

TEST(SyncEventTest, HandlerThatRemovesItselfDuringARaiseDoesNotWaitForItself) {
  SyncEvent<int> e;
  int id = 0, calls = 0;
  id = e.Add([&](int) {
    ++calls;
    e.Remove(id);
  });
  e.Raise(0);
  e.Raise(0);
  EXPECT_EQ(calls, 1);
}

// The network's thread is inside a handler when the main thread removes it: Remove returns only
// once that call has ended, so the handler's owner can be destroyed right after.
TEST(SyncEventTest, RemoveWaitsForACallInFlightOnAnotherThread) {
  SyncEvent<int> e;
  std::atomic<bool> entered{false}, release{false}, finished{false};
  int id = e.Add([&](int) {
    entered = true;
    while (!release) std::this_thread::yield();
    finished = true;
  });
  std::thread network([&] { e.Raise(1); });
  while (!entered) std::this_thread::yield();
  std::atomic<bool> removing{false}, removed{false}, finishedWhenRemoved{false};
  std::thread remover([&] {
    removing = true;
    e.Remove(id);
    finishedWhenRemoved = finished.load();
    removed = true;
  });
  while (!removing) std::this_thread::yield();
  // Give a Remove that did not wait every chance to come back early; a waiting one cannot.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(removed) << "Remove came back while the handler was still running";
  release = true;
  remover.join();
  network.join();
  EXPECT_TRUE(finishedWhenRemoved);
  EXPECT_EQ(e.Count(), 0);
}

}  // namespace
