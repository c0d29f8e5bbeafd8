#pragma once
// The programs keep their texts as Windows-1251 bytes; Qt keeps Unicode.
// Every text crosses between the two here.

#include <QString>
#include <string>
#include <string_view>

namespace vowmark::ui {

QString ToQString(std::string_view cp1251);

// A character that Windows-1251 lacks becomes "?".
std::string FromQString(const QString& text);

}  // namespace vowmark::ui
