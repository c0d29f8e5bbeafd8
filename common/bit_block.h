#pragma once
// Bit strings, shown to users one character per bit, and the 64-bit blocks
// they pack into for the block cipher and the block files.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vowmark {

// One character per bit, character 0 first. Read as bits, only '1' is a 1;
// every other character is a 0.
using BitString = std::string;

// Eight bytes, byte 0 first. Character k of a BitString is bit k of the block
// read as a little-endian 64-bit number: bit k % 8 of byte k / 8.
inline constexpr std::size_t kBlockBytes = 8;
inline constexpr std::size_t kBlockBits = 64;
using Block64 = std::array<std::uint8_t, kBlockBytes>;

// `count` characters, each '1' when its draw of RandomDraw is odd; takes
// exactly `count` draws, character 0 from the first.
BitString RandomBitString(std::size_t count);

// Looks at characters 0..63 only; a position past the end of a short text is
// a 0 bit.
Block64 PackBlock64(std::string_view text);

// Exactly 64 characters of '0' and '1'.
BitString UnpackBlock64(const Block64& block);

// "%X" per byte, byte 0 first: 8 to 16 upper-case digits with no separator,
// so different blocks can show alike. For display only.
std::string BlockHex(const Block64& block);

// Replaces the file whole with the eight bytes as they are (no line-end
// translation). False when it could not be written.
bool WriteBlock64(const std::string& fileName, const Block64& block);

// Stores the file's first bytes, at most eight, as they are into bytes 0, 1,
// ... of `block` and returns how many it stored; bytes past that count keep
// their values. A missing or empty file stores nothing and returns 0.
std::size_t ReadBlock64(const std::string& fileName, Block64& block);

}  // namespace vowmark
