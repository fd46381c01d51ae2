// The game's command line as a player or a tester types it: the help and a wrong scene name list
// the scenes, and refused flags say why. Runs the built game.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Result {
  int status = -1;
  std::string output;  // standard output and standard error together
};

// Runs the game with `args`, its data in a folder of the test's own, without a window or sound.
Result RunGame(const std::string& args) {
  Result r;
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") +
                              SALON_GAME_EXE + "' --data-dir '" + ::testing::TempDir() +
                              "salon_command_line' " + args + " 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  const int s = pclose(p);
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

TEST(CommandLineTest, HelpAndAnUnknownSceneListTheScenes) {
  for (const std::string args : {"--help", "--scene NoSuchRoom"}) {
    SCOPED_TRACE(args);
    const Result r = RunGame(args);
    for (const char* scene : {"HomeScene", "ChooseCharScene", "CleanScene", "CutScene"})
      EXPECT_NE(r.output.find(std::string("    ") + scene + "\n"), std::string::npos)
          << scene << " in:\n"
          << r.output;
  }
  EXPECT_EQ(RunGame("--help").status, 0);
  const Result unknown = RunGame("--scene NoSuchRoom");
  EXPECT_NE(unknown.status, 0);
  EXPECT_NE(unknown.output.find("unknown scene 'NoSuchRoom'"), std::string::npos);
}

TEST(CommandLineTest, RefusedValuesSayWhy) {
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--window 10x10", "--window 10x10 refused: each side must be 64 to 16384 pixels"},
      {"--window big", "--window takes WIDTHxHEIGHT in pixels, like 540x960, not 'big'"},
      {"--window 540x960x2", "not '540x960x2'"},
      {"--fps fast", "--fps takes a whole number of frames a second (0: no cap), not 'fast'"},
      {"--fps -3", "not '-3'"},
      {"--random-input x", "--random-input takes a seed from 0 to 4294967295, not 'x'"},
      {"--tour 0", "--tour takes a number of frames from 1 to 1000000, not '0'"},
      {"--tour-scenes HomeScene", "--tour-scenes needs --tour N"},
      {"--tour 9 --tour-scenes HomeScene,Attic", "unknown scene 'Attic' in --tour-scenes"},
      {"--frame-limit -1", "--frame-limit takes seconds above 0 and at most 3600, not '-1'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = RunGame(c.args);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

}  // namespace
