/*
 * Implements the bit-string and block helpers: random bits drawn from RandomDraw, packing and
 * unpacking in the header's bit order, a hex display, and raw eight-byte file reads and writes
 * through ReplaceFile.
 */
#include "bit_block.h"

#include <cstdio>

#include "exchange_file.h"
#include "random.h"

namespace vowmark {

BitString RandomBitString(std::size_t count) {
  BitString bits;
  bits.reserve(count);
  // Only the low bit of each draw counts; for example, draws 7 and 4 give "10".
  for (std::size_t k = 0; k < count; ++k) bits.push_back(RandomDraw() % 2 == 1 ? '1' : '0');
  return bits;
}

Block64 PackBlock64(std::string_view text) {
  Block64 block{};
  for (std::size_t k = 0; k < kBlockBits && k < text.size(); ++k) {
    // For example, the text "0100000001" sets bit 1 of byte 0 and bit 1 of byte 1, so both bytes
    // become 0x02.
    if (text[k] == '1') block[k / 8] |= static_cast<std::uint8_t>(1u << (k % 8));
  }
  return block;
}

BitString UnpackBlock64(const Block64& block) {
  BitString bits;
  bits.reserve(kBlockBits);
  for (std::size_t k = 0; k < kBlockBits; ++k) {
    bits.push_back((block[k / 8] >> (k % 8)) & 1u ? '1' : '0');
  }
  return bits;
}

std::string BlockHex(const Block64& block) {
  std::string text;
  for (std::uint8_t byte : block) {
    char digits[3];
    // Three characters hold up to two digits plus the terminator. There is no zero padding, so
    // 0x05 shows as "5".
    std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(byte));
    text += digits;
  }
  return text;
}

bool WriteBlock64(const std::string& fileName, const Block64& block) {
  std::string bytes;
  for (std::uint8_t byte : block) bytes.push_back(static_cast<char>(byte));
  return ReplaceFile(fileName, bytes);
}

std::size_t ReadBlock64(const std::string& fileName, Block64& block) {
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) return 0;
  std::size_t count = 0;
  while (count < kBlockBytes) {
    const int c = std::fgetc(file);
    // A short file stops here and leaves the later bytes of block as they were.
    if (c == EOF) break;
    block[count++] = static_cast<std::uint8_t>(c);
  }
  std::fclose(file);
  return count;
}

}  // namespace vowmark
