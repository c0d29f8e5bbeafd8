// The client's share of the deal: take the server's enciphered deck, pick
// six cards for each side, put the client's key on its own six and send all
// twelve back, then take the key off the six the server returns.

#include "client_form.h"
#include "exchange_file.h"
#include "messages.h"
#include "random.h"

namespace vowmark::client {

void TForm1::GetDeckClick(TObject* /*Sender*/) {
  ExchangeReader deck(kDeckFile);
  // Each value is stored the moment it is read: a short file leaves the rest.
  const std::size_t read =
      ReadNumberList(deck, kDeckSize,
                     [this](std::size_t k, std::uint32_t value) { state_.DeckValues[k] = value; });
  if (read < kDeckSize) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  // Appended, not replaced: every press adds the deck it read.
  for (std::uint32_t value : state_.DeckValues) CryptedDeck.Add(CardHex(value));
}

void TForm1::TakeCardsClick(TObject* /*Sender*/) {
  MyCards.Clear();
  ServerCards.Clear();
  CryptedCards.Clear();
  SwapShuffle(state_.DeckValues);
  for (std::size_t k = 0; k < 6; ++k) MyCards.Add(CardHex(state_.DeckValues[k]));
  for (std::size_t k = 6; k < 12; ++k) ServerCards.Add(CardHex(state_.DeckValues[k]));
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  state_.DeckKey = FoldKey(ClientKey.Text());
  CryptedCards.Clear();
  for (std::size_t k = 0; k < 6; ++k) {
    CryptedCards.Add(CardHex(CipherCard(state_.DeckValues[k], state_.DeckKey)));
  }
}

void TForm1::SendCardsClick(TObject* /*Sender*/) {
  // The client's six go out under both keys, the server's six under the
  // server's key only. The client's key is that of the last Crypt my cards.
  std::array<std::uint32_t, 12> cards{};
  for (std::size_t k = 0; k < 6; ++k) cards[k] = CipherCard(state_.DeckValues[k], state_.DeckKey);
  for (std::size_t k = 6; k < 12; ++k) cards[k] = state_.DeckValues[k];
  if (!WriteNumberList(kCardsFile, cards)) ui::ShowMessage(CannotWriteMessage(kCardsFile));
}

void TForm1::GetOurCardsClick(TObject* /*Sender*/) {
  ExchangeReader cards(kClientCardsFile);
  const std::size_t read =
      ReadNumberList(cards, state_.OwnCards.size(), [this](std::size_t k, std::uint32_t value) {
        state_.OwnCards[k] = CipherCard(value, state_.DeckKey);
      });
  if (read < state_.OwnCards.size()) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  OurCards.Clear();
  // A card that is no index after the key is removed stays in OwnCards but
  // is not listed, so Start Game refuses a hand with fewer than six names.
  for (std::uint32_t card : state_.OwnCards) {
    if (IsCardIndex(card)) {
      OurCards.Add(CardNames[card]);
    } else {
      ui::ShowMessage("Error: Wrong index");
    }
  }
}

}  // namespace vowmark::client
