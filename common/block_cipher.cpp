/*
 * Keys the cipher and adapts the header's word-pair rounds to Block64. Each half is loaded from
 * four little-endian bytes and stored back the same way. SetKey rebuilds P and S from the initial
 * tables on every call, so keying twice gives the same tables as keying once.
 */
#include "block_cipher.h"

namespace vowmark {
namespace {

std::uint32_t Load32LE(const Block64& block, std::size_t offset) {
  // The byte at offset is the lowest eight bits; bytes 01 02 03 04 load as 0x04030201.
  return static_cast<std::uint32_t>(block[offset]) |
         static_cast<std::uint32_t>(block[offset + 1]) << 8 |
         static_cast<std::uint32_t>(block[offset + 2]) << 16 |
         static_cast<std::uint32_t>(block[offset + 3]) << 24;
}

void Store32LE(std::uint32_t word, Block64& block, std::size_t offset) {
  block[offset] = static_cast<std::uint8_t>(word);
  block[offset + 1] = static_cast<std::uint8_t>(word >> 8);
  block[offset + 2] = static_cast<std::uint8_t>(word >> 16);
  block[offset + 3] = static_cast<std::uint8_t>(word >> 24);
}

Block64 StoreHalves(BlockCipher::Halves halves) {
  Block64 block;
  Store32LE(halves.L, block, 0);
  Store32LE(halves.R, block, 4);
  return block;
}

// Sign extension on purpose: peers widen key bytes as signed characters.
std::uint32_t WidenKeyByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // 'A' (0x41) widens to 0x00000041 and 0xE9 widens to 0xFFFFFFE9. At shift 24 only 0xE9 survives,
  // but at shift 16, 8 or 0 the set upper bits overwrite the bytes already placed above it.
  return byte < 0x80 ? byte : 0xFFFFFF00u | byte;
}

}  // namespace

void BlockCipher::SetKey(std::string_view key) {
  P = kInitialP;
  S = kInitialS;
  // The empty key leaves the pi tables as they are, equal to a default-constructed cipher. It also
  // keeps key[0] from being read on an empty view.
  if (key.empty()) return;

  std::size_t j = 0;
  for (std::uint32_t& subkey : P) {
    std::uint32_t word = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
      word |= WidenKeyByte(key[j]) << shift;
      // The key wraps around: with a 13-byte key, subkey 3 takes key bytes 12, 0, 1 and 2.
      if (++j == key.size()) j = 0;
    }
    subkey ^= word;
  }

  // Each pair enciphers the one before it, under the tables as rewritten so far.
  Halves halves{0, 0};
  for (std::size_t i = 0; i < kSubkeyCount; i += 2) {
    // Each call already uses the P entries rewritten earlier in this loop. So P (9 calls) and then
    // each box (128 calls each) must be filled in exactly this order.
    halves = Encipher(halves.L, halves.R);
    P[i] = halves.L;
    P[i + 1] = halves.R;
  }
  for (auto& box : S) {
    for (std::size_t e = 0; e < kBoxSize; e += 2) {
      halves = Encipher(halves.L, halves.R);
      box[e] = halves.L;
      box[e + 1] = halves.R;
    }
  }
}

Block64 BlockCipher::Encipher(const Block64& block) const {
  return StoreHalves(Encipher(Load32LE(block, 0), Load32LE(block, 4)));
}

Block64 BlockCipher::Decipher(const Block64& block) const {
  return StoreHalves(Decipher(Load32LE(block, 0), Load32LE(block, 4)));
}

}  // namespace vowmark
