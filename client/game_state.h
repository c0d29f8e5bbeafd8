#pragma once
// The client's protocol record: zero at start, shared by every handler,
// never saved.

#include <array>
#include <cstdint>

#include "card_deck.h"
#include "card_round.h"

namespace vowmark::client {

struct GameState {
  DeckArray DeckValues{};        // the received deck, under the server's key
  RoundArray OwnCards{};         // the client's plain cards
  RoundArray ServerRevealed{};   // server's card revealed in round r at r-1
  RoundArray ServerCommitted{};  // server's commitment of round r at r-1
  std::uint32_t DeckKey = 0;     // fold of ClientKey at the last Crypt my cards
  std::uint32_t GameKey = 0;     // fold of ClientGameKey at the last Start Game
  std::uint32_t Round = 0;       // 0 before a game, 1..6, 7 when it is over
  std::uint32_t ClientScore = 0;
  std::uint32_t ServerScore = 0;
  std::uint32_t PlayedCard = 0;  // 0..255
  vowmark::CardState CardState = vowmark::CardState::NoCard;
  bool GotServerCommitment = false;

  bool operator==(const GameState&) const = default;
};

}  // namespace vowmark::client
