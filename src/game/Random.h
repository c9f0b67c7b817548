#pragma once

#include <cstdint>
#include <functional>

namespace game {

// Where the deal's random numbers come from. The program uses Random below;
// tests may give their own sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Stirs a reading of the clock into the source; the deal does this before
    // every draw, so that no two games start alike.
    virtual void ReseedFromClock() = 0;
    // Uniform in [0, 1).
    virtual double Next() = 0;
};

// Uniform random numbers (xoshiro256**) with a reseed from a clock.
//
// The reseed mixes the clock reading into the current state instead of
// replacing it, so two reseeds within one tick of the clock still lead to
// different draws and the sequence never restarts.
class Random final : public RandomSource {
public:
    // A reading of a clock: by default the system clock in nanoseconds (read
    // to the kernel's tick; the first seed takes it exact).
    using Clock = std::function<std::uint64_t()>;

    explicit Random(Clock clock = {});
    Random(std::uint64_t seed, Clock clock);

    double Next() override;
    void ReseedFromClock() override;

private:
    std::uint64_t NextBits();

    std::uint64_t state_[4];
    Clock clock_;
};

}  // namespace game
