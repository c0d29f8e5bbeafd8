// The client's window alone: the server's side of each exchange is put in
// place by hand, so every step can be refused, failed or checked in turn.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "client_form.h"
#include "exchange_file.h"
#include "message_recorder.h"
#include "random.h"
#include "temp_dir.h"
#include "text_codec.h"

namespace vowmark::client {
namespace {

using Messages = std::vector<std::string>;
using Hand = std::array<std::uint32_t, 6>;

// Windows-1251 card names, as typed from the code page's table.
constexpr const char* kSevenOfHearts = "7 \xD7\xE5\xF0\xE2\xE8";
constexpr const char* kEightOfHearts = "8 \xD7\xE5\xF0\xE2\xE8";
constexpr const char* kNineOfHearts = "9 \xD7\xE5\xF0\xE2\xE8";
constexpr const char* kNineOfDiamonds = "9 \xC1\xF3\xE1\xE8";
constexpr const char* kJackOfHearts = "\xC2\xE0\xEB\xE5\xF2 \xD7\xE5\xF0\xE2\xE8";

// The hand the server returns in most tests: 7 of hearts, 9 of diamonds, jack of clubs, king of
// spades, ace of spades, 8 of hearts.
constexpr Hand kHand = {4, 13, 22, 31, 35, 8};

// Round tests play under the game key "K", which folds to 0x4B.
constexpr const char* kGameKey = "K";

// Builds a round file line in the form the windows write, e.g. RoundLine(1, 70) gives "1 70\r\n".
std::string RoundLine(std::uint32_t round, std::uint32_t value) {
  return std::to_string(round) + " " + std::to_string(value) + "\r\n";
}

// Every field of the record but the deck, which only the deal touches.
std::string RecordText(const GameState& record) {
  // One line per field, so a failing comparison of two records points at the field that changed.
  std::ostringstream out;
  const auto list = [&out](const char* name, const Hand& values) {
    out << name << ":";
    for (std::uint32_t value : values) out << " " << value;
    out << "\n";
  };
  list("OwnCards", record.OwnCards);
  list("ServerRevealed", record.ServerRevealed);
  list("ServerCommitted", record.ServerCommitted);
  // CardState is cast to int so the enum prints as its number.
  out << "DeckKey " << record.DeckKey << " GameKey " << record.GameKey << " Round " << record.Round
      << " Scores " << record.ClientScore << ":" << record.ServerScore << " PlayedCard "
      << record.PlayedCard << " CardState " << static_cast<int>(record.CardState)
      << " GotServerCommitment " << record.GotServerCommitment << "\n";
  return out.str();
}

// Each test runs in its own temporary working directory, so exchange files written by one test are
// never seen by another.
class ClientWindowTest : public testing::TempWorkingDir {
 public:
  using TempWorkingDir::PutFile;

  void SetUp() override {
    // The base SetUp runs first, so the directory exists before anything in the test uses it.
    TempWorkingDir::SetUp();
    StartRandom();
  }

  // The server returns the hand under the client's deal key.
  void TakeHand(const Hand& hand) {
    std::string lines;
    // Each card is XORed with the record's current DeckKey, so GetOurCards, which removes that
    // key, stores exactly the given hand.
    for (std::uint32_t card : hand) lines += std::to_string(card ^ state.DeckKey) + "\r\n";
    PutFile(kClientCardsFile, lines);
    form.GetOurCards.Click();
  }

  // The hand must be taken before Start Game, which is refused with "Error: Get Card first"
  // otherwise.
  void StartGame() {
    TakeHand(kHand);
    form.ClientGameKey.SetText(kGameKey);
    form.StartGame.Click();
  }

  // One round of the client with the server's files written by hand.
  void PlayRound(TButton& card, std::uint32_t serverCommitted, std::uint32_t serverCard) {
    // Each server line is written with the client's current round just before the click that reads
    // it, because lines of any other round are refused.
    card.Click();
    PutFile(kServerCryptCardFile, RoundLine(state.Round, serverCommitted));
    form.GetCard.Click();
    form.PutCard.Click();
    PutFile(kServerCardFile, RoundLine(state.Round, serverCard));
    form.SubmitRound.Click();
  }

  // Six rounds in which the server plays 9 of hearts under its key "S"
  // (0x53) each time.
  void PlaySixRounds() {
    for (TButton* card :
         {&form.Card1, &form.Card2, &form.Card3, &form.Card4, &form.Card5, &form.Card6}) {
      // The commitment is 12 ^ 0x53 = 95, the value the round reads back into ServerCommitted.
      PlayRound(*card, 12 ^ 0x53, 12);
    }
  }

  // A directory under a file's name: renaming a file over it fails for
  // every user, root included.
  static void BlockFile(const std::string& name) {
    // Removing first lets BlockFile be used on a name whose file already exists.
    std::filesystem::remove(name);
    std::filesystem::create_directory(name);
  }

