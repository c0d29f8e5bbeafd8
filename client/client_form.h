/*
 * Declares the client window as one TForm1 whose controls are data members, each built with its
 * parent, name and caption. The handlers declared below are bound in the constructor. They all
 * read and write the one GameState held by reference, so the deal, the rounds and the check pass
 * data to each other only through that record and the exchange files.
 */
#pragma once
// The second player's window of the card game: taking a hand from the
// server's enciphered deck, six committed rounds, and the disclosure and
// check of the server's game key.

#include <cstdint>

#include "client_defaults.h"
#include "controls.h"
#include "form.h"
#include "game_state.h"

namespace vowmark::client {

using ui::TButton;
using ui::TEdit;
using ui::TGroupBox;
using ui::TLabel;
using ui::TListBox;
using ui::TObject;

class TForm1 : public ui::TForm {
 public:
  explicit TForm1(GameState& state);

  // clang-format off
  TGroupBox Distribution{*this, "Distribution", "Distribution", {0, 0, 289, 529}};
  TButton GetDeck{Distribution, "GetDeck", "4. Get Deck", {8, 16, 81, 25}};
  TListBox CryptedDeck{Distribution, "CryptedDeck", {8, 48, 81, 473}};
  TButton TakeCards{Distribution, "TakeCards", "5. Take Cards", {104, 16, 81, 25}};
  TLabel Label3{Distribution, "Label3", "For Me", {104, 40, 33, 13}};
  TListBox MyCards{Distribution, "MyCards", {104, 56, 81, 105}};
  TLabel Label4{Distribution, "Label4", "For Server", {200, 40, 49, 13}};
  TListBox ServerCards{Distribution, "ServerCards", {200, 56, 81, 105}};
  // Step 6 under a plain name. Its handler folds ClientKey into state_.DeckKey, the key that
  // SendCardsClick and GetOurCardsClick then use, so those steps need it to have run first.
  TButton Button1{Distribution, "Button1", "6. Crypt my cards", {104, 168, 89, 25}};
  TLabel Label9{Distribution, "Label9", "key", {200, 176, 17, 13}};
  // Only the fold of this text matters, and it is taken at the moment Crypt my cards is pressed.
  TEdit ClientKey{Distribution, "ClientKey", kDefaultDealKey, {224, 168, 57, 21}};
  TLabel Label6{Distribution, "Label6", "My crypted cards", {104, 200, 81, 13}};
  TListBox CryptedCards{Distribution, "CryptedCards", {104, 216, 81, 105}};
  TButton SendCards{Distribution, "SendCards", "7. Send Cards", {104, 328, 81, 25}};
  TButton GetOurCards{Distribution, "GetOurCards", "10. Get Our Cards", {104, 376, 89, 25}};
  TListBox OurCards{Distribution, "OurCards", {104, 408, 89, 113}};
  TButton Reset{Distribution, "Reset", "Reset", {200, 496, 81, 25}};

