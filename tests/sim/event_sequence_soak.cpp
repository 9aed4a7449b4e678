// The long run of generated event sequences, for a soak outside ctest:
//   sim_event_soak [first seed] [runs]
// It plays `runs` generated sequences from `first seed` on, stops at the first one that
// breaks a rule and prints its seed and shortest failing sequence.
#include "event_sequence.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    const std::uint64_t first = argc > 1 ? std::strtoull(argv[1], nullptr, 0) : 1'000'000;
    const std::uint64_t runs = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : 100'000;
    const auto start = std::chrono::steady_clock::now();
    eventseq::Coverage coverage;
    for (std::uint64_t seed = first; seed < first + runs; ++seed) {
        const eventseq::Scenario scenario = eventseq::generate(seed);
        if (const auto failure = eventseq::run(scenario, &coverage)) {
            std::printf("%s", eventseq::report(scenario, *failure).c_str());
            return EXIT_FAILURE;
        }
        if ((seed - first + 1) % 10'000 == 0)
            std::printf("%llu runs passed\n", static_cast<unsigned long long>(seed - first + 1));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu runs from seed %llu passed in %.1f s: %zu ticks, %zu sprays (%zu onto the same voltage, %zu "
                "while drifting, %zu while zeroed), %zu moves while zeroed, %zu bursts ended, %zu exits\n",
                static_cast<unsigned long long>(runs), static_cast<unsigned long long>(first), seconds, coverage.ticks,
                coverage.sprays, coverage.spraysOntoTheSameVoltage, coverage.spraysWhileDrifting,
                coverage.spraysWhileZeroed, coverage.slidesWhileZeroed, coverage.burstsEnded, coverage.exits);
    return EXIT_SUCCESS;
}
