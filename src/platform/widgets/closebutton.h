#pragma once

#include <QColor>
#include <QPushButton>

namespace turtle {

// A push button of the stock kind Close: the caption "&Close", the stock close glyph in the
// caption's colour (following the colour scheme), and a click closes the window it sits on.
class CloseButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int modalResult READ modalResult WRITE setModalResult)

public:
    // The result codes a stock button can carry; only these two let it close its window.
    enum ModalResult { None = 0, Close = 11 };

    explicit CloseButton(QWidget *parent = nullptr);

    int modalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void closeWindow();
    void updateGlyph();

    QColor m_glyphColor;
    int m_modalResult = Close;
};

} // namespace turtle