  // The record (its deck aside), the Game and Submit boxes, the key boxes
  // and the client's own files, as text so that a difference reads well.
  std::string Snapshot() const {
    std::ostringstream out;
    out << RecordText(state);
    for (const TButton* button : {&form.Card1, &form.Card2, &form.Card3, &form.Card4, &form.Card5,
                                  &form.Card6, &form.PutCard, &form.GetCard, &form.SubmitRound}) {
      out << button->Name() << " '" << button->Caption() << "' " << button->Enabled() << "\n";
    }
    for (const TLabel* label : {&form.MyCard, &form.ServerCard}) {
      out << label->Name() << " '" << label->Caption() << "'\n";
    }
    for (const TEdit* box : {&form.ClientKey, &form.ClientGameKey, &form.RoundNumber,
                             &form.ClientRank, &form.ServerRank, &form.ServerKey, &form.Cheked}) {
      out << box->Name() << " '" << box->Text() << "'\n";
    }
    for (const char* file : {kCardsFile, kClientCryptCardFile, kClientCardFile, kClientKeyFile}) {
      namespace fs = std::filesystem;
      out << file << " ";
      // A blocked name shows as "directory" and an absent one as "missing", so a step that removed
      // or replaced a file shows up in the difference.
      if (fs::is_regular_file(file)) {
        out << "'" << FileBytes(file) << "'\n";
      } else {
        out << (fs::exists(file) ? "directory\n" : "missing\n");
      }
    }
    return out.str();
  }

