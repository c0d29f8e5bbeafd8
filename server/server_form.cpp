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

  auto bind = [this](TButton& button, void (TForm1::*handler)(TObject*)) {
    button.OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  bind(Shuffle, &TForm1::ShuffleClick);
  bind(Reset, &TForm1::ResetClick);
  bind(CryptDeck, &TForm1::CryptDeckClick);
  bind(Button1, &TForm1::Button1Click);
  bind(GetAndDecrypt, &TForm1::GetAndDecryptClick);
  bind(SendClientCards, &TForm1::SendClientCardsClick);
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

  OnCreate(this);
}

void TForm1::OnCreate(TObject* /*Sender*/) {
  SetIdentityOrder(state_.DeckOrder);
  RefreshDeckList();
}

void TForm1::RefreshDeckList() {
  Deck.Clear();
  for (std::uint32_t card : state_.DeckOrder) {
    if (IsCardIndex(card)) Deck.Add(CardNames[card]);
  }
}

void TForm1::ShuffleClick(TObject* /*Sender*/) {
  SwapShuffle(state_.DeckOrder);
  RefreshDeckList();
}

void TForm1::ResetClick(TObject* /*Sender*/) {
  for (TListBox* list : {&Deck, &CryptedDeck, &OurCards, &ClientCards}) list->Clear();
  SetIdentityOrder(state_.DeckOrder);
  RefreshDeckList();
}

}  // namespace vowmark::server
