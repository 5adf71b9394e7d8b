// Python's textinput and numinput: a dialog where there is a display (here an X server of the
// test's own), and a line of standard input where there is none, as a teacher's harness pipes
// the answers in. The latter runs a learner's program of its own (learner_without_display)
// with the display taken away, or on Qt's offscreen platform where nobody would see a
// dialog, its standard input a real pipe that ends.
#include "inputdialog.h"
#include "testsupport.h"

#include <turtle/program.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

// At namespace scope, so the count and the strings outlive each Program built on them; Qt's
// application classes need their argc and argv to stay valid for as long as they live.
int argCount = 1;
char programName[] = "tst_input";
char *arguments[] = {programName, nullptr};

// Runs `answer` on the dialog once it is shown, from the dialog's own event loop. A dialog
// that never comes ends the test program: nothing else would end its wait.
void whenAsked(std::function<void(turtle::InputDialog *)> answer)
{
    // The application's: gone with the Program, as the dialog's loop leaves no later one to
    // delete it in.
    auto *poll = new QTimer(QCoreApplication::instance());
    // The timer's lambda outlives this function, so it owns a share of the clock instead of
    // referring to a local.
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The answers passed in refer to locals of the test. That holds because textinput or numinput,
    // called next in the same function, does not return before the dialog has been answered.
    QObject::connect(poll, &QTimer::timeout, [poll, started, answer = std::move(answer)] {
        // Null both when no modal widget is up and when the one that is up is of another class;
        // either way the next tick looks again.
        auto *dialog = qobject_cast<turtle::InputDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (started->elapsed() > 10000)
                qFatal("no input dialog was shown within 10 s");
            return;
        }
        // Stopped before the answer runs, so that no further tick can answer the same dialog twice
        // or reach for a later one. A test that opens two dialogs calls whenAsked once for each.
        poll->stop();
        answer(dialog);
    });
    // Nothing ticks until an event loop runs, so whenAsked has to come before the call that blocks
    // in the dialog.
    poll->start(10);
}

// Found by its standard role and not by its caption, so the wording or language of the buttons
// does not matter.
QPushButton *button(turtle::InputDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// Replaces what the line holds: after "ten", typing "12.5" gives "12.5" and not "ten12.5". The
// text goes in as key events, so the line edit reacts as it does to a user.
void type(turtle::InputDialog *dialog, const QString &text)
{
    auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("answer"));
    line->clear();
    QTest::keyClicks(line, text);
}

struct Run
{
    // Stays -1 when the program did not start or finish in time, so a comparison with 0 fails then
    // too.
    int status = -1;
    QString out;
    QString err;
};

// The learner's program, `input` piped to it and then ended: without `platform` with no
// display at all, with it on that Qt platform, the display kept.
Run runLearner(const QString &call, const QByteArray &input, const QString &platform = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (platform.isEmpty()) {
        // QT_QPA_PLATFORM goes as well: inherited from the test's own environment, it could still
        // choose a platform that works without a display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(LEARNER_WITHOUT_DISPLAY), {call});
    // The early returns leave the output empty as well. QProcess kills a program that is still
    // running when it is destroyed.
    if (!process.waitForStarted(10000))
        return {};
    process.write(input);
    // Closes the pipe once the written bytes are through. Without it a program that reads past the
    // last line would wait for more, and the rows with empty input would never see the end of the
    // input.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {};
    // An exit code means something only after a normal exit; a crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class InputTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the slot ending in _data first, then the slot of the same name once for each row
    // it added.
    void readNumberTakesWhatPythonsFloatTakes_data();
    void readNumberTakesWhatPythonsFloatTakes();
    void textinputShowsADialog();
    void textinputCancelledOrClosedIsNone_data();
    void textinputCancelledOrClosedIsNone();
    void numinputAsksAgainUntilANumber();
    void numinputCancelledIsNone();
    void withoutDisplayAnswersComeFromStandardInput_data();
    void withoutDisplayAnswersComeFromStandardInput();
    void offscreenAnswersComeFromStandardInput_data();
    void offscreenAnswersComeFromStandardInput();
};

void InputTest::readNumberTakesWhatPythonsFloatTakes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number"); // NaN: none
    // Stands for "readNumber gives nothing", as a column of doubles has no empty value. No row can
    // therefore expect NaN as a number.
    const double none = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("negative") << "-3.5" << -3.5;
    QTest::newRow("plus") << "+.5" << 0.5;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("spaces around") << " \t7.25 \n" << 7.25;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("only spaces") << "   " << none;
    QTest::newRow("a word") << "abc" << none;
    QTest::newRow("number and word") << "12abc" << none;
    QTest::newRow("decimal comma") << "1,5" << none;
    // Taking off one leading plus and parsing the rest would find a valid -1 here, and +1 in the
    // next row, so a second sign has to be refused on its own.
    QTest::newRow("two signs") << "+-1" << none;
    QTest::newRow("two pluses") << "++1" << none;
    QTest::newRow("a lone plus") << "+" << none;
    QTest::newRow("space inside") << "1 2" << none;
    // C's strtod would read this as 16.
    QTest::newRow("hexadecimal") << "0x10" << none;
    // Only finite numbers count. Python's float would take this and "inf", and would read 1e999 as
    // infinity; readNumber has to give none for all three.
    QTest::newRow("not a number") << "nan" << none;
    QTest::newRow("infinite") << "inf" << none;
    QTest::newRow("too large") << "1e999" << none;
}

