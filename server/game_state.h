#pragma once
// The server's protocol record: zero at start, shared by every handler,
// never saved.

#include <array>
#include <cstdint>

#include "card_deck.h"
#include "card_round.h"

namespace vowmark::server {

struct GameState {
  DeckArray DeckOrder{};         // card index at each position
  RoundArray OwnCards{};         // the server's plain cards
  RoundArray ClientHand{};       // client's cards under its key; then its reveals
  RoundArray ClientCommitted{};  // client's commitment of round r at r-1
  std::uint32_t DeckKey = 0;     // fold of ServerKey at the last Crypt Deck
  std::uint32_t GameKey = 0;     // fold of ServerGameKey at the last Start Game
  std::uint32_t Round = 0;       // 0 before a game, 1..6, 7 when it is over
  std::uint32_t ClientScore = 0;
  std::uint32_t ServerScore = 0;
  std::uint32_t PlayedCard = 0;  // 0..255
  vowmark::CardState CardState = vowmark::CardState::NoCard;
  bool GotClientCommitment = false;

  bool operator==(const GameState&) const = default;
};

}  // namespace vowmark::server
