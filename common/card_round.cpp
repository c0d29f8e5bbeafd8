#include "card_round.h"

#include "exchange_file.h"

namespace vowmark {

std::optional<std::uint32_t> ReadRoundValue(const std::string& fileName, std::uint32_t round) {
  const auto line = ReadRoundLine(fileName);
  if (!line || line->round != round || round < 1 || round > kRounds) return std::nullopt;
  return line->value;
}

}  // namespace vowmark
