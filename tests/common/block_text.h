#pragma once
// Blocks written as text in tests: two upper-case hex digits per byte, byte 0
// first, so that a failed comparison reads well.

#include <cstdint>
#include <cstdio>
#include <string>

#include "bit_block.h"

namespace vowmark::testing {

inline std::string Hex(const Block64& block) {
  std::string text;
  for (std::uint8_t byte : block) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(byte));
    text += digits;
  }
  return text;
}

inline Block64 BlockOfHex(const std::string& hex) {
  Block64 block{};
  for (std::size_t i = 0; i < block.size(); ++i) {
    block[i] = static_cast<std::uint8_t>(std::stoul(hex.substr(2 * i, 2), nullptr, 16));
  }
  return block;
}

}  // namespace vowmark::testing
