/*
 * Collects jobs from the registered families and builds the ones whose output is out of date. Each
 * job is reduced to a hash of its recipe, inputs and generator sources, and that hash is compared
 * with the one the manifest recorded last time. Stale jobs run on a small thread pool that shares
 * the new manifest and the result counters under one mutex. After the threads have joined, dropped
 * outputs are deleted, the manifest is replaced and the contact sheet is redrawn if needed.
 */
#include "output.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "contact_sheet.h"
#include "ogg_writer.h"
#include "svg_render.h"
#include "wav_writer.h"

namespace contentgen {

namespace {

// Bump when the runner itself changes how outputs are made (every output rebuilds).
constexpr const char* kRunnerVersion = "1";
// The leading underscore matters: IsSafeOutput refuses such names, so no job can overwrite the
// manifest.
constexpr const char* kManifestName = "_manifest.tsv";
// Where older builds kept the review sheet, inside the content; removed when found there.
constexpr const char* kOldSheetName = "_contact_sheet.png";

// 64-bit FNV-1a. It takes the running hash, so calls can be chained, and the multiplication wraps
// by design.
uint64_t Fnv1a(uint64_t hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
  return hash;
}

// The separator marks where each text ends, so "ab" then "c" hashes differently from "a" then
// "bc".
uint64_t Fnv1a(uint64_t hash, const std::string& text) {
  hash = Fnv1a(hash, text.data(), text.size());
  const char separator = '\x1f';
  return Fnv1a(hash, &separator, 1);
}

// Binary mode keeps line endings as they are, so the hash covers the real bytes.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Reads every input in full and throws if one cannot be opened; Run then counts the job as failed.
// Changing the order of the fields changes every hash and rebuilds everything.
std::string JobHash(const Job& job) {
  uint64_t hash = 14695981039346656037ull;
  hash = Fnv1a(hash, kRunnerVersion);
  hash = Fnv1a(hash, job.family);
  hash = Fnv1a(hash, job.familyVersion);
  hash = Fnv1a(hash, job.output);
  hash = Fnv1a(hash, job.recipe);
  for (const fs::path& input : job.inputs) {
    hash = Fnv1a(hash, input.generic_string());
    hash = Fnv1a(hash, ReadFile(input));
  }
  // Sixteen zero-padded hex digits and the terminator.
  char text[17];
  snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Outputs stay inside the output folder whatever a family (or a file name in content/) says.
bool IsSafeOutput(const std::string& output) {
  if (output.empty() || output.front() == '/' || output.find('\\') != std::string::npos) {
    return false;
  }
  // Whole components are compared, so "a/../b.png" is refused while "a..b.png" passes. "Effects/"
  // fails below because it has no file name.
  const fs::path path(output);
  for (const auto& part : path) {
    if (part == ".." || part == ".") return false;
  }
  return path.has_filename() && output.front() != '_';
}

// A missing file gives an empty map, which makes every job stale. Lines without a tab are skipped,
// and a repeated output keeps its last hash.
std::map<std::string, std::string> ReadManifest(const fs::path& file) {
  std::map<std::string, std::string> entries;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    entries[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return entries;
}

// Writes beside the real file and then renames, so an interrupted write leaves the previous
// manifest in place.
void WriteManifest(const fs::path& file, const std::map<std::string, std::string>& entries) {
  const fs::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [output, hash] : entries) out << output << '\t' << hash << '\n';
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The inner scope has closed the stream by now, so the rename moves a file that is no longer
  // open.
  fs::rename(temporary, file);
}

// Case-sensitive, and a bare ".png" does not count.
bool IsPicture(const std::string& output) {
  return output.size() > 4 && output.compare(output.size() - 4, 4, ".png") == 0;
}

// The shared generator code every family uses; a change there rebuilds everything.
std::string SharedSourcesStamp() {
  // Looks next to this source file's compile-time path. Files not found there are skipped; if none
  // exist, the result is the constant starting value.
  const fs::path here = fs::path(__FILE__).parent_path();
  uint64_t hash = 14695981039346656037ull;
  for (const char* name : {"svg.h", "svg.cpp", "svg_render.cpp", "wav_writer.cpp", "synth.h",
                           "synth.cpp", "ui_art.cpp", "output.cpp"}) {
    std::error_code error;
    if (fs::exists(here / name, error)) hash = Fnv1a(hash, ReadFile(here / name));
  }
  return std::to_string(hash);
}

std::string SourceStamp(const std::string& file) {
  std::error_code error;
  if (file.empty() || !fs::exists(file, error)) return "";
  return std::to_string(Fnv1a(14695981039346656037ull, ReadFile(file)));
}

}  // namespace

// A function-local static is built on first use, so registrars in other source files can add to it
// during static initialisation in whatever order they run.
std::vector<Family>& Families() {
  static std::vector<Family> families;
  return families;
}

// Overwrites any family details the caller set, so SetFamily has to come before registration.
void Registry::Add(Job job) {
  job.family = family_;
  job.familyVersion = familyVersion_;
  jobs_.push_back(std::move(job));
}

void Registry::AddSvg(const std::string& output, int width, int height, std::string svg) {
  Job job;
  job.output = output;
  // The size is part of the recipe, so going from 64x64 to 128x64 rebuilds even with the same SVG.
  // This copy must be made before svg is moved into the closure.
  job.recipe = std::to_string(width) + "x" + std::to_string(height) + "\n" + svg;
  job.build = [svg = std::move(svg), width, height](const fs::path& target) {
    RenderSvgToPng(svg, width, height, target);
  };
  Add(std::move(job));
}

// The hash cannot see inside synth. Changes there are noticed only through the recipe text or the
// source stamps.
void Registry::AddWav(const std::string& output, std::string recipe,
                      std::function<std::vector<float>()> synth, int sampleRate, double peakDb) {
  Job job;
  job.output = output;
  job.recipe = std::move(recipe) + "\nrate=" + std::to_string(sampleRate) +
               " peak=" + std::to_string(peakDb);
  job.build = [synth = std::move(synth), sampleRate, peakDb](const fs::path& target) {
    WriteWav(target, synth(), sampleRate, peakDb);
  };
  Add(std::move(job));
}

void Registry::AddOgg(const std::string& output, std::string recipe,
                      std::function<std::vector<float>()> synth, int sampleRate, double peakDb) {
  Job job;
  job.output = output;
  // The "ogg" word keeps this recipe distinct from the one AddWav makes from the same arguments.
  job.recipe = std::move(recipe) + "\nogg rate=" + std::to_string(sampleRate) +
               " peak=" + std::to_string(peakDb);
  job.build = [synth = std::move(synth), sampleRate, peakDb](const fs::path& target) {
    WriteOgg(target, synth(), sampleRate, peakDb);
  };
  Add(std::move(job));
}

void Registry::AddText(const std::string& output, std::string text) {
  Job job;
  job.output = output;
  job.recipe = text;
  job.build = [text = std::move(text)](const fs::path& target) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + target.string());
  };
  Add(std::move(job));
}