void InputTest::readNumberTakesWhatPythonsFloatTakes()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    const std::optional<double> read = turtle::readNumber(text.toStdString());
    // Asked with isnan because NaN equals nothing, not even itself.
    if (std::isnan(number)) {
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0))));
    } else {
        QVERIFY(read);
        QCOMPARE(*read, number);
    }
}

void InputTest::textinputShowsADialog()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    QString title, prompt;
    QWidget *parent = nullptr;
    whenAsked([&](turtle::InputDialog *dialog) {
        title = dialog->windowTitle();
        // Joins the text of every label on view, so the comparison below also fails if the dialog
        // shows anything besides the question.
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisible())
                prompt += label->text();
        parent = dialog->parentWidget();
        type(dialog, QStringLiteral("Anna Lena"));
        button(dialog, QDialogButtonBox::Ok)->click();
    });
    const std::optional<std::string> name = turtle::textinput("Name", "What is it called?");
    // Has to come before *name, which must not be read from an empty optional; QVERIFY leaves the
    // test when it fails.
    QVERIFY(name);
    QCOMPARE(QString::fromStdString(*name), QStringLiteral("Anna Lena"));
    QCOMPARE(title, QStringLiteral("Name"));
    QCOMPARE(prompt, QStringLiteral("What is it called?"));
    QCOMPARE(parent, static_cast<QWidget *>(turtlegraphik));
    // An empty answer is an answer, and Return gives it.
    whenAsked([](turtle::InputDialog *dialog) {
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("answer")), Qt::Key_Return);
    });
    // An optional holding "" is not equal to std::nullopt, so this tells an empty answer from a
    // cancelled one.
    QCOMPARE(turtle::textinput("Name", "Again?"), std::optional<std::string>(""));
}

void InputTest::textinputCancelledOrClosedIsNone_data()
{
    // The type has to be the same here, in the rows and in QFETCH. A bare lambda has a type of its
    // own, which is why each row wraps its lambda in Dismiss.
    QTest::addColumn<std::function<void(turtle::InputDialog *)>>("dismiss");
    using Dismiss = std::function<void(turtle::InputDialog *)>;
    QTest::newRow("Cancel") << Dismiss(
        [](turtle::InputDialog *dialog) { button(dialog, QDialogButtonBox::Cancel)->click(); });
    QTest::newRow("Escape") << Dismiss([](turtle::InputDialog *dialog) {
        QTest::keyClick(dialog->findChild<QLineEdit *>(QStringLiteral("answer")), Qt::Key_Escape);
    });
    QTest::newRow("close box") << Dismiss([](turtle::InputDialog *dialog) { dialog->close(); });
}

void InputTest::textinputCancelledOrClosedIsNone()
{
    QFETCH(std::function<void(turtle::InputDialog *)>, dismiss);
    turtle::Program program(argCount, arguments);
    whenAsked([&](turtle::InputDialog *dialog) {
        // Leaves text in the line, so a dialog that handed back its contents however it was closed
        // would be caught.
        type(dialog, QStringLiteral("typed, then thought better of"));
        dismiss(dialog);
    });
    // Before turtle_init too: a dialog of its own.
    QCOMPARE(turtle::textinput("Name", "What is it called?"), std::nullopt);
}

// A single call to numinput covers both presses of OK: the word must leave the dialog open, the
// number must end it. What the dialog looks like on the way is kept in flags and checked once
// numinput has returned.
void InputTest::numinputAsksAgainUntilANumber()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    bool quietAtFirst = false, stayedOpen = false, toldWhy = false, complaintGoes = false;
    // No QVERIFY in here: a check that returned early would leave the dialog open for ever.
    whenAsked([&](turtle::InputDialog *dialog) {
        auto *notANumber = dialog->findChild<QLabel *>(QStringLiteral("notANumber"));
        quietAtFirst = !notANumber->isVisible();
        type(dialog, QStringLiteral("ten"));
        button(dialog, QDialogButtonBox::Ok)->click();
        // click() runs the button's handlers before it returns, so a dialog that took the word
        // would already be hidden and accepted here.
        stayedOpen = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        toldWhy = notANumber->isVisible();
        type(dialog, QStringLiteral("12.5"));
        // Read before OK is pressed again: typing alone has to take the complaint away.
        complaintGoes = !notANumber->isVisible();
        button(dialog, QDialogButtonBox::Ok)->click();
    });
    const std::optional<double> steps = turtle::numinput("Steps", "How far?");
    QVERIFY2(quietAtFirst, "the dialog complained before anything was typed");
    QVERIFY2(stayedOpen, "OK took a word for a number");
    QVERIFY2(toldWhy, "the dialog did not say why it stayed");
    QVERIFY2(complaintGoes, "the complaint stayed while a number was typed");
    QCOMPARE(steps, std::optional<double>(12.5));
}

