/*
 * Drives the server window through its buttons in a fresh working directory, then checks the
 * shared GameState, the lists and edits shown, the deck file written and the messages raised. Each
 * test builds a GameState and a TForm over it, and records messages instead of opening boxes. It
 * restarts the generator, so shuffles follow the fixed sequences also pinned in random_test. Keys
 * are typed into the Qt line edits to exercise the conversion to Windows-1251 bytes, and files are
 * placed with PutFile and read back with FileBytes.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "exchange_file.h"
#include "message_recorder.h"
#include "random.h"
#include "server_form.h"
#include "temp_dir.h"

namespace vowmark::server {
namespace {

using Messages = std::vector<std::string>;

class ServerWindowTest : public testing::TempWorkingDir {
 protected:
  void SetUp() override {
    TempWorkingDir::SetUp();
    // Fixture members, the form included, are built before SetUp, so this restart comes after
    // anything the form drew while building, and the first Shuffle click sees the same draws as
    // random_test.
    StartRandom();
  }

  // Reads the deck list box row by row, in display order.
  std::vector<std::string> DeckNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < form.Deck.Count(); ++i) names.push_back(form.Deck.Item(i));
    return names;
  }

  static std::vector<std::string> NamesOf(const DeckArray& order) {
    std::vector<std::string> names;
    // CardNames is indexed by card number, so the identity order gives the names in index order.
    for (std::uint32_t card : order) names.emplace_back(CardNames[card]);
    return names;
  }

  GameState state;
  TForm1 form{state};
  testing::MessageRecorder messages;
};

TEST_F(ServerWindowTest, OpensWithTheDeckInIndexOrder) {
  DeckArray identity{};
  SetIdentityOrder(identity);
  EXPECT_EQ(state.DeckOrder, identity);
  EXPECT_EQ(DeckNames(), NamesOf(identity));
  for (const TListBox* list : {&form.CryptedDeck, &form.OurCards, &form.ClientCards}) {
    EXPECT_EQ(list->Count(), 0) << list->Name();
  }
  EXPECT_EQ(form.Caption(), "Game Server");
  EXPECT_EQ(form.ClientRank.Text(), "0");
  EXPECT_EQ(form.ServerRank.Text(), "0");
  EXPECT_EQ(form.RoundNumber.Text(), "");
  EXPECT_EQ(form.ClienKey.Text(), "");
  EXPECT_EQ(form.Cheked.Text(), "");
  // Only the lengths of the two starting key texts are pinned, not their characters.
  EXPECT_EQ(form.ServerKey.Text().size(), 9u);
  EXPECT_EQ(form.ServerGameKey.Text().size(), 13u);
  for (const TButton* button :
       {&form.Shuffle, &form.CryptDeck, &form.Button1, &form.GetAndDecrypt, &form.SendClientCards,
        &form.Reset, &form.StartGame, &form.Card1, &form.Card6, &form.PutCard, &form.GetCard,
        &form.SubmitRound, &form.SendKey, &form.GetKey, &form.Check}) {
    EXPECT_TRUE(button->Enabled()) << button->Name();
  }
  // Display-only controls start disabled, while the two key edits stay editable.
  const std::initializer_list<const ui::TControl*> displays = {
      &form.Deck,       &form.CryptedDeck, &form.OurCards, &form.ClientCards, &form.RoundNumber,
      &form.ClientRank, &form.ServerRank,  &form.ClienKey, &form.Cheked};
  for (const ui::TControl* display : displays) {
    EXPECT_FALSE(display->Enabled()) << display->Name();
  }
  EXPECT_TRUE(form.ServerKey.Enabled());
  EXPECT_TRUE(form.ServerGameKey.Enabled());
}

TEST_F(ServerWindowTest, ButtonCaptionsFitTheirButtons) {
  // A caption fits when its text advance plus a 4-pixel margin is within the button width.
  const auto fits = [](const QPushButton* button) {
    return button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width();
  };
  for (const auto* button : form.Widget()->findChildren<QPushButton*>()) {
    EXPECT_TRUE(fits(button)) << button->objectName().toStdString();
  }
  // Card1 must also fit each name in CardNames.
  for (std::string_view name : CardNames) {
    form.Card1.SetCaption(name);
    EXPECT_TRUE(fits(qobject_cast<QPushButton*>(form.Card1.Widget()))) << form.Card1.Caption();
  }
}

TEST_F(ServerWindowTest, ShufflesContinueTheSequenceAndResetRestoresTheDeck) {
  const DeckArray firstShuffle = {19, 16, 35, 34, 1, 32, 21, 4,  24, 15, 31, 9,
                                  18, 0,  14, 22, 5, 29, 6,  27, 25, 11, 30, 17,
                                  8,  2,  23, 33, 3, 13, 7,  20, 26, 10, 12, 28};
  const DeckArray secondShuffle = {23, 29, 18, 16, 28, 6,  15, 26, 25, 17, 8,  13,
                                   19, 9,  21, 33, 14, 34, 35, 10, 20, 32, 30, 5,
                                   27, 1,  2,  31, 11, 0,  4,  7,  12, 22, 3,  24};
  form.Shuffle.Click();
  EXPECT_EQ(state.DeckOrder, firstShuffle);
  EXPECT_EQ(DeckNames(), NamesOf(firstShuffle));
  // Enciphering between the shuffles records the first shuffled order; the later shuffle must not
  // touch that list, so row 0 still holds card 19, the first of firstShuffle, enciphered.
  form.CryptDeck.Click();
  form.Shuffle.Click();
  EXPECT_EQ(state.DeckOrder, secondShuffle);
  EXPECT_EQ(form.CryptedDeck.Item(0), CardHex(CipherCard(19, state.DeckKey)))
      << "the enciphered list keeps the order it was made from";

  // OwnCards and Round are set directly to show that Reset leaves them alone while it clears the
  // three lists, restores index order, keeps a non-zero deck key and removes the deck file.
  state.OwnCards = {1, 2, 3, 4, 5, 6};
  state.Round = 4;
  form.OurCards.Add("x");
  form.ClientCards.Add("y");
  form.Reset.Click();
  DeckArray identity{};
  SetIdentityOrder(identity);
  EXPECT_EQ(state.DeckOrder, identity);
  EXPECT_EQ(DeckNames(), NamesOf(identity));
  EXPECT_EQ(form.CryptedDeck.Count() + form.OurCards.Count() + form.ClientCards.Count(), 0);
  EXPECT_EQ(state.OwnCards, (std::array<std::uint32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(state.Round, 4u);
  EXPECT_NE(state.DeckKey, 0u);
  EXPECT_FALSE(std::filesystem::exists(kDeckFile));

  // OurCards is empty after Reset, so StartGame refuses with exactly one error message.
  form.StartGame.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: Get Card first"}) << "Reset emptied OurCards";
}

TEST_F(ServerWindowTest, CyrillicDealKeyReachesTheCodeAsWindows1251) {
  // Text set on the QLineEdit goes through the codec, so the state's key must equal FoldKey of the
  // Windows-1251 bytes.
  qobject_cast<QLineEdit*>(form.ServerKey.Widget())->setText(QString::fromUtf8("Ключ"));
  form.CryptDeck.Click();
  EXPECT_EQ(state.DeckKey, FoldKey("\xCA\xEB\xFE\xF7"));
  // With no shuffle, card 0 is first. Its enciphered row reads as the key itself in hex, and
  // Button1 writes that value in decimal: 0xFFFFFFC6 = 4294967238.
  qobject_cast<QLineEdit*>(form.ServerKey.Widget())->setText(QString::fromUtf8("Ж"));
  form.CryptDeck.Click();
  EXPECT_EQ(state.DeckKey, 0xFFFFFFC6u);
  EXPECT_EQ(form.CryptedDeck.Count(), 36);
  EXPECT_EQ(form.CryptedDeck.Item(0), "FFFFFFC6");
  form.Button1.Click();
  EXPECT_EQ(FileBytes(kDeckFile).substr(0, 12), "4294967238\r\n");
}

TEST_F(ServerWindowTest, EmptyDealKeySendsThePlainDeck) {
  // With an empty key each card stays as its own number: row 0 shows "00" and row 35 shows "23",
  // the two-digit hex of 35, while the file lists 0..35 in decimal, each line ended by CR LF.
  form.ServerKey.SetText("");
  form.CryptDeck.Click();
  EXPECT_EQ(form.CryptedDeck.Item(0), "00");
  EXPECT_EQ(form.CryptedDeck.Item(35), "23");
  form.Button1.Click();
  std::string expected;
  for (int i = 0; i < 36; ++i) expected += std::to_string(i) + "\r\n";
  EXPECT_EQ(FileBytes(kDeckFile), expected);
}

}  // namespace
}  // namespace vowmark::server

namespace vowmark::server {
namespace {

// Each case writes the client key file, loads it with GetKey and expects the edit to show the
// bytes as read: a CR LF pair shows as LF, a lone CR and a tab stay, and anything past 439
// characters is cut.
TEST_F(ServerWindowTest, DisclosedKeyIsShownAndCheckedExactlyAsRead) {
  struct Case {
    const char* name;
    std::string file;
    std::string shown;
  };
  const Case cases[] = {
      {.name = "line end kept", .file = "key\r\n", .shown = "key\n"},
      {.name = "tab and lone CR kept", .file = "a\tb\rc", .shown = "a\tb\rc"},
      {.name = "Cyrillic bytes", .file = "\xCA\xEB\xFE\xF7", .shown = "\xCA\xEB\xFE\xF7"},
      {.name = "the undefined byte", .file = "\x98", .shown = "\x98"},
      {.name = "cut to 439", .file = std::string(500, 'k'), .shown = std::string(439, 'k')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile(kClientKeyFile, c.file);
    form.GetKey.Click();
    EXPECT_EQ(form.ClienKey.Text(), c.shown);
    // A client that committed every round under this key passes the check.
    for (std::size_t j = 0; j < 6; ++j) {
      state.ClientHand[j] = static_cast<std::uint32_t>(j * 5);
      state.ClientCommitted[j] = CipherCard(state.ClientHand[j], FoldKey(c.shown));
    }
    form.Check.Click();
    EXPECT_EQ(form.Cheked.Text(), "true");
    // Flipping one bit of the last commitment must make Check fail.
    state.ClientCommitted[5] ^= 1;
    form.Check.Click();
    EXPECT_EQ(form.Cheked.Text(), "false");
  }
  EXPECT_EQ(messages.Texts(), Messages{});

  // An empty file raises one error and leaves the edit holding the previous case's 439 characters.
  PutFile(kClientKeyFile, "");
  form.GetKey.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: No data found"});
  EXPECT_EQ(form.ClienKey.Text(), std::string(439, 'k'));
}

}  // namespace
}  // namespace vowmark::server
