// The server's share of the deal: encipher and send the deck, take back the
// twelve dealt cards, keep its own six and return the client's.

#include "exchange_file.h"
#include "messages.h"
#include "server_form.h"

namespace vowmark::server {

void TForm1::CryptDeckClick(TObject* /*Sender*/) {
  CryptedDeck.Clear();
  state_.DeckKey = FoldKey(ServerKey.Text());
  for (std::uint32_t card : state_.DeckOrder) {
    CryptedDeck.Add(CardHex(CipherCard(card, state_.DeckKey)));
  }
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  // The deck goes out under the key of the last Crypt Deck, not the key box.
  DeckArray enciphered = state_.DeckOrder;
  for (std::uint32_t& card : enciphered) card = CipherCard(card, state_.DeckKey);
  if (!WriteNumberList(kDeckFile, enciphered)) ui::ShowMessage(CannotWriteMessage(kDeckFile));
}

void TForm1::GetAndDecryptClick(TObject* /*Sender*/) {
  ExchangeReader cards(kCardsFile);
  // Each value is stored the moment it is read: a short file leaves what it had.
  const auto store = [this](auto& into) {
    return [this, &into](std::size_t k, std::uint32_t value) {
      into[k] = CipherCard(value, state_.DeckKey);
    };
  };
  if (ReadNumberList(cards, 6, store(state_.ClientHand)) < 6 ||
      ReadNumberList(cards, 6, store(state_.OwnCards)) < 6) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  OurCards.Clear();
  ClientCards.Clear();
  for (std::uint32_t card : state_.OwnCards) {
    if (IsCardIndex(card)) {
      OurCards.Add(CardNames[card]);
    } else {
      ui::ShowMessage("Error: Wrong index");
    }
  }
  for (std::uint32_t card : state_.ClientHand) ClientCards.Add(CardHex(card));
}

void TForm1::SendClientCardsClick(TObject* /*Sender*/) {
  if (!WriteNumberList(kClientCardsFile, state_.ClientHand)) {
    ui::ShowMessage(CannotWriteMessage(kClientCardsFile));
  }
}

}  // namespace vowmark::server
