/*
 * Tests the exchange-file readers and writers for lists of 32-bit decimal numbers, round lines of
 * two numbers, reset lines and key texts. The readers accept loose layouts and stop at the first
 * thing they cannot parse. The writers end lines with CR LF and replace the target file as a
 * whole. Each test runs in a fresh temporary working directory, so bare names such as List.bin are
 * local and the directory listing can be checked.
 */
#include "exchange_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "temp_dir.h"

namespace vowmark {
namespace {

namespace fs = std::filesystem;
using ExchangeFileTest = testing::TempWorkingDir;

// Opens a reader on the file and collects up to count values through ReadNumberList's callback,
// which receives each value's position and the value.
std::vector<std::uint32_t> ReadAll(const std::string& name, std::size_t count) {
  ExchangeReader reader(name);
  std::vector<std::uint32_t> values;
  ReadNumberList(reader, count, [&](std::size_t, std::uint32_t v) { values.push_back(v); });
  return values;
}

TEST_F(ExchangeFileTest, NumberListsInEveryLayoutReadAlike) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::uint32_t> values;
  };
  const std::vector<std::uint32_t> three = {7, 0, 4294967295u};
  // "4294967296" is one past the 32-bit range, so reading stops there. Leading zeros do not count
  // toward the length, so "00000000001" reads as 1; the x glued to it is never reached, because
  // only three values are asked for.
  const Case cases[] = {
      {.name = "CR LF", .bytes = "7\r\n0\r\n4294967295\r\n", .values = three},
      {.name = "LF only", .bytes = "7\n0\n4294967295\n", .values = three},
      {.name = "spaces", .bytes = "7 0 4294967295", .values = three},
      {.name = "blank lines and tabs",
       .bytes = "\r\n\r\n7\r\n\r\n\t0\v\f4294967295",
       .values = three},
      {.name = "leading zeros", .bytes = "007\n000\n4294967295\n", .values = three},
      {.name = "byte 26 ends the data",
       .bytes = "7\r\n0\r\n\x1A"
                "5\r\n",
       .values = {7, 0}},
      {.name = "a lone CR is whitespace", .bytes = "7\r0\r4294967295", .values = three},
      {.name = "too many digits", .bytes = "7\n4294967296\n1\n", .values = {7}},
      {.name = "eleven digits", .bytes = "7\n0\n00000000001x", .values = {7, 0, 1}},
      {.name = "minus sign", .bytes = "7\n-1\n1\n", .values = {7}},
      {.name = "plus sign", .bytes = "+7\n0\n1\n", .values = {}},
      {.name = "a letter stops every later read", .bytes = "7\nx\n1\n", .values = {7}},
      {.name = "number glued to text", .bytes = "7x 8", .values = {7}},
      {.name = "extra data ignored", .bytes = "7 0 4294967295 12 13", .values = three},
      {.name = "empty file", .bytes = "", .values = {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile("List.bin", c.bytes);
    // Each case asks for three values. Fewer come back where parsing stops early, and any extra
    // values in the file are left unread.
    EXPECT_EQ(ReadAll("List.bin", 3), c.values);
  }
  // A missing file gives no values rather than an error.
  EXPECT_TRUE(ReadAll("Missing.bin", 3).empty());
}

TEST_F(ExchangeFileTest, ShortListStoresWhatItReadAndLeavesTheRest) {
  PutFile("Cards.bin", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n");
  std::array<std::uint32_t, 6> first{};
  std::array<std::uint32_t, 6> second{99, 99, 99, 99, 99, 99};
  ExchangeReader reader("Cards.bin");
  // The reader keeps its position between calls, so the second list starts at 7. That call finds
  // only five values and returns 5, which leaves second[5] at 99.
  EXPECT_EQ(ReadNumberList(reader, 6, [&](std::size_t k, std::uint32_t v) { first[k] = v; }), 6u);
  EXPECT_EQ(ReadNumberList(reader, 6, [&](std::size_t k, std::uint32_t v) { second[k] = v; }), 5u);
  EXPECT_EQ(first, (std::array<std::uint32_t, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(second, (std::array<std::uint32_t, 6>{7, 8, 9, 10, 11, 99}));
}

TEST_F(ExchangeFileTest, RoundLines) {
  PutFile("Round.bin", "3 4294967295\r\n");
  const auto line = ReadRoundLine("Round.bin");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->round, 3u);
  EXPECT_EQ(line->value, 4294967295u);

  PutFile("Round.bin", "0\r\n");
  // A reset line holds only 0, so ReadRoundLine fails for lack of the value and returns an empty
  // result, as it does for a missing file.
  EXPECT_FALSE(ReadRoundLine("Round.bin")) << "a reset line fails at its second number";
  EXPECT_FALSE(ReadRoundLine("Missing.bin"));
}

TEST_F(ExchangeFileTest, KeyTexts) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> text;
  };
  // A key text keeps at most 439 characters and drops the rest. CR LF becomes LF, but a lone CR
  // stays, and byte 26 or byte 0 ends the text. A file with no characters before its end gives no
  // text at all.
  const Case cases[] = {
      {.name = "one character", .bytes = "k", .text = "k"},
      {.name = "439 characters arrive whole",
       .bytes = std::string(439, 'a'),
       .text = std::string(439, 'a')},
      {.name = "440 characters lose the last",
       .bytes = std::string(440, 'a'),
       .text = std::string(439, 'a')},
      {.name = "500 characters",
       .bytes = std::string(439, 'b') + std::string(61, 'c'),
       .text = std::string(439, 'b')},
      {.name = "CR LF arrives as LF", .bytes = "key\r\n", .text = "key\n"},
      {.name = "a lone CR is kept", .bytes = "a\rb\r", .text = "a\rb\r"},
      {.name = "byte 26 ends the text",
       .bytes = "ab\x1A"
                "cd",
       .text = "ab"},
      {.name = "byte 0 ends the text", .bytes = std::string("ab\0cd", 5), .text = "ab"},
      {.name = "Windows-1251 bytes as they are",
       .bytes = "\xCA\xEB\xFE\xF7",
       .text = "\xCA\xEB\xFE\xF7"},
      {.name = "empty file", .bytes = "", .text = std::nullopt},
      {.name = "only byte 26", .bytes = "\x1A", .text = std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutFile("Key.bin", c.bytes);
    EXPECT_EQ(ReadKeyText("Key.bin"), c.text);
  }
  EXPECT_EQ(ReadKeyText("Missing.bin"), std::nullopt);
}

TEST_F(ExchangeFileTest, WritersProduceTheExactBytes) {
  const std::uint32_t values[] = {0, 35, 4294967295u};
  ASSERT_TRUE(WriteNumberList("List.bin", values));
  // Each number ends with CR LF, the last one included.
  EXPECT_EQ(FileBytes("List.bin"), "0\r\n35\r\n4294967295\r\n");
  ASSERT_TRUE(WriteRoundLine("Round.bin", 6, 4294967260u));
  EXPECT_EQ(FileBytes("Round.bin"), "6 4294967260\r\n");
  ASSERT_TRUE(WriteResetLine("Round.bin"));
  EXPECT_EQ(FileBytes("Round.bin"), "0\r\n");
  // An LF in a key text is written as CR LF, the reverse of reading, and all other bytes go out
  // unchanged.
  ASSERT_TRUE(WriteKeyText("Key.bin", "a\nb\xCA"));
  EXPECT_EQ(FileBytes("Key.bin"), "a\r\nb\xCA");
  ASSERT_TRUE(WriteKeyText("Key.bin", ""));
  // An empty key text still creates an empty file.
  EXPECT_TRUE(fs::exists("Key.bin"));
  EXPECT_EQ(FileBytes("Key.bin"), "");
}

TEST_F(ExchangeFileTest, WrittenListsReadBackEveryValue) {
  const std::vector<std::uint32_t> values = {0,  1,           9,           10,
                                             99, 4294967295u, 2147483648u, 4294967260u};
  ASSERT_TRUE(WriteNumberList("List.bin", values));
  // Values at the digit-count boundaries and at the 32-bit extremes must come back unchanged after
  // a write and a read.
  EXPECT_EQ(ReadAll("List.bin", values.size()), values);
}

TEST_F(ExchangeFileTest, ReplacementLeavesNoTemporaryFile) {
  PutFile("Deck.bin", std::string(1000, '9'));
  // A 1000-byte file is replaced by three bytes. Afterwards Deck.bin must be the only entry in the
  // directory, so no intermediate file is left.
  ASSERT_TRUE(WriteResetLine("Deck.bin"));
  EXPECT_EQ(FileBytes("Deck.bin"), "0\r\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator("."))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Deck.bin"});
}

TEST_F(ExchangeFileTest, PlantedLinkIsReplacedNotFollowed) {
  PutFile("victim.txt", "keep me");
  // Deck.bin is a symbolic link to victim.txt. Writing must replace the link itself with a regular
  // file and leave the target's content untouched.
  fs::create_symlink(dir_ / "victim.txt", "Deck.bin");
  ASSERT_TRUE(WriteResetLine("Deck.bin"));
  EXPECT_EQ(FileBytes("victim.txt"), "keep me");
  EXPECT_FALSE(fs::is_symlink("Deck.bin"));
  EXPECT_EQ(FileBytes("Deck.bin"), "0\r\n");
}

TEST_F(ExchangeFileTest, FailedWriteIsReportedAndLeavesNothingBehind) {
  // Renaming a file over a directory fails, for root too.
  fs::create_directory("Deck.bin");
  // The target is a directory, so replacing it fails and WriteResetLine returns false.
  EXPECT_FALSE(WriteResetLine("Deck.bin"));
  EXPECT_TRUE(fs::is_directory("Deck.bin"));
  // The directory must still hold one entry, Deck.bin itself, so the failed write left no other
  // file.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  // A missing folder makes the write fail as well.
  EXPECT_FALSE(WriteResetLine("no-such-folder/Deck.bin"));
  EXPECT_EQ(CannotWriteMessage("Deck.bin"), "Error: Cannot write Deck.bin");
}

}  // namespace
}  // namespace vowmark
