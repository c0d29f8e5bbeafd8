// The server's six committed rounds: commit to a card, read the client's
// commitment, reveal, read the client's card and score.

#include "card_round.h"
#include "exchange_file.h"
#include "messages.h"
#include "server_form.h"

namespace vowmark::server {

// Starts a game after a full deal. It resets both round files, so reads of them fail until a round
// writes them. It then enables the six cards and zeroes the round, the scores and the flags.
void TForm1::StartGameClick(TObject* /*Sender*/) {
  // Folded before the test, so the key takes effect even when the start is refused.
  state_.GameKey = FoldKey(ServerGameKey.Text());
  // OurCards holds six names only when every decrypted card was a valid index, so this also
  // refuses a bad deal.
  if (OurCards.Count() < 6) {
    ui::ShowMessage("Error: Get Card first");
    return;
  }
  // If the second write fails, the first file is already reset while the round state stays as it
  // was.
  for (const char* file : {kServerCryptCardFile, kServerCardFile}) {
    if (!WriteResetLine(file)) {
      ui::ShowMessage(CannotWriteMessage(file));
      return;
    }
  }
  state_.Round = 1;
  RoundNumber.SetText("1");
  for (std::size_t k = 0; k < 6; ++k) {
    CardButton(k).SetCaption(CardNameOrHex(state_.OwnCards[k]));
    CardButton(k).SetEnabled(true);
  }
  PutCard.SetEnabled(false);
  // GetCard is enabled at once, so the client's commitment may be fetched before a card is chosen.
  GetCard.SetEnabled(true);
  SubmitRound.SetEnabled(false);
  state_.ClientScore = 0;
  state_.ServerScore = 0;
  ClientRank.SetText("0");
  ServerRank.SetText("0");
  state_.CardState = CardState::NoCard;
  state_.GotClientCommitment = false;
}

TButton& TForm1::CardButton(std::size_t index) {
  TButton* const buttons[] = {&Card1, &Card2, &Card3, &Card4, &Card5, &Card6};
  return *buttons[index];
}

void TForm1::Card1Click(TObject* /*Sender*/) {
  CardClick(0);
}
void TForm1::Card2Click(TObject* /*Sender*/) {
  CardClick(1);
}
void TForm1::Card3Click(TObject* /*Sender*/) {
  CardClick(2);
}
void TForm1::Card4Click(TObject* /*Sender*/) {
  CardClick(3);
}
void TForm1::Card5Click(TObject* /*Sender*/) {
  CardClick(4);
}
void TForm1::Card6Click(TObject* /*Sender*/) {
  CardClick(5);
}

void TForm1::CardClick(std::size_t index) {
  // One card per round: CardState returns to NoCard only in SubmitRoundClick and StartGameClick.
  if (state_.CardState != CardState::NoCard) {
    ui::ShowMessage("Error: You alredy put card");
    return;
  }
  // Only the low byte is played; an index 0..35 passes unchanged, while 300 would become 44.
  if (PlayCard(static_cast<std::uint8_t>(state_.OwnCards[index] & 0xFFu))) {
    // Disabled only after the commitment is written, so a failed write leaves the card playable.
    CardButton(index).SetEnabled(false);
  }
}

bool TForm1::PlayCard(std::uint8_t card) {
  if (!WriteRoundLine(kServerCryptCardFile, state_.Round, CipherCard(card, state_.GameKey))) {
    ui::ShowMessage(CannotWriteMessage(kServerCryptCardFile));
    return false;
  }
  state_.CardState = CardState::CardPut;
  state_.PlayedCard = card;
  MyCard.SetCaption(CardNameOrHex(card));
  PutCard.SetEnabled(true);
  return true;
}

void TForm1::GetCardClick(TObject* /*Sender*/) {
  if (state_.GotClientCommitment) {
    ui::ShowMessage("Error: ");
    return;
  }
  const auto committed = ReadRoundValue(kClientCryptCardFile, state_.Round);
  if (!committed) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  // Round r is stored at index r-1: round 1 fills ClientCommitted[0].
  state_.ClientCommitted[state_.Round - 1] = *committed;
  state_.GotClientCommitment = true;
  ClientCard.SetCaption(CardHex(*committed));
  SubmitRound.SetEnabled(true);
  GetCard.SetEnabled(false);
}

void TForm1::PutCardClick(TObject* /*Sender*/) {
  // Revealing only after holding the client's commitment keeps both honest.
  if (!state_.GotClientCommitment) {
    ui::ShowMessage("Error: First Get client Crypted Card");
    return;
  }
  // The commitment is checked before the own card, so its error is the one shown when both are
  // missing.
  if (state_.CardState == CardState::NoCard) {
    ui::ShowMessage("Error: Put card first");
    return;
  }
  if (!WriteRoundLine(kServerCardFile, state_.Round, state_.PlayedCard)) {
    ui::ShowMessage(CannotWriteMessage(kServerCardFile));
    return;
  }
  PutCard.SetEnabled(false);
  state_.CardState = CardState::CardSent;
}

// Reads the client's plain card for the current round, stores it over the enciphered card at
// Round-1, scores it and advances the round.
void TForm1::SubmitRoundClick(TObject* /*Sender*/) {
  const auto revealed = ReadRoundValue(kClientCardFile, state_.Round);
  if (!revealed) {
    ui::ShowMessage(kNoDataMessage);
    return;
  }
  state_.GotClientCommitment = false;
  state_.CardState = CardState::NoCard;
  state_.ClientHand[state_.Round - 1] = *revealed;
  ClientCard.SetCaption(CardNameOrHex(*revealed));
  SubmitRound.SetEnabled(false);
  GetCard.SetEnabled(true);
  // The server's card is passed first, so OwnCard means the server won the round; Nobody changes
  // neither score.
  switch (CompareRanks(state_.PlayedCard, *revealed)) {
    case RoundWinner::OwnCard:
      ++state_.ServerScore;
      break;
    case RoundWinner::OtherCard:
      ++state_.ClientScore;
      break;
    case RoundWinner::Nobody:
      break;
  }
  ClientRank.SetText(std::to_string(state_.ClientScore));
  ServerRank.SetText(std::to_string(state_.ServerScore));
  // After the sixth round Round is 7, the value SendKeyClick requires.
  ++state_.Round;
  RoundNumber.SetText(std::to_string(state_.Round));
}

}  // namespace vowmark::server
