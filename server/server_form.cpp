/*
 * Builds the server window and handles its deck. The constructor disables the display-only lists
 * and boxes, ties labels to their controls, sets the tab order and binds each button to its
 * handler. It then calls OnCreate itself, so the deck starts in identity order. ShuffleClick and
 * ResetClick both change state_.DeckOrder and then redraw the Deck list from it through
 * RefreshDeckList.
 */
#include "server_form.h"

#include "random.h"

namespace vowmark::server {

TForm1::TForm1(GameState& state)
    : TForm("Form1", "Game Server", {202, 211, 694, 599}), state_(state) {
  for (TListBox* list : {&Deck, &CryptedDeck, &OurCards, &ClientCards}) list->SetEnabled(false);
  for (TEdit* box : {&RoundNumber, &ClientRank, &ServerRank, &ClienKey, &Cheked}) {
    box->SetEnabled(false);
  }
  Label1.SetFocusControl(ServerKey);
  Label6.SetFocusControl(OurCards);
  Label7.SetFocusControl(ClientCards);
  Label9.SetFocusControl(ServerGameKey);
  Label2.SetFocusControl(RoundNumber);
  Label14.SetFocusControl(ClientRank);
  Label15.SetFocusControl(ServerRank);
  Label4.SetFocusControl(ClienKey);

  SetTabOrder({&ServerGameKey, &StartGame,     &Card1,      &Card2,           &Card3,
               &Card4,         &Card5,         &Card6,      &PutCard,         &GetCard,
               &RoundNumber,   &ClientRank,    &ServerRank, &SubmitRound,     &ServerKey,
               &Shuffle,       &Deck,          &CryptDeck,  &CryptedDeck,     &ClientCards,
               &Button1,       &GetAndDecrypt, &OurCards,   &SendClientCards, &Reset,
               &SendKey,       &GetKey,        &ClienKey,   &Check,           &Cheked});

  Shuffle.Bind(this, &TForm1::ShuffleClick);
  Reset.Bind(this, &TForm1::ResetClick);
  CryptDeck.Bind(this, &TForm1::CryptDeckClick);
  Button1.Bind(this, &TForm1::Button1Click);
  GetAndDecrypt.Bind(this, &TForm1::GetAndDecryptClick);
  SendClientCards.Bind(this, &TForm1::SendClientCardsClick);
  StartGame.Bind(this, &TForm1::StartGameClick);
  Card1.Bind(this, &TForm1::Card1Click);
  Card2.Bind(this, &TForm1::Card2Click);
  Card3.Bind(this, &TForm1::Card3Click);
  Card4.Bind(this, &TForm1::Card4Click);
  Card5.Bind(this, &TForm1::Card5Click);
  Card6.Bind(this, &TForm1::Card6Click);
  GetCard.Bind(this, &TForm1::GetCardClick);
  PutCard.Bind(this, &TForm1::PutCardClick);
  SubmitRound.Bind(this, &TForm1::SubmitRoundClick);
  SendKey.Bind(this, &TForm1::SendKeyClick);
  GetKey.Bind(this, &TForm1::GetKeyClick);
  Check.Bind(this, &TForm1::CheckClick);

  // Called last, after every binding, so the Deck list is already filled when the constructor
  // returns.
  OnCreate(this);
}

void TForm1::OnCreate(TObject* /*Sender*/) {
  SetIdentityOrder(state_.DeckOrder);
  RefreshDeckList();
}

void TForm1::RefreshDeckList() {
  Deck.Clear();
  for (std::uint32_t card : state_.DeckOrder) {
    // Values that IsCardIndex rejects are skipped, so the list can hold fewer entries than the
    // deck.
    if (IsCardIndex(card)) Deck.Add(CardNames[card]);
  }
}

void TForm1::ShuffleClick(TObject* /*Sender*/) {
  // The draw sequence continues from where earlier shuffles left it, so repeated clicks keep
  // reordering the current deck.
  SwapShuffle(state_.DeckOrder);
  RefreshDeckList();
}

void TForm1::ResetClick(TObject* /*Sender*/) {
  // Only the four lists and the deck order are reset; keys, round, scores and hands in state_ keep
  // their values.
  for (TListBox* list : {&Deck, &CryptedDeck, &OurCards, &ClientCards}) list->Clear();
  SetIdentityOrder(state_.DeckOrder);
  RefreshDeckList();
}

}  // namespace vowmark::server