  testing::MessageRecorder messages;
  // state is declared before form, so it is constructed first and exists when form is built from
  // it.
  GameState state;
  TForm1 form{state};
};

std::string ListItems(const TListBox& list) {
  std::string items;
  // Items are joined with newlines, so a whole list compares as one string.
  for (int i = 0; i < list.Count(); ++i) items += list.Item(i) + "\n";
  return items;
}

TEST_F(ClientWindowTest, OpensWithEveryControlAsDescribedAndTheRecordZero) {
  struct Row {
    const ui::TControl* control;
    // For a list box this is its count followed by " items", matching what the loop below builds.
    std::string shown;  // caption, text, or number of list items
    bool enabled;
  };
  const std::vector<Row> rows = {
      {.control = &form.Distribution, .shown = "Distribution", .enabled = true},
      {.control = &form.GetDeck, .shown = "4. Get Deck", .enabled = true},
      {.control = &form.CryptedDeck, .shown = "0 items", .enabled = false},
      {.control = &form.TakeCards, .shown = "5. Take Cards", .enabled = true},
      {.control = &form.Label3, .shown = "For Me", .enabled = true},
      {.control = &form.MyCards, .shown = "0 items", .enabled = false},
      {.control = &form.Label4, .shown = "For Server", .enabled = true},
      {.control = &form.ServerCards, .shown = "0 items", .enabled = false},
      {.control = &form.Button1, .shown = "6. Crypt my cards", .enabled = true},
      {.control = &form.Label9, .shown = "key", .enabled = true},
      {.control = &form.ClientKey, .shown = "playerkey", .enabled = true},
      {.control = &form.Label6, .shown = "My crypted cards", .enabled = true},
      {.control = &form.CryptedCards, .shown = "0 items", .enabled = false},
      {.control = &form.SendCards, .shown = "7. Send Cards", .enabled = true},
      {.control = &form.GetOurCards, .shown = "10. Get Our Cards", .enabled = true},
      {.control = &form.OurCards, .shown = "0 items", .enabled = false},
      {.control = &form.Reset, .shown = "Reset", .enabled = true},
      {.control = &form.Game, .shown = "Game", .enabled = true},
      {.control = &form.Label10, .shown = "Key", .enabled = true},
      {.control = &form.ClientGameKey, .shown = "clientgamekey", .enabled = true},
      {.control = &form.StartGame, .shown = "1. Start Game", .enabled = true},
      {.control = &form.Label14, .shown = "Client", .enabled = true},
      {.control = &form.Label15, .shown = "Server", .enabled = true},
      {.control = &form.Label13, .shown = "Rank", .enabled = true},
      {.control = &form.ClientRank, .shown = "0", .enabled = false},
      {.control = &form.ServerRank, .shown = "0", .enabled = false},
      {.control = &form.Label11, .shown = "Round", .enabled = true},
      {.control = &form.RoundNumber, .shown = "", .enabled = false},
      {.control = &form.Card1, .shown = "Card1", .enabled = true},
      {.control = &form.Card2, .shown = "Card2", .enabled = true},
      {.control = &form.Card3, .shown = "Card3", .enabled = true},
      {.control = &form.Card4, .shown = "Card4", .enabled = true},
      {.control = &form.Card5, .shown = "Card5", .enabled = true},
      {.control = &form.Card6, .shown = "Card6", .enabled = true},
      {.control = &form.PutCard, .shown = ">", .enabled = true},
      {.control = &form.MyCard, .shown = "MyCard", .enabled = true},
      {.control = &form.Label12, .shown = "vs", .enabled = true},
      {.control = &form.ServerCard, .shown = "ServerCard", .enabled = true},
      {.control = &form.GetCard, .shown = "<", .enabled = true},
      {.control = &form.Label16, .shown = "2 - Choise Card", .enabled = true},
      {.control = &form.Label19, .shown = "4 - Send Our Card", .enabled = true},
      {.control = &form.Label18, .shown = "3 - Get Server Card", .enabled = true},
      {.control = &form.SubmitRound, .shown = "5 - Submit Round", .enabled = true},
      {.control = &form.GroupBox1, .shown = "Submit", .enabled = true},
      {.control = &form.SendKey, .shown = "1. Send Key", .enabled = true},
      {.control = &form.GetKey, .shown = "2. Get Key", .enabled = true},
      {.control = &form.Label1, .shown = "Key", .enabled = true},
      {.control = &form.ServerKey, .shown = "", .enabled = false},
      {.control = &form.Check, .shown = "3. Check", .enabled = true},
      {.control = &form.Cheked, .shown = "", .enabled = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control->Name());
    std::string shown;
    // Controls are matched by type in turn; anything that is not a button, label, edit box or list
    // box is read as a Qt group box title.
    if (const auto* button = dynamic_cast<const TButton*>(row.control)) {
      shown = button->Caption();
    } else if (const auto* label = dynamic_cast<const TLabel*>(row.control)) {
      shown = label->Caption();
    } else if (const auto* box = dynamic_cast<const TEdit*>(row.control)) {
      shown = box->Text();
    } else if (const auto* list = dynamic_cast<const TListBox*>(row.control)) {
      shown = std::to_string(list->Count()) + " items";
    } else {
      shown = ui::FromQString(qobject_cast<QGroupBox*>(row.control->Widget())->title());
    }
    EXPECT_EQ(shown, row.shown);
    EXPECT_EQ(row.control->Enabled(), row.enabled);
  }
  EXPECT_EQ(form.Caption(), "Game Client");
  EXPECT_EQ(form.Widget()->pos(), QPoint(275, 222));
  EXPECT_EQ(form.Widget()->size(), QSize(659, 567));
  // The server's card label is right-aligned; the test only checks that the right-alignment flag
  // is set.
  EXPECT_TRUE(qobject_cast<QLabel*>(form.ServerCard.Widget())->alignment() & Qt::AlignRight);

  // Labels name the boxes beside them.
  const std::pair<const TLabel*, const ui::TControl*> named[] = {
      {&form.Label3, &form.MyCards},        {&form.Label4, &form.ServerCards},
      {&form.Label9, &form.ClientKey},      {&form.Label6, &form.CryptedCards},
      {&form.Label10, &form.ClientGameKey}, {&form.Label14, &form.ClientRank},
      {&form.Label15, &form.ServerRank},    {&form.Label11, &form.RoundNumber},
      {&form.Label1, &form.ServerKey}};
  for (const auto& [label, control] : named) {
    // Each label's buddy must be the widget of the box beside it.
    EXPECT_EQ(qobject_cast<QLabel*>(label->Widget())->buddy(), control->Widget()) << label->Name();
  }

  EXPECT_EQ(state.DeckValues, DeckArray{});
  // Comparing with a default GameState checks that every field but the deck starts at its default.
  EXPECT_EQ(RecordText(state), RecordText(GameState{}));
}

TEST_F(ClientWindowTest, CaptionsFitTheirButtonsEvenWithTheLongestCardNames) {
  const auto expectFit = [this] {
    for (const auto* button : form.Widget()->findChildren<QPushButton*>()) {
      // A margin of 4 pixels is kept on top of the text width in the check below.
      const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
      EXPECT_LE(textWidth + 4, button->width()) << button->objectName().toStdString();
    }
  };
  expectFit();
  // Kings and jacks of clubs, queens of clubs and the like.
  TakeHand({30, 26, 22, 34, 18, 31});
  form.StartGame.Click();
  ASSERT_EQ(form.Card1.Caption(), "\xCA\xEE\xF0\xEE\xEB\xFC \xCA\xF0\xE5\xF1\xF2\xE8");
  expectFit();
}

struct Refusal {
  const char* name;
  // Plain function pointers let the captureless lambdas in the table below convert to them.
  void (*setUp)(ClientWindowTest&);
  void (*step)(TForm1&);
  const char* message;
};

// gtest uses this to print a parameter, so failures name the refusal instead of dumping its bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class RefusedStepTest : public ClientWindowTest, public ::testing::WithParamInterface<Refusal> {};

// Each step is refused, or its file cannot be replaced; the window and the
// record must stay exactly as they were before the click.
TEST_P(RefusedStepTest, ShowsItsMessageAndChangesNothing) {
  GetParam().setUp(*this);
  ASSERT_EQ(messages.Texts(), Messages{}) << "every step before the refused one succeeds";
  // The snapshot is taken after the setup and before the step, so only the refused click can
  // change it.
  const std::string before = Snapshot();
  GetParam().step(form);
  EXPECT_EQ(messages.Texts(), Messages{GetParam().message});
  EXPECT_EQ(Snapshot(), before);
}

void CommitAndReadServerCard(ClientWindowTest& t) {
  // 77 is written under the client's current round, so GetCard accepts it as this round's
  // commitment.
  t.PutFile(kServerCryptCardFile, RoundLine(t.state.Round, 77));
  t.form.GetCard.Click();
}

const Refusal kRefusals[] = {
    {.name = "StartGameAfterReset",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
           // Reset empties the lists the game takes its cards from, so the next Start Game is
           // refused.
           t.form.Reset.Click();
         },
     .step = [](TForm1& f) { f.StartGame.Click(); },
     .message = "Error: Get Card first"},
    {.name = "SecondCardInARound",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
         },
     .step = [](TForm1& f) { f.Card2.Click(); },
     .message = "Error: You alredy put card"},
    {.name = "CardAfterRevealing",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
           CommitAndReadServerCard(t);
           t.form.PutCard.Click();
         },
     .step = [](TForm1& f) { f.Card3.Click(); },
     .message = "Error: You alredy put card"},
    // The button is disabled once the commitment is read; only the handler
    // itself can be asked again.
    {.name = "ServerCommitmentReadTwice",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           CommitAndReadServerCard(t);
         },
     .step = [](TForm1& f) { f.GetCardClick(&f.GetCard); },
     .message = "Error: "},
    {.name = "ServerCommitmentMissing",
     .setUp = [](ClientWindowTest& t) { t.StartGame(); },
     .step = [](TForm1& f) { f.GetCard.Click(); },
     .message = kNoDataMessage},
    {.name = "ServerCommitmentReset",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           // The line "0\r\n" is what a restart writes and carries no commitment, so it must read
           // as no data.
           t.PutFile(kServerCryptCardFile, "0\r\n");
         },
     .step = [](TForm1& f) { f.GetCard.Click(); },
     .message = kNoDataMessage},
    {.name = "ServerCommitmentOfTheNextRound",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.PutFile(kServerCryptCardFile, RoundLine(2, 77));
         },
     .step = [](TForm1& f) { f.GetCard.Click(); },
     .message = kNoDataMessage},
    {.name = "ServerCommitmentBeforeAnyGame",
     .setUp = [](ClientWindowTest& t) { t.PutFile(kServerCryptCardFile, RoundLine(0, 77)); },
     .step = [](TForm1& f) { f.GetCard.Click(); },
     .message = kNoDataMessage},
    {.name = "ServerCommitmentAfterTheGame",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.PlaySixRounds();
           // After six rounds the client is at round 7, and a round 7 line must not start another
           // round.
           t.PutFile(kServerCryptCardFile, RoundLine(7, 77));
         },
     .step = [](TForm1& f) { f.GetCard.Click(); },
     .message = kNoDataMessage},
    {.name = "RevealBeforeTheServerCommitment",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
         },
     .step = [](TForm1& f) { f.PutCard.Click(); },
     .message = "Error: First Get client Crypted Card"},
    // A round submitted without revealing leaves ">" enabled into the next.
    {.name = "RevealWithoutACard",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
           CommitAndReadServerCard(t);
           t.PutFile(kServerCardFile, RoundLine(1, 5));
           // Submitting without revealing leaves ">" enabled, so in round 2 it is still enabled
           // although no card has been clicked.
           t.form.SubmitRound.Click();
           CommitAndReadServerCard(t);
         },
     .step = [](TForm1& f) { f.PutCard.Click(); },
     .message = "Error: Put card first"},
    {.name = "ServerCardMissing",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           CommitAndReadServerCard(t);
         },
     .step = [](TForm1& f) { f.SubmitRound.Click(); },
     .message = kNoDataMessage},
    {.name = "ServerCardOfTheLastRound",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.PlayRound(t.form.Card1, 77, 5);
           // The server card file still holds round 1's line while the client is in round 2.
           CommitAndReadServerCard(t);
         },
     .step = [](TForm1& f) { f.SubmitRound.Click(); },
     .message = kNoDataMessage},
    {.name = "ServerCardBeforeAnyGame",
     .setUp = [](ClientWindowTest& t) { t.PutFile(kServerCardFile, RoundLine(0, 5)); },
     .step = [](TForm1& f) { f.SubmitRound.Click(); },
     .message = kNoDataMessage},
    {.name = "SendKeyBeforeTheGameEnds",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.PlayRound(t.form.Card1, 77, 5);
         },
     .step = [](TForm1& f) { f.SendKey.Click(); },
     .message = "Error: First End Game"},
    {.name = "SendKeyAfterANewStart",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.PlaySixRounds();
           // A new start after a finished game resets the round, so the game no longer counts as
           // ended.
           t.form.StartGame.Click();
         },
     .step = [](TForm1& f) { f.SendKey.Click(); },
     .message = "Error: First End Game"},
    {.name = "SendCardsOverADirectory",
     .setUp = [](ClientWindowTest&) { ClientWindowTest::BlockFile(kCardsFile); },
     .step = [](TForm1& f) { f.SendCards.Click(); },
     .message = "Error: Cannot write Cards.bin"},
    {.name = "RestartOverADirectory",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
           // The file is blocked after Card1 has written to it, so the restart's reset line is the
           // write that fails.
           ClientWindowTest::BlockFile(kClientCryptCardFile);
         },
     .step = [](TForm1& f) { f.StartGame.Click(); },
     .message = "Error: Cannot write ClientCryptCard.bin"},
    {.name = "CardOverADirectory",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           ClientWindowTest::BlockFile(kClientCryptCardFile);
         },
     .step = [](TForm1& f) { f.Card1.Click(); },
     .message = "Error: Cannot write ClientCryptCard.bin"},
    {.name = "RevealOverADirectory",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.form.Card1.Click();
           CommitAndReadServerCard(t);
           ClientWindowTest::BlockFile(kClientCardFile);
         },
     .step = [](TForm1& f) { f.PutCard.Click(); },
     .message = "Error: Cannot write ClientCard.bin"},
    {.name = "SendKeyOverADirectory",
     .setUp =
         [](ClientWindowTest& t) {
           t.StartGame();
           t.PlaySixRounds();
           ClientWindowTest::BlockFile(kClientKeyFile);
         },
     .step = [](TForm1& f) { f.SendKey.Click(); },
     .message = "Error: Cannot write ClientKey.bin"},
};

