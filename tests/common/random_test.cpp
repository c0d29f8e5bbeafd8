/*
 * Pins the generator and the swap shuffle to fixed outputs after StartRandom, checks the range of
 * draws, and checks that a restart replays a shuffle. Each test calls StartRandom first, so it
 * does not depend on draws made by other tests or by the test main.
 */
#include "random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vowmark {
namespace {

// Expected values worked out by hand from state' = state * 22695477 + 1,
// draw = bits 16..30, seed 1 with its first draw dropped.
TEST(RandomDraw, FirstDrawsAfterStartUp) {
  StartRandom();
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(RandomDraw());
  // Changing the multiplier, the bits taken or the dropped first draw changes these eight values.
  EXPECT_EQ(draws, (std::vector<int>{130, 10982, 1090, 11656, 7117, 17595, 6415, 22948}));
}

TEST(RandomDraw, StaysWithinFifteenBits) {
  StartRandom();
  // Bits 16..30 are fifteen bits, so every draw must lie in 0..32767.
  for (int i = 0; i < 100000; ++i) {
    const int draw = RandomDraw();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, 32767);
  }
}

TEST(SwapShuffle, DeckAfterOneAndTwoShuffles) {
  StartRandom();
  DeckArray deck{};
  SetIdentityOrder(deck);
  SwapShuffle(deck);
  EXPECT_EQ(deck,
            (DeckArray{19, 16, 35, 34, 1,  32, 21, 4, 24, 15, 31, 9,  18, 0,  14, 22, 5,  29,
                       6,  27, 25, 11, 30, 17, 8,  2, 23, 33, 3,  13, 7,  20, 26, 10, 12, 28}));
  // There is no restart between the shuffles, so the second continues the sequence and starts from
  // the deck the first one left.
  SwapShuffle(deck);
  EXPECT_EQ(deck,
            (DeckArray{23, 29, 18, 16, 28, 6, 15, 26, 25, 17, 8,  13, 19, 9, 21, 33, 14, 34,
                       35, 10, 20, 32, 30, 5, 27, 1,  2,  31, 11, 0,  4,  7, 12, 22, 3,  24}));
}

TEST(SwapShuffle, RestartReplaysTheSameShuffle) {
  DeckArray first{};
  DeckArray again{};
  SetIdentityOrder(first);
  SetIdentityOrder(again);
  StartRandom();
  SwapShuffle(first);
  StartRandom();
  SwapShuffle(again);
  EXPECT_EQ(first, again);
  // Sorting must yield 0..35 once each: no card is lost or duplicated.
  std::sort(first.begin(), first.end());
  DeckArray identity{};
  SetIdentityOrder(identity);
  EXPECT_EQ(first, identity) << "a shuffle only exchanges entries";
}

}  // namespace
}  // namespace vowmark
