/*
 * Declares the server's window: three group boxes whose controls are members, each built with its
 * group box as parent, and the handlers that act on a GameState held by reference. The
 * Distribution box runs the deal, the Game box the six rounds and the Submit box the key exchange
 * and check. Handlers pass their progress to one another only through state_ and the controls'
 * contents, so the order of steps rests on the tests each handler makes on them.
 */
#pragma once
// The dealer's window of the card game: the deal, six committed rounds, and
// the disclosure and check of the client's game key.

#include <cstdint>

#include "controls.h"
#include "form.h"
#include "game_state.h"
#include "server_defaults.h"

namespace vowmark::server {

using ui::TButton;
using ui::TEdit;
using ui::TGroupBox;
using ui::TLabel;
using ui::TListBox;
using ui::TObject;

class TForm1 : public ui::TForm {
 public:
  // The form keeps a reference to state, which must outlive the form.
  explicit TForm1(GameState& state);

  // clang-format off
  TGroupBox Distribution{*this, "Distribution", "Distribution", {0, 0, 329, 561}};
  TLabel Label1{Distribution, "Label1", "Our Key", {19, 20, 38, 13}};
  // Starts with kDefaultDealKey; CryptDeckClick folds whatever text the box holds when clicked.
  TEdit ServerKey{Distribution, "ServerKey", kDefaultDealKey, {64, 16, 89, 21}};
  TButton Shuffle{Distribution, "Shuffle", "1. Shuffle", {8, 40, 89, 25}};
  TListBox Deck{Distribution, "Deck", {8, 72, 89, 481}};
  TButton CryptDeck{Distribution, "CryptDeck", "2. Crypt Deck", {104, 40, 81, 25}};
  TListBox CryptedDeck{Distribution, "CryptedDeck", {104, 72, 81, 481}};
  // Sends the deck; its handler is Button1Click, which enciphers with the key of the last Crypt
  // Deck.
  TButton Button1{Distribution, "Button1", "3. Send Deck to Client", {192, 40, 129, 25}};
  // Fills OurCards only with valid indexes, which StartGameClick later counts.
  TButton GetAndDecrypt{Distribution, "GetAndDecrypt", "8. Get And Decrypt Cards", {192, 88, 129, 25}};
  TLabel Label6{Distribution, "Label6", "Our Cards", {208, 120, 47, 13}};
  TListBox OurCards{Distribution, "OurCards", {208, 136, 97, 137}};
  TLabel Label7{Distribution, "Label7", "Client Cards", {208, 288, 56, 13}};
  TListBox ClientCards{Distribution, "ClientCards", {208, 304, 97, 129}};
  TButton SendClientCards{Distribution, "SendClientCards", "9. Send Client Cards", {192, 440, 129, 25}};
  TButton Reset{Distribution, "Reset", "Reset", {192, 528, 129, 25}};

