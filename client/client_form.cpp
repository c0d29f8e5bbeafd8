/*
 * Builds the client window. The constructor turns off the display-only lists and boxes, ties
 * labels to the controls they name, fixes the tab order and binds each button to its TForm1
 * handler. Reset clears the deal's lists and puts the deck back in index order.
 */
#include "client_form.h"

namespace vowmark::client {

TForm1::TForm1(GameState& state)
    : TForm("Form1", "Game Client", {275, 222, 659, 567}), state_(state) {
  // Handlers such as GetKeyClick and CheckClick fill these lists and boxes, so the user is kept
  // from editing them.
  for (TListBox* list : {&CryptedDeck, &MyCards, &ServerCards, &CryptedCards, &OurCards}) {
    list->SetEnabled(false);
  }
  for (TEdit* box : {&ClientRank, &ServerRank, &RoundNumber, &ServerKey, &Cheked}) {
    box->SetEnabled(false);
  }
  Label3.SetFocusControl(MyCards);
  Label4.SetFocusControl(ServerCards);
  Label9.SetFocusControl(ClientKey);
  Label6.SetFocusControl(CryptedCards);
  Label10.SetFocusControl(ClientGameKey);
  Label14.SetFocusControl(ClientRank);
  Label15.SetFocusControl(ServerRank);
  Label11.SetFocusControl(RoundNumber);
  Label1.SetFocusControl(ServerKey);

  // Tab order runs through each group's numbered steps in turn, ending at the box that shows
  // Check's result.
  SetTabOrder({&GetDeck,       &CryptedDeck,  &TakeCards,  &MyCards,     &ServerCards, &Button1,
               &ClientKey,     &CryptedCards, &SendCards,  &GetOurCards, &OurCards,    &Reset,
               &ClientGameKey, &StartGame,    &ClientRank, &ServerRank,  &RoundNumber, &Card1,
               &Card2,         &Card3,        &Card4,      &Card5,       &Card6,       &PutCard,
               &GetCard,       &SubmitRound,  &SendKey,    &GetKey,      &ServerKey,   &Check,
               &Cheked});

  GetDeck.Bind(this, &TForm1::GetDeckClick);
  TakeCards.Bind(this, &TForm1::TakeCardsClick);
  Button1.Bind(this, &TForm1::Button1Click);
  SendCards.Bind(this, &TForm1::SendCardsClick);
  GetOurCards.Bind(this, &TForm1::GetOurCardsClick);
  Reset.Bind(this, &TForm1::ResetClick);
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
}

void TForm1::ResetClick(TObject* /*Sender*/) {
  for (TListBox* list : {&CryptedDeck, &MyCards, &CryptedCards, &OurCards, &ServerCards}) {
    list->Clear();
  }
  // Only the deck goes back to entries 0..35 in order; scores, round, keys and the card buttons
  // keep their values. A Take Cards after Reset therefore shuffles the plain index order rather
  // than a received deck.
  SetIdentityOrder(state_.DeckValues);
}

}  // namespace vowmark::client
