// contentgen: turns content/ (SVG, recipes, records) into the built content folder the game
// reads. Run by the `content` target; safe to run by hand:
//   contentgen --source content --out build/x/content [--sheet build/x/review/sheet.png]
//              [--force] [--jobs N] [--only Effects/]
#include <chrono>
#include <cstring>
#include <iostream>
#include <string>

#include "output.h"

int main(int argc, char** argv) {
  contentgen::RunOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "contentgen: " << arg << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--source") {
      options.sourceDir = value();
    } else if (arg == "--out") {
      options.outputDir = value();
    } else if (arg == "--sheet") {
      options.sheet = value();
    } else if (arg == "--jobs") {
      options.jobs = std::atoi(value().c_str());
    } else if (arg == "--only") {
      options.only = value();
    } else if (arg == "--force") {
      options.force = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else {
      std::cerr << "usage: contentgen --source DIR --out DIR [--sheet PNG] [--force] [--jobs N] "
                   "[--only PREFIX]"
                   " [--verbose]\n";
      return 2;
    }
  }
  if (options.sourceDir.empty() || options.outputDir.empty()) {
    std::cerr << "contentgen: --source and --out are required\n";
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const contentgen::RunResult result = contentgen::Run(options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "contentgen: " << result.built << " built, " << result.upToDate << " up to date, "
            << result.removed << " removed, " << result.failed << " failed in " << seconds
            << " s\n";
  return result.failed ? 1 : 0;
}
