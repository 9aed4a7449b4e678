/*
 * Builds the draw script that makes a spray land on chosen values: each value becomes the middle
 * of its slot, with the droplet's four draws first, then each particle's three.
 */
#include "spray_draws.h"

namespace simtest {

float drawFor(int value, int lower, int upper)
{
    // For example, 1080 in [1080, 3240) gives 0.5 / 2160, and trunc(2160 × r) is 0, so 1080.
    return static_cast<float>((value - lower + 0.5) / (upper - lower));
}

std::vector<float> sprayDraws(const Droplet& droplet, const Mist& mist)
{
    std::vector<float> draws{
        drawFor(droplet.left, 1080, 3240),
        drawFor(droplet.top, 1080, 2160),
        drawFor(droplet.U, 180, 340),
        drawFor(droplet.S, 6, 18),
    };
    for (const Particle& p : mist) {
        draws.push_back(drawFor(p.size, 40, 80));
        draws.push_back(drawFor(p.top, 720, 2520));
        draws.push_back(drawFor(p.left, 720, 3240));
    }
    return draws;
}

std::vector<float> sprayDraws(const Droplet& droplet, const Particle& everyParticle)
{
    Mist mist;
    mist.fill(everyParticle);
    return sprayDraws(droplet, mist);
}

} // namespace simtest
