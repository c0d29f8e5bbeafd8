#pragma once
// What both card-game programs share about a round: how far a side's own
// card has gone, and reading the other side's round file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vowmark {

inline constexpr std::uint32_t kRounds = 6;

// One value per round: round r at entry r - 1.
using RoundArray = std::array<std::uint32_t, kRounds>;

enum class CardState : std::uint8_t {
  NoCard = 0,    // no card chosen in this round
  CardPut = 1,   // chosen, its commitment written
  CardSent = 2,  // also revealed in plain
};

// The value of the round file when it carries `round`, a round of the game
// (1..6). A missing or short file, a reset line, a line of another round
// and any round outside the game give nothing.
std::optional<std::uint32_t> ReadRoundValue(const std::string& fileName, std::uint32_t round);

// The round goes to the card of higher rank; suits never decide.
enum class RoundWinner { Nobody, OwnCard, OtherCard };
RoundWinner CompareRanks(std::uint32_t ownCard, std::uint32_t otherCard);

// True when every round's commitment, opened with the fold of the other
// side's disclosed key text, is the card it revealed in that round.
bool CommitmentsOpen(const RoundArray& committed, const RoundArray& revealed,
                     std::string_view keyText);

}  // namespace vowmark
