#include "pi_hex_words.h"

namespace vowmark::testing {
namespace {

// A fixed-point number: word 0 is the integer part, the words after it the
// fraction in base 2^32, most significant first.
using Fixed = std::vector<std::uint32_t>;

void DivideBy(Fixed& x, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (std::uint32_t& word : x) {
    const std::uint64_t dividend = remainder << 32 | word;
    word = static_cast<std::uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
}

void MultiplyBy(Fixed& x, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto word = x.rbegin(); word != x.rend(); ++word) {
    const std::uint64_t product = std::uint64_t{*word} * factor + carry;
    *word = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
}

// x += y, or x -= y; the result stays non-negative wherever this is used.
void AddTo(Fixed& x, const Fixed& y, bool subtract) {
  std::int64_t carry = 0;
  for (std::size_t i = x.size(); i-- > 0;) {
    const std::int64_t sum =
        std::int64_t{x[i]} + (subtract ? -std::int64_t{y[i]} : std::int64_t{y[i]}) + carry;
    x[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
}

bool IsZero(const Fixed& x) {
  for (std::uint32_t word : x) {
    if (word != 0) return false;
  }
  return true;
}

// arctan(1/x) = 1/x - 1/(3 x^3) + 1/(5 x^5) - ...
Fixed ArctanOfInverse(std::uint32_t x, std::size_t words) {
  Fixed power(words, 0);
  power[0] = 1;
  DivideBy(power, x);
  Fixed sum = power;
  Fixed term;
  for (std::uint32_t n = 3; !IsZero(power); n += 2) {
    DivideBy(power, x * x);
    term = power;
    DivideBy(term, n);
    AddTo(sum, term, n % 4 == 3);
  }
  return sum;
}

}  // namespace

std::vector<std::uint32_t> PiFractionWords(std::size_t count) {
  // Every term of the series is cut off at the last word; the guard words
  // take up those errors, which add up to far less than 2^32 units.
  const std::size_t words = 1 + count + 2;
  // Machin: pi = 16 arctan(1/5) - 4 arctan(1/239).
  Fixed pi = ArctanOfInverse(5, words);
  MultiplyBy(pi, 4);
  AddTo(pi, ArctanOfInverse(239, words), true);
  MultiplyBy(pi, 4);
  return {pi.begin() + 1, pi.begin() + 1 + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace vowmark::testing
