#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Uniform random numbers in [0, 1) with a reseed from the clock.
//
// The reseed mixes the clock reading into the current state instead of
// replacing it, so two reseeds within one tick of the clock still lead to
// different draws and the sequence never restarts.
class Random {
public:
    using Clock = std::function<std::uint64_t()>;

    // The default clock is the system clock in nanoseconds.
    explicit Random(Clock clock = {});
    Random(std::uint64_t seed, Clock clock);

    double Next();           // uniform in [0, 1)
    void ReseedFromClock();  // mixes the clock into the state

private:
    std::uint64_t NextBits();

    std::uint64_t state_[4];
    Clock clock_;
};

}  // namespace platform
