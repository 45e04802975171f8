#include "platform/host/entropy.h"

#include <optional>
#include <random>

namespace Host {
namespace {

std::optional<std::mt19937> seeded;

}  // namespace

uint32_t entropy() { return seeded ? static_cast<uint32_t>((*seeded)()) : std::random_device()(); }

void seedEntropy(uint32_t seed) { seeded.emplace(seed); }

void useSystemEntropy() { seeded.reset(); }

}  // namespace Host
