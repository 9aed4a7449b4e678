#pragma once

#include <QLineEdit>

namespace ui {

/// A text box that only shows a reading (the working voltage, the seconds): a line edit
/// that never takes the focus, drawn as a desktop text box is, a sunken edge around
/// its base colour with the text at the left.
///
/// It paints every one of its pixels itself, so that the stopwatch's twenty changes a
/// second repaint the box alone: the style's rounded frame leaves its corners to the
/// photograph behind, which would be repainted with it each time.
class DisplayBox final : public QLineEdit
{
    Q_OBJECT
public:
    explicit DisplayBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