  // Member order is construction order, so every group box is declared before the controls that
  // take it as their parent.
  TGroupBox Game{*this, "Game", "Game", {288, 0, 361, 337}};
  TLabel Label10{Game, "Label10", "Key", {8, 16, 18, 13}};
  // Send Key writes this text out as it stands after the game, while GameState keeps the fold
  // taken at the last Start Game. Editing the box in between makes the disclosed text and the key
  // that was used differ.
  TEdit ClientGameKey{Game, "ClientGameKey", kDefaultGameKey, {32, 16, 97, 21}};
  TButton StartGame{Game, "StartGame", "1. Start Game", {24, 48, 105, 25}};
  TLabel Label14{Game, "Label14", "Client", {248, 24, 26, 13}};
  TLabel Label15{Game, "Label15", "Server", {280, 24, 31, 13}};
  TLabel Label13{Game, "Label13", "Rank", {216, 40, 26, 13}};
  TEdit ClientRank{Game, "ClientRank", "0", {248, 40, 33, 21}};
  TEdit ServerRank{Game, "ServerRank", "0", {280, 40, 33, 21}};
  TLabel Label11{Game, "Label11", "Round", {184, 88, 32, 13}};
  TEdit RoundNumber{Game, "RoundNumber", "", {224, 80, 33, 21}};
  TButton Card1{Game, "Card1", "Card1", {24, 112, 97, 17}};
  TButton Card2{Game, "Card2", "Card2", {24, 136, 97, 17}};
  TButton Card3{Game, "Card3", "Card3", {24, 160, 97, 17}};
  TButton Card4{Game, "Card4", "Card4", {24, 184, 97, 17}};
  TButton Card5{Game, "Card5", "Card5", {24, 208, 97, 17}};
  TButton Card6{Game, "Card6", "Card6", {24, 232, 97, 17}};
  TButton PutCard{Game, "PutCard", ">", {136, 112, 17, 137}};
  TLabel MyCard{Game, "MyCard", "MyCard", {168, 144, 36, 13}};
  TLabel Label12{Game, "Label12", "vs", {216, 168, 11, 13}};
  TLabel ServerCard{Game, "ServerCard", "ServerCard", {226, 192, 53, 13}, TLabel::Alignment::Right};
  TButton GetCard{Game, "GetCard", "<", {296, 112, 17, 137}};
  TLabel Label16{Game, "Label16", "2 - Choise Card", {24, 256, 72, 13}};
  TLabel Label19{Game, "Label19", "4 - Send Our Card", {128, 256, 85, 13}};
  TLabel Label18{Game, "Label18", "3 - Get Server Card", {256, 256, 91, 13}};
  TButton SubmitRound{Game, "SubmitRound", "5 - Submit Round", {176, 288, 105, 17}};

  TGroupBox GroupBox1{*this, "GroupBox1", "Submit", {288, 336, 361, 193}};
  TButton SendKey{GroupBox1, "SendKey", "1. Send Key", {24, 24, 97, 25}};
  TButton GetKey{GroupBox1, "GetKey", "2. Get Key", {24, 64, 97, 25}};
  TLabel Label1{GroupBox1, "Label1", "Key", {16, 96, 18, 13}};
  // Get Key fills this box from the server's key file. Check then folds whatever text the box
  // holds at that moment.
  TEdit ServerKey{GroupBox1, "ServerKey", "", {40, 96, 81, 21}};
  TButton Check{GroupBox1, "Check", "3. Check", {24, 136, 97, 25}};
  // Set to "true" or "false" by CheckClick from CommitmentsOpen.
  TEdit Cheked{GroupBox1, "Cheked", "", {136, 136, 65, 21}};
  // clang-format on

  void GetDeckClick(TObject* Sender);
  // Shuffles state_.DeckValues in place, then splits positions 0..5 and 6..11. Every press deals
  // again from the order the last press left.
  void TakeCardsClick(TObject* Sender);
  void Button1Click(TObject* Sender);
  void SendCardsClick(TObject* Sender);
  // Takes the client key off each returned card with state_.DeckKey. If Crypt my cards ran with a
  // different key after the cards were sent, the results are not card indices.
  void GetOurCardsClick(TObject* Sender);
  void ResetClick(TObject* Sender);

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

  // Refuses unless state_.Round is kRounds + 1, that is 7, so the game key text is disclosed only
  // after all six rounds.
  void SendKeyClick(TObject* Sender);
  void GetKeyClick(TObject* Sender);
  // Opens state_.ServerCommitted against state_.ServerRevealed with ServerKey's text. A mismatch
  // in any one round shows "false".
  void CheckClick(TObject* Sender);

 private:
  TButton& CardButton(std::size_t index);
  void CardClick(std::size_t index);

  // Refers to a GameState that must outlive the form; main passes a static one. Every handler
  // shares this one record.
  GameState& state_;
};

}  // namespace vowmark::client
