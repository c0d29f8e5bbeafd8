/*
 * Tests the deal through both windows. A full deal splits twelve distinct indexes below 36 between
 * the sides without writing a key to any file. Missing or short files are reported and keep what
 * was read, and a changed deal key yields wrong indexes. Unwritable targets are reported, a
 * planted link is replaced rather than followed, and a second decrypt repeats the first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "card_table.h"
#include "exchange_file.h"

namespace vowmark::testing {
namespace {

namespace fs = std::filesystem;
using DealTest = CardTable;

const char* const kDealFiles[] = {kDeckFile, kCardsFile, kClientCardsFile};

TEST_F(DealTest, EachSideEndsWithItsOwnSixCards) {
  struct Case {
    const char* name;
    const char* serverKey;  // UTF-8, as typed
    const char* clientKey;
    bool tenDigitDeck;
  };
  // A null key leaves the box at its constructed text; the cases run one after another on the same
  // windows.
  const Case cases[] = {
      {.name = "default keys", .serverKey = nullptr, .clientKey = nullptr, .tenDigitDeck = false},
      {.name = "Cyrillic keys", .serverKey = "Ключи", .clientKey = "Щит", .tenDigitDeck = true},
      {.name = "empty keys", .serverKey = "", .clientKey = "", .tenDigitDeck = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.serverKey != nullptr) Type(server.ServerKey, c.serverKey);
    if (c.clientKey != nullptr) Type(client.ClientKey, c.clientKey);
    Deal();
    EXPECT_EQ(messages.Texts(), Messages{});

    std::set<std::uint32_t> dealt;
    for (std::uint32_t card : serverState.OwnCards) dealt.insert(card);
    for (std::uint32_t card : clientState.OwnCards) dealt.insert(card);
    // Twelve distinct values mean no card went to both sides or twice to one.
    EXPECT_EQ(dealt.size(), 12u);
    // The set is ordered, so its last element is the largest index.
    EXPECT_LT(*dealt.rbegin(), 36u);
    EXPECT_EQ(Items(server.OurCards), NamesOf(serverState.OwnCards));
    EXPECT_EQ(Items(client.OurCards), NamesOf(clientState.OwnCards));

    const std::string deck = FileBytes(kDeckFile);
    // Only the Cyrillic case expects a first deck line of exactly ten characters before its CR.
    EXPECT_EQ(deck.substr(0, deck.find('\r')).size() == 10, c.tenDigitDeck);
    for (const char* file : kDealFiles) {
      SCOPED_TRACE(file);
      const std::string bytes = FileBytes(file);
      EXPECT_FALSE(bytes.empty());
      // Empty keys are skipped, since a search for an empty string matches at position 0.
      for (const std::string& key : {server.ServerKey.Text(), client.ClientKey.Text()}) {
        EXPECT_TRUE(key.empty() || bytes.find(key) == std::string::npos) << "a deal key leaked";
      }
    }
    // Each case then starts without the previous case's exchange files.
    for (const char* file : kDealFiles) fs::remove(file);
  }
}

TEST_F(DealTest, MissingOrShortFilesAreRefusedAndKeepWhatWasRead) {
  client.GetDeck.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: No data found"});
  EXPECT_EQ(clientState.DeckValues, DeckArray{});
  EXPECT_EQ(client.CryptedDeck.Count(), 0);

  messages.Clear();
  std::string shortDeck;
  // Lines for 100 to 134 make 35 numbers, one short of the 36 the deck needs.
  for (int i = 100; i < 135; ++i) shortDeck += std::to_string(i) + "\r\n";
  PutFile(kDeckFile, shortDeck);
  client.GetDeck.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: No data found"});
  // The 35 values read stay stored; slot 35 keeps its zero.
  EXPECT_EQ(clientState.DeckValues[34], 134u);
  EXPECT_EQ(clientState.DeckValues[35], 0u);
  EXPECT_EQ(client.CryptedDeck.Count(), 0);

  messages.Clear();
  serverState.OwnCards = {90, 91, 92, 93, 94, 95};
  server.OurCards.Add("old");
  // Eleven numbers: six fill ClientHand, five reach OwnCards, and the twelfth read fails.
  PutFile(kCardsFile, "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
  server.GetAndDecrypt.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: No data found"});
  const std::uint32_t key = serverState.DeckKey;
  EXPECT_EQ(serverState.ClientHand[5], 6u ^ key);
  EXPECT_EQ(serverState.OwnCards[4], 11u ^ key);
  EXPECT_EQ(serverState.OwnCards[5], 95u) << "the sixth entry keeps its value";
  // The handler returns before clearing the list, so the old entry stays.
  EXPECT_EQ(Items(server.OurCards), Messages{"old"});

  messages.Clear();
  client.OurCards.Add("old");
  client.GetOurCards.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: No data found"});
  EXPECT_EQ(Items(client.OurCards), Messages{"old"});
}

TEST_F(DealTest, ChangedDealKeyGivesWrongIndexes) {
  SendDeckAndCards();
  Type(server.ServerKey, "Ж");  // sets the upper bits: every card decrypts above 35
  server.CryptDeck.Click();
  server.GetAndDecrypt.Click();
  // One message per server card; ClientCards still gets its six hex entries.
  EXPECT_EQ(messages.Texts(), Messages(6, "Error: Wrong index"));
  EXPECT_EQ(server.OurCards.Count(), 0);
  EXPECT_EQ(server.ClientCards.Count(), 6);
  server.StartGame.Click();
  EXPECT_EQ(messages.Texts().back(), "Error: Get Card first");
}

TEST_F(DealTest, UnwritableFileIsReportedAndNothingChanges) {
  // A directory under the file's name makes the replacement fail.
  fs::create_directory(kDeckFile);
  server.Button1.Click();
  EXPECT_EQ(messages.Texts(), Messages{"Error: Cannot write Deck.bin"});
  EXPECT_TRUE(fs::is_directory(kDeckFile));

  fs::create_directory(kClientCardsFile);
  server.SendClientCards.Click();
  EXPECT_EQ(messages.Texts().back(), "Error: Cannot write ClientCards.bin");
}

TEST_F(DealTest, PlantedLinkIsReplacedAndItsTargetLeftAlone) {
  PutFile("notes.txt", "precious");
  fs::create_symlink(dir_ / "notes.txt", kCardsFile);
  client.SendCards.Click();
  EXPECT_EQ(FileBytes("notes.txt"), "precious");
  EXPECT_FALSE(fs::is_symlink(kCardsFile));
  // Nothing was taken, so the client sends twelve zeros of three bytes each.
  EXPECT_EQ(FileBytes(kCardsFile).size(), 36u) << "twelve lines \"0\\r\\n\"";
}

TEST_F(DealTest, GetAndDecryptTwiceGivesTheSameCards) {
  Deal();
  const auto own = serverState.OwnCards;
  const auto names = Items(server.OurCards);
  server.GetAndDecrypt.Click();
  // The same Cards.bin under the same DeckKey decrypts to the same cards.
  EXPECT_EQ(serverState.OwnCards, own);
  EXPECT_EQ(Items(server.OurCards), names);
  EXPECT_EQ(messages.Texts(), Messages{});
}

}  // namespace
}  // namespace vowmark::testing
