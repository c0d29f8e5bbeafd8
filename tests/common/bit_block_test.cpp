/*
 * Tests the 64-bit block helpers: packing a text of '1' characters into eight bytes and back,
 * showing a block as hex, drawing random bit strings, and writing and reading a block as a raw
 * eight-byte file. Expected blocks are written as hex text and turned into blocks with BlockOfHex.
 * Results are compared through Hex, so a failure prints both blocks with byte 0 first. The file
 * tests run inside a TempWorkingDir fixture, which lets them use bare file names.
 */
#include "bit_block.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "block_text.h"
#include "random.h"
#include "temp_dir.h"

namespace vowmark {
namespace {

using testing::BlockOfHex;
using testing::Hex;

std::string Zeros(std::size_t count) {
  return std::string(count, '0');
}

// Joins copies of the piece; for example, Repeated("1a 1", 16) gives a text of 64 characters.
std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

struct PackCase {
  const char* name;
  std::string text;
  const char* hex;
};

// Character i of the text goes to bit i % 8 of byte i / 8. For example, "01100000" sets bits 1 and
// 2 of byte 0, giving 06, and "11110000" gives 0F for byte 1. Unpacking these blocks must give
// back the exact text, which works because each text here is 64 characters of '0' and '1'.
TEST(PackBlock64Test, CanonicalTextsPackAndUnpack) {
  const PackCase cases[] = {
      {.name = "character 0 is the low bit of byte 0",
       .text = "1" + Zeros(63),
       .hex = "0100000000000000"},
      {.name = "character 63 is the high bit of byte 7",
       .text = Zeros(63) + "1",
       .hex = "0000000000000080"},
      {.name = "bits fill each byte from its low end",
       .text = "01100000"
               "11110000" +
               Zeros(48),
       .hex = "060F000000000000"},
      {.name = "all ones", .text = std::string(64, '1'), .hex = "FFFFFFFFFFFFFFFF"},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(PackBlock64(c.text)), c.hex);
    EXPECT_EQ(UnpackBlock64(BlockOfHex(c.hex)), c.text);
  }
}

// Each "1a 1" piece sets bits 0 and 3 of a nibble, which gives 9, and two pieces fill a byte,
// which gives 99. Only packing is checked, because unpacking these blocks gives a text of '0' and
// '1' instead.
TEST(PackBlock64Test, OtherTextsPackAsZeroBitsWhereTheyHoldNoOne) {
  const PackCase cases[] = {
      {.name = "letters and spaces are 0 bits",
       .text = Repeated("1a 1", 16),
       .hex = "9999999999999999"},
      {.name = "characters after the 64th are ignored",
       .text = Zeros(64) + "1111",
       .hex = "0000000000000000"},
      {.name = "missing positions of a short text are 0 bits",
       .text = "11",
       .hex = "0300000000000000"},
      {.name = "empty text", .text = "", .hex = "0000000000000000"},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(PackBlock64(c.text)), c.hex);
  }
}

// Each byte is printed in hex without leading zeros. So "0ABC00011000F07F" splits into A, BC, 0,
// 1, 10, 0, F0 and 7F, which join to "ABC01100F07F", and an all-zero block shows as eight 0
// digits.
TEST(BlockHexTest, EachByteWithoutLeadingZeros) {
  struct Case {
    const char* block;
    const char* display;
  };
  const Case cases[] = {
      {.block = "0000000000000000", .display = "00000000"},
      {.block = "FFFFFFFFFFFFFFFF", .display = "FFFFFFFFFFFFFFFF"},
      {.block = "0ABC00011000F07F", .display = "ABC01100F07F"},
      // Shows like the block above: the display is not meant to be read back.
      {.block = "AB0C00011000F07F", .display = "ABC01100F07F"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    EXPECT_EQ(BlockHex(BlockOfHex(c.block)), c.display);
  }
}

// The draws after start come from the generator's published recurrence,
// computed outside this code base.
TEST(RandomBitStringTest, OneCharacterPerDrawFromTheFirst) {
  StartRandom();
  EXPECT_EQ(RandomBitString(63), "000011100001100011111010101101111001110100001001110100010011101");
  // After the restart, the 32-character string must equal the first 32 characters of the
  // 63-character one. This shows that StartRandom resets the sequence and that each character
  // takes exactly one draw.
  StartRandom();
  EXPECT_EQ(RandomBitString(32), "00001110000110001111101010110111");
  // After 32 characters, the next RandomDraw returns the 33rd value, so building a string spends
  // no extra draws.
  EXPECT_EQ(RandomDraw(), 23593);  // the 33rd draw after start
}

class BlockFileTest : public testing::TempWorkingDir {};

TEST_F(BlockFileTest, HoldsExactlyTheEightBytesAsTheyAre) {
  // The bytes include CR, LF, 0x1A and 0x00, which newline translation or text-mode handling would
  // change; the file must hold them exactly.
  const std::string bytes("\x0A\x0D\x1A\x00\xFF\x0D\x0A\x1A", 8);
  const Block64 block = BlockOfHex("0A0D1A00FF0D0A1A");
  // A longer file is put in place first, so the check also shows that writing leaves exactly eight
  // bytes.
  PutFile("crypted.bin", "an older and longer content");

  ASSERT_TRUE(WriteBlock64("crypted.bin", block));
  EXPECT_EQ(FileBytes("crypted.bin"), bytes);
  Block64 read{};
  // ReadBlock64 returns how many bytes it stored.
  EXPECT_EQ(ReadBlock64("crypted.bin", read), 8u);
  EXPECT_EQ(Hex(read), Hex(block));
}

TEST_F(BlockFileTest, WriteReportsAFileItCannotWrite) {
  // The folder does not exist, so the file cannot be opened and WriteBlock64 returns false.
  EXPECT_FALSE(WriteBlock64("no-such-folder/crypted.bin", Block64{}));
}

TEST_F(BlockFileTest, ReadStoresWhatTheFileHolds) {
  struct Case {
    const char* name;
    std::optional<std::string> content;
    std::size_t count;
    const char* block;
  };
  const Case cases[] = {
      {.name = "missing file", .content = std::nullopt, .count = 0, .block = "5555555555555555"},
      {.name = "empty file", .content = "", .count = 0, .block = "5555555555555555"},
      {.name = "short file keeps the bytes past it",
       .content = std::string("\x1A\x0D\x0A", 3),
       .count = 3,
       .block = "1A0D0A5555555555"},
      {.name = "long file gives its first eight bytes",
       .content = "ABCDEFGHIJ",
       .count = 8,
       .block = "4142434445464748"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with no file, because an earlier case left one behind; the missing-file
    // case depends on this.
    std::filesystem::remove("Hash.bin");
    if (c.content) PutFile("Hash.bin", *c.content);
    // The block is filled with 55 bytes first, so the expected blocks show which bytes the read
    // left alone. A three-byte file replaces only bytes 0 to 2, and a missing or empty file
    // replaces none.
    Block64 block = BlockOfHex("5555555555555555");
    EXPECT_EQ(ReadBlock64("Hash.bin", block), c.count);
    EXPECT_EQ(Hex(block), c.block);
  }
}

}  // namespace
}  // namespace vowmark
