#pragma once

#include "sim/form1.h"
#include "sim/random_source.h"

namespace ui {

/// The model the program runs: the form on the fixed sequence of draws that every run
/// sprays, writing and reading its decimal numbers with the separator of the user's
/// locale. The program and its tests build it here alike, so that a test sees the
/// numbers as the program writes them.
class ProgramModel
{
public:
    ProgramModel();
    ProgramModel(const ProgramModel&) = delete;
    ProgramModel& operator=(const ProgramModel&) = delete;

    sim::Form1& form() { return m_form; }

private:
    sim::FixedSequenceRandom m_random;
    sim::Form1 m_form;
};

} // namespace ui
