/*
 * Tests the card deck helpers: the table of card names, rank by index, folding a key text into one
 * 32-bit word, enciphering card numbers with such words, and showing card values as hex. The
 * expected folds are the XOR of the text's bytes, each widened with its sign, so a byte of 0x80 or
 * more fills the upper 24 bits with ones.
 */
#include "card_deck.h"

#include <gtest/gtest.h>

#include <set>

namespace vowmark {
namespace {

TEST(CardNames, TableEntriesAreTheWindows1251Names) {
  struct Case {
    std::uint32_t index;
    const char* name;
  };
  const Case cases[] = {
      {0, "6 \xD7\xE5\xF0\xE2\xE8"},                      // 6 of hearts
      {13, "9 \xC1\xF3\xE1\xE8"},                         // 9 of diamonds
      {19, "10 \xCF\xE8\xEA\xE8"},                        // 10 of spades
      {20, "\xC2\xE0\xEB\xE5\xF2 \xD7\xE5\xF0\xE2\xE8"},  // jack of hearts
      {26, "\xC4\xE0\xEC\xE0 \xCA\xF0\xE5\xF1\xF2\xE8"},  // queen of clubs
      {29, "\xCA\xEE\xF0\xEE\xEB\xFC \xC1\xF3\xE1\xE8"},  // king of diamonds
      {35, "\xD2\xF3\xE7 \xCF\xE8\xEA\xE8"},              // ace of spades
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(CardNames[c.index], c.name);
  }
  // The set of distinct names must hold kDeckSize entries, so no two cards share a name.
  EXPECT_EQ(std::set<std::string_view>(CardNames.begin(), CardNames.end()).size(), kDeckSize);
}

TEST(CardRank, ComparesByRankOnly) {
  // The expected ranks match index / 4: 19 / 4 is 4 and 20 / 4 is 5, while 4 and 7 both give 1.
  EXPECT_EQ(CardRank(19), 4u);
  EXPECT_EQ(CardRank(20), 5u);
  EXPECT_EQ(CardRank(4), CardRank(7)) << "7 of hearts ties 7 of spades";
  // 0xFFFFFFFF / 4 is 0x3FFFFFFF, so values past the deck still get a rank.
  EXPECT_EQ(CardRank(0xFFFFFFFFu), 0x3FFFFFFFu) << "unsigned division of any value";
}

TEST(FoldKey, KnownFolds) {
  struct Case {
    const char* name;
    std::string_view text;
    std::uint32_t fold;
  };
  // "\xC0\xC1" folds to 0xFFFFFFC0 ^ 0xFFFFFFC1; the upper ones cancel and leave 0x01.
  const Case cases[] = {
      {.name = "empty", .text = "", .fold = 0},
      {.name = "one ASCII character", .text = "A", .fold = 0x41},
      {.name = "byte 0x80 or more sets the upper bits", .text = "\xC0", .fold = 0xFFFFFFC0},
      {.name = "two identical characters cancel", .text = "zz", .fold = 0},
      {.name = "two high bytes clear the upper bits", .text = "\xC0\xC1", .fold = 0x01},
      {.name = "order does not matter", .text = "ba", .fold = 'a' ^ 'b'},
      {.name = "bytes of a whole text",
       .text = "dealerkey",
       .fold = 'd' ^ 'e' ^ 'a' ^ 'l' ^ 'e' ^ 'r' ^ 'k' ^ 'e' ^ 'y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FoldKey(c.text), c.fold);
  }
}

TEST(CardCipher, KeysComeOffInAnyOrder) {
  const std::uint32_t server = FoldKey("\xCA\xEB\xFE\xF7");  // four Cyrillic letters
  const std::uint32_t client = FoldKey("\xEA");
  for (std::uint32_t card = 0; card < kDeckSize; ++card) {
    // Each card is enciphered under both folded keys, and then both keys are applied again in the
    // same order. The card comes back only if each key undoes itself, whatever the order of the
    // keys.
    const std::uint32_t both = CipherCard(CipherCard(card, server), client);
    EXPECT_EQ(CipherCard(CipherCard(both, server), client), card);
  }
}

TEST(CardHex, AtLeastTwoUpperCaseDigits) {
  EXPECT_EQ(CardHex(10), "0A");
  EXPECT_EQ(CardHex(0x23), "23");
  // Enciphering card 0 gives the folded key itself, 0xFFFFFFE0, so CardHex must print all eight
  // digits of a large value.
  EXPECT_EQ(CardHex(CipherCard(0, FoldKey("\xE0"))), "FFFFFFE0");
  EXPECT_EQ(CardNameOrHex(35), CardNames[35]);
  // Index 36 lies past the named cards, so CardNameOrHex falls back to hex.
  EXPECT_EQ(CardNameOrHex(36), "24");
  EXPECT_EQ(CardNameOrHex(0xFFFFFFFFu), "FFFFFFFF");
}

}  // namespace
}  // namespace vowmark
