/*
 * Puts one question in a dialog and reads a typed line as a finite double. Pressing OK leads to
 * accept(), which for a number answer passes the line through number() to readNumber() and closes
 * the dialog only when a value comes back. text() and number() read the line edit afresh at each
 * call, so no second copy of the answer is kept.
 */
#include "inputdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

namespace turtle {

std::optional<double> readNumber(std::string_view text)
{
    constexpr std::string_view spaces = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " 12 " first is 1 and the last kept character is at 2, so 2 - 1 + 1 = 2 characters stay.
    text = text.substr(first, text.find_last_not_of(spaces) - first + 1);
    // from_chars takes a minus sign only; Python's float() a plus too, but not both.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Emptiness is tested first, since front() needs a character: "+" ends here, and "+-5" is
        // refused rather than read as -5.
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12abc" yields 12 with end at the
    // 'a' and is refused; "inf" parses without error and needs the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

InputDialog::InputDialog(Answer answer, const QString &title, const QString &prompt,
                         QWidget *parent)
    : QDialog(parent), m_answer(answer), m_line(new QLineEdit(this)),
      m_notANumber(new QLabel(tr("That is not a number. Please try again."), this))
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *question = new QLabel(prompt, this);
    question->setWordWrap(true);
    question->setBuddy(m_line);
    layout->addWidget(question);
    m_line->setObjectName(QStringLiteral("answer"));
    m_line->setMinimumWidth(240);
    layout->addWidget(m_line);
    m_notANumber->setObjectName(QStringLiteral("notANumber"));
    // Its room is kept, so that the dialog does not jump when it comes.
    QSizePolicy keepsRoom = m_notANumber->sizePolicy();
    keepsRoom.setRetainSizeWhenHidden(true);
    m_notANumber->setSizePolicy(keepsRoom);
    m_notANumber->hide();
    layout->addWidget(m_notANumber);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &InputDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InputDialog::reject);
    // Typing again takes the complaint back.
    connect(m_line, &QLineEdit::textEdited, m_notANumber, &QWidget::hide);
}

QString InputDialog::text() const
{
    return m_line->text();
}

std::optional<double> InputDialog::number() const
{
    return readNumber(m_line->text().toStdString());
}

void InputDialog::accept()
{
    // Returning before QDialog::accept() keeps the dialog open, with the line selected so that the
    // next key replaces it. A text answer passes even when empty.
    if (m_answer == Answer::Number && !number()) {
        m_notANumber->show();
        m_line->selectAll();
        m_line->setFocus();
        return;
    }
    QDialog::accept();
}

} // namespace turtle
