/*
 * Tests BlockCipher, a keyed 64-bit block cipher. The tests cover its fixed starting tables, its
 * rounds against published Blowfish vectors, fixed known answers under several keys, and how key
 * bytes turn into subkeys. The key tests build each cipher through KeyedCipher and compare whole
 * cipher states with ==, so two keys count as alike only if every table matches. Blocks are given
 * as hex text with byte 0 first.
 */
#include "block_cipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "block_text.h"
#include "pi_hex_words.h"
#include "published_blowfish.h"

namespace vowmark {
namespace {

using testing::BlockOfHex;
using testing::Hex;

// Returns a cipher after one SetKey call, so a test can compare freshly keyed ciphers by value.
BlockCipher KeyedCipher(std::string_view key) {
  BlockCipher cipher;
  cipher.SetKey(key);
  return cipher;
}

TEST(BlockCipherTest, InitialTablesAreTheHexDigitsOfPi) {
  // The 18 words of P come first, then each S box in order. Together they form one sequence that
  // must match the fraction words of pi from the first word on.
  std::vector<std::uint32_t> tables(BlockCipher::kInitialP.begin(), BlockCipher::kInitialP.end());
  for (const auto& box : BlockCipher::kInitialS)
    tables.insert(tables.end(), box.begin(), box.end());

  const std::vector<std::uint32_t> pi = testing::PiFractionWords(tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    // ASSERT stops at the first mismatch, so a wrong table reports a single word index.
    ASSERT_EQ(tables[i], pi[i]) << "word " << i << " (P has 18, then S[0][0] onwards)";
  }
}

// Published Blowfish vectors (Eric Young's set), run through the published
// keying on our tables and rounds.
TEST(BlockCipherTest, TablesAndRoundsReproducePublishedBlowfish) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  };
  const Case cases[] = {
      {.key = "0000000000000000", .plain = "0000000000000000", .cipher = "4EF997456198DD78"},
      {.key = "FFFFFFFFFFFFFFFF", .plain = "FFFFFFFFFFFFFFFF", .cipher = "51866FD5B85ECB8A"},
      {.key = "3000000000000000", .plain = "1000000000000001", .cipher = "7D856F9A613063F2"},
      {.key = "0123456789ABCDEF", .plain = "1111111111111111", .cipher = "61F9C3802281B096"},
      {.key = "FEDCBA9876543210", .plain = "0123456789ABCDEF", .cipher = "0ACEAB0FC6A0A28D"},
      {.key = "7CA110454A1A6E57", .plain = "01A1D6D039776742", .cipher = "59C68245EB05282B"},
      {.key = "E0FEE0FEF1FEF1FE", .plain = "0123456789ABCDEF", .cipher = "C39E072D9FAC631D"},
      {.key = "0000000000000000", .plain = "FFFFFFFFFFFFFFFF", .cipher = "014933E0CDAFF6E4"},
      {.key = "F0", .plain = "FEDCBA9876543210", .cipher = "F9AD597C49DB005E"},
      {.key = "F0E1D2C3B4A5968778695A", .plain = "FEDCBA9876543210", .cipher = "3A833C9AFFC537F6"},
      {.key = "F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677",
       .plain = "FEDCBA9876543210",
       .cipher = "05044B62FA52D080"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The keys are hex text and run from one byte up to 24 bytes. This covers short keys that must
    // repeat and keys longer than eight bytes.
    const testing::PublishedBlowfish blowfish(c.key);
    EXPECT_EQ(blowfish.EncryptHex(c.plain), c.cipher);
    // Deciphering the expected answer must give back the plain block, so both directions are
    // checked for each key.
    EXPECT_EQ(blowfish.DecryptHex(c.cipher), c.plain);
  }
}

// The answers under the empty key are the peers' own; the others were
// computed outside this code base, with OpenSSL's Blowfish rounds under a
// separately written key schedule of this cipher.
TEST(BlockCipherTest, KnownAnswers) {
  struct Case {
    const char* name;
    std::string_view key;
    const char* block;
    const char* enciphered;
    const char* deciphered;
  };
  const Case cases[] = {
      {.name = "empty key, zero block",
       .key = "",
       .block = "0000000000000000",
       .enciphered = "5D276C3E5AABC820",
       .deciphered = "CC9F6D703AD29217"},
      {.name = "empty key",
       .key = "",
       .block = "0123456789ABCDEF",
       .enciphered = "1A2F01E61DCEAF4E",
       .deciphered = "02633E645096191D"},
      {.name = "ASCII key",
       .key = "Bob",
       .block = "0123456789ABCDEF",
       .enciphered = "673E3A0365044D40",
       .deciphered = "D1C77091AE7F830A"},
      {.name = "one byte of 0x80 or more, block with only bit 63 set",
       .key = "\xE9",
       .block = "0000000000000080",
       .enciphered = "9E7D006CADBF1BBA",
       .deciphered = "24ABA09B0D1FB13B"},
      {.name = "Cyrillic key",
       .key = "\xEA\xEB\xFE\xF7",
       .block = "0123456789ABCDEF",
       .enciphered = "23B0441174F4B66F",
       .deciphered = "38F8658FB25D385F"},
      {.name = "13-byte mixed key",
       .key = "Alice's \xEA\xEB\xFE\xF7!",
       .block = "0000000000000000",
       .enciphered = "680D6AE13E07D835",
       .deciphered = "8A552FA4F08944A6"},
      {.name = "13-byte mixed key, all ones",
       .key = "Alice's \xEA\xEB\xFE\xF7!",
       .block = "FFFFFFFFFFFFFFFF",
       .enciphered = "389D4210CA0519E4",
       .deciphered = "A3B8308BE14A5B20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BlockCipher cipher = KeyedCipher(c.key);
    // Each case checks four facts. Enciphering gives the known answer, and deciphering that answer
    // returns the block. Deciphering the same block gives a second known answer, and enciphering
    // that returns the block. This ties both directions to fixed values rather than only to each
    // other.
    EXPECT_EQ(Hex(cipher.Encipher(BlockOfHex(c.block))), c.enciphered);
    EXPECT_EQ(Hex(cipher.Decipher(BlockOfHex(c.enciphered))), c.block);
    EXPECT_EQ(Hex(cipher.Decipher(BlockOfHex(c.block))), c.deciphered);
    EXPECT_EQ(Hex(cipher.Encipher(BlockOfHex(c.deciphered))), c.block);
  }
}

TEST(BlockCipherTest, EveryKeyingStartsFromTheInitialTables) {
  BlockCipher cipher = KeyedCipher("first key");
  cipher.SetKey("");
  // Keying with the empty string must give the same state as a default-constructed cipher. So
  // SetKey starts again from the initial tables, and the earlier key leaves no trace.
  EXPECT_TRUE(cipher == BlockCipher());
  cipher.SetKey("first key");
  cipher.SetKey("second key");
  // Keying twice must equal keying once with the second key.
  EXPECT_TRUE(cipher == KeyedCipher("second key"));
}

TEST(BlockCipherTest, KeysThatKeyAlikeAndApart) {
  // The cases below show that only the first 72 key bytes count. Keys equal there key alike, while
  // a difference in byte 71, the last of those bytes, keys them apart.
  const std::string cut(72, 'k');
  struct Case {
    const char* name;
    std::string first;
    std::string second;
    bool alike;
  };
  // "key" and "keykey" key alike because the key is read cyclically, so a key and its repetition
  // feed in the same stream of bytes.
  const Case cases[] = {
      {.name = "the same key twice", .first = "key", .second = "keykey", .alike = true},
      {.name = "equal in the first 72 bytes",
       .first = cut + "first",
       .second = cut + "second",
       .alike = true},
      {.name = "unequal in the 72nd byte",
       .first = cut,
       .second = cut.substr(0, 71) + "K",
       .alike = false},
      // A byte of 0x80 or more fills the bits above it with ones, which hides
      // whatever came before it in the same subkey word.
      {.name = "one high byte mixes as 0xFFFFFF00 plus the byte",
       .first = "\xE9",
       .second = "\xFF\xFF\xFF\xE9",
       .alike = true},
      {.name = "a high byte hides the bytes before it in its word",
       .first = "abc\xE9",
       .second = "\xE9",
       .alike = true},
      {.name = "a high byte leaves the bytes after it alone",
       .first = "\xE9"
                "abc",
       .second = "\xE9",
       .alike = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This compares whole states, so alike means every table matches, not just the result for one
    // block.
    EXPECT_EQ(KeyedCipher(c.first) == KeyedCipher(c.second), c.alike);
  }
}

// The key is read cyclically whatever its length, also past a word boundary.
TEST(BlockCipherTest, AKeyKeysAsItsCyclicRepetition) {
  std::string key;
  for (int length = 1; length <= 80; ++length) {
    // Each byte is length * 37 cut to a char, so many keys hold bytes of 0x80 or more; for
    // example, length 4 adds 148. These bytes exercise the high-byte mixing across the repetition.
    key.push_back(static_cast<char>(length * 37));
    std::string repeated;
    while (repeated.size() < 80) repeated += key;
    // The repeated text is a whole number of copies of the key and at least 80 bytes long, which
    // is past the 72 bytes that count. So cycling it gives the same byte stream as cycling the
    // key; for example, a 3-byte key repeats 27 times into 81 bytes.
    SCOPED_TRACE(length);
    EXPECT_TRUE(KeyedCipher(key) == KeyedCipher(repeated));
  }
}

}  // namespace
}  // namespace vowmark
