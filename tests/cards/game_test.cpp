/*
 * Plays the card game between a server window and a client window through the CardTable fixture,
 * which holds both windows, their records serverState and clientState, and a recorder of error
 * messages, with the two sides talking through exchange files in the working directory. Whole
 * games check that both sides end with the same scores, ranks and round number, and that each side
 * confirms the other's commitments. Other cases swap a revealed card or a disclosed key, and
 * expect the other side's check to read "false" while the cheating side's stays "true".
 * Out-of-order server clicks must show one message and leave the record, the buttons and the sent
 * key file as they were. The remaining tests cover a restart mid-game, equal ranks, card values
 * outside the deck and round files that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "card_table.h"
#include "exchange_file.h"

namespace vowmark::testing {
namespace {

namespace fs = std::filesystem;
using GameTest = CardTable;

// Cases run one after another on the same fixture, so the second case starts from where the first
// game ended; Deal and the game steps must bring both windows back to a fresh game.
TEST_F(GameTest, WholeGameEndsTrueOnBothSides) {
  struct Case {
    const char* name;
    // The key is typed through the edit box, so a non-ASCII key passes through the window's text
    // conversion before it is folded.
    const char* serverGameKey;  // UTF-8, as typed; nullptr keeps the default
    const char* clientGameKey;
  };
  const Case cases[] = {
      {.name = "default keys", .serverGameKey = nullptr, .clientGameKey = nullptr},
      {.name = "Cyrillic keys", .serverGameKey = "Тайна", .clientGameKey = "Секрет!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.serverGameKey != nullptr) Type(server.ServerGameKey, c.serverGameKey);
    if (c.clientGameKey != nullptr) Type(client.ClientGameKey, c.clientGameKey);
    // Order matters: keys are typed before the deal and the game, because the key in each box when
    // the game starts is the one the commitments are made under.
    Deal();
    PlayGame();
    DiscloseAndCheck();
    EXPECT_EQ(messages.Texts(), Messages{});
    EXPECT_EQ(server.Cheked.Text(), "true");
    EXPECT_EQ(client.Cheked.Text(), "true");

    EXPECT_EQ(serverState.ServerScore, clientState.ServerScore);
    EXPECT_EQ(serverState.ClientScore, clientState.ClientScore);
    // Six rounds give at most one point each, and a round of equal ranks gives none, so the sum
    // can be below 6 but never above it.
    EXPECT_LE(serverState.ServerScore + serverState.ClientScore, 6u);
    EXPECT_EQ(server.ServerRank.Text(), client.ServerRank.Text());
    EXPECT_EQ(server.ClientRank.Text(), client.ClientRank.Text());
    // The server learns the client's hand only from the client's reveals, round by round, so this
    // compares what the server collected with what the client actually held.
    EXPECT_EQ(serverState.ClientHand, clientState.OwnCards) << "the client's reveals";
    EXPECT_EQ(clientState.ServerRevealed, serverState.OwnCards) << "the server's reveals";

    // Each of the six rounds advances the counter once from 1, so both windows show 7 at the end.
    for (ui::TEdit* round : {&server.RoundNumber, &client.RoundNumber})
      EXPECT_EQ(round->Text(), "7");
    for (int k = 1; k <= 6; ++k) {
      EXPECT_FALSE(Card(server, k).Enabled());
      EXPECT_FALSE(Card(client, k).Enabled());
    }
    EXPECT_TRUE(server.GetCard.Enabled());
    // Each side's key box must hold the text the other side typed, which shows that the key file
    // carried it across unchanged.
    EXPECT_EQ(server.ClienKey.Text(), client.ClientGameKey.Text());
    EXPECT_EQ(client.ServerKey.Text(), server.ServerGameKey.Text());
    EXPECT_EQ(FileBytes(kServerKeyFile), server.ServerGameKey.Text());
  }
}

TEST_F(GameTest, CheatingIsCaught) {
  struct Case {
    const char* name;
    std::function<void(GameTest&, std::uint32_t round)> afterReveal;
    std::function<void(GameTest&)> beforeDisclosure;
    const char* serverCheck;
    const char* clientCheck;
  };
  // Another card in the plain file than the one committed to, in round 3.
  const auto swapReveal = [](const char* file) {
    return [file](GameTest&, std::uint32_t round) {
      if (round != 3) return;
      const auto line = ReadRoundLine(file);
      ASSERT_TRUE(line);
      // Adding 4 modulo 36 gives another card inside the deck that always differs from the
      // original one; for example 34 becomes 2.
      WriteRoundLine(file, 3, (line->value + 4) % 36);
    };
  };
  const Case cases[] = {
      {.name = "client reveals another card",
       .afterReveal = swapReveal(kClientCardFile),
       .beforeDisclosure = [](GameTest&) {},
       .serverCheck = "false",
       .clientCheck = "true"},
      {.name = "server reveals another card",
       .afterReveal = swapReveal(kServerCardFile),
       .beforeDisclosure = [](GameTest&) {},
       .serverCheck = "true",
       .clientCheck = "false"},
      {.name = "client discloses another key",
       .afterReveal = [](GameTest&, std::uint32_t) {},
       .beforeDisclosure = [](GameTest& t) { t.client.ClientGameKey.SetText("another key"); },
       .serverCheck = "false",
       .clientCheck = "true"},
      {.name = "server discloses another key",
       .afterReveal = [](GameTest&, std::uint32_t) {},
       .beforeDisclosure = [](GameTest& t) { t.server.ServerGameKey.SetText("another key"); },
       .serverCheck = "true",
       .clientCheck = "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fixed ASCII keys keep these cases independent of any text conversion, so a "false" can only
    // come from the swapped card or key.
    server.ServerGameKey.SetText("server game key");
    client.ClientGameKey.SetText("client game key");
    Deal();
    server.StartGame.Click();
    client.StartGame.Click();
    for (int k = 1; k <= 6; ++k) {
      // The hook runs inside each round after the reveal is written and before the other side
      // reads it, so the swapped line is what the other side submits.
      PlayRound(k, [&] { c.afterReveal(*this, static_cast<std::uint32_t>(k)); });
    }
    // Changing the key box after the game but before SendKey makes the disclosed key differ from
    // the one the commitments were made under.
    c.beforeDisclosure(*this);
    DiscloseAndCheck();
    EXPECT_EQ(messages.Texts(), Messages{});
    EXPECT_EQ(server.Cheked.Text(), c.serverCheck);
    EXPECT_EQ(client.Cheked.Text(), c.clientCheck);
  }
}

TEST_F(GameTest, RefusedServerClicksChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(GameTest&)> setUp;
    std::function<void(GameTest&)> refused;
    const char* message;
  };
  // Shared setup: deal, then start on both sides, so that round 1 is open on the server.
  const auto started = [](GameTest& t) {
    t.Deal();
    t.server.StartGame.Click();
    t.client.StartGame.Click();
  };
  const Case cases[] = {
      {.name = "second card in one round",
       .setUp =
           [&](GameTest& t) {
             started(t);
             t.server.Card2.Click();
           },
       .refused = [](GameTest& t) { t.server.Card5.Click(); },
       .message = "Error: You alredy put card"},
      {.name = "\"<\" before the client committed",
       .setUp = started,
       .refused = [](GameTest& t) { t.server.GetCard.Click(); },
       .message = "Error: No data found"},
      {.name = "\"<\" after the commitment was read",
       .setUp =
           [&](GameTest& t) {
             started(t);
             t.client.Card1.Click();
             t.server.GetCard.Click();
           },
       .refused = [](GameTest& t) { t.server.GetCardClick(nullptr); },
       .message = "Error: "},
      {.name = "\">\" before \"<\"",
       .setUp =
           [&](GameTest& t) {
             started(t);
             t.server.Card1.Click();
           },
       .refused = [](GameTest& t) { t.server.PutCard.Click(); },
       .message = "Error: First Get client Crypted Card"},
      {.name = "\">\" before a card",
       .setUp =
           [&](GameTest& t) {
             started(t);
             t.client.Card1.Click();
             t.server.GetCard.Click();
           },
       .refused = [](GameTest& t) { t.server.PutCardClick(nullptr); },
       .message = "Error: Put card first"},
      {.name = "submit before the client revealed",
       .setUp =
           [&](GameTest& t) {
             started(t);
             t.client.Card1.Click();
             t.server.GetCard.Click();
           },
       .refused = [](GameTest& t) { t.server.SubmitRound.Click(); },
       .message = "Error: No data found"},
      {.name = "commitment of another round",
       .setUp =
           [&](GameTest& t) {
             started(t);
             // A round 2 line while the server expects round 1 must be treated as no data, not as
             // the current commitment.
             WriteRoundLine(kClientCryptCardFile, 2, 5);
           },
       .refused = [](GameTest& t) { t.server.GetCard.Click(); },
       .message = "Error: No data found"},
      {.name = "round 0 line before any game",
       .setUp = [](GameTest&) { WriteRoundLine(kClientCryptCardFile, 0, 5); },
       .refused = [](GameTest& t) { t.server.GetCard.Click(); },
       .message = "Error: No data found"},
      {.name = "round 7 line after the game",
       .setUp =
           [](GameTest& t) {
             t.Deal();
             t.PlayGame();
             // After six rounds the round counter is 7, so lines for round 7 must still be
             // rejected and must not start a seventh round.
             WriteRoundLine(kClientCryptCardFile, 7, 5);
             WriteRoundLine(kClientCardFile, 7, 5);
           },
       .refused =
           [](GameTest& t) {
             t.server.GetCard.Click();
             t.server.SubmitRoundClick(nullptr);
           },
       .message = "Error: No data found"},
      {.name = "send key before the game ends",
       .setUp =
           [&](GameTest& t) {
             started(t);
             t.PlayRound(1);
           },
       .refused = [](GameTest& t) { t.server.SendKey.Click(); },
       .message = "Error: First End Game"},
      {.name = "get key before the client sent one",
       .setUp = [](GameTest&) {},
       .refused = [](GameTest& t) { t.server.GetKey.Click(); },
       .message = "Error: No data found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every file in the working directory is removed between cases, so no exchange file left by
    // one case can satisfy a read in the next.
    for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry.path());
    c.setUp(*this);
    // The setup must succeed without messages; otherwise a message from the refused click could
    // not be told apart.
    ASSERT_EQ(messages.Texts(), Messages{});
    // The record is copied before the click, so the comparison after it covers every field
    // GameState compares.
    const server::GameState before = serverState;
    std::vector<bool> enabled;
    for (int k = 1; k <= 6; ++k) enabled.push_back(Card(server, k).Enabled());
    for (ui::TButton* b : {&server.PutCard, &server.GetCard, &server.SubmitRound}) {
      enabled.push_back(b->Enabled());
    }
    // The server's key file is compared as bytes before and after, so a refused SendKey must not
    // write it at all.
    const std::string sentKey = FileBytes(kServerKeyFile);

    c.refused(*this);
    EXPECT_FALSE(messages.Texts().empty());
    // Every message shown must be the expected one; the round 7 case clicks twice and may show it
    // twice.
    for (const std::string& text : messages.Texts()) EXPECT_EQ(text, c.message);
    EXPECT_TRUE(serverState == before);
    std::vector<bool> after;
    for (int k = 1; k <= 6; ++k) after.push_back(Card(server, k).Enabled());
    for (ui::TButton* b : {&server.PutCard, &server.GetCard, &server.SubmitRound}) {
      after.push_back(b->Enabled());
    }
    EXPECT_EQ(after, enabled);
    EXPECT_EQ(FileBytes(kServerKeyFile), sentKey);
    messages.Clear();
  }
}

TEST_F(GameTest, StartGameMidwayBeginsAgainAtRoundOne) {
  Deal();
  server.StartGame.Click();
  client.StartGame.Click();
  for (int k = 1; k <= 3; ++k) PlayRound(k);
  // A card is chosen in round 4 but not played out, so the restart has to clear a half-played
  // round as well.
  Card(server, 4).Click();
  server.StartGame.Click();
  EXPECT_EQ(serverState.Round, 1u);
  EXPECT_EQ(server.RoundNumber.Text(), "1");
  EXPECT_EQ(server.ClientRank.Text(), "0");
  EXPECT_EQ(server.ServerRank.Text(), "0");
  EXPECT_EQ(serverState.CardState, CardState::NoCard);
  for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Card(server, k).Enabled());
  EXPECT_FALSE(server.PutCard.Enabled());
  EXPECT_FALSE(server.SubmitRound.Enabled());
  // A restart writes the reset line "0\r\n" to both round files, so a line from the abandoned game
  // cannot be read as current.
  EXPECT_EQ(FileBytes(kServerCryptCardFile), "0\r\n");
  EXPECT_EQ(FileBytes(kServerCardFile), "0\r\n");
  // After the restart the game counts as not ended, so disclosing the key is refused.
  server.SendKey.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: First End Game"});
}

TEST_F(GameTest, EqualRanksScoreNobody) {
  Deal();
  serverState.OwnCards[0] = 4;  // 7 of hearts
  server.StartGame.Click();
  client.StartGame.Click();
  // Both cards are sevens, so the ranks are equal, no one scores, and the round still advances to
  // 2.
  clientState.OwnCards[0] = 7;  // 7 of spades
  PlayRound(1);
  EXPECT_EQ(serverState.ServerScore + serverState.ClientScore, 0u);
  EXPECT_EQ(clientState.ServerScore + clientState.ClientScore, 0u);
  EXPECT_EQ(serverState.Round, 2u);
}

TEST_F(GameTest, ValuesOutsideTheDeckAreShownInHexadecimal) {
  Deal();
  serverState.OwnCards[0] = 0xFFFFFFC6u;  // left by a failed deal
  server.StartGame.Click();
  // The value lies outside the deck and has no card name, so the caption shows the whole number in
  // hexadecimal.
  EXPECT_EQ(server.Card1.Caption(), "FFFFFFC6");
  server.Card1.Click();
  EXPECT_EQ(server.MyCard.Caption(), "C6") << "only the low 8 bits are played";
  client.StartGame.Click();
  client.Card1.Click();
  server.GetCard.Click();
  client.GetCard.Click();
  client.PutCard.Click();
  // The client's reveal is replaced by 200 (0xC8, also outside the deck) before the server
  // submits, so the server scores 0xC6 against 0xC8.
  WriteRoundLine(kClientCardFile, 1, 200);
  server.SubmitRound.Click();
  EXPECT_EQ(server.ClientCard.Caption(), "C8");
  EXPECT_EQ(serverState.ServerScore, 0u) << "rank 49 of C6 is below rank 50 of C8";
  EXPECT_EQ(serverState.ClientScore, 1u);
}

TEST_F(GameTest, UnwritableRoundFileLeavesTheStepToRepeat) {
  Deal();
  // A directory under the file's name makes writing that file fail.
  fs::create_directory(kServerCryptCardFile);
  server.StartGame.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: Cannot write ServerCryptCard.bin"});
  // The failed write leaves the round at 0, so Start Game can be pressed again once the file can
  // be written.
  EXPECT_EQ(serverState.Round, 0u);

  fs::remove(kServerCryptCardFile);
  server.StartGame.Click();
  // The file is blocked again after the successful start, so only the card's write fails.
  fs::remove(kServerCryptCardFile);
  fs::create_directory(kServerCryptCardFile);
  messages.Clear();
  server.Card1.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: Cannot write ServerCryptCard.bin"});
  // The card stays enabled and no card counts as put, so the same card can be clicked again once
  // the file can be written.
  EXPECT_TRUE(server.Card1.Enabled());
  EXPECT_EQ(serverState.CardState, CardState::NoCard);
  EXPECT_FALSE(server.PutCard.Enabled());
}

}  // namespace
}  // namespace vowmark::testing
