#pragma once
// The 64-bit block cipher of the commitment programs: Blowfish's tables,
// F function and sixteen Feistel rounds, keyed and directed the way the
// peers do it, which makes it a different cipher from Blowfish:
// - Encipher runs the subkeys from P[17] down to P[0] (Blowfish's
//   decryption) and Decipher from P[0] up (Blowfish's encryption);
// - SetKey regenerates the tables by chaining Encipher;
// - key bytes are sign-extended before they are mixed into a subkey;
// - a Block64 is two little-endian words, bytes 0..3 and 4..7.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "bit_block.h"

namespace vowmark {

class BlockCipher {
 public:
  static constexpr std::size_t kSubkeyCount = 18;
  static constexpr std::size_t kBoxCount = 4;
  static constexpr std::size_t kBoxSize = 256;
  using Subkeys = std::array<std::uint32_t, kSubkeyCount>;
  using Boxes = std::array<std::array<std::uint32_t, kBoxSize>, kBoxCount>;

  // The fractional hexadecimal digits of pi, the tables every keying starts
  // from (block_cipher_tables.cpp).
  static const Subkeys kInitialP;
  static const Boxes kInitialS;

  // The two halves of a block: L is bytes 0..3, R bytes 4..7.
  struct Halves {
    std::uint32_t L;
    std::uint32_t R;
    friend bool operator==(const Halves&, const Halves&) = default;
  };

  // Starts from the initial tables, as keyed by the empty key.
  BlockCipher() = default;

  // Restarts from the initial tables, then, unless the key is empty, mixes
  // it into the subkeys and regenerates all tables (521 Encipher calls). The
  // key is read cyclically; bytes after the 72nd take no part. A byte of 0x80
  // or more is sign-extended, so it sets every bit of its subkey word above
  // its own eight.
  void SetKey(std::string_view key);

  // ((S[0][a] + S[1][b]) ^ S[2][c]) + S[3][d], with a the top byte of x.
  std::uint32_t RoundF(std::uint32_t x) const;

  // Inverse of each other under the same keying.
  Halves Encipher(std::uint32_t L, std::uint32_t R) const;
  Halves Decipher(std::uint32_t L, std::uint32_t R) const;
  Block64 Encipher(const Block64& block) const;
  Block64 Decipher(const Block64& block) const;

  friend bool operator==(const BlockCipher&, const BlockCipher&) = default;

  Subkeys P = kInitialP;
  Boxes S = kInitialS;
};

// The rounds are inline so that a caller chaining blocks keeps the halves
// apart: returned from a call they come packed in one register, and the next
// block cannot start before the later half, a round after the earlier one.

// Byte casts rather than masks: GCC then spends no extra zero-extension on
// the index of S[2].
inline std::uint32_t BlockCipher::RoundF(std::uint32_t x) const {
  return ((S[0][x >> 24] + S[1][static_cast<std::uint8_t>(x >> 16)]) ^
          S[2][static_cast<std::uint8_t>(x >> 8)]) +
         S[3][static_cast<std::uint8_t>(x)];
}

inline BlockCipher::Halves BlockCipher::Encipher(std::uint32_t L, std::uint32_t R) const {
  for (std::size_t i = kSubkeyCount - 1; i >= 2; --i) {
    L ^= P[i];
    R ^= RoundF(L);
    std::swap(L, R);
  }
  // The halves trade places once more, undoing the last round's exchange.
  return {R ^ P[0], L ^ P[1]};
}

inline BlockCipher::Halves BlockCipher::Decipher(std::uint32_t L, std::uint32_t R) const {
  for (std::size_t i = 0; i < kSubkeyCount - 2; ++i) {
    L ^= P[i];
    R ^= RoundF(L);
    std::swap(L, R);
  }
  return {R ^ P[17], L ^ P[16]};
}

}  // namespace vowmark
