#pragma once
// Blowfish keyed and run the published way on BlockCipher's tables and
// rounds, so that published test vectors can check what the two ciphers
// share. It differs from BlockCipher's keying exactly where the two ciphers
// differ: the key schedule chains the ascending transform (Decipher), key
// bytes are taken unsigned, and a block is two big-endian words.

#include <string>
#include <string_view>

#include "block_cipher.h"

namespace vowmark::testing {

class PublishedBlowfish {
 public:
  // The key as hexadecimal text, two digits a byte; one byte or more.
  explicit PublishedBlowfish(std::string_view keyHex);

  // A block in and out as sixteen hexadecimal digits.
  std::string EncryptHex(std::string_view blockHex) const;
  std::string DecryptHex(std::string_view blockHex) const;

 private:
  BlockCipher cipher_;
};

}  // namespace vowmark::testing
