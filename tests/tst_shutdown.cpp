// The application object owns every window: whatever was opened, shown or hidden, is
// destroyed with it, and the turtle module is left without a dangling window.
#include "testsupport.h"
#include "unit1.h"

#include <QPointer>

class ShutdownTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowIsDestroyedWithTheApplication();
};

void ShutdownTest::everyWindowIsDestroyedWithTheApplication()
{
    auto application = startApplication();
    Form1 = application->createForm<TForm1>();
    Form1->show();

    QList<QPointer<QWidget>> windows{Form1};
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        windows << turtlegraphik;
    }
    QTest::mouseClick(turtlegraphik->turtleende, Qt::LeftButton);
    windows[1]->close();
    QCOMPARE(QApplication::topLevelWidgets().size(), 4);
    // A window deleted early is no longer the application's to delete.
    delete windows[2];
    QCOMPARE(QApplication::topLevelWidgets().size(), 3);

    application.reset();
    for (const QPointer<QWidget> &window : windows)
        QVERIFY(window.isNull());
    QCOMPARE(turtlegraphik, nullptr);
    QCOMPARE(Form1, nullptr);
}

QTEST_APPLESS_MAIN(ShutdownTest)
#include "tst_shutdown.moc"
