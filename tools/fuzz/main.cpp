// The functions that libFuzzer calls. See docs/testing.md.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "fuzz/mutator.h"
#include "fuzz/readers.h"
#include "fuzz/trial.h"
#include "platform/host/files.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

namespace fs = std::filesystem;

constexpr int kUsageExit = 2;
/// Of so many mutations, one starts again from the sample.
constexpr unsigned kMutationsPerFreshStart = 7;
/// Of so many, one is libFuzzer's own, which knows nothing of the form.
constexpr unsigned kMutationsPerBlindOne = 3;

/// Every input writes files, and the disk would set the pace.
constexpr const char* kMemoryBackedDirectory = "/dev/shm";

Fuzz::Input g_input;
Fuzz::Samples g_samples;
/// Only with `--fast`.
std::unique_ptr<Fuzz::Readers> g_readers;

std::string_view AsBytes(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

void UseScratchDirectory() {
  std::error_code ignored;
  const fs::path parent =
      fs::is_directory(kMemoryBackedDirectory, ignored) ? kMemoryBackedDirectory : fs::temp_directory_path();
  static std::string scratch = (parent / "pumo-fuzz-XXXXXX").string();
  if (!mkdtemp(scratch.data())) std::abort();
  Host::setWritableDirectory(scratch + "/data");
  std::atexit([] { fs::remove_all(scratch); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // libFuzzer passes over what starts with two hyphens.
  const std::map<std::string_view, Fuzz::Input> inputs{
      {"--save", Fuzz::Input::Save}, {"--cloud", Fuzz::Input::Cloud}, {"--settings", Fuzz::Input::Settings}};
  const auto chosen = inputs.find(*argc > 1 ? (*argv)[1] : "");
  if (chosen == inputs.end()) {
    std::fputs("usage: pumo-fuzz --save|--cloud|--settings [--fast] [libFuzzer's flags] [CORPUS or FILE...]\n", stderr);
    std::exit(kUsageExit);
  }
  g_input = chosen->second;
  UseScratchDirectory();
  g_samples = Fuzz::Samples::Make();
  if (std::find(*argv, *argv + *argc, std::string_view("--fast")) != *argv + *argc) {
    g_readers = std::make_unique<Fuzz::Readers>(g_samples.save);
    // Before the scratch directory goes, which was registered earlier.
    std::atexit([] { g_readers.reset(); });
  }
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  const auto adopt = [&](const std::string& bytes) { size = bytes.copy(reinterpret_cast<char*>(data), maxSize); };
  const std::string& sample = g_samples.Of(g_input);
  if (seed % kMutationsPerFreshStart == 0) adopt(sample);
  if (seed % kMutationsPerBlindOne == 0) return LLVMFuzzerMutate(data, size, maxSize);

  std::optional<std::string> changed = Fuzz::ChangeValues(g_input, AsBytes(data, size), seed);
  if (!changed) changed = Fuzz::ChangeValues(g_input, sample, seed);
  adopt(changed.value_or(sample));
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = AsBytes(data, size);
  if (const std::optional<std::string> fault =
          g_readers ? g_readers->Try(g_input, bytes) : Fuzz::Try(g_samples, g_input, bytes)) {
    std::fprintf(stderr, "pumo-fuzz: %s\n", fault->c_str());
    std::abort();
  }
  return 0;
}
