/*
 * Builds saved games and payloads for tests and takes such files apart again. A file is a
 * preamble, which includes the payload's size only when compressed, followed by the payload or its
 * stream; parsing walks the same order back. Random payloads depend on the order of draws, so an
 * added draw changes whatever follows it.
 */
#include "tests/support/game_builder.h"

#include "compression/lz_stream.h"
#include "compression/orqcomp.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>

namespace orq::test {
namespace {

void appendDitheredPicture(Bytes& payload, std::mt19937& random)
{
    const std::size_t band = 12 + random() % 20;
    const std::size_t slope = 10 + random() % 30;
    const std::size_t firstRamp = random() % 14;
    for (std::size_t y = 0; y < 120; ++y) {
        for (std::size_t x = 0; x < 160; ++x) {
            // The picture fills 160 * 120 = 19'200 bytes. Ramps run from 1 to 14 and shades from 0
            // to 15, so its values lie between 0x10 and 0xEF.
            const std::size_t ramp = 1 + (firstRamp + (y + x / 7) / band) % 14;
            const std::size_t shade = (x + 2 * y + random() % (slope * 2)) / slope % 16;
            payload.push_back(static_cast<std::uint8_t>(ramp * 16 + shade));
        }
    }
}

void appendSparseRecord(Bytes& payload, std::mt19937& random)
{
    for (int i = 0; i < 1640; ++i)
        payload.push_back(random() % 8 == 0 ? random() % 5 : 0);
}

} // namespace

Bytes hex(std::string_view text)
{
    std::istringstream in{std::string(text)};
    Bytes bytes;
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Bytes randomBytes(std::size_t size, unsigned seed, unsigned alphabet)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    // A remainder is used and not a standard distribution, whose results may differ between
    // libraries; those of mt19937 are fixed.
    std::ranges::generate(bytes, [&] { return random() % alphabet; });
    return bytes;
}

Bytes typicalPayload(unsigned seed, std::size_t size)
{
    std::mt19937 random(seed);
    Bytes payload;
    appendDitheredPicture(payload, random);
    appendSparseRecord(payload, random);
    Bytes row = randomBytes(72, seed, 4);
    while (payload.size() < size) {
        for (int change = 0; change < 8; ++change) {
            // Each row differs from the one before in at most eight bytes, at columns 0, 3 and so
            // on up to 69, so the encoder finds matches 72 bytes back.
            const std::size_t column = random() % 24 * 3;
            row[column] = static_cast<std::uint8_t>(random());
        }
        payload.insert(payload.end(), row.begin(), row.end());
    }
    payload.resize(size);
    return payload;
}

Bytes literalStream(const Bytes& payload)
{
    Bytes stream;
    for (std::size_t i = 0; i < payload.size(); ++i) {
        // One flag byte goes before each group of eight. The last may announce more literals than
        // follow, as with 10 bytes, which give 12.
        if (i % 8 == 0)
            stream.push_back(0xFF);
        stream.push_back(payload[i]);
    }
    return stream;
}

GameFile& GameFile::setByte(std::size_t offset, int value)
{
    payload.at(offset) = static_cast<std::uint8_t>(value);
    return *this;
}

GameFile& GameFile::setWord(std::size_t offset, int value)
{
    return setByte(offset, value).setByte(offset + 1, value >> 8);
}

Bytes GameFile::preamble() const
{
    Bytes bytes = Bytes{flag, area} + headerRest + Bytes(name.begin(), name.end()) + Bytes{0};
    for (int shift = 0; flag == compressed && shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(payload.size() >> shift));
    return bytes;
}

Bytes GameFile::bytes() const
{
    if (flag != compressed)
        return preamble() + payload;
    Bytes stream(payload.size());
    stream.resize(Compress_LZSS(payload.data(), stream.data(), static_cast<std::uint32_t>(payload.size())));
    return preamble() + (stream.size() < payload.size() ? stream : literalStream(payload));
}

GameFile GameFile::parse(const Bytes& file)
{
    GameFile game{.flag = file.at(0), .area = file.at(1), .headerRest = {file.at(2), file.at(3), file.at(4)}};
    std::size_t at = 5;
    // The default name has to go first. The terminating zero is consumed but not added, and a file
    // that ends too soon makes at throw.
    for (game.name.clear(); file.at(at++) != 0;)
        game.name += static_cast<char>(file[at - 1]);
    std::size_t size = 0;
    for (int shift = 0; game.flag == compressed && shift < 32; shift += 8)
        size |= std::size_t{file.at(at++)} << shift;

    const std::span rest = std::span(file).subspan(at);
    if (game.flag != compressed) {
        game.payload.assign(rest.begin(), rest.end());
        return game;
    }
    // Only Sound will do: a stream whose last match overshoots is refused here, though the store
    // loads one.
    if (lz::inspect(rest, size, 2) != lz::Verdict::Sound)
        throw std::runtime_error("the file holds a damaged stream");
    game.payload.resize(size);
    ExpandLZ(game.payload.data(), rest.data(), static_cast<std::int32_t>(size), 2);
    return game;
}

} // namespace orq::test
