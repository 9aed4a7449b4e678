#pragma once

#include <QPainter>

namespace artwork {

/// A big black knob: a knurled skirt, a glossy face and a white cap.
void drawBigKnob(QPainter& p, QPointF c);
/// A three-position bat switch in a plastic housing, lever at rest in the middle
/// and pointing at the camera; its positions are printed left of it, centred on marksX.
void drawLeverSwitch(QPainter& p, QPointF pivot, double marksX);
/// Toggle with its bat pointing up, mounted by a chrome nut.
void drawToggleSwitch(QPainter& p, QPointF c);
/// A red push button in a chrome bezel.
void drawRedButton(QPainter& p, QPointF c);

} // namespace artwork
