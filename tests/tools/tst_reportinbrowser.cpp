// turtle-compare's report as a teacher sees it: opened in a real browser (Debian's chromium,
// headless), its screenshot must show the pictures embedded in the page, at their exact
// colours: the model's red lines in the model and the learners' pictures, the diff's blue and
// orange where one learner misses a line and draws another.
#include "comparetool.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using comparetool::Line;
using comparetool::picture;
using comparetool::runTool;

namespace {

int countPixels(const QImage &image, QColor colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixel(x, y) == colour.rgb() ? 1 : 0;
    }
    return count;
}

// Chromium in a session of its own, so that on a timeout its helpers go with it; as root it
// needs --no-sandbox, and a fresh profile keeps the user's own out of the test.
QImage screenshot(const QString &page, const QTemporaryDir &folder)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty()) {
        ADD_FAILURE() << "chromium is not installed: scripts/install-deps.sh test installs it";
        return {};
    }
    const QString shot = folder.filePath(QStringLiteral("screenshot.png"));
    QProcess browser;
    browser.setChildProcessModifier([] { ::setsid(); });
    // Its complaints about the missing D-Bus are shown only when the test fails.
    browser.setProcessChannelMode(QProcess::MergedChannels);
    browser.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                             "--force-device-scale-factor=1", "--window-size=1200,900",
                             "--user-data-dir=" + folder.filePath(QStringLiteral("profile")),
                             "--screenshot=" + shot, QUrl::fromLocalFile(page).toString()});
    const bool finished = browser.waitForFinished(90'000);
    const qint64 session = browser.processId();
    if (session > 0)
        ::kill(pid_t(-session), SIGKILL);
    browser.waitForFinished();
    const std::string output = browser.readAll().toStdString();
    EXPECT_TRUE(finished) << "chromium took longer than 90 seconds\n" << output;
    EXPECT_EQ(browser.exitCode(), 0) << output;
    const QImage image(shot);
    EXPECT_FALSE(image.isNull()) << "chromium made no screenshot\n" << output;
    return image;
}

TEST(ReportInBrowser, ShowsTheEmbeddedPicturesAndDiffs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Lines 4 pixels thick and pictures far smaller than the page's columns: shown at their
    // own size, every pixel of a line is one pixel of the screenshot.
    const Line first{10, 20, 100, 4};
    const Line second{10, 50, 100, 4};
    const Line stray{10, 65, 100, 4, Qt::black};
    const QString oddName = QStringLiteral("a<&b.png");
    ASSERT_TRUE(picture(120, 80, {first, second}).save(folder.filePath("model.png")));
    ASSERT_TRUE(picture(120, 80, {first, second}).save(folder.filePath("good.png")));
    ASSERT_TRUE(picture(120, 80, {first, stray}).save(folder.filePath(oddName)));
    const auto run =
        runTool(folder.path(), {"--html", "report.html", "model.png", "good.png", oddName});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();

    const QImage shot = screenshot(folder.filePath("report.html"), folder);
    ASSERT_EQ(shot.size(), QSize(1200, 900));
    const int lineArea = 100 * 4;
    // The model twice, once beside each learner; the good picture's two lines, the other's one.
    EXPECT_EQ(countPixels(shot, Qt::red), 2 * 2 * lineArea + 2 * lineArea + lineArea);
    // The legend's words are blue and orange too, so at least the diff's lines.
    EXPECT_GE(countPixels(shot, QColor(0, 114, 178)), lineArea);
    EXPECT_GE(countPixels(shot, QColor(230, 159, 0)), lineArea);
    EXPECT_GE(countPixels(shot, Qt::black), lineArea);
}

} // namespace
