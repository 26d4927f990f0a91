#include "editor/code_page.h"

#include <QList>

#include <string_view>

namespace orq {
namespace {

// Only the bytes 0x80 to 0x9F differ from their code points. The five that the code page leaves open keep theirs.
constexpr std::size_t firstSpecial = 0x80;
constexpr std::u32string_view specials = U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

char32_t decode(std::uint8_t byte)
{
    const bool isSpecial = byte >= firstSpecial && byte < firstSpecial + specials.size();
    return isSpecial ? specials[byte - firstSpecial] : byte;
}

std::uint8_t encode(char32_t character)
{
    if (const std::size_t at = specials.find(character); at != specials.npos)
        return static_cast<std::uint8_t>(firstSpecial + at);
    const auto byte = static_cast<std::uint8_t>(character);
    return byte != 0 && decode(byte) == character ? byte : '?';
}

} // namespace

QString decodeName(std::span<const std::uint8_t> bytes)
{
    QString text;
    for (const std::uint8_t byte : bytes)
        text += QChar(static_cast<char16_t>(decode(byte)));
    return text;
}

std::vector<std::uint8_t> encodeName(const QString& text)
{
    std::vector<std::uint8_t> bytes;
    for (const char32_t character : text.toUcs4())
        bytes.push_back(encode(character));
    return bytes;
}

} // namespace orq
