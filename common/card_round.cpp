/*
 * Round helpers built on the exchange files and the card cipher: reading a round file only for the
 * expected round, comparing card ranks, and opening all six commitments of the other side.
 */
#include "card_round.h"

#include "card_deck.h"
#include "exchange_file.h"

namespace vowmark {

std::optional<std::uint32_t> ReadRoundValue(const std::string& fileName, std::uint32_t round) {
  const auto line = ReadRoundLine(fileName);
  // A reset line, round 0 and round 7 all give nothing, even when the file holds a matching
  // number.
  if (!line || line->round != round || round < 1 || round > kRounds) return std::nullopt;
  return line->value;
}

RoundWinner CompareRanks(std::uint32_t ownCard, std::uint32_t otherCard) {
  if (CardRank(ownCard) > CardRank(otherCard)) return RoundWinner::OwnCard;
  if (CardRank(ownCard) < CardRank(otherCard)) return RoundWinner::OtherCard;
  return RoundWinner::Nobody;
}

bool CommitmentsOpen(const RoundArray& committed, const RoundArray& revealed,
                     std::string_view keyText) {
  // Only the fold matters, so texts that fold alike, such as "ab" and "ba", open the same
  // commitments.
  const std::uint32_t key = FoldKey(keyText);
  for (std::size_t j = 0; j < kRounds; ++j) {
    // Stops at the first round whose commitment does not open to its revealed card.
    if (committed[j] != CipherCard(revealed[j], key)) return false;
  }
  return true;
}

}  // namespace vowmark
