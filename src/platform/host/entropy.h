#pragma once

#include <cstdint>
#include <optional>

/// Where every random generator of the game gets its seed. Main thread only.
namespace Host {

uint32_t entropy();

/// Makes entropy() give the same sequence in every run with this seed, until useSystemEntropy.
void seedEntropy(uint32_t seed);
void useSystemEntropy();

/// With a seed, the entropy of ids: a sequence of its own, so that drawing an id shifts nothing else that the seed
/// decides, and the same in every run. Without a seed, none: an id then comes from the system's generator.
std::optional<uint32_t> seededIdEntropy();

}  // namespace Host
