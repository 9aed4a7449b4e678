#pragma once

#include "sim/random_source.h"
#include "sim/window.h"

#include <string>

namespace sim {

/// The experiment window: the handler behind each control's event.
class Form1 final : public Window
{
public:
    /// The random source is the run's one source of chance; it must outlive the form.
    explicit Form1(RandomSource& random, std::string decimalSeparator = ".");

protected:
    void onLoad() override;
    void onClick(ControlId button) override;
    void onBalanceChange() override;
    void onTimer(ControlId timer) override;

private:
    void onExitClick();
    void onSprayClick();
    void onStartDropClick();
    void onUpDownClick();
    void onCalculagraphClick();
    void onInchingTimer();
    void onDownSetTimer();
    void onUpSetTimer();
    void onFloatSetTimer();
    void onStopWatchTimer();

    /// One draw of the random source: lower plus the whole part of the span times r.
    double drawBetween(double lower, double upper);

    RandomSource& m_random;
};

} // namespace sim
