// What the two character tools (hairstyles, portraits) share: their command line (--content DIR,
// --out DIR, --only charN) and the walk over the nine characters.
#pragma once

#include <cstdio>
#include <string>

struct CharacterToolArgs {
  std::string content;
  std::string out;
  std::string only;  // one character id, or empty for all nine
};

// Reads the flags into `args` (which holds the defaults); prints the usage and returns false on
// anything else.
inline bool ReadCharacterToolArgs(int argc, char** argv, const char* tool,
                                  CharacterToolArgs& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--content" || a == "--out" || a == "--only") && i + 1 < argc) {
      (a == "--content" ? args.content : a == "--out" ? args.out : args.only) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s [--content DIR] [--out DIR] [--only charN]\n", tool);
      return false;
    }
  }
  return true;
}

// Runs make(id) for "char1" to "char9", or only for `only` when it is set; returns how many failed.
template <class Make>
int ForEachCharacter(const std::string& only, Make make) {
  int failed = 0;
  for (int n = 1; n <= 9; ++n) {
    const std::string id = "char" + std::to_string(n);
    if (!only.empty() && id != only) continue;
    if (!make(id)) ++failed;
  }
  return failed;
}
