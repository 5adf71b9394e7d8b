#pragma once

#include <QDialog>

#include <optional>
#include <string_view>

class QLabel;
class QLineEdit;

namespace turtle {

// A number as a learner types one, the way Python's float() reads it: "12", "-3.5", "+.5",
// "1e3", spaces around it allowed; none for anything else, and for what is not finite.
std::optional<double> readNumber(std::string_view text);

// textinput's and numinput's question: the title, the prompt over a line to type in, OK and
// Cancel. For a number, OK takes only a number and otherwise says so and asks again, as
// Python's numinput does.
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Answer { Text, Number };

    InputDialog(Answer answer, const QString &title, const QString &prompt, QWidget *parent);

    QString text() const;
    // The number typed; none unless the answer is a number.
    std::optional<double> number() const;

    void accept() override;

private:
    Answer m_answer;
    QLineEdit *m_line;
    QLabel *m_notANumber;
};

} // namespace turtle
