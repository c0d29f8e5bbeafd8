#include "client_form.h"

namespace vowmark::client {

TForm1::TForm1(GameState& state)
    : TForm("Form1", "Game Client", {275, 222, 659, 567}), state_(state) {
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

  SetTabOrder({&GetDeck,       &CryptedDeck,  &TakeCards,  &MyCards,     &ServerCards, &Button1,
               &ClientKey,     &CryptedCards, &SendCards,  &GetOurCards, &OurCards,    &Reset,
               &ClientGameKey, &StartGame,    &ClientRank, &ServerRank,  &RoundNumber, &Card1,
               &Card2,         &Card3,        &Card4,      &Card5,       &Card6,       &PutCard,
               &GetCard,       &SubmitRound,  &SendKey,    &GetKey,      &ServerKey,   &Check,
               &Cheked});

  auto bind = [this](TButton& button, void (TForm1::*handler)(TObject*)) {
    button.OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  bind(GetDeck, &TForm1::GetDeckClick);
  bind(TakeCards, &TForm1::TakeCardsClick);
  bind(Button1, &TForm1::Button1Click);
  bind(SendCards, &TForm1::SendCardsClick);
  bind(GetOurCards, &TForm1::GetOurCardsClick);
  bind(Reset, &TForm1::ResetClick);
  bind(StartGame, &TForm1::StartGameClick);
  bind(Card1, &TForm1::Card1Click);
  bind(Card2, &TForm1::Card2Click);
  bind(Card3, &TForm1::Card3Click);
  bind(Card4, &TForm1::Card4Click);
  bind(Card5, &TForm1::Card5Click);
  bind(Card6, &TForm1::Card6Click);
  bind(GetCard, &TForm1::GetCardClick);
  bind(PutCard, &TForm1::PutCardClick);
  bind(SubmitRound, &TForm1::SubmitRoundClick);
  bind(SendKey, &TForm1::SendKeyClick);
  bind(GetKey, &TForm1::GetKeyClick);
  bind(Check, &TForm1::CheckClick);
}

void TForm1::ResetClick(TObject* /*Sender*/) {
  for (TListBox* list : {&CryptedDeck, &MyCards, &CryptedCards, &OurCards, &ServerCards}) {
    list->Clear();
  }
  SetIdentityOrder(state_.DeckValues);
}

}  // namespace vowmark::client
