#pragma once
// The server's and the client's windows side by side on one temporary
// working directory, with the steps of the game as the users press them.

#include <QLineEdit>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client_form.h"
#include "message_recorder.h"
#include "random.h"
#include "server_form.h"
#include "temp_dir.h"

namespace vowmark::testing {

using Messages = std::vector<std::string>;

class CardTable : public TempWorkingDir {
 public:
  void SetUp() override {
    TempWorkingDir::SetUp();
    StartRandom();
  }

  // Types a key as a user does: through the Qt widget, in Unicode.
  static void Type(ui::TEdit& box, const char* utf8) {
    qobject_cast<QLineEdit*>(box.Widget())->setText(QString::fromUtf8(utf8));
  }

  // Steps 1 to 7: the server sends its enciphered deck, the client takes
  // twelve cards and sends them back.
  void SendDeckAndCards() {
    server.Shuffle.Click();
    server.CryptDeck.Click();
    server.Button1.Click();
    client.GetDeck.Click();
    client.TakeCards.Click();
    client.Button1.Click();
    client.SendCards.Click();
  }

  void Deal() {
    SendDeckAndCards();
    server.GetAndDecrypt.Click();
    server.SendClientCards.Click();
    client.GetOurCards.Click();
  }

  // Both sides play card button `k` (1..6) in the current round;
  // `afterReveal` runs once both plain cards are written.
  void PlayRound(int k, const std::function<void()>& afterReveal = {}) {
    Card(server, k).Click();
    Card(client, k).Click();
    server.GetCard.Click();
    client.GetCard.Click();
    server.PutCard.Click();
    client.PutCard.Click();
    if (afterReveal) afterReveal();
    server.SubmitRound.Click();
    client.SubmitRound.Click();
  }

  void PlayGame() {
    server.StartGame.Click();
    client.StartGame.Click();
    for (int k = 1; k <= 6; ++k) PlayRound(k);
  }

  void DiscloseAndCheck() {
    server.SendKey.Click();
    client.SendKey.Click();
    server.GetKey.Click();
    client.GetKey.Click();
    server.Check.Click();
    client.Check.Click();
  }

  template <class Form>
  static ui::TButton& Card(Form& form, int k) {
    ui::TButton* const buttons[] = {&form.Card1, &form.Card2, &form.Card3,
                                    &form.Card4, &form.Card5, &form.Card6};
    return *buttons[k - 1];
  }

  static std::vector<std::string> Items(const ui::TListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i) items.push_back(list.Item(i));
    return items;
  }

  static std::vector<std::string> NamesOf(const std::array<std::uint32_t, 6>& cards) {
    std::vector<std::string> names;
    for (std::uint32_t card : cards) names.push_back(CardNameOrHex(card));
    return names;
  }

  server::GameState serverState;
  client::GameState clientState;
  server::TForm1 server{serverState};
  client::TForm1 client{clientState};
  MessageRecorder messages;
};

}  // namespace vowmark::testing
