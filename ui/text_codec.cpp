#include "text_codec.h"

#include <QList>
#include <QStringDecoder>
#include <array>
#include <unordered_map>

namespace vowmark::ui {
namespace {

// The code page's 256 bytes decoded once by Qt; encoding is the reverse
// lookup, so an unmappable character can never become a control byte.
struct Cp1251Table {
  std::array<char32_t, 256> toUnicode{};
  std::unordered_map<char32_t, char> fromUnicode;

  Cp1251Table() {
    QStringDecoder decoder("windows-1251");
    for (int byte = 0; byte < 256; ++byte) {
      const char raw = static_cast<char>(byte);
      const QString decoded = decoder.decode(QByteArrayView(&raw, 1));
      const auto codePoints = decoded.toUcs4();
      // The one byte the code page leaves undefined maps to the C1 control of
      // the same number, so that every byte survives the trip through Qt.
      const bool defined = codePoints.size() == 1 && codePoints.front() != 0xFFFD;
      const char32_t unicode =
          defined ? static_cast<char32_t>(codePoints.front()) : static_cast<char32_t>(byte);
      toUnicode[static_cast<std::size_t>(byte)] = unicode;
      fromUnicode.emplace(unicode, raw);
    }
  }
};

const Cp1251Table& Table() {
  static const Cp1251Table table;
  return table;
}

}  // namespace

QString ToQString(std::string_view cp1251) {
  QString text;
  text.reserve(static_cast<qsizetype>(cp1251.size()));
  for (char c : cp1251) {
    const char32_t unicode = Table().toUnicode[static_cast<unsigned char>(c)];
    text += QString::fromUcs4(&unicode, 1);
  }
  return text;
}

std::string FromQString(const QString& text) {
  std::string bytes;
  for (const char32_t unicode : text.toUcs4()) {
    const auto found = Table().fromUnicode.find(unicode);
    bytes += found != Table().fromUnicode.end() ? found->second : '?';
  }
  return bytes;
}

}  // namespace vowmark::ui
