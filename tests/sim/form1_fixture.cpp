/*
 * Helpers for window tests: name lists for checking which properties an event changed, and a Bench
 * that loads a Form1 on a scripted source of draws and drives its clock. Tests feed draws before
 * each spray and move time only through advanceBy or nextInstant.
 */
#include "form1_fixture.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace simtest {

std::vector<std::string> mistProperties(std::initializer_list<const char*> properties)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sim::kFloatCount; ++i)
        for (const char* property : properties)
            names.push_back(indexed("Float", i) + "." + property);
    return names;
}

// Keeps the order and any repeats of changed; an empty result means every change was allowed.
std::vector<std::string> beyond(const std::vector<std::string>& changed, const std::vector<std::string>& allowed)
{
    std::vector<std::string> extra;
    for (const std::string& name : changed)
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            extra.push_back(name);
    return extra;
}

// The form is built on random, so random must be declared before form in the class.
Bench::Bench(std::string decimalSeparator)
    : form(random, std::move(decimalSeparator))
{
    form.load();
}

bool Bench::sprayWith(const std::vector<float>& draws)
{
    for (float r : draws)
        random.append(r);
    return form.click(sim::ControlId::Spray);
}

bool Bench::spray(const Droplet& droplet, const Particle& everyParticle)
{
    return sprayWith(sprayDraws(droplet, everyParticle));
}

void Bench::advanceBy(sim::Time span)
{
    const sim::Time until = form.now() + span;
    // The loop also stops at a tick due exactly at until; with no timer running it skips straight
    // to until.
    while (const auto due = form.nextTickDue()) {
        if (*due > until)
            break;
        form.advanceTo(*due);
    }
    form.advanceTo(until);
}

bool Bench::nextInstant()
{
    const auto due = form.nextTickDue();
    if (!due)
        return false;
    form.advanceTo(*due);
    return true;
}

} // namespace simtest