void InputTest::numinputCancelledIsNone()
{
    turtle::Program program(argCount, arguments);
    turtle_init();
    whenAsked([&](turtle::InputDialog *dialog) {
        // A valid number, so none can only come from Cancel.
        type(dialog, QStringLiteral("42"));
        button(dialog, QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(turtle::numinput("Steps", "How far?"), std::nullopt);
}

void InputTest::withoutDisplayAnswersComeFromStandardInput_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The title and the question are expected on standard error, which leaves standard output to
    // the program's own results.
    const QString name = QStringLiteral("Name: What is your turtle called? \n");
    const QString steps = QStringLiteral("Steps: How far? \n");
    QTest::newRow("text") << "text" << QByteArray("Anna Lena\nnot read\n") << "text: Anna Lena\n"
                          << name;
    // An answer needs no line end: what stands before the end of the input counts.
    QTest::newRow("text, the input's last line") << "text" << QByteArray("Anna") << "text: Anna\n"
                                                 << name;
    QTest::newRow("text, a line ended as on Windows")
        << "text" << QByteArray("Anna\r\n") << "text: Anna\n"
        << name;
    // An empty line is an empty answer; only the end of the input, in the next row, is none.
    QTest::newRow("text, an empty line") << "text" << QByteArray("\n") << "text: \n" << name;
    QTest::newRow("text, the end of the input") << "text" << QByteArray() << "text: none\n" << name;
    QTest::newRow("number") << "number" << QByteArray("42\n") << "number: 42\n" << steps;
    QTest::newRow("number with spaces and sign")
        << "number" << QByteArray("  -2.5  \n") << "number: -2.5\n"
        << steps;
    QTest::newRow("number, the end of the input") << "number" << QByteArray() << "number: none\n"
                                                  << steps;
    // Unlike the dialog, standard input is not asked again: the word brings a message and none.
    QTest::newRow("number, a word")
        << "number" << QByteArray("forty-two\n") << "number: none\n"
        << steps + "turtle::numinput: the answer \"forty-two\" is not a number; numinput gives "
                   "none (std::nullopt)\n";
    // Each call may take just its own line. If numinput read on and kept "Bob", textinput would
    // find the end of the input.
    QTest::newRow("a line each") << "number-then-text" << QByteArray("7\nBob\n")
                                 << "number: 7\ntext: Bob\n"
                                 << steps + name;
    // The refused answer still uses up its line, so the text is "Bob" and not "seven".
    QTest::newRow("a word for the number, then the text")
        << "number-then-text" << QByteArray("seven\nBob\n") << "number: none\ntext: Bob\n"
        << steps +
               "turtle::numinput: the answer \"seven\" is not a number; numinput gives none "
               "(std::nullopt)\n" +
               name;
    QTest::newRow("text without a turtle::Program")
        << "text-without-program" << QByteArray("Anna\n") << "text: Anna\n"
        << "turtle::textinput: there is no turtle::Program to show a dialog with; the answer is "
           "read from standard input\n" +
               name;
}

void InputTest::withoutDisplayAnswersComeFromStandardInput()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run run = runLearner(call, input);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, out);
    // Compared whole, so any other message on standard error fails the row too.
    QCOMPARE(run.err, err);
}

void InputTest::offscreenAnswersComeFromStandardInput_data()
{
    QTest::addColumn<QString>("platform");
    // A display is there, but nobody sees these platforms' windows.
    QTest::newRow("offscreen") << "offscreen";
    QTest::newRow("minimal") << "minimal";
}

void InputTest::offscreenAnswersComeFromStandardInput()
{
    QFETCH(QString, platform);
    // Without a display in the test's own environment these rows would not show that the platform
    // alone decides.
    QVERIFY(qEnvironmentVariableIsSet("DISPLAY"));
    const Run run = runLearner("number-then-text", "7\nBob\n", platform);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("number: 7\ntext: Bob\n"));
    // Searched for and not compared whole, which leaves room for messages of the platform itself.
    // The two questions must still follow each other directly.
    QVERIFY2(
        run.err.contains(QStringLiteral("Steps: How far? \nName: What is your turtle called? \n")),
        qPrintable(run.err));
}

// Makes no application object, as the tests that need one build their own Program and Qt allows
// only one at a time.
QTEST_APPLESS_MAIN(InputTest)
#include "tst_input.moc"
