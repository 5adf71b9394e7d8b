// A dark colour scheme: the Close glyph takes the caption's colour, and follows a change of
// scheme while the program runs; turtle windows stay white with black lines.
#include "closebutton.h"
#include "testsupport.h"
#include "unit1.h"

namespace {

QPalette darkScheme()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    return dark;
}

// The colours of the glyph's ink, as the button shows it at 16 pixels.
QSet<QRgb> glyphInk(const QAbstractButton *button)
{
    const QImage glyph = button->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> ink;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255)
                ink.insert(glyph.pixel(x, y) & RGB_MASK);
    return ink;
}

} // namespace

class DarkSchemeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closeGlyphHasTheCaptionsColour();
    void closeGlyphFollowsASchemeChange();
    void turtleWindowStaysWhiteWithBlackLines();
};

void DarkSchemeTest::initTestCase()
{
    Form1 = Application::instance()->createForm<TForm1>();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void DarkSchemeTest::closeGlyphHasTheCaptionsColour()
{
    const QRgb caption = Form1->BitBtn1->palette().color(QPalette::ButtonText).rgb() & RGB_MASK;
    QCOMPARE(glyphInk(Form1->BitBtn1), QSet<QRgb>{caption});
}

void DarkSchemeTest::closeGlyphFollowsASchemeChange()
{
    QApplication::setPalette(darkScheme());
    QTRY_COMPARE(glyphInk(Form1->BitBtn1), QSet<QRgb>{qRgb(0xe0, 0xe0, 0xe0) & RGB_MASK});
    // On the screen too: the glyph's light ink is on the button.
    const QImage shot = Form1->BitBtn1->grab().toImage();
    QVERIFY(!pixelsOf(shot, QColor(0xe0, 0xe0, 0xe0)).isEmpty());
}

void DarkSchemeTest::turtleWindowStaysWhiteWithBlackLines()
{
    QApplication::setPalette(darkScheme());
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(turtlegraphik));
    turtlegraphik->ZeichneClick();
    const QImage shot = turtlegraphik->grab().toImage();
    QCOMPARE(shot.pixelColor(300, 300), QColor(Qt::white));
    QCOMPARE(shot.pixelColor(300, 100), QColor(Qt::white));
    QCOMPARE(pixelsOf(shot, Qt::black) & visibleSquareFromHome(), visibleSquareFromHome());
}

TURTLE_TEST_MAIN(DarkSchemeTest)
#include "tst_darkscheme.moc"
