#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <string_view>

// The boundary between the core's Windows-1251 bytes and Qt's Unicode text. Decoding never
// fails: every one of the 256 byte values has its own character, so bytes decoded and encoded
// again come back identical. Encoding refuses a text holding a character that Windows-1251
// has no byte for; nothing is ever replaced.
namespace trz::ansi {

QString fromAnsi(std::string_view bytes);

// The bytes of text, or nothing when a character of it cannot be held.
std::optional<std::string> toAnsi(QStringView text);

bool isRepresentable(QStringView text);
bool isRepresentable(QChar character);

// The first character (a whole code point, so one or two UTF-16 units) that cannot be held,
// or an empty string when text is representable.
QString firstUnrepresentable(QStringView text);

}  // namespace trz::ansi
