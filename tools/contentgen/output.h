// The shared API of the content generator: families register jobs, the runner builds the ones
// whose inputs changed. A job is one output file under the built content folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace contentgen {

namespace fs = std::filesystem;

struct Job {
  // Relative to the output folder, with extension, in the case the game asks for it
  // ("Effects/Bubble1.png", "MakeUp/HairTexture/CurlNormal/0.png").
  std::string output;
  // Everything that decides the output besides the input files: generator parameters, the SVG
  // text itself. Part of the hash, so changing a parameter rebuilds just that output.
  std::string recipe;
  // Source files the build reads; their bytes join the hash.
  std::vector<fs::path> inputs;
  // Writes the output to `target` (a temporary name that is renamed into place on success).
  // Throws std::exception on failure.
  std::function<void(const fs::path& target)> build;
  // Filled in by the registry: the family that registered the job and its version stamp.
  std::string family;
  std::string familyVersion;
};

class Registry {
 public:
  explicit Registry(fs::path sourceDir) : sourceDir_(std::move(sourceDir)) {}

  // The content/ folder of the source tree (hand-written sources and records live there).
  const fs::path& SourceDir() const { return sourceDir_; }

  void Add(Job job);
  // A picture rendered from SVG text at exactly width x height pixels.
  void AddSvg(const std::string& output, int width, int height, std::string svg);
  // A mono sound; `synth` runs only when the output has to be rebuilt. The samples are
  // normalised so the loudest peak sits at `peakDb` dBFS.
  void AddWav(const std::string& output, std::string recipe,
              std::function<std::vector<float>()> synth, int sampleRate = 44100,
              double peakDb = -3.0);
  // The same as an Ogg Vorbis file: music and sounds longer than a moment, where PCM would
  // make most of the game's size.
  void AddOgg(const std::string& output, std::string recipe,
              std::function<std::vector<float>()> synth, int sampleRate = 44100,
              double peakDb = -3.0);
  // A text file (records, skeletons) written from `text`.
  void AddText(const std::string& output, std::string text);
  // A record (.json, .txt, .bytes) copied from the source tree; a .json file that does not parse
  // fails its job with the parser's message instead of shipping a broken record.
  void AddRecord(const std::string& output, const fs::path& source);
  // A file copied from the source tree as it is.
  void AddCopy(const std::string& output, const fs::path& source);

  const std::vector<Job>& Jobs() const { return jobs_; }

  // Used by the runner while it calls each family's register function.
  void SetFamily(std::string name, std::string version) {
    family_ = std::move(name);
    familyVersion_ = std::move(version);
  }

 private:
  fs::path sourceDir_;
  std::vector<Job> jobs_;
  std::string family_;
  std::string familyVersion_;
};

// A content family: a name, a version stamp and the function that registers its jobs.
struct Family {
  std::string name;
  std::string version;
  std::function<void(Registry&)> registerJobs;
  // The family's source file: its bytes join every hash of the family, so editing a generator
  // rebuilds what it makes even when no recipe text changes.
  std::string sourceFile;
};

std::vector<Family>& Families();

struct FamilyRegistrar {
  FamilyRegistrar(std::string name, std::string version, std::function<void(Registry&)> fn,
                  std::string sourceFile = "") {
    Families().push_back(
        {std::move(name), std::move(version), std::move(fn), std::move(sourceFile)});
  }
};

// At namespace scope in a family's source file:
//   CONTENTGEN_FAMILY(effects, "3", RegisterEffects);
#define CONTENTGEN_FAMILY(name, version, fn) \
  static ::contentgen::FamilyRegistrar contentgen_family_##name(#name, version, fn, __FILE__)

struct RunOptions {
  fs::path sourceDir;
  fs::path outputDir;
  // Where the review sheet of every picture goes (outside the game's content); empty = none.
  fs::path sheet;
  int jobs = 0;  // 0 = one per core
  bool force = false;
  bool verbose = false;
  std::string only;  // build only jobs whose output starts with this (for quick iteration)
};

struct RunResult {
  int built = 0;
  int upToDate = 0;
  int failed = 0;
  int removed = 0;
  bool picturesChanged = false;
};

RunResult Run(const RunOptions& options);

}  // namespace contentgen
