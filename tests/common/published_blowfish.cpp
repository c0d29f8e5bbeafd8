/*
 * Keys BlockCipher's tables the published Blowfish way from a hex key, then runs single blocks
 * given as hex text. Hex helpers turn the key into bytes, and a block into two 32-bit halves and
 * back. The constructor mixes the key into the subkeys, then overwrites every subkey and box entry
 * by chaining one transform from an all-zero block. EncryptHex and DecryptHex only parse,
 * transform and format.
 */
#include "published_blowfish.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace vowmark::testing {
namespace {

// Reads two digits per byte; a trailing odd digit is dropped, and a pair that is not hex makes
// std::stoul throw.
std::vector<std::uint8_t> BytesOfHex(std::string_view hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoul(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

// The first eight digits become L and the next eight R, each big-endian, so "0123456789ABCDEF"
// gives L = 0x01234567 and R = 0x89ABCDEF.
BlockCipher::Halves HalvesOfHex(std::string_view blockHex) {
  return {static_cast<std::uint32_t>(std::stoul(std::string(blockHex.substr(0, 8)), nullptr, 16)),
          static_cast<std::uint32_t>(std::stoul(std::string(blockHex.substr(8, 8)), nullptr, 16))};
}

std::string HexOfHalves(BlockCipher::Halves halves) {
  // Sixteen digits plus the terminating NUL.
  char text[17];
  std::snprintf(text, sizeof text, "%08X%08X", static_cast<unsigned>(halves.L),
                static_cast<unsigned>(halves.R));
  return text;
}

}  // namespace

PublishedBlowfish::PublishedBlowfish(std::string_view keyHex) {
  const std::vector<std::uint8_t> key = BytesOfHex(keyHex);
  std::size_t j = 0;
  for (std::uint32_t& subkey : cipher_.P) {
    for (int byte = 0; byte < 4; ++byte) {
      // Key bytes go in big-endian and wrap around the key: a 3-byte key fills the first subkey
      // from bytes 0, 1, 2, 0, and the second from bytes 1, 2, 0, 1.
      subkey ^= std::uint32_t{key[j]} << (24 - 8 * byte);
      j = (j + 1) % key.size();
    }
  }
  BlockCipher::Halves halves{0, 0};
  // Each result is both stored and fed into the next call, so later entries are made with the ones
  // just replaced; the order, P first and then each S box in turn, decides every value.
  for (std::size_t i = 0; i < BlockCipher::kSubkeyCount; i += 2) {
    halves = cipher_.Decipher(halves.L, halves.R);
    cipher_.P[i] = halves.L;
    cipher_.P[i + 1] = halves.R;
  }
  for (auto& box : cipher_.S) {
    for (std::size_t e = 0; e < BlockCipher::kBoxSize; e += 2) {
      halves = cipher_.Decipher(halves.L, halves.R);
      box[e] = halves.L;
      box[e + 1] = halves.R;
    }
  }
}

std::string PublishedBlowfish::EncryptHex(std::string_view blockHex) const {
  const auto [L, R] = HalvesOfHex(blockHex);
  // BlockCipher's Decipher runs the published encryption direction, so EncryptHex and DecryptHex
  // call the transforms with swapped names.
  return HexOfHalves(cipher_.Decipher(L, R));
}

std::string PublishedBlowfish::DecryptHex(std::string_view blockHex) const {
  const auto [L, R] = HalvesOfHex(blockHex);
  return HexOfHalves(cipher_.Encipher(L, R));
}

}  // namespace vowmark::testing
