#pragma once

#include <QFrame>

namespace ui {

/// Frame1, the monitor's picture of the microscope's field: a borderless container
/// filled with its back colour that clips whatever it holds to its own rectangle.
class FieldView final : public QFrame
{
    Q_OBJECT
public:
    FieldView(QColor backColour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_backColour;
};

} // namespace ui
