/*
 * Gives a test a whole engine of its own: a temporary data folder, a settings store, a log
 * recorder and a runtime that advances only when the test runs frames. Construction and
 * destruction order matter, because the runtime works on top of the global folder, settings and
 * log set up before it. The pointer helpers queue input that the following frames handle.
 */
#include "support/test_runtime.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace testing_support {

TestRuntime::TestRuntime(Options options) : options_(options) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "salon-test-XXXXXX").string();
  // mkdtemp writes the final name into the string it is given. On failure the folder stays empty,
  // which the destructor checks before deleting.
  if (char* d = ::mkdtemp(tmpl.data())) dataDir_ = d;
  DataFolder::Set(dataDir_);
#ifdef SALON_CONTENT_DIR
  Resources::SetRoot(SALON_CONTENT_DIR);
#endif
  Log::SetEcho(options_.echoLog);
  sinkId_ = Log::AddSink([this](LogLevel l, const std::string& t) {
    // Worker threads may log too, so the list is locked here and wherever it is read.
    std::lock_guard<std::mutex> lock(logsMutex_);
    logs_.push_back({l, t});
  });
  settings_ = std::make_unique<SettingsStore>(dataDir_ / "settings.json");
  SettingsStore::SetCurrent(settings_.get());
  RuntimeConfig cfg;
  cfg.seed = options_.seed;
  cfg.screenWidth = options_.screenWidth;
  cfg.screenHeight = options_.screenHeight;
  runtime_ = std::make_unique<Runtime>(cfg);
}

TestRuntime::~TestRuntime() {
  // The runtime goes first, while its settings and the log sink still exist. The sink holds this
  // object and must go before the list does.
  runtime_.reset();
  if (SettingsStore::Current() == settings_.get()) SettingsStore::SetCurrent(nullptr);
  settings_.reset();
  Log::RemoveSink(sinkId_);
  Log::SetEcho(true);
  // With an error code a failed delete does not throw out of the destructor.
  std::error_code ec;
  if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void TestRuntime::RunFrames(int n) {
  for (int i = 0; i < n; ++i) runtime_->Frame(options_.frameTime);
}

bool TestRuntime::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before each frame and once after the last, so a condition that already holds costs no
    // frame.
    if (done()) return true;
    runtime_->Frame(options_.frameTime);
  }
  return done();
}

void TestRuntime::RunSeconds(float seconds) {
  // Rounds to the nearest frame: 0.6 s at 0.02 s a frame gives 30, even if the division lands just
  // below it.
  int frames = static_cast<int>(seconds / options_.frameTime + 0.5f);
  RunFrames(frames);
}

void TestRuntime::LoadScene(const std::string& name, LoadSceneMode mode) {
  runtime_->scenes().LoadScene(name, mode);
  RunFrames(1);
}

void TestRuntime::PointerDown(Vector2 px) {
  runtime_->input().Queue({PointerEvent::Kind::Down, px});
}
void TestRuntime::PointerMove(Vector2 px) {
  runtime_->input().Queue({PointerEvent::Kind::Move, px});
}
void TestRuntime::PointerUp(Vector2 px) {
  runtime_->input().Queue({PointerEvent::Kind::Up, px});
}

Vector2 TestRuntime::WorldToPixels(Vector2 w) const {
  float h = static_cast<float>(options_.screenHeight),
        wd = static_cast<float>(options_.screenWidth);
  // The screen is ten world units high with the origin at its centre. At 500 by 1000 pixels a unit
  // is 100 pixels, so (1, 2) becomes (350, 700).
  float ppu = h / 10.0f;
  return {w.x * ppu + wd / 2, w.y * ppu + h / 2};
}

Vector2 TestRuntime::PixelsToWorld(Vector2 px) const {
  float h = static_cast<float>(options_.screenHeight),
        wd = static_cast<float>(options_.screenWidth);
  float ppu = h / 10.0f;
  return {(px.x - wd / 2) / ppu, (px.y - h / 2) / ppu};
}

void TestRuntime::DragWorld(Vector2 from, Vector2 to, int frames) {
  PointerDownWorld(from);
  RunFrames(1);
  for (int i = 1; i <= frames; ++i) {
    // With four frames this runs 0.25, 0.5, 0.75, 1, so the pointer is already at the target
    // before it is released.
    float t = static_cast<float>(i) / static_cast<float>(frames);
    PointerMoveWorld(from + (to - from) * t);
    RunFrames(1);
  }
  PointerUpWorld(to);
  RunFrames(1);
}

GameObject* TestRuntime::FindAny(const std::string& name) const {
  for (Scene* s : runtime_->scenes().AllScenes())
    for (auto& o : s->objects())
      if (o->name() == name && !o->IsDestroyRequested()) return o.get();
  return nullptr;
}

bool TestRuntime::Logged(const std::string& fragment) const {
  return CountLogged(fragment) > 0;
}

std::vector<TestRuntime::LogLine> TestRuntime::logs() const {
  std::lock_guard<std::mutex> lock(logsMutex_);
  return logs_;
}

void TestRuntime::ClearLogs() {
  std::lock_guard<std::mutex> lock(logsMutex_);
  logs_.clear();
}

int TestRuntime::CountLogged(const std::string& fragment) const {
  std::lock_guard<std::mutex> lock(logsMutex_);
  int n = 0;
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  for (auto& l : logs_) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace testing_support
