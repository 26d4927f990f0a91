#pragma once

#include "tests/support/game_builder.h"

namespace orq::test {

/// Bytes that touch an inaccessible page, so that one byte too far on that side is a crash.
class GuardedBuffer {
public:
    enum Side { Behind, InFront };

    explicit GuardedBuffer(const Bytes& content, Side guard = Behind);
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;
    ~GuardedBuffer();

    std::uint8_t* data() const { return data_; }
    Bytes first(std::size_t count) const { return {data_, data_ + count}; }

private:
    std::size_t mappedSize_;
    std::uint8_t* mapping_;
    std::uint8_t* data_;
};

} // namespace orq::test
