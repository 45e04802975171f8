#pragma once

#include <cstdint>

/// Where every random generator of the game gets its seed. Main thread only.
namespace Host {

uint32_t entropy();

/// Makes entropy() give the same sequence in every run with this seed, until useSystemEntropy.
void seedEntropy(uint32_t seed);
void useSystemEntropy();

}  // namespace Host
