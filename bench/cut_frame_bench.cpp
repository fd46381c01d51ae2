// Whole-process benchmark: the cut scene's frame as a player's machine runs it, on one core.
// The game runs the cut scene for 600 frames under the offscreen video driver, pinned to one
// processor (with its software rasteriser's threads on the same core), and writes each frame's
// wall-clock and processor time; this prints the median and the 99th percentile of both over
// the frames after the first second (the scene's loading and first uploads are start-up, not
// play). On a machine shared with other work the wall-clock time includes waiting for the core;
// the processor time is the frame's own cost.
//
// Usage: bench_cut_frame [core] [frames] (default: the last core this process may use, 600).
// A median over budget is reported, not failed on, so the other suites still run after it.
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kMedianBudgetMs = 20;
constexpr size_t kWarmUpFrames = 60;

int LastAllowedCore() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 0;
  int last = 0;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &set)) last = c;
  return last;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  const int core = argc > 1 ? std::atoi(argv[1]) : LastAllowedCore();
  const int frames = argc > 2 ? std::atoi(argv[2]) : 600;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bench_cut_frame_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string times = (dir / "frames.txt").string();
  const std::string data = (dir / "data").string();
  const std::string framesArg = std::to_string(frames);

  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    sched_setaffinity(0, sizeof(set), &set);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execl(SALON_GAME_EXE, SALON_GAME_EXE, "--scene", "CutScene", "--mute", "--frames",
          framesArg.c_str(), "--frame-times", times.c_str(), "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<double> ms, cpu;
  std::ifstream in(times);
  for (double wall, c; in >> wall >> c;) {
    ms.push_back(wall);
    cpu.push_back(c);
  }
  std::filesystem::remove_all(dir);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ms.size() <= kWarmUpFrames) {
    std::fprintf(stderr, "the game did not run its %d frames (status %d, %zu frames read)\n",
                 frames, status, ms.size());
    return 2;
  }
  ms.erase(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(kWarmUpFrames));
  cpu.erase(cpu.begin(), cpu.begin() + static_cast<std::ptrdiff_t>(kWarmUpFrames));
  const double p50 = Percentile(ms, 0.50), p99 = Percentile(ms, 0.99);
  std::printf(
      "cut scene on core %d, %zu frames: wall p50 %.2f ms, p99 %.2f ms; cpu p50 %.2f ms, "
      "p99 %.2f ms (budget p50 %.0f ms%s)\n",
      core, ms.size(), p50, p99, Percentile(cpu, 0.50), Percentile(cpu, 0.99), kMedianBudgetMs,
      p50 <= kMedianBudgetMs ? "" : ", OVER");
  return 0;
}
