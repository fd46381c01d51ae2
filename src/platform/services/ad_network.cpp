/*
 * Simulates loading and showing ads with one worker thread and a list of timed tasks. Both ad
 * classes take the same path: LoadAd goes through LoadAsync, whose delayed task decides whether
 * the load is filled, and a filled load lets one Show through, whose events are posted to the same
 * worker. Settings, presenter, request log and random generator share one process-wide state with
 * its own mutex, while each ad's flags sit in a State with another. Handlers are copied under the
 * State mutex and called after its release, because the mutexes are not recursive and a handler
 * may call back into the ad.
 */
#include "platform/services/ad_network.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/services/network.h"
#include "platform/storage/settings_store.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// One worker thread that runs delayed tasks in order of their due time.
class Worker {
 public:
  ~Worker() { Stop(); }
  // The thread is started by the first Post, and again by the first Post after a Stop, since a
  // joined thread is no longer joinable.
  void Post(float delaySeconds, std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!thread_.joinable()) {
      stopping_ = false;
      thread_ = std::thread([this] { Run(); });
    }
    // A delay of 0.5 becomes 500000 microseconds; 0 makes the task due at once.
    auto due =
        Clock::now() + std::chrono::microseconds(static_cast<long long>(delaySeconds * 1e6f));
    tasks_.push_back({due, std::move(fn)});
    cv_.notify_all();
  }
  // Returns once the list is empty and nothing runs, so it also sits out the delays of waiting
  // tasks and whatever those tasks post. Called from a task it would wait for itself.
  void Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
  }
  // Waits only for the task running now, not for the ones still waiting for their time.
  void WaitForRunningTask() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (thread_.get_id() == std::this_thread::get_id()) return;  // called from a task
    idle_.wait(lock, [this] { return !busy_; });
  }
  void Stop() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      cv_.notify_all();
    }
    // Joined without holding the mutex, because Run has to take it again before it can leave its
    // loop. A task already running is finished first; tasks still waiting are then dropped without
    // being called.
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
  }

 private:
  struct Task {
    Clock::time_point due;
    std::function<void()> fn;
  };
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
      if (tasks_.empty()) {
        idle_.notify_all();
        // May wake for a new task, for Stop or for no reason at all; going round the loop checks
        // everything again.
        cv_.wait(lock);
        continue;
      }
      auto next = tasks_.begin();
      // The strict comparison keeps the earlier entry when due times are equal, so tasks posted
      // with the same delay run in the order they were posted. The ad events rely on this.
      for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
        if (it->due < next->due) next = it;
      if (next->due > Clock::now()) {
        // Post also wakes this wait, so a new task that is due sooner is picked on the next round.
        cv_.wait_until(lock, next->due);
        continue;
      }
      // Moved out and erased before the unlock: the task may call Post, and a push_back would
      // invalidate the iterator.
      Task t = std::move(*next);
      tasks_.erase(next);
      // Keeps Flush and WaitForRunningTask waiting while the task is out of the list and the mutex
      // is free.
      busy_ = true;
      lock.unlock();
      t.fn();
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
    idle_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable cv_, idle_;
  std::deque<Task> tasks_;
  std::thread thread_;
  bool stopping_ = false;
  bool busy_ = false;
};

struct NetworkState {
  std::mutex mutex;
  bool initialized = false;
  std::string appId;
  std::shared_ptr<AdPresenter> presenter;
  AdNetworkSettings settings;
  bool settingsOverridden = false;
  // Starts from a fixed seed, so the sequence of draws repeats from run to run unless SeedFill
  // changes it.
  std::mt19937 fill{20261223u};
  std::vector<AdRequest> requests;
  // Must stay the last member: it is destroyed first, and its destructor joins the thread while
  // the mutex and generator that tasks use still exist.
  Worker worker;
};

NetworkState& Net() {
  static NetworkState s;
  return s;
}

template <class F, class... A>
void Call(std::mutex& m, const F& f, A&&... args) {
  F copy;
  {
    std::lock_guard<std::mutex> lock(m);
    copy = f;
  }
  if (copy) copy(std::forward<A>(args)...);
}

}  // namespace

// Without a current store the defaults in the struct stand. The reward type is not read from the
// store.
AdNetworkSettings AdNetworkSettings::FromSettingsStore() {
  AdNetworkSettings s;
  SettingsStore* st = SettingsStore::Current();
  if (!st) return s;
  // These drive timers and amounts: a value outside what makes sense keeps the default.
  auto read = [st](const char* key, float fallback, float lowest, float highest) {
    const float v = st->GetFloat(key, fallback);
    // Both limits are allowed, and a NaN fails the comparison too. An "ads.fillRate" of 1.5 logs a
    // warning and leaves the default 1.
    if (v >= lowest && v <= highest) return v;
    Log::Warning(std::string("Setting '") + key + "' is outside " + std::to_string(lowest) +
                 " to " + std::to_string(highest) + "; " + std::to_string(fallback) + " is used");
    return fallback;
  };
  s.fillRate = read("ads.fillRate", s.fillRate, 0, 1);
  s.loadSeconds = read("ads.loadSeconds", s.loadSeconds, 0, 60);
  s.rewardedSeconds = read("ads.rewardedSeconds", s.rewardedSeconds, 0, 600);
  s.rewardAmount = read("ads.rewardAmount", static_cast<float>(s.rewardAmount), 0, 1e6f);
  return s;
}

