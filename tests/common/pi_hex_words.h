#pragma once
// The hexadecimal digits of pi, computed here rather than copied, to check
// the cipher's initial tables against.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vowmark::testing {

// The first `count` 32-bit words of the fractional part of pi, most
// significant first (0x243F6A88, 0x85A308D3, ...).
std::vector<std::uint32_t> PiFractionWords(std::size_t count);

}  // namespace vowmark::testing
