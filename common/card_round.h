#pragma once
// What both card-game programs share about a round: how far a side's own
// card has gone, and reading the other side's round file.

#include <cstdint>
#include <optional>
#include <string>

namespace vowmark {

inline constexpr std::uint32_t kRounds = 6;

enum class CardState : std::uint8_t {
  NoCard = 0,    // no card chosen in this round
  CardPut = 1,   // chosen, its commitment written
  CardSent = 2,  // also revealed in plain
};

// The value of the round file when it carries `round`, a round of the game
// (1..6). A missing or short file, a reset line, a line of another round
// and any round outside the game give nothing.
std::optional<std::uint32_t> ReadRoundValue(const std::string& fileName, std::uint32_t round);

}  // namespace vowmark