// ---- AdNetwork ---------------------------------------------------------------------------

void AdNetwork::Initialize(const std::string& appId) {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  n.initialized = true;
  n.appId = appId;
}

bool AdNetwork::initialized() {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  return n.initialized;
}

void AdNetwork::SetiOSAppPauseOnBackground(bool) {}

void AdNetwork::SetPresenter(std::shared_ptr<AdPresenter> presenter) {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  n.presenter = std::move(presenter);
}

void AdNetwork::SetSettings(const AdNetworkSettings& settings) {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  n.settings = settings;
  n.settingsOverridden = true;
}

AdNetworkSettings AdNetwork::settings() {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  // Until SetSettings is called the store is read afresh each time, so a changed value takes
  // effect at the next load or show.
  return n.settingsOverridden ? n.settings : AdNetworkSettings::FromSettingsStore();
}

void AdNetwork::Flush() {
  Net().worker.Flush();
}

void AdNetwork::SeedFill(unsigned seed) {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  n.fill.seed(seed);
}

std::vector<AdRequest> AdNetwork::requestLog() {
  auto& n = Net();
  std::lock_guard<std::mutex> lock(n.mutex);
  return n.requests;
}

void AdNetwork::Shutdown() {
  auto& n = Net();
  // Stopped before the mutex is taken: a running load may need that mutex to draw its fill, and
  // joining while holding it would deadlock. Loads still waiting never report back.
  n.worker.Stop();
  std::lock_guard<std::mutex> lock(n.mutex);
  n.presenter.reset();
  n.requests.clear();
  n.settingsOverridden = false;
}

void AdNetwork::LoadAsync(std::function<void(bool)> done, const AdRequest& request) {
  auto& n = Net();
  // Must come before the lock below, since settings() takes the same mutex. The task gets this
  // copy, so later changes do not affect a load already under way.
  AdNetworkSettings s = settings();
  // Read on the caller's thread: the settings store is not shared with the worker.
  const bool reachable = Network::IsReachable();
  bool initialized;
  {
    std::lock_guard<std::mutex> lock(n.mutex);
    n.requests.push_back(request);
    initialized = n.initialized;
  }
  // Everything but the random draw is fixed at the time of the call; going offline during the
  // delay does not change the outcome.
  n.worker.Post(s.loadSeconds, [done = std::move(done), s, reachable, initialized,
                                childDirected = request.tagForChildDirectedTreatment] {
    auto& net = Net();
    bool filled = false;
    // A request not tagged as child-directed is never filled. Loads rejected here use up no random
    // number, so they do not shift the sequence after SeedFill.
    if (initialized && reachable && childDirected) {
      std::lock_guard<std::mutex> lock(net.mutex);
      std::uniform_real_distribution<float> d(0.0f, 1.0f);
      // With a fill rate of 0.25 a draw of 0.2 is filled and 0.3 is not; a rate of 0 never fills.
      filled = d(net.fill) < s.fillRate;
    }
    // Runs on the worker thread with no lock held.
    done(filled);
  });
}

// ---- InterstitialAd ----------------------------------------------------------------------

struct InterstitialAd::State {
  std::mutex mutex;
  bool loaded = false;
  bool destroyed = false;
  // Way back to the ad for queued tasks, which hold the State weakly instead of the ad itself.
  // Destroy clears it under the mutex, so a task holding the mutex can read the ad's handlers
  // while it is set.
  InterstitialAd* owner = nullptr;
};

InterstitialAd::InterstitialAd(std::string adUnitId)
    : state_(std::make_shared<State>()), adUnitId_(std::move(adUnitId)) {
  state_->owner = this;
}

InterstitialAd::~InterstitialAd() {
  Destroy();
}

// Final: destroyed is never reset, so later loads report nothing and Show does nothing. The
// destructor calls it again harmlessly.
void InterstitialAd::Destroy() {
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->destroyed = true;
  state_->loaded = false;
  state_->owner = nullptr;
}

bool InterstitialAd::IsLoaded() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->loaded;
}

void InterstitialAd::LoadAd(const AdRequest& request) {
  std::weak_ptr<State> weak = state_;
  AdNetwork::LoadAsync(
      [weak](bool filled) {
        auto st = weak.lock();
        if (!st) return;
        std::function<void()> loaded;
        std::function<void(const std::string&)> failed;
        {
          std::lock_guard<std::mutex> lock(st->mutex);
          if (st->destroyed || !st->owner) return;
          st->loaded = filled;
          loaded = st->owner->OnAdLoaded;
          failed = st->owner->OnAdFailedToLoad;
        }
        if (filled) {
          if (loaded) loaded();
        } else if (failed) {
          failed("No fill");
        }
      },
      request);
}

