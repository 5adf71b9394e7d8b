// The pen's colour by name: the lines drawn after it take exactly the named colour, and a name
// the pen does not know leaves the colour as it was and says so in one line. Which names
// stand for which colours is the colour table's (tests/core).
#include "capturedstderr.h"
#include "testsupport.h"

#include <turtle/uturtle.h>

class PenColourTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aLineTakesTheNamedColour_data();
    void aLineTakesTheNamedColour();
    void anUnknownNameKeepsTheColourAndSaysOnce();

private:
    Canvas &canvas() { return turtlegraphik->canvas(); }
};

void PenColourTest::init()
{
    turtle_init();
}

void PenColourTest::aLineTakesTheNamedColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("dark green") << "dark green" << QColor(0, 100, 0);
    QTest::newRow("DarkGreen") << "DarkGreen" << QColor(0, 100, 0);
    QTest::newRow("#rgb") << "#f80" << QColor(255, 136, 0);
    QTest::newRow("#rrggbb") << "#1e90ff" << QColor(30, 144, 255);
}

void PenColourTest::aLineTakesTheNamedColour()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    turtle::pencolor(name.toStdString());
    turtle::lineto(332, 150);
    QCOMPARE(pixelsOf(canvas().image(), colour), horizontalRun(150, 232, 331));
}

// The only test here that makes this slip: each kind is told once in a program run.
void PenColourTest::anUnknownNameKeepsTheColourAndSaysOnce()
{
    turtle::pencolor("dark green");
    CapturedStderr errors;
    turtle::pencolor("dark gren");
    turtle::pencolor("bleu");
    turtle::pencolor("#12345");
    QCOMPARE(errors.text(), QStringLiteral("turtle::pencolor: the colour name \"dark gren\" is "
                                           "unknown; the nearest is \"darkgreen\", and the pen "
                                           "keeps its colour\n"));
    forwd(100);
    QCOMPARE(pixelsOf(canvas().image(), QColor(0, 100, 0)), horizontalRun(150, 232, 331));
}

TURTLE_TEST_MAIN(PenColourTest)
#include "tst_pencolor.moc"
