#pragma once

#include "sim/controls.h"

#include <string>
#include <vector>

namespace simtest {

/// One property in which two states differ, named as the program names it
/// ("theDrop.Top", "Float[3].Visible", "Form1.BalancePre"), with both values as text.
struct PropertyChange
{
    std::string name;
    std::string was;
    std::string is;
};

/// Every property (and BalancePre) in which two states differ, sorted by name.
std::vector<PropertyChange> propertyChanges(const sim::Form1State& was, const sim::Form1State& is);

/// Just the names of propertyChanges.
std::vector<std::string> changedProperties(const sim::Form1State& before, const sim::Form1State& after);

/// "Float[3]" and the like.
std::string indexed(std::string_view array, std::size_t i);

} // namespace simtest
