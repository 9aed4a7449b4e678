/*
 * Compares two Form1 states property by property and reports each difference as a dotted name with
 * both values rendered as text. propertyChanges feeds a Differences accumulator with the form
 * caption, then every control listed in sim::kControls, then the tier and range lines, theDrop,
 * the Float shapes and finally BalancePre. It then sorts what was gathered by name.
 * changedProperties keeps only those names.
 */
#include "state_changes.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace simtest {

// Builds element names such as "tier[2]" so that array members are reported the same way as single
// controls.
std::string indexed(std::string_view array, std::size_t i)
{
    return std::string(array) + "[" + std::to_string(i) + "]";
}

namespace {

template <typename T>
std::string shown(const T& value)
{
    // Every non-string value passes through a stream, so a bool shows as 1 or 0, because boolalpha
    // is never set.
    std::ostringstream out;
    // Ten significant digits, so a float such as 1234.5 prints in full rather than rounded to the
    // stream's default of six.
    out.precision(10);
    out << value;
    return out.str();
}

// This non-template overload is chosen for std::string and quotes the text, so textual values
// stand apart from numbers in a report.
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
        // Only operator== is required of T. For floating fields, a NaN on both sides compares
        // unequal and is reported as a change.
        if (!(a == b))
            changes.push_back({std::string(owner) + "." + std::string(name), shown(a), shown(b)});
    }

    // One control's properties, by its kind.
    void control(std::string_view owner, const sim::CommandButton& a, const sim::CommandButton& b)
    {
        property(owner, "Caption", a.Caption, b.Caption);
        property(owner, "Enabled", a.Enabled, b.Enabled);
        property(owner, "Tag", a.Tag, b.Tag);
    }

    void control(std::string_view owner, const sim::TextBox& a, const sim::TextBox& b)
    {
        property(owner, "Text", a.Text, b.Text);
        property(owner, "Tag", a.Tag, b.Tag);
        property(owner, "Enabled", a.Enabled, b.Enabled);
    }

    void control(std::string_view owner, const sim::Timer& a, const sim::Timer& b)
    {
        property(owner, "Enabled", a.Enabled, b.Enabled);
        property(owner, "Interval", a.Interval, b.Interval);
        property(owner, "Tag", a.Tag, b.Tag);
    }

    void control(std::string_view owner, const sim::ScrollBar& a, const sim::ScrollBar& b)
    {
        // Value is read through the scroll bar's accessor, not a field, so the reported value is
        // whatever that accessor returns.
        property(owner, "Value", a.Value(), b.Value());
        property(owner, "Min", a.Min, b.Min);
        property(owner, "Max", a.Max, b.Max);
        property(owner, "SmallChange", a.SmallChange, b.SmallChange);
        property(owner, "LargeChange", a.LargeChange, b.LargeChange);
        property(owner, "Enabled", a.Enabled, b.Enabled);
        property(owner, "Tag", a.Tag, b.Tag);
    }

    void control(std::string_view owner, const sim::Label& a, const sim::Label& b)
    {
        property(owner, "Caption", a.Caption, b.Caption);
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

    // Every control with properties of its own, as the model's table lists them.
    for (const sim::ControlInfo& c : sim::kControls) {
        // Each table entry holds a variant of member pointers. Entries holding monostate are
        // skipped, and every other entry dispatches to the control overload for the pointed-to
        // type.
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    d.control(c.name, a.*member, b.*member);
            },
            c.state);
    }

    for (std::size_t k = 0; k < sim::kTierCount; ++k)
        d.line(indexed("tier", k), a.tier[k], b.tier[k]);
    for (std::size_t k = 0; k < sim::kRangeCount; ++k)
        d.line(indexed("range", k), a.range[k], b.range[k]);
    d.shape("theDrop", a.theDrop, b.theDrop);
    for (std::size_t i = 0; i < sim::kFloatCount; ++i)
        d.shape(indexed("Float", i), a.Float[i], b.Float[i]);

    d.property("Form1", "BalancePre", a.BalancePre, b.BalancePre);
    // Plain string order, so "Float[10]" sorts before "Float[2]".
    std::sort(d.changes.begin(), d.changes.end(), [](const auto& x, const auto& y) { return x.name < y.name; });
    return std::move(d.changes);
}

std::vector<std::string> changedProperties(const sim::Form1State& before, const sim::Form1State& after)
{
    std::vector<std::string> names;
    // The returned temporary lives for the whole loop.
    for (const PropertyChange& c : propertyChanges(before, after))
        names.push_back(c.name);
    return names;
}

} // namespace simtest
