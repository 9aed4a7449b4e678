#pragma once

// What the field and experiment tests share: the program's own form on a scripted
// random source and a clock the test moves, and ways to read the field's pixels.

#include "scripted_random.h"
#include "sim/form1.h"
#include "sim/random_source.h"
#include "ui/application.h"
#include "ui/form1_window.h"
#include "ui/pixels.h"
#include "window_test_access.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace fieldtest {

using namespace std::chrono_literals;
using sim::ControlId;

constexpr QRgb kGrey = qRgb(128, 128, 128);
constexpr QRgb kBrown = qRgb(128, 64, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QSize kFieldSize(289, 217);

/// The field with nothing but its grid: 11 vertical lines every 24 pixels that stop
/// one pixel short of the bottom, and 8 horizontal ones that run to the right edge.
inline QImage gridOnly()
{
    QImage image(kFieldSize, QImage::Format_RGB32);
    image.fill(kGrey);
    for (int x = 24; x <= 264; x += 24)
        for (int y = 0; y < 216; ++y)
            image.setPixel(x, y, kBrown);
    for (int y = 24; y <= 192; y += 24)
        for (int x = 0; x < kFieldSize.width(); ++x)
            image.setPixel(x, y, kBrown);
    return image;
}

/// A disc as it should come out, row by row, '#' for its pixels.
inline QStringList discMask(int pixels)
{
    switch (pixels) {
    case 3: return {"###", "###", "###"};
    case 4: return {" ## ", "####", "####", " ## "};
    case 5: return {" ### ", "#####", "#####", "#####", " ### "};
    default: return {};
    }
}

/// Paints a mask into an image at a place that may lie partly outside it.
inline void paintMask(QImage& image, const QStringList& mask, QPoint at, QRgb colour = kWhite)
{
    for (int row = 0; row < mask.size(); ++row)
        for (int col = 0; col < mask[row].size(); ++col) {
            const QPoint p = at + QPoint(col, row);
            if (mask[row][col] == '#' && image.rect().contains(p))
                image.setPixel(p, colour);
        }
}

/// The grid with one disc on it, the field's picture of a lone droplet.
inline QImage gridWithDisc(QPoint at, int pixels = 5)
{
    QImage image = gridOnly();
    paintMask(image, discMask(pixels), at);
    return image;
}

/// Where two images first differ, for a readable failure; empty when they agree.
inline QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("sizes differ");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QString("at %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y) & 0xffffff, 6, 16, QChar('0'))
                    .arg(expected.pixel(x, y) & 0xffffff, 6, 16, QChar('0'));
    return {};
}

/// The program's window on its own form, started as the program starts it, with a
/// clock that stands still until the test moves it.
class Experiment
{
public:
    /// On a scripted random source.
    explicit Experiment(std::vector<float> draws = {})
        : Experiment(std::make_unique<simtest::ScriptedRandom>(std::move(draws)))
    {}
    /// On the source the program runs on.
    explicit Experiment(std::unique_ptr<sim::RandomSource> source)
        : random(std::move(source))
    {
        window.load();
        window.showCentred();
    }

    std::unique_ptr<sim::RandomSource> random;
    sim::Form1 model{*random};
    sim::Time now = 1s;
    ui::Form1Window window{model, [this] { return now; }};

    QWidget* control(ControlId id) const { return window.control(id); }
    QWidget* field() const { return control(ControlId::Frame1); }

    void click(ControlId id) { QTest::mouseClick(control(id), Qt::LeftButton); }

    /// Moves the clock in steps short enough that no tick is dropped as late,
    /// delivering what falls due at each.
    void advance(std::chrono::milliseconds span)
    {
        for (auto end = now + span; now < end;) {
            now = std::min<sim::Time>(now + 10ms, end);
            window.deliverDueTicks();
        }
    }

    /// Changes the model as a test needs, then lets the window show it, as after a handler.
    template <typename Change>
    void arrange(Change&& change)
    {
        sim::WindowTestAccess::arrange(model, std::forward<Change>(change));
        window.deliverDueTicks();
    }

    /// The field as painting it afresh gives it.
    QImage fieldRendered() const { return field()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    /// The field as the screen shows it now, after the repaints asked for so far:
    /// stale pixels that a repaint missed show here and not in fieldRendered().
    QImage fieldOnScreen() const
    {
        QApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        return screen.copy(field()->geometry()).convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace fieldtest