  TGroupBox GameBox{*this, "GameBox", "Game", {328, 0, 353, 369}};
  TLabel Label9{GameBox, "Label9", "Key", {8, 16, 18, 13}};
  // StartGameClick folds this text into state_.GameKey, the key of every round's commitment.
  TEdit ServerGameKey{GameBox, "ServerGameKey", kDefaultGameKey, {32, 16, 97, 21}};
  TButton StartGame{GameBox, "StartGame", "1. StartGame", {24, 48, 105, 25}};
  // Card1 to Card6 stand for OwnCards[0] to OwnCards[5]; StartGameClick captions and enables them.
  TButton Card1{GameBox, "Card1", "Card1", {24, 112, 97, 17}};
  TButton Card2{GameBox, "Card2", "Card2", {24, 136, 97, 17}};
  TButton Card3{GameBox, "Card3", "Card3", {24, 160, 97, 17}};
  TButton Card4{GameBox, "Card4", "Card4", {24, 184, 97, 17}};
  TButton Card5{GameBox, "Card5", "Card5", {24, 208, 97, 17}};
  TButton Card6{GameBox, "Card6", "Card6", {24, 232, 97, 17}};
  // Reveals the plain card; PlayCard enables it and PutCardClick disables it.
  TButton PutCard{GameBox, "PutCard", ">", {136, 112, 17, 137}};
  // Fetches the client's commitment for the current round; it stays disabled from then until the
  // round is submitted.
  TButton GetCard{GameBox, "GetCard", "<", {296, 104, 17, 145}};
  TLabel Label2{GameBox, "Label2", "Round", {184, 80, 32, 13}};
  TEdit RoundNumber{GameBox, "RoundNumber", "", {224, 72, 33, 21}};
  TLabel Label3{GameBox, "Label3", "Rank", {216, 32, 26, 13}};
  TLabel Label14{GameBox, "Label14", "Client", {248, 16, 26, 13}};
  TLabel Label15{GameBox, "Label15", "Server", {280, 16, 31, 13}};
  TEdit ClientRank{GameBox, "ClientRank", "0", {248, 32, 33, 21}};
  TEdit ServerRank{GameBox, "ServerRank", "0", {280, 32, 33, 21}};
  TLabel MyCard{GameBox, "MyCard", "MyCard", {168, 144, 36, 13}};
  TLabel Label12{GameBox, "Label12", "vs", {216, 168, 11, 13}};
  // Shows the client's commitment in hex, then its revealed card.
  TLabel ClientCard{GameBox, "ClientCard", "ClientCard", {231, 192, 48, 13}, TLabel::Alignment::Right};
  TLabel Label16{GameBox, "Label16", "2 - Choise Card", {24, 256, 72, 13}};
  TLabel Label19{GameBox, "Label19", "4 - Send Our Card", {128, 256, 85, 13}};
  TLabel Label18{GameBox, "Label18", "3 - Get Client Card", {256, 256, 86, 13}};
  TButton SubmitRound{GameBox, "SubmitRound", "5 - Submit Round", {176, 288, 105, 17}};

  TGroupBox GroupBox1{*this, "GroupBox1", "Submit", {328, 368, 353, 193}};
  TLabel Label4{GroupBox1, "Label4", "Key", {16, 96, 18, 13}};
  TButton SendKey{GroupBox1, "SendKey", "1. Send Key", {24, 24, 97, 25}};
  TButton GetKey{GroupBox1, "GetKey", "2. Get Key", {24, 64, 97, 25}};
  // Holds the client's game key read by GetKey; CheckClick opens the stored commitments with it.
  TEdit ClienKey{GroupBox1, "ClienKey", "", {40, 96, 81, 21}};
  TButton Check{GroupBox1, "Check", "3. Check", {24, 136, 97, 25}};
  TEdit Cheked{GroupBox1, "Cheked", "", {136, 136, 65, 21}};
  // clang-format on

  void OnCreate(TObject* Sender);
  void RefreshDeckList();
  void ShuffleClick(TObject* Sender);
  void ResetClick(TObject* Sender);

  void CryptDeckClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void GetAndDecryptClick(TObject* Sender);
  void SendClientCardsClick(TObject* Sender);

  void StartGameClick(TObject* Sender);
  void Card1Click(TObject* Sender);
  void Card2Click(TObject* Sender);
  void Card3Click(TObject* Sender);
  void Card4Click(TObject* Sender);
  void Card5Click(TObject* Sender);
  void Card6Click(TObject* Sender);
  // False when the commitment could not be written; nothing then changes.
  bool PlayCard(std::uint8_t card);
  void GetCardClick(TObject* Sender);
  void PutCardClick(TObject* Sender);
  void SubmitRoundClick(TObject* Sender);

  void SendKeyClick(TObject* Sender);
  void GetKeyClick(TObject* Sender);
  void CheckClick(TObject* Sender);

 private:
  // Maps 0..5 to Card1..Card6; any other index falls outside the array.
  TButton& CardButton(std::size_t index);
  void CardClick(std::size_t index);

  // Shared with main's static record; every handler reads and writes the game through it.
  GameState& state_;
};

}  // namespace vowmark::server
