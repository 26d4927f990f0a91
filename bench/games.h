#pragma once

#include "savegame/store.h"
#include "tests/support/sandbox.h"

namespace orq::bench {

/// Some dozens of different compressed 30 KB games on disk, to be taken in turn, and a store for them.
class Games {
public:
    Games()
    {
        for (unsigned i = 0; i < count; ++i) {
            const auto area = static_cast<std::uint8_t>(i * 7);
            payloads_.push_back(test::typicalPayload(i));
            sandbox_.write(file(i),
                           test::GameFile{.flag = test::compressed, .area = area, .payload = payload(i)}.bytes());
        }
    }

    const test::Bytes& payload(std::size_t turn) const { return payloads_[turn % count]; }
    std::filesystem::path file(std::size_t turn) const { return sandbox_ / (std::to_string(turn % count) + ".orq"); }

    mdlSavedGames store{ORQCOMP_FILE, [](const LoadError& error) { throw error; }};

private:
    static constexpr unsigned count = 24;
    test::Sandbox sandbox_;
    std::vector<test::Bytes> payloads_;
};

} // namespace orq::bench