// Parsing only checks the record; the source bytes are copied unchanged. The check belongs to the
// build, so it runs only when the record is stale.
void Registry::AddRecord(const std::string& output, const fs::path& source) {
  Job job;
  job.output = output;
  job.inputs = {source};
  job.build = [source](const fs::path& target) {
    if (source.extension() == ".json") {
      const std::string text = ReadFile(source);
      try {
        const auto parsed = nlohmann::json::parse(text);
        (void)parsed;
      } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error("record " + source.string() + " is not valid JSON: " + e.what());
      }
    }
    // copy_file fails if the target exists, so this relies on Run removing the temporary file
    // first.
    fs::copy_file(source, target);
  };
  Add(std::move(job));
}

void Registry::AddCopy(const std::string& output, const fs::path& source) {
  Job job;
  job.output = output;
  job.inputs = {source};
  job.build = [source](const fs::path& target) { fs::copy_file(source, target); };
  Add(std::move(job));
}

RunResult Run(const RunOptions& options) {
  Registry registry(options.sourceDir);
  // When the tool runs away from its source tree the stamps are empty and the version strings
  // alone decide.
  const std::string shared = SharedSourcesStamp();
  for (const Family& family : Families()) {
    registry.SetFamily(family.name,
                       family.version + "|" + shared + "|" + SourceStamp(family.sourceFile));
    family.registerJobs(registry);
  }

  // These point into the registry's vector, so no job may be added from here on.
  std::vector<const Job*> jobs;
  std::set<std::string> seen;
  RunResult result;
  for (const Job& job : registry.Jobs()) {
    if (!IsSafeOutput(job.output)) {
      std::cerr << "contentgen: refusing output path outside the content folder: \"" << job.output
                << "\" (" << job.family << ")\n";
      ++result.failed;
      continue;
    }
    // The first job to claim an output keeps it; later ones count as failures.
    if (!seen.insert(job.output).second) {
      std::cerr << "contentgen: two jobs write " << job.output << " (" << job.family << ")\n";
      ++result.failed;
      continue;
    }
    jobs.push_back(&job);
  }

  fs::create_directories(options.outputDir);
  const fs::path manifestFile = options.outputDir / kManifestName;
  const std::map<std::string, std::string> oldManifest = ReadManifest(manifestFile);
  // Starts empty and gains only outputs that are current. A failed job gets no entry, so the next
  // full run tries it again.
  std::map<std::string, std::string> manifest;
  std::mutex mutex;

  // Decide what is stale first (cheap), then build the stale jobs on worker threads.
  std::vector<std::pair<const Job*, std::string>> work;
  for (const Job* job : jobs) {
    // Tests for a prefix. Jobs outside it keep their old hash unchecked, so a later full run still
    // sees whether they are stale.
    if (!options.only.empty() && job->output.rfind(options.only, 0) != 0) {
      if (auto it = oldManifest.find(job->output); it != oldManifest.end()) {
        manifest[job->output] = it->second;
      }
      continue;
    }
    std::string hash;
    try {
      hash = JobHash(*job);
    } catch (const std::exception& e) {
      std::cerr << "contentgen: " << job->output << ": " << e.what() << "\n";
      ++result.failed;
      continue;
    }
    const auto it = oldManifest.find(job->output);
    // The file must also exist, so deleting an output by hand brings it back.
    if (!options.force && it != oldManifest.end() && it->second == hash &&
        fs::exists(options.outputDir / job->output)) {
      manifest[job->output] = hash;
      ++result.upToDate;
    } else {
      work.emplace_back(job, hash);
    }
  }

  // Hands each index of work to exactly one worker, with no lock needed.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i = next++; i < work.size(); i = next++) {
      const auto& [job, hash] = work[i];
      const fs::path target = options.outputDir / job->output;
      // Staying in the target's folder keeps the rename on one file system, so a half-written file
      // never takes the final name.
      const fs::path temporary = target.string() + ".part";
      try {
        fs::create_directories(target.parent_path());
        // An interrupted run may have left one behind.
        fs::remove(temporary);
        job->build(temporary);
        fs::rename(temporary, target);
        // Only the bookkeeping is locked. Builds run in parallel, so a build function must not
        // touch shared state unguarded.
        std::lock_guard lock(mutex);
        manifest[job->output] = hash;
        ++result.built;
        if (IsPicture(job->output)) result.picturesChanged = true;
        if (options.verbose) std::cout << "  built " << job->output << "\n";
      } catch (const std::exception& e) {
        // The non-throwing overload matters here: an exception leaving the handler would escape
        // the thread and end the program.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        std::lock_guard lock(mutex);
        std::cerr << "contentgen: " << job->output << " (" << job->family << "): " << e.what()
                  << "\n";
        ++result.failed;
      }
    }
  };
  // hardware_concurrency may report 0, which becomes one thread.
  int threads = options.jobs > 0
                    ? options.jobs
                    : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::clamp(threads, 1, 16);
  std::vector<std::thread> pool;
  // The calling thread works too, so the pool is one smaller: 8 threads and 3 stale jobs start 2
  // here.
  for (int t = 1; t < threads && static_cast<size_t>(t) < work.size(); ++t)
    pool.emplace_back(worker);
  worker();
  // After the joins, manifest and result can be read without the mutex.
  for (auto& thread : pool) thread.join();

  // Outputs that no family makes any more go, so a renamed picture does not linger. Only files
  // this tool recorded are ever removed.
  if (options.only.empty()) {
    for (const auto& [output, hash] : oldManifest) {
      // seen also holds jobs that failed this time, so their previous output stays on disk. Paths
      // are checked again because they come from a file.
      if (seen.count(output) || !IsSafeOutput(output)) continue;
      std::error_code ignored;
      if (fs::remove(options.outputDir / output, ignored)) {
        ++result.removed;
        if (IsPicture(output)) result.picturesChanged = true;
      }
    }
  }
  WriteManifest(manifestFile, manifest);

  std::error_code ignored;
  fs::remove(options.outputDir / kOldSheetName, ignored);
  const fs::path& sheet = options.sheet;
  if (!sheet.empty() && (result.picturesChanged || !fs::exists(sheet))) {
    std::vector<std::string> pictures;
    // The map is sorted, so the sheet's order is stable. Pictures kept by a prefix run are
    // included; ones that failed are not.
    for (const auto& [output, hash] : manifest) {
      if (IsPicture(output)) pictures.push_back(output);
    }
    try {
      if (sheet.has_parent_path()) fs::create_directories(sheet.parent_path());
      WriteContactSheet(options.outputDir, pictures, sheet);
    } catch (const std::exception& e) {
      std::cerr << "contentgen: contact sheet: " << e.what() << "\n";
      ++result.failed;
    }
  }
  return result;
}

}  // namespace contentgen
