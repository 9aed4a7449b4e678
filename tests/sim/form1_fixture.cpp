#include "form1_fixture.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace simtest {

float drawFor(int value, int lower, int upper)
{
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

namespace {

class Differences
{
public:
    std::vector<std::string> names;

    template <typename T>
    void property(std::string_view owner, std::string_view name, const T& a, const T& b)
    {
        if (!(a == b))
            names.push_back(std::string(owner) + "." + std::string(name));
    }

    void button(std::string_view owner, const sim::CommandButton& a, const sim::CommandButton& b)
    {
        property(owner, "Caption", a.Caption, b.Caption);
        property(owner, "Enabled", a.Enabled, b.Enabled);
        property(owner, "Tag", a.Tag, b.Tag);
    }

    void textBox(std::string_view owner, const sim::TextBox& a, const sim::TextBox& b)
    {
        property(owner, "Text", a.Text, b.Text);
        property(owner, "Tag", a.Tag, b.Tag);
        property(owner, "Enabled", a.Enabled, b.Enabled);
    }

    void timer(std::string_view owner, const sim::Timer& a, const sim::Timer& b)
    {
        property(owner, "Enabled", a.Enabled, b.Enabled);
        property(owner, "Interval", a.Interval, b.Interval);
        property(owner, "Tag", a.Tag, b.Tag);
    }

    void shape(const std::string& owner, const sim::Shape& a, const sim::Shape& b)
    {
        property(owner, "Left", a.Left, b.Left);
        property(owner, "Top", a.Top, b.Top);
        property(owner, "Width", a.Width, b.Width);
        property(owner, "Height", a.Height, b.Height);
        property(owner, "Visible", a.Visible, b.Visible);
        property(owner, "Tag", a.Tag, b.Tag);
    }

    void line(const std::string& owner, const sim::Line& a, const sim::Line& b)
    {
        property(owner, "X1", a.X1, b.X1);
        property(owner, "Y1", a.Y1, b.Y1);
        property(owner, "X2", a.X2, b.X2);
        property(owner, "Y2", a.Y2, b.Y2);
    }
};

std::string indexed(std::string_view array, std::size_t i)
{
    return std::string(array) + "[" + std::to_string(i) + "]";
}

} // namespace

std::vector<std::string> changedProperties(const sim::Form1State& a, const sim::Form1State& b)
{
    Differences d;
    d.property("Form1", "Caption", a.Caption, b.Caption);

    d.button("UpDown", a.UpDown, b.UpDown);
    d.button("Calculagraph", a.Calculagraph, b.Calculagraph);
    d.button("Spray", a.Spray, b.Spray);
    d.button("Exit", a.Exit, b.Exit);
    d.button("StartDrop", a.StartDrop, b.StartDrop);

    d.textBox("WorkPre", a.WorkPre, b.WorkPre);
    d.textBox("TimeView", a.TimeView, b.TimeView);

    d.timer("Inching", a.Inching, b.Inching);
    d.timer("DownSet", a.DownSet, b.DownSet);
    d.timer("FloatSet", a.FloatSet, b.FloatSet);
    d.timer("UpSet", a.UpSet, b.UpSet);
    d.timer("StopWatch", a.StopWatch, b.StopWatch);

    d.property("Balance", "Value", a.Balance.Value(), b.Balance.Value());
    d.property("Balance", "Min", a.Balance.Min, b.Balance.Min);
    d.property("Balance", "Max", a.Balance.Max, b.Balance.Max);
    d.property("Balance", "SmallChange", a.Balance.SmallChange, b.Balance.SmallChange);
    d.property("Balance", "LargeChange", a.Balance.LargeChange, b.Balance.LargeChange);
    d.property("Balance", "Enabled", a.Balance.Enabled, b.Balance.Enabled);
    d.property("Balance", "Tag", a.Balance.Tag, b.Balance.Tag);

    d.property("Label2", "Caption", a.Label2.Caption, b.Label2.Caption);

    for (std::size_t k = 0; k < sim::kTierCount; ++k)
        d.line(indexed("tier", k), a.tier[k], b.tier[k]);
    for (std::size_t k = 0; k < sim::kRangeCount; ++k)
        d.line(indexed("range", k), a.range[k], b.range[k]);
    d.shape("theDrop", a.theDrop, b.theDrop);
    for (std::size_t i = 0; i < sim::kFloatCount; ++i)
        d.shape(indexed("Float", i), a.Float[i], b.Float[i]);

    d.property("Form1", "BalancePre", a.BalancePre, b.BalancePre);
    std::sort(d.names.begin(), d.names.end());
    return std::move(d.names);
}

std::vector<std::string> mistProperties(std::initializer_list<const char*> properties)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sim::kFloatCount; ++i)
        for (const char* property : properties)
            names.push_back(indexed("Float", i) + "." + property);
    return names;
}

std::vector<std::string> beyond(const std::vector<std::string>& changed, const std::vector<std::string>& allowed)
{
    std::vector<std::string> extra;
    for (const std::string& name : changed)
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            extra.push_back(name);
    return extra;
}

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