// Test names come from the refusal names, which are single words, so they are valid gtest test
// names.
INSTANTIATE_TEST_SUITE_P(Client, RefusedStepTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& test) {
                           return std::string(test.param.name);
                         });

TEST_F(ClientWindowTest, RefusedStartGameStillFoldsTheGameKey) {
  form.ClientGameKey.SetText(kGameKey);
  // No hand has been taken, so the start is refused after the key is read.
  form.StartGame.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: Get Card first"});
  // 0x4B is the fold of "K" stated at kGameKey; the round stays 0 and no round file is written.
  EXPECT_EQ(state.GameKey, 0x4Bu);
  EXPECT_EQ(state.Round, 0u);
  EXPECT_FALSE(std::filesystem::exists(kClientCryptCardFile));
}

TEST_F(ClientWindowTest, EachRoundStepEnablesTheNextAndWritesItsRoundLine) {
  const auto buttons = [this] {
    std::string on;
    for (const TButton* b :
         {&form.Card1, &form.Card2, &form.Card3, &form.Card4, &form.Card5, &form.Card6}) {
      on += b->Enabled() ? "1" : "0";
    }
    for (const TButton* b : {&form.PutCard, &form.GetCard, &form.SubmitRound}) {
      on += std::string(" ") + b->Name() + (b->Enabled() ? "+" : "-");
    }
    return on;
  };
  StartGame();
  // Start Game writes the reset line to both round files.
  EXPECT_EQ(FileBytes(kClientCryptCardFile), "0\r\n");
  EXPECT_EQ(FileBytes(kClientCardFile), "0\r\n");
  EXPECT_EQ(form.Card1.Caption(), kSevenOfHearts);
  EXPECT_EQ(form.Card6.Caption(), kEightOfHearts);
  EXPECT_EQ(form.RoundNumber.Text(), "1");
  EXPECT_EQ(buttons(), "111111 PutCard- GetCard+ SubmitRound-");

  form.Card2.Click();  // 9 of diamonds, 13 under 0x4B
  // 9 of diamonds is 13, and 13 ^ 0x4B = 0x46 = 70, written as the round 1 line.
  EXPECT_EQ(FileBytes(kClientCryptCardFile), "1 70\r\n");
  EXPECT_EQ(form.MyCard.Caption(), kNineOfDiamonds);
  EXPECT_EQ(buttons(), "101111 PutCard+ GetCard+ SubmitRound-");

  // The largest 32-bit value is accepted as a commitment and shown in hexadecimal.
  PutFile(kServerCryptCardFile, "1 4294967295\r\n");
  form.GetCard.Click();
  EXPECT_EQ(state.ServerCommitted[0], 4294967295u);
  EXPECT_EQ(form.ServerCard.Caption(), "FFFFFFFF");
  EXPECT_EQ(buttons(), "101111 PutCard+ GetCard- SubmitRound+");

  form.PutCard.Click();
  // The reveal writes the plain card value 13, not the committed one.
  EXPECT_EQ(FileBytes(kClientCardFile), "1 13\r\n");
  EXPECT_EQ(buttons(), "101111 PutCard- GetCard- SubmitRound+");

  PutFile(kServerCardFile, "1 20\r\n");
  form.SubmitRound.Click();
  EXPECT_EQ(state.ServerRevealed[0], 20u);
  EXPECT_EQ(form.ServerCard.Caption(), kJackOfHearts);
  EXPECT_EQ(form.RoundNumber.Text(), "2");
  EXPECT_EQ(buttons(), "101111 PutCard- GetCard+ SubmitRound-");

  // The server's commitment may come before the client's card.
  PutFile(kServerCryptCardFile, "2 9\r\n");
  form.GetCard.Click();
  form.Card1.Click();
  // Card1 holds 4, and 4 ^ 0x4B = 0x4F = 79, written under round 2.
  EXPECT_EQ(FileBytes(kClientCryptCardFile), "2 79\r\n");
  EXPECT_EQ(buttons(), "001111 PutCard+ GetCard- SubmitRound+");
  EXPECT_EQ(messages.Texts(), Messages{});
}

