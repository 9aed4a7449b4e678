#pragma once

#include <QString>
#include <QWidget>

namespace ui {

/// A text box that only shows a reading (the working voltage, the seconds): it never
/// takes the focus or input, and is drawn as a desktop text box is, a sunken edge
/// around its base colour with the text at the left, where a line edit puts it.
///
/// It holds its text itself instead of being a line edit: a line edit lays its text
/// out anew for its editor at every change, an editor this box never shows, and the
/// seconds change twenty times a second. It paints every one of its pixels itself, so
/// that such a change repaints the box alone and not the photograph behind it.
class DisplayBox final : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayBox(QWidget* parent = nullptr);

    const QString& text() const { return m_text; }
    /// Shows text, and tells an assistive technology that listens.
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace ui
