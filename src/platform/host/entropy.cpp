/*
 * Draws numbers from the system until seedEntropy sets up two repeatable generators, one of them
 * for ids.
 */
#include "platform/host/entropy.h"

#include <random>

namespace Host {
namespace {

std::optional<std::mt19937> seeded;
std::optional<std::mt19937> seededIds;

}  // namespace

uint32_t entropy() { return seeded ? static_cast<uint32_t>((*seeded)()) : std::random_device()(); }

void seedEntropy(uint32_t seed) {
  seeded.emplace(seed);
  // The second word makes this generator's sequence differ from that of seeded.
  std::seed_seq ids{seed, 0x1du};
  seededIds.emplace(ids);
}

void useSystemEntropy() {
  seeded.reset();
  seededIds.reset();
}

std::optional<uint32_t> seededIdEntropy() {
  if (!seededIds) return std::nullopt;
  return static_cast<uint32_t>((*seededIds)());
}

}  // namespace Host
