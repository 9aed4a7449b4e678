#pragma once

#include "sim/controls.h"

#include <array>
#include <vector>

namespace simtest {

/// What a spray should produce for the droplet, in the stored grid's terms.
struct Droplet
{
    int left = 1080;
    int top = 1080;
    int U = 180;
    int S = 6;
};

/// What a spray should produce for one mist particle.
struct Particle
{
    int size = 40;
    int top = 720;
    int left = 720;
};

using Mist = std::array<Particle, sim::kFloatCount>;

/// The draw that makes lower + trunc((upper - lower) * r) come out at value: the middle
/// of value's slot, so that no rounding of r can tip it into a neighbour.
float drawFor(int value, int lower, int upper);

/// The 55 draws of one spray, in the order the spray takes them, for the stored grid.
std::vector<float> sprayDraws(const Droplet& droplet, const Mist& mist);
std::vector<float> sprayDraws(const Droplet& droplet, const Particle& everyParticle = {});

} // namespace simtest
