// The name of a saved game is Windows-1252 on every system. Each of the 255 non-zero bytes has a character of its own.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace orq {

QString decodeName(std::span<const std::uint8_t> bytes);

/// One byte for each character. A character that the code page lacks becomes '?', and so does a zero.
std::vector<std::uint8_t> encodeName(const QString& text);

} // namespace orq