TEST_F(ClientWindowTest, RoundsScoreByRankOnly) {
  struct Case {
    const char* name;
    std::uint32_t serverCard;
    std::string shown;
    std::uint32_t clientScore;
    std::uint32_t serverScore;
  };
  // The client plays the 9 of diamonds (rank 3) each time.
  const Case cases[] = {
      {.name = "lower rank",
       .serverCard = 8,
       .shown = kEightOfHearts,
       .clientScore = 1,
       .serverScore = 0},
      {.name = "higher rank",
       .serverCard = 20,
       .shown = kJackOfHearts,
       .clientScore = 0,
       .serverScore = 1},
      {.name = "same rank, other suit",
       .serverCard = 12,
       .shown = kNineOfHearts,
       .clientScore = 0,
       .serverScore = 0},
      {.name = "just past the deck",
       .serverCard = 36,
       .shown = "24",
       .clientScore = 0,
       .serverScore = 1},
      {.name = "upper bits set",
       .serverCard = 4294967295u,
       .shown = "FFFFFFFF",
       .clientScore = 0,
       .serverScore = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a new game, so the round counter is back at 1 and one round leaves it at
    // "2".
    StartGame();
    PlayRound(form.Card2, 77, c.serverCard);
    EXPECT_EQ(form.ServerCard.Caption(), c.shown);
    EXPECT_EQ(state.ClientScore, c.clientScore);
    EXPECT_EQ(state.ServerScore, c.serverScore);
    EXPECT_EQ(form.ClientRank.Text(), std::to_string(c.clientScore));
    EXPECT_EQ(form.ServerRank.Text(), std::to_string(c.serverScore));
    EXPECT_EQ(form.RoundNumber.Text(), "2");
  }
  EXPECT_EQ(messages.Texts(), Messages{});
}

TEST_F(ClientWindowTest, AfterTheSixthRoundSendKeyDisclosesTheGameKeyText) {
  StartGame();
  PlaySixRounds();
  EXPECT_EQ(state.Round, 7u);
  EXPECT_EQ(form.RoundNumber.Text(), "7");
  for (const TButton* card :
       {&form.Card1, &form.Card2, &form.Card3, &form.Card4, &form.Card5, &form.Card6}) {
    EXPECT_FALSE(card->Enabled()) << card->Name();
  }
  // Each commitment is 12 ^ 0x53 = 95, the server's 9 of hearts under "S".
  EXPECT_EQ(state.ServerCommitted, (Hand{95, 95, 95, 95, 95, 95}));
  EXPECT_EQ(state.ServerRevealed, (Hand{12, 12, 12, 12, 12, 12}));
  // Ranks 1, 3, 5, 7, 8, 2 against the server's 3 each time.
  EXPECT_EQ(form.ClientRank.Text(), "3");
  EXPECT_EQ(form.ServerRank.Text(), "2");

  // The text at the press goes out, not the one the game was played with.
  form.ClientGameKey.SetText("new key ");
  form.SendKey.Click();
  EXPECT_EQ(FileBytes(kClientKeyFile), "new key ");

  // "S" is the key the server's commitments in PlaySixRounds were made under, so the check passes.
  PutFile(kServerKeyFile, "S");
  form.GetKey.Click();
  form.Check.Click();
  EXPECT_EQ(form.Cheked.Text(), "true");
  EXPECT_EQ(messages.Texts(), Messages{});
}

TEST_F(ClientWindowTest, GetKeyShowsTheServersKeyTextAsRead) {
  std::string digits;
  // Repeats the digits 0 to 9 to make a 500-character key, long enough to test where it is cut.
  for (int i = 0; i < 500; ++i) digits += static_cast<char>('0' + i % 10);
  struct Case {
    const char* name;
    std::optional<std::string> file;  // none: no file at all
    std::string shown;
    std::optional<std::string> message = std::nullopt;
  };
  const Case cases[] = {
      {.name = "one character", .file = "k", .shown = "k"},
      {.name = "439 characters", .file = digits.substr(0, 439), .shown = digits.substr(0, 439)},
      {.name = "440 characters", .file = digits.substr(0, 440), .shown = digits.substr(0, 439)},
      {.name = "500 characters", .file = digits, .shown = digits.substr(0, 439)},
      {.name = "spaces kept", .file = " a b ", .shown = " a b "},
      {.name = "line end kept", .file = "key\r\n", .shown = "key\n"},
      {.name = "lone CR kept", .file = "a\rb", .shown = "a\rb"},
      {.name = "byte 0 ends the key", .file = std::string("ab\0cd", 5), .shown = "ab"},
      {.name = "byte 26 ends the key",
       .file = "ab\x1A"
               "cd",
       .shown = "ab"},
      {.name = "Windows-1251 letters", .file = "\xEA\xEB\xFE\xF7", .shown = "\xEA\xEB\xFE\xF7"},
      {.name = "empty file", .file = "", .shown = "before", .message = kNoDataMessage},
      {.name = "no file", .file = std::nullopt, .shown = "before", .message = kNoDataMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is removed before each case so that the "no file" case really has none.
    std::filesystem::remove(kServerKeyFile);
    if (c.file) PutFile(kServerKeyFile, *c.file);
    form.ServerKey.SetText("before");
    messages.Clear();
    form.GetKey.Click();
    EXPECT_EQ(form.ServerKey.Text(), c.shown);
    EXPECT_EQ(messages.Texts(), c.message ? Messages{*c.message} : Messages{});
  }
}

TEST_F(ClientWindowTest, CheckOpensEveryCommitmentWithTheDisclosedKey) {
  struct Case {
    const char* name;
    std::optional<std::string> keyFile = std::nullopt;  // none: "2. Get Key" is not pressed
    Hand committed;
    Hand revealed;
    const char* shown;
  };
  const Hand underK = {79, 70, 93, 84, 104, 67};        // kHand under 0x4B, "K"
  // GetKey turns "K\r\n" into "K\n", and 0x4B ^ 0x0A = 0x41, the key these commitments use.
  const Hand underKLineEnd = {69, 76, 87, 94, 98, 73};  // under 0x41, "K\n"
  // Each value is a kHand card XORed with 0xFFFFFFEA, e.g. 4 ^ 0xFFFFFFEA = 0xFFFFFFEE =
  // 4294967278.
  const Hand underCyrillic = {4294967278, 4294967271, 4294967292,
                              4294967285, 4294967241, 4294967266};  // under 0xFFFFFFEA
  const Case cases[] = {
      {.name = "nothing played, no key", .committed = {}, .revealed = {}, .shown = "true"},
      {.name = "honest", .keyFile = "K", .committed = underK, .revealed = kHand, .shown = "true"},
      {.name = "one commitment changed",
       .keyFile = "K",
       .committed = {79, 70, 93, 84, 104, 68},
       .revealed = kHand,
       .shown = "false"},
      {.name = "one reveal changed",
       .keyFile = "K",
       .committed = underK,
       .revealed = {5, 13, 22, 31, 35, 8},
       .shown = "false"},
      {.name = "another key",
       .keyFile = "L",
       .committed = underK,
       .revealed = kHand,
       .shown = "false"},
      {.name = "the line end takes part",
       .keyFile = "K\r\n",
       .committed = underKLineEnd,
       .revealed = kHand,
       .shown = "true"},
      {.name = "Cyrillic key",
       .keyFile = "\xEA",
       .committed = underCyrillic,
       .revealed = kHand,
       .shown = "true"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.ServerCommitted = c.committed;
    state.ServerRevealed = c.revealed;
    // The box is cleared so that a case without a key file checks with empty text instead of the
    // previous case's key.
    form.ServerKey.SetText("");
    if (c.keyFile) {
      PutFile(kServerKeyFile, *c.keyFile);
      form.GetKey.Click();
    }
    form.Check.Click();
    EXPECT_EQ(form.Cheked.Text(), c.shown);
  }
  EXPECT_EQ(messages.Texts(), Messages{});
}

TEST_F(ClientWindowTest, DealPutsACyrillicKeyOnTheClientsSixOnly) {
  // The server's deck in index order under its key 0x5A.
  std::string deck;
  // Each deck entry is its index XORed with 0x5A, e.g. 0 becomes 90.
  for (std::uint32_t i = 0; i < 36; ++i) deck += std::to_string(i ^ 0x5A) + "\r\n";
  PutFile(kDeckFile, deck);
  form.GetDeck.Click();
  // Five Cyrillic letters: an odd number of bytes above 127 sets the upper bits.
  qobject_cast<QLineEdit*>(form.ClientKey.Widget())->setText(QString::fromUtf8("ключи"));
  EXPECT_EQ(form.ClientKey.Text(), "\xEA\xEB\xFE\xF7\xE8");
  form.Button1.Click();
  // XOR of the five bytes is 0xE0, and the expected value has the upper bits set as well, giving
  // 0xFFFFFFE0.
  EXPECT_EQ(state.DeckKey, 0xFFFFFFE0u);
  // The client's six are the first six entries under both keys, e.g. 0 ^ 0x5A ^ 0xFFFFFFE0 =
  // 0xFFFFFFBA.
  EXPECT_EQ(ListItems(form.CryptedCards),
            "FFFFFFBA\nFFFFFFBB\nFFFFFFB8\nFFFFFFB9\nFFFFFFBE\nFFFFFFBF\n");

  form.ClientKey.SetText("other");  // only the key of the last "6. Crypt my cards" counts
  form.SendCards.Click();
  // The client's six go out under both keys; the next six (deck entries 6 to 11) keep only the
  // server's 0x5A, e.g. 6 ^ 0x5A = 92.
  EXPECT_EQ(FileBytes(kCardsFile),
            "4294967226\r\n4294967227\r\n4294967224\r\n4294967225\r\n4294967230\r\n4294967231\r\n"
            "92\r\n93\r\n82\r\n83\r\n80\r\n81\r\n");

  // The server takes its key off the client's six and returns them.
  PutFile(kClientCardsFile,
          "4294967264\r\n4294967265\r\n4294967266\r\n4294967267\r\n4294967268\r\n4294967269\r\n");
  form.GetOurCards.Click();
  EXPECT_EQ(state.OwnCards, (Hand{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(ListItems(form.OurCards),
            "6 \xD7\xE5\xF0\xE2\xE8\n6 \xC1\xF3\xE1\xE8\n6 \xCA\xF0\xE5\xF1\xF2\xE8\n"
            "6 \xCF\xE8\xEA\xE8\n7 \xD7\xE5\xF0\xE2\xE8\n7 \xC1\xF3\xE1\xE8\n");
  EXPECT_EQ(messages.Texts(), Messages{});
}

TEST_F(ClientWindowTest, GetDeckAppendsEveryReadingAndAShortFileKeepsWhatItRead) {
  // The first entry is the largest 32-bit value, to test the full-width hexadecimal display.
  std::string deck = "4294967295\r\n";
  for (int i = 1; i < 36; ++i) deck += std::to_string(i) + "\r\n";
  PutFile(kDeckFile, deck);
  form.GetDeck.Click();
  form.GetDeck.Click();
  // The second click appends another 36 entries instead of replacing the list.
  ASSERT_EQ(form.CryptedDeck.Count(), 72);
  EXPECT_EQ(form.CryptedDeck.Item(0), "FFFFFFFF");
  // Values are shown in hexadecimal with at least two digits, so 10 shows as "0A".
  EXPECT_EQ(form.CryptedDeck.Item(10), "0A");
  EXPECT_EQ(form.CryptedDeck.Item(36), "FFFFFFFF");

  std::string shortDeck;
  // Only 35 numbers, with LF-only line ends, so the read runs out one entry early.
  for (int i = 0; i < 35; ++i) shortDeck += std::to_string(100 + i) + "\n";
  PutFile(kDeckFile, shortDeck);
  form.GetDeck.Click();
  EXPECT_EQ(messages.Texts(), Messages{kNoDataMessage});
  EXPECT_EQ(state.DeckValues[0], 100u);
  EXPECT_EQ(state.DeckValues[34], 134u);
  EXPECT_EQ(state.DeckValues[35], 35u) << "the entry after the last number read keeps its value";
  EXPECT_EQ(form.CryptedDeck.Count(), 72);
}

TEST_F(ClientWindowTest, GetOurCardsListsOnlyCardIndexes) {
  TakeHand({3, 40, 7, 36, 0, 35});
  // 40 and 36 lie outside the deck, so one message is expected for each and only the other four
  // are listed.
  EXPECT_EQ(messages.Texts(), (Messages{"Error: Wrong index", "Error: Wrong index"}));
  // The values are stored even when they have no name.
  EXPECT_EQ(state.OwnCards, (Hand{3, 40, 7, 36, 0, 35}));
  EXPECT_EQ(form.OurCards.Count(), 4);
  messages.Clear();
  form.StartGame.Click();
  // The test expects this start to be refused after the hand had two values outside the deck.
  EXPECT_EQ(messages.Texts(), Messages{"Error: Get Card first"});

  // A short file after a good one: the old names stay, the new value is
  // stored, and the game starts with a card that has no name.
  messages.Clear();
  TakeHand(kHand);
  PutFile(kClientCardsFile, "40\r\n");
  form.GetOurCards.Click();
  EXPECT_EQ(messages.Texts(), Messages{kNoDataMessage});
  // Only the first value is replaced; the other five stay from the previous hand.
  EXPECT_EQ(state.OwnCards, (Hand{40, 13, 22, 31, 35, 8}));
  EXPECT_EQ(form.OurCards.Item(0), kSevenOfHearts);
  messages.Clear();
  form.StartGame.Click();
  // 40 is 0x28, so the caption shows the number in hexadecimal.
  EXPECT_EQ(form.Card1.Caption(), "28");
  form.Card1.Click();
  EXPECT_EQ(form.MyCard.Caption(), "28");
  EXPECT_EQ(messages.Texts(), Messages{});
}

TEST_F(ClientWindowTest, ResetEmptiesTheDealListsAndLeavesTheGameAlone) {
  std::string deck;
  for (int i = 0; i < 36; ++i) deck += std::to_string(1000 + i) + "\r\n";
  PutFile(kDeckFile, deck);
  form.GetDeck.Click();
  form.TakeCards.Click();
  // Taking the cards and crypting them fill every list Reset is meant to empty.
  form.Button1.Click();
  StartGame();
  // A card is played so the snapshot includes a round in progress, which Reset must not touch.
  form.Card3.Click();
  const std::string before = Snapshot();

  form.Reset.Click();
  for (const TListBox* list :
       {&form.CryptedDeck, &form.MyCards, &form.ServerCards, &form.CryptedCards, &form.OurCards}) {
    EXPECT_EQ(list->Count(), 0) << list->Name();
  }
  // Reset refills the deck with the identity order, so entry i holds i.
  for (std::uint32_t i = 0; i < 36; ++i) EXPECT_EQ(state.DeckValues[i], i);
  EXPECT_EQ(Snapshot(), before);

  // Twelve different plain cards from the identity deck.
  form.TakeCards.Click();
  std::set<std::uint32_t> taken;
  for (const TListBox* list : {&form.MyCards, &form.ServerCards}) {
    for (int i = 0; i < list->Count(); ++i) {
      // The list items are hexadecimal, so they are parsed in base 16.
      taken.insert(static_cast<std::uint32_t>(std::stoul(list->Item(i), nullptr, 16)));
    }
  }
  // Twelve distinct values mean the client's six and the server's six never share a card.
  EXPECT_EQ(taken.size(), 12u);
  EXPECT_LT(*taken.rbegin(), 36u);
  EXPECT_EQ(messages.Texts(), Messages{});
}

}  // namespace
}  // namespace vowmark::client
