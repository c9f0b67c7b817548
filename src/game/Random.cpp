#include "game/Random.h"

#include <chrono>
#include <ctime>

namespace game {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SystemClockNanos() {
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

// The reseeds' reading: the system clock to the tick of the kernel's timer (a
// few milliseconds), which is read from memory, where the exact time asks the
// processor's counter or, in a virtual machine, the hypervisor's clock. A deal
// reseeds before each of its some 150 draws; the tick is as fine as the draws
// need, since the reseed stirs the reading in rather than starting over from it.
std::uint64_t SystemClockTicks() {
#if defined(CLOCK_REALTIME_COARSE)
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
#endif
    return SystemClockNanos();
}

}  // namespace

Random::Random(Clock clock) : Random(SystemClockNanos(), std::move(clock)) {}

Random::Random(std::uint64_t seed, Clock clock)
    : clock_(clock ? std::move(clock) : Clock(SystemClockTicks)) {
    for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**: fast, with a long period and good equidistribution.
std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

double Random::Next() {
    return static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
}

void Random::ReseedFromClock() {
    std::uint64_t reading = clock_();
    // Each word takes a different hash of the reading on top of what it holds;
    // the state can never collapse to a value it had before for that reason alone.
    for (auto& word : state_) word ^= SplitMix(reading);
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
    NextBits();
}

}  // namespace game
