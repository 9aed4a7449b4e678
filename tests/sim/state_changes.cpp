#include "state_changes.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <utility>

namespace simtest {

std::string indexed(std::string_view array, std::size_t i)
{
    return std::string(array) + "[" + std::to_string(i) + "]";
}

namespace {

template <typename T>
std::string shown(const T& value)
{
    std::ostringstream out;
    out.precision(10);
    out << value;
    return out.str();
}

std::string shown(const std::string& text)
{
    return "\"" + text + "\"";
}

class Differences
{
public:
    std::vector<PropertyChange> changes;

    template <typename T>
    void property(std::string_view owner, std::string_view name, const T& a, const T& b)
    {
        if (!(a == b))
            changes.push_back({std::string(owner) + "." + std::string(name), shown(a), shown(b)});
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

} // namespace

std::vector<PropertyChange> propertyChanges(const sim::Form1State& a, const sim::Form1State& b)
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
    std::sort(d.changes.begin(), d.changes.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
    return std::move(d.changes);
}

std::vector<std::string> changedProperties(const sim::Form1State& before, const sim::Form1State& after)
{
    std::vector<std::string> names;
    for (const PropertyChange& c : propertyChanges(before, after))
        names.push_back(c.name);
    return names;
}

} // namespace simtest
