#pragma once
// The 36-card deck, the key fold and the XOR card cipher shared by the card
// game's two programs. Texts are Windows-1251 byte strings.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vowmark {

inline constexpr std::size_t kDeckSize = 36;

// A card index 0..35 at each deck position, or such an index enciphered.
using DeckArray = std::array<std::uint32_t, kDeckSize>;

// Entry i names card i: the rank word, a space, the suit word (Windows-1251).
// Ranks run 6, 7, 8, 9, 10, jack, queen, king, ace; suits hearts, diamonds,
// clubs, spades; index = rank * 4 + suit.
extern const std::array<std::string_view, kDeckSize> CardNames;

// True when the value, taken as unsigned, is a card index (below 36).
constexpr bool IsCardIndex(std::uint32_t value) {
  return value < kDeckSize;
}

// Rank 0..8 of a card index; any value is divided, so scoring works on
// values outside the deck too.
constexpr std::uint32_t CardRank(std::uint32_t card) {
  return card / 4;
}

// XORs every byte of the text, sign-extended from 8 to 32 bits, into a
// running value that starts at 0. A byte of 0x80 or more flips the upper 24
// bits, so texts with an odd number of such bytes fold with them all set.
std::uint32_t FoldKey(std::string_view keyText);

// Enciphers and deciphers alike: keys can be put on and taken off in any order.
constexpr std::uint32_t CipherCard(std::uint32_t value, std::uint32_t foldedKey) {
  return value ^ foldedKey;
}

// "%02X": upper-case hexadecimal, at least two digits.
std::string CardHex(std::uint32_t value);

// The card's name when the value is a card index, else its "%02X" display,
// so that a value from a file never indexes past the table.
std::string CardNameOrHex(std::uint32_t value);

// Sets entry i to i.
void SetIdentityOrder(DeckArray& deck);

}  // namespace vowmark
