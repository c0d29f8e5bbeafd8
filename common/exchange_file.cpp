/*
 * Reads and writes the small files the two programs exchange. ExchangeReader works in layers:
 * RawGet treats byte 26 or end of file as a lasting end, Get turns CR LF into LF using one byte of
 * lookahead, and ReadNumber and ReadChar parse on top with a failure flag that stays set.
 * ExchangeWriter collects bytes with CR LF line ends, and each Write function here hands them to
 * ReplaceFile, which writes a temporary file and renames it over the target.
 */
#include "exchange_file.h"

#include <cerrno>
#include <filesystem>
#include <limits>

namespace vowmark {
namespace {

// Byte 26 ends the data as if the file had ended; nothing after it is read.
constexpr int kEndOfData = 26;
// ReadKeyText reads up to 440 characters and returns at most 439 of them.
constexpr std::size_t kKeyBufferSize = 440;

bool IsSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::string CannotWriteMessage(std::string_view fileName) {
  return "Error: Cannot write " + std::string(fileName);
}

ExchangeReader::ExchangeReader(const std::string& fileName)
    : file_(std::fopen(fileName.c_str(), "rb")), failed_(file_ == nullptr) {}

ExchangeReader::~ExchangeReader() {
  if (file_ != nullptr) std::fclose(file_);
}

int ExchangeReader::RawGet() {
  // A byte held back by Get's CR check is returned before anything new is read.
  if (rawAhead_ != kNone) {
    const int c = rawAhead_;
    rawAhead_ = kNone;
    return c;
  }
  // Once the end is reached it stays reached: the bytes after a 26 are never read.
  if (ended_) return EOF;
  const int c = std::fgetc(file_);
  if (c == EOF || c == kEndOfData) {
    ended_ = true;
    return EOF;
  }
  return c;
}

int ExchangeReader::Get() {
  if (unread_ != kNone) {
    const int c = unread_;
    unread_ = kNone;
    return c;
  }
  const int c = RawGet();
  if (c != '\r') return c;
  const int next = RawGet();
  // The bytes '1' CR LF '2' come out as '1', LF, '2'. A CR followed by 'x' comes out as CR, and
  // 'x' is kept for the next call.
  if (next == '\n') return '\n';
  if (next != EOF) rawAhead_ = next;
  return '\r';
}

bool ExchangeReader::ReadNumber(std::uint32_t& value) {
  if (failed_) return false;
  int c = Get();
  while (IsSpace(c)) c = Get();
  // A sign, a letter or the end where a digit is expected fails the reader for good, so no later
  // number in the same file can be read.
  if (!IsDigit(c)) {
    failed_ = true;
    return false;
  }
  std::uint64_t number = 0;
  for (; IsDigit(c); c = Get()) {
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after every digit, so 4294967296 fails at its last digit instead of wrapping.
    // Leading zeros are accepted.
    if (number > std::numeric_limits<std::uint32_t>::max()) {
      failed_ = true;
      return false;
    }
  }
  // The character that ended the number is pushed back for the next read; with "12 34" the space
  // is kept.
  if (c != EOF) unread_ = c;
  value = static_cast<std::uint32_t>(number);
  return true;
}

bool ExchangeReader::ReadChar(char& c) {
  if (failed_) return false;
  const int next = Get();
  if (next == EOF) {
    failed_ = true;
    return false;
  }
  c = static_cast<char>(next);
  return true;
}

std::size_t ReadNumberList(ExchangeReader& reader, std::size_t count,
                           const std::function<void(std::size_t, std::uint32_t)>& store) {
  std::size_t read = 0;
  // Stops at count or at the first failed read. Entries before the failure are stored; later ones
  // are left untouched.
  for (std::uint32_t value = 0; read < count && reader.ReadNumber(value); ++read) {
    store(read, value);
  }
  return read;
}

std::optional<RoundLine> ReadRoundLine(const std::string& fileName) {
  ExchangeReader reader(fileName);
  RoundLine line{};
  // Needs two numbers. A reset line holds only "0", so the second read hits the end and fails.
  if (!reader.ReadNumber(line.round) || !reader.ReadNumber(line.value)) return std::nullopt;
  return line;
}

std::optional<std::string> ReadKeyText(const std::string& fileName) {
  ExchangeReader reader(fileName);
  std::string text;
  char c = 0;
  // The last place of the buffer is kept for the terminator.
  while (text.size() < kKeyBufferSize && reader.ReadChar(c)) text.push_back(c);
  // A missing or empty file gives nothing.
  if (text.empty()) return std::nullopt;
  // A file of 500 bytes keeps only bytes 0..438.
  if (text.size() == kKeyBufferSize) text.pop_back();
  // The text ends at the first NUL byte. A file that starts with NUL gives an empty string rather
  // than nothing.
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

ExchangeWriter& ExchangeWriter::Number(std::uint32_t value) {
  bytes_ += std::to_string(value);
  return *this;
}

ExchangeWriter& ExchangeWriter::Space() {
  bytes_ += ' ';
  return *this;
}

ExchangeWriter& ExchangeWriter::LineEnd() {
  bytes_ += "\r\n";
  return *this;
}

ExchangeWriter& ExchangeWriter::Text(std::string_view text) {
  for (char c : text) {
    // Each LF becomes CR LF. A CR already in the text becomes CR CR LF, which Get reads back as CR
    // LF, so the text comes back unchanged.
    if (c == '\n') bytes_ += '\r';
    bytes_ += c;
  }
  return *this;
}

bool ReplaceFile(const std::string& fileName, std::string_view bytes) {
  namespace fs = std::filesystem;
  const fs::path target(fileName);
  // The temporary name ".<name>.<n>.tmp" sits in the target's own directory, so the rename happens
  // within that directory.
  const std::string tempStem = "." + target.filename().string() + ".";
  // Exclusive creation ("x") never opens an existing file or follows a link.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const fs::path temp = target.parent_path() / (tempStem + std::to_string(attempt) + ".tmp");
    std::FILE* file = std::fopen(temp.string().c_str(), "wbx");
    if (file == nullptr) {
      // If the name is taken, the next number is tried; any other failure to open gives up.
      if (errno == EEXIST) continue;
      return false;
    }
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (written && closed) {
      // The target is replaced only after the whole content has been written and closed, so a
      // failed write leaves the old file in place.
      fs::rename(temp, target, error);
      if (!error) return true;
    }
    // Any failure after the open removes the temporary file and returns false without trying
    // another name.
    fs::remove(temp, error);
    return false;
  }
  // False when all 1000 temporary names were already taken.
  return false;
}

bool WriteNumberList(const std::string& fileName, std::span<const std::uint32_t> values) {
  ExchangeWriter writer;
  // One number per line; {3, 17} gives "3\r\n17\r\n".
  for (std::uint32_t value : values) writer.Number(value).LineEnd();
  return ReplaceFile(fileName, writer.Bytes());
}

bool WriteRoundLine(const std::string& fileName, std::uint32_t round, std::uint32_t value) {
  // Round 2 with value 5 gives "2 5\r\n", the form ReadRoundLine parses.
  return ReplaceFile(fileName,
                     ExchangeWriter().Number(round).Space().Number(value).LineEnd().Bytes());
}

bool WriteResetLine(const std::string& fileName) {
  // A single "0" line, which ReadRoundLine rejects, so no round value can be read from it.
  return ReplaceFile(fileName, ExchangeWriter().Number(0).LineEnd().Bytes());
}

bool WriteKeyText(const std::string& fileName, std::string_view keyText) {
  return ReplaceFile(fileName, ExchangeWriter().Text(keyText).Bytes());
}

}  // namespace vowmark
