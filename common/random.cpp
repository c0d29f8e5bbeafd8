/*
 * Keeps one generator state per thread; StartRandom resets it, RandomDraw advances it, and
 * SwapShuffle spends two draws per exchange.
 */
#include "random.h"

#include <utility>

namespace vowmark {
namespace {

thread_local std::uint32_t randomState = kRandomSeed;

}  // namespace

void StartRandom() {
  randomState = kRandomSeed;
  // After this dropped draw, the first caller gets the sequence's second value.
  RandomDraw();
}

int RandomDraw() {
  randomState = randomState * 22695477u + 1u;
  return static_cast<int>((randomState >> 16) & 0x7FFFu);
}

void SwapShuffle(DeckArray& deck) {
  for (int step = 0; step < 100; ++step) {
    const auto first = static_cast<std::size_t>(RandomDraw());
    const auto second = static_cast<std::size_t>(RandomDraw());
    std::swap(deck[second % kDeckSize], deck[first % kDeckSize]);
  }
}

}  // namespace vowmark
