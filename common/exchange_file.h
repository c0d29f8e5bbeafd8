#pragma once
// Exchange files: the small files by which the two programs of a pair pass
// their messages through the shared working directory. Text files follow
// the text-mode rules of the peers' platform on every system: a line feed is
// written as CR LF; on reading CR LF arrives as LF, a lone CR is kept and a
// byte 26 (Ctrl-Z) ends the data.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vowmark {

// Card-game file names.
inline constexpr const char* kDeckFile = "Deck.bin";
inline constexpr const char* kCardsFile = "Cards.bin";
inline constexpr const char* kClientCardsFile = "ClientCards.bin";
inline constexpr const char* kServerCryptCardFile = "ServerCryptCard.bin";
inline constexpr const char* kServerCardFile = "ServerCard.bin";
inline constexpr const char* kClientCryptCardFile = "ClientCryptCard.bin";
inline constexpr const char* kClientCardFile = "ClientCard.bin";
inline constexpr const char* kServerKeyFile = "ServerKey.bin";
inline constexpr const char* kClientKeyFile = "ClientKey.bin";

// Messages of the readers and writers.
inline constexpr const char* kNoDataMessage = "Error: No data found";
std::string CannotWriteMessage(std::string_view fileName);

// Reads one text-mode exchange file. A missing file leaves the reader in the
// failed state, so its first read fails; so does every read after a failure.
class ExchangeReader {
 public:
  explicit ExchangeReader(const std::string& fileName);
  ~ExchangeReader();
  ExchangeReader(const ExchangeReader&) = delete;
  ExchangeReader& operator=(const ExchangeReader&) = delete;

  // Skips whitespace, then reads unsigned decimal digits. Fails at the end
  // of the data, on a character that cannot start a number (a sign
  // included) and on a value above 4294967295.
  bool ReadNumber(std::uint32_t& value);

  // Takes the next character as it comes, whitespace included.
  bool ReadChar(char& c);

 private:
  static constexpr int kNone = -2;
  int RawGet();
  int Get();

  std::FILE* file_ = nullptr;
  bool failed_ = false;
  bool ended_ = false;
  int rawAhead_ = kNone;  // a byte taken to look past a CR
  int unread_ = kNone;    // a translated character given back by ReadNumber
};

// Reads up to `count` numbers, handing each to `store` with its position the
// moment it is read. Returns how many were read; fewer than `count` means
// the file is missing or short.
std::size_t ReadNumberList(ExchangeReader& reader, std::size_t count,
                           const std::function<void(std::size_t, std::uint32_t)>& store);

struct RoundLine {
  std::uint32_t round;
  std::uint32_t value;
};

// The round number and the value of a round file; nothing when either
// cannot be read (a reset line fails at the value).
std::optional<RoundLine> ReadRoundLine(const std::string& fileName);

// The characters of a key file, at most 439, ended early by a byte 0; nothing
// when the file is missing or empty.
std::optional<std::string> ReadKeyText(const std::string& fileName);

// Builds the bytes of a text-mode file.
class ExchangeWriter {
 public:
  ExchangeWriter& Number(std::uint32_t value);
  ExchangeWriter& Space();
  ExchangeWriter& LineEnd();
  ExchangeWriter& Text(std::string_view text);  // every LF becomes CR LF
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Replaces the named file whole with exactly these bytes: they go to a new
// file in the same folder, which is then renamed over the old one. A reader
// never sees a half-written file, and a link planted under the name is
// replaced, not followed. False when the file could not be written; the
// old file is then left as it was.
bool ReplaceFile(const std::string& fileName, std::string_view bytes);

// Writers of the card game's kinds of content, each replacing the file whole.
bool WriteNumberList(const std::string& fileName, std::span<const std::uint32_t> values);
bool WriteRoundLine(const std::string& fileName, std::uint32_t round, std::uint32_t value);
bool WriteResetLine(const std::string& fileName);
bool WriteKeyText(const std::string& fileName, std::string_view keyText);

}  // namespace vowmark