void InterstitialAd::Show() {
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (!state_->loaded || state_->destroyed) return;
    // One load pays for one Show; a second call returns above until another load is filled.
    state_->loaded = false;
  }
  auto& n = Net();
  std::shared_ptr<AdPresenter> presenter;
  {
    std::lock_guard<std::mutex> lock(n.mutex);
    // The copy keeps the presenter alive if it is replaced meanwhile, and lets it be called
    // without the mutex.
    presenter = n.presenter;
  }
  std::weak_ptr<State> weak = state_;
  auto fire = [weak](bool closing) {
    // Deliver from the network's thread, as a real SDK would.
    Net().worker.Post(0, [weak, closing] {
      auto st = weak.lock();
      if (!st) return;
      std::function<void()> f;
      {
        std::lock_guard<std::mutex> lock(st->mutex);
        if (st->destroyed || !st->owner) return;
        f = closing ? st->owner->OnAdClosed : st->owner->OnAdOpening;
      }
      if (f) f();
    });
  };
  // Posted before the presenter is called, so opening is queued ahead of closing even if the
  // presenter closes at once.
  fire(false);
  if (presenter) {
    presenter->ShowInterstitial("interstitial", [fire] { fire(true); });
  } else {
    fire(true);
  }
}

// ---- RewardBasedVideoAd ------------------------------------------------------------------

struct RewardBasedVideoAd::State {
  std::mutex mutex;
  bool loaded = false;
  bool loading = false;
  // Raised by Reset. Tasks remember the value they were posted under and do nothing when it
  // differs: a load begun at 0 is ignored once this is 1.
  std::uint64_t generation = 0;
};

RewardBasedVideoAd::RewardBasedVideoAd() : state_(std::make_shared<State>()) {}

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  static RewardBasedVideoAd video;
  return video;
}

void RewardBasedVideoAd::Reset() {
  // Loads and show events still queued belong to the old generation and do nothing when their
  // time comes, so only a handler running right now is waited for (a load takes its time: waiting
  // for it made every exit half a second slower).
  Net().worker.WaitForRunningTask();
  std::lock_guard<std::mutex> lock(state_->mutex);
  state_->loaded = false;
  state_->loading = false;
  ++state_->generation;
  OnAdLoaded = nullptr;
  OnAdFailedToLoad = nullptr;
  OnAdOpening = nullptr;
  OnAdStarted = nullptr;
  OnAdRewarded = nullptr;
  OnAdClosed = nullptr;
  OnAdLeavingApplication = nullptr;
}

bool RewardBasedVideoAd::IsLoaded() const {
  std::lock_guard<std::mutex> lock(state_->mutex);
  return state_->loaded;
}

// A call while a video is loaded or loading returns without any event. The ad unit id is not used.
void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string&) {
  std::uint64_t gen;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (state_->loaded || state_->loading) return;
    state_->loading = true;
    gen = state_->generation;
  }
  AdNetwork::LoadAsync(
      [this, gen](bool filled) {
        std::function<void()> loaded;
        std::function<void(const std::string&)> failed;
        {
          std::lock_guard<std::mutex> lock(state_->mutex);
          if (gen != state_->generation) return;
          state_->loading = false;
          state_->loaded = filled;
          loaded = OnAdLoaded;
          failed = OnAdFailedToLoad;
        }
        if (filled) {
          if (loaded) loaded();
        } else if (failed) {
          failed("No fill");
        }
      },
      request);
}

void RewardBasedVideoAd::Show() {
  std::uint64_t gen;
  {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (!state_->loaded) return;
    state_->loaded = false;
    gen = state_->generation;
  }
  auto& n = Net();
  std::shared_ptr<AdPresenter> presenter;
  AdNetworkSettings s = AdNetwork::settings();
  {
    std::lock_guard<std::mutex> lock(n.mutex);
    presenter = n.presenter;
  }
  // Here 0 is opening, 1 started, 2 rewarded and 3 closed; the reward is passed along each time
  // but used for 2 alone.
  auto post = [this, gen](int what, AdReward reward) {
    Net().worker.Post(0, [this, gen, what, reward] {
      std::function<void()> f;
      std::function<void(const AdReward&)> r;
      {
        std::lock_guard<std::mutex> lock(state_->mutex);
        if (gen != state_->generation) return;
        if (what == 0) f = OnAdOpening;
        if (what == 1) f = OnAdStarted;
        if (what == 2) r = OnAdRewarded;
        if (what == 3) f = OnAdClosed;
      }
      if (f) f();
      if (r) r(reward);
    });
  };
  // Fixed when the show begins, so settings changed during the video do not alter the amount paid
  // out.
  AdReward reward{s.rewardType, s.rewardAmount};
  post(0, reward);
  post(1, reward);
  if (presenter) {
    presenter->ShowRewarded(
        "rewarded", s.rewardedSeconds, [post, reward] { post(2, reward); },
        [post, reward] { post(3, reward); });
  } else {
    // With no presenter there is nothing to watch: the reward is granted at once, still ahead of
    // closed.
    post(2, reward);
    post(3, reward);
  }
}

}  // namespace platform
