#pragma once
// The one pseudo-random generator of every program that draws: a 32-bit
// linear congruential generator handing out 15-bit values. It starts from a
// fixed seed at every start, so the same clicks replay the same draws.

#include <cstdint>

#include "card_deck.h"

namespace vowmark {

// The state the C library's rand starts from when it is never seeded.
inline constexpr std::uint32_t kRandomSeed = 1;

// Program start-up: state := kRandomSeed, then one draw is made and dropped.
void StartRandom();

// Advances the state (x 22695477 + 1, mod 2^32) and returns bits 16..30 of
// the new state: 0..32767. The state is per thread.
int RandomDraw();

// 100 exchanges, each of positions (second draw mod 36) and (first draw mod
// 36); 200 draws in all. An exchange of a position with itself still counts.
void SwapShuffle(DeckArray& deck);

}  // namespace vowmark
