// The real turtle-compare on pictures made here: its verdict lines and exit statuses, its
// refusals of files that are no pictures to compare, its diff pictures and its report.
#include "comparetool.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using comparetool::Line;
using comparetool::linesOf;
using comparetool::picture;
using comparetool::runTool;

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stand in the
// namespace that holds QString. The macros open it where Qt is built inside a namespace and expand
// to nothing otherwise.
QT_BEGIN_NAMESPACE
// Failures show the text, not a QString's insides.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
// A list of two lines prints as [first | second] and an empty one as [].
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '[' << list.join(QLatin1String(" | ")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace {

// The marks a diff picture must carry: blue where only the model is drawn, orange where the
// picture has a pixel the model lacks or has in another colour.
const QColor missingBlue(0, 114, 178);
const QColor extraOrange(230, 159, 0);

// The model: a red line 30 pixels long at y 10, from x 5.
const Line modelLine{5, 10, 30};

// All tests share one folder of pictures, made once. Some tests add files of their own to it, so a
// new test must pick names that are not yet taken.
class TurtleCompare : public ::testing::Test
{
protected:
    // A failed ASSERT inside save() or write() leaves only that helper, so the setup goes on and
    // each failing file is reported by itself.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        // Covers x 5 to 24 where the model's line covers 5 to 34, so the ten pixels from x 25 are
        // missing: 10x1+25+10.
        const Line shortLine{5, 10, 20};
        // Lies on the same 30 pixels as the model's line, so nothing but the colour differs.
        const Line greenLine{5, 10, 30, 1, QColor(0, 128, 0)};
        const Line dot{20, 20, 1, 1, Qt::black};
        save("model.png", picture(40, 30, {modelLine}));
        save("identical.png", picture(40, 30, {modelLine}));
        save("one-more.png", picture(40, 30, {modelLine, dot}));
        save("short-line.png", picture(40, 30, {shortLine}));
        save("green-line.png", picture(40, 30, {greenLine}));
        // Has the model's line and otherwise blank paper beyond the model's frame, which must not
        // count as a difference.
        save("wider.png", picture(60, 30, {modelLine}));
        save("wider-drawn.png", picture(60, 30, {modelLine, {50, 5, 1, 1, Qt::black}}));
        // The longest side still compared. At one pixel high it does not reach the model's line at
        // y 10, so all 30 pixels of that line are missing.
        save("edge.png", picture(8192, 1, {}));
        // One pixel over the limit, in width here and in height in the next, so that each side is
        // checked. The other side is a single pixel to keep the pictures small.
        save("huge.png", picture(8193, 1, {}));
        save("tall.png", picture(1, 8193, {}));
        // Qt::transparent is black with alpha 0, so a comparison that ignored alpha would see
        // black paper where the model has white.
        QImage transparent(40, 30, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        for (int x = modelLine.x; x < modelLine.x + modelLine.length; ++x)
            transparent.setPixelColor(x, modelLine.y, Qt::red);
        save("transparent.png", transparent);
        write("not-a-png.png", "this is a learner's note, not a picture\n");
        // A correct PNG signature with no valid data behind it: it passes for a PNG at first and
        // must be reported as damaged, not as something other than a PNG.
        write("cut-short.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + "cut off here");
        // Serves twice: as a folder given in place of a picture, and as the home of a second
        // identical.png, whose diff would otherwise get the same name as the first one's.
        QDir(path()).mkdir(QStringLiteral("other"));
        save("other/identical.png", picture(40, 30, {modelLine}));
    }

    // Destroying the QTemporaryDir deletes the folder with everything the tests and the tool put
    // there.
    static void TearDownTestSuite() { folder.reset(); }

    // Without a name this is the folder itself, which the tests hand to runTool so that the bare
    // file names in the arguments are found there. It may be called only while the folder exists,
    // between the suite's setup and teardown.
    static QString path(const QString &name = {}) { return folder->filePath(name); }

    static void save(const char *name, const QImage &image)
    {
        ASSERT_TRUE(image.save(path(QLatin1String(name)), "PNG")) << name;
    }

    static void write(const char *name, const QByteArray &bytes)
    {
        QFile file(path(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // ASSERT needs a function returning void, so a picture that cannot be read is recorded as a
    // failure and still returned, as a null image.
    static QImage read(const QString &name)
    {
        const QImage image(path(name));
        EXPECT_FALSE(image.isNull()) << name.toStdString();
        return image;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
};

struct Case
{
    const char *name;
    QStringList arguments;
    // 0 when every picture matches within the tolerance, 1 when one differs or cannot be compared,
    // 2 when the arguments, the model, the report or the diff folder stop the tool from doing its
    // job.
    int exitCode;
    // Compared whole and exactly, unlike the patterns for stderr.
    QStringList out;
    // Each line on stderr matches its pattern, in order.
    QStringList err;
};

// The end of a pattern that starts with the picture's size. It must stay above the table, whose
// initialisation uses it.
const QString tooLarge = QStringLiteral("pixels, larger than the 8192x8192 compared at most$");

// An area reads as width x height + left + top, so 1x1+20+20 is the single pixel at (20, 20). The
// tolerance is inclusive: ten differing pixels fail at 9 and pass at 10. A report that cannot be
// written still leaves the verdicts on stdout, while a diff folder that cannot be made leaves
// none.
const Case cases[] = {
    {"identical, also over a larger frame and with transparent paper",
     {"model.png", "identical.png", "wider.png", "transparent.png"},
     0,
     {"identical.png: identical", "wider.png: identical", "transparent.png: identical"},
     {}},
    {"one pixel more",
     {"model.png", "one-more.png"},
     1,
     {"one-more.png: 1 pixel differs, in 1x1+20+20"},
     {}},
    {"one pixel more, within a tolerance of 1",
     {"--tolerance", "1", "model.png", "one-more.png"},
     0,
     {"one-more.png: 1 pixel differs, in 1x1+20+20, within the tolerance of 1"},
     {}},
    {"ten missing, tolerance 9",
     {"--tolerance", "9", "model.png", "short-line.png"},
     1,
     {"short-line.png: 10 pixels differ, in 10x1+25+10"},
     {}},
    {"ten missing, tolerance 10",
     {"--tolerance=10", "model.png", "short-line.png"},
     0,
     {"short-line.png: 10 pixels differ, in 10x1+25+10, within the tolerance of 10"},
     {}},
    {"another colour",
     {"model.png", "green-line.png", "identical.png"},
     1,
     {"green-line.png: 30 pixels differ, in 30x1+5+10", "identical.png: identical"},
     {}},
    {"drawn beyond the model's frame",
     {"model.png", "wider-drawn.png"},
     1,
     {"wider-drawn.png: 1 pixel differs, in 1x1+50+5"},
     {}},
    {"8192 wide is compared",
     {"model.png", "edge.png"},
     1,
     {"edge.png: 30 pixels differ, in 30x1+5+10"},
     {}},
    {"bad pictures are named, the others still compared",
     {"model.png", "absent.png", "not-a-png.png", "identical.png", "huge.png", "tall.png",
      "cut-short.png", "other"},
     1,
     {"identical.png: identical"},
     {"^turtle-compare: absent.png: no such file$",
      "^turtle-compare: not-a-png.png: not a PNG picture$",
      "^turtle-compare: huge.png: 8193x1 " + tooLarge,
      "^turtle-compare: tall.png: 1x8193 " + tooLarge,
      "^turtle-compare: cut-short.png: a damaged PNG picture: .+",
      "^turtle-compare: other: a folder, not a picture$"}},
    {"a missing model",
     {"absent.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: absent.png: the model: no such file$"}},
    {"a model that is no PNG",
     {"not-a-png.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: not-a-png.png: the model: not a PNG picture$"}},
    {"a model too large",
     {"huge.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: huge.png: the model: 8193x1 "}},
    {"a file name that looks like an option, after --",
     {"--", "model.png", "identical.png"},
     0,
     {"identical.png: identical"},
     {}},
    {"nothing", {}, 2, {}, {"^turtle-compare: no model picture and no pictures$", "^usage: "}},
    {"a model alone",
     {"model.png"},
     2,
     {},
     {"^turtle-compare: no pictures to compare$", "^usage: "}},
    {"a tolerance that is no number",
     {"--tolerance", "few", "model.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: --tolerance takes a number of pixels, 0 or more, not \"few\"$",
      "^usage: "}},
    {"a negative tolerance",
     {"--tolerance=-1", "model.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: --tolerance takes a number", "^usage: "}},
    {"an option without its value",
     {"model.png", "identical.png", "--diff"},
     2,
     {},
     {"^turtle-compare: --diff needs a value$", "^usage: "}},
    {"an unknown option",
     {"--colour", "model.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: unknown option --colour$", "^usage: "}},
    {"help",
     {"--help"},
     0,
     {"usage: turtle-compare [--tolerance N] [--diff DIR] [--html REPORT.html] MODEL.png "
      "PICTURE.png..."},
     {}},
    {"a report that cannot be written",
     {"--html", "no/such/folder/report.html", "model.png", "identical.png"},
     2,
     {"identical.png: identical"},
     {"^turtle-compare: no/such/folder/report.html: the report cannot be written: .+"}},
    {"a diff folder that cannot be made",
     {"--diff", "model.png", "model.png", "identical.png"},
     2,
     {},
     {"^turtle-compare: model.png: the diff folder cannot be made$"}},
};

TEST_F(TurtleCompare, VerdictsRefusalsAndExitStatuses)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto run = runTool(path(), c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(linesOf(run.out), c.out);
        const QStringList err = linesOf(run.err);
        // The loop below indexes both lists together, so unequal lengths must end the test here.
        ASSERT_EQ(err.size(), c.err.size()) << run.err.toStdString();
        for (qsizetype i = 0; i < err.size(); ++i) {
            // contains() matches anywhere in the line, hence the ^ in the patterns. Those without
            // a $ leave the rest of the line open, such as the reason a report could not be
            // written.
            EXPECT_TRUE(err.at(i).contains(QRegularExpression(c.err.at(i))))
                << err.at(i).toStdString() << " does not match " << c.err.at(i).toStdString();
        }
    }
}

TEST_F(TurtleCompare, DiffPicturesShowMissingAndExtraLines)
{
    const auto run =
        runTool(path(), {"--diff", "diffs", "model.png", "short-line.png", "green-line.png",
                         "wider-drawn.png", "identical.png", "other/identical.png"});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();
    // The samples sit on the edges: the short line ends at x 24, so 25 is the first missing pixel,
    // 34 the last, and 35 lies past the model's line too.
    const struct
    {
        const char *diff;
        int x;
        int y;
        QColor colour;
    } pixels[] = {
        {"short-line-diff.png", 20, 10, Qt::white}, // both drawn
        {"short-line-diff.png", 25, 10, missingBlue},
        {"short-line-diff.png", 34, 10, missingBlue},
        {"short-line-diff.png", 35, 10, Qt::white},
        {"short-line-diff.png", 0, 0, Qt::white},
        {"green-line-diff.png", 5, 10, extraOrange},
        {"green-line-diff.png", 34, 10, extraOrange},
        {"green-line-diff.png", 5, 11, Qt::white},
        {"wider-drawn-diff.png", 50, 5, extraOrange},
        {"wider-drawn-diff.png", 59, 29, Qt::white},
        {"wider-drawn-diff.png", 10, 10, Qt::white},
        {"identical-diff.png", 10, 10, Qt::white},
        // The second picture of that name gets a name of its own.
        {"identical-diff-2.png", 10, 10, Qt::white},
    };
    for (const auto &p : pixels) {
        SCOPED_TRACE(std::string(p.diff) + " at " + std::to_string(p.x) + "," +
                     std::to_string(p.y));
        const QImage diff = read(QStringLiteral("diffs/") + QLatin1String(p.diff));
        ASSERT_FALSE(diff.isNull());
        // Comparing names such as #ffffff leaves out alpha and the colour's internal form, and
        // makes failures readable.
        EXPECT_EQ(diff.pixelColor(p.x, p.y).name(), p.colour.name());
    }
    // The diff spans both frames, 60 wide here against the model's 40, or the dot at x 50 would
    // have no place in it.
    EXPECT_EQ(read("diffs/wider-drawn-diff.png").size(), QSize(60, 30));
    EXPECT_EQ(read("diffs/short-line-diff.png").size(), QSize(40, 30));
}

TEST_F(TurtleCompare, DiffsNeverOverwriteThePictures)
{
    // Takes the very name the diff of one-more.png would get, and --diff . sends the diffs to the
    // folder where it lies.
    ASSERT_TRUE(picture(40, 30, {modelLine}).save(path("one-more-diff.png")));
    const auto run =
        runTool(path(), {"--diff", ".", "model.png", "one-more.png", "one-more-diff.png"});
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    // Still the learner's picture, not the diff of one-more.png with its orange dot.
    EXPECT_EQ(read("one-more-diff.png").pixelColor(20, 20).name(), QColor(Qt::white).name());
    // A diff would be white here, since both pictures have the line.
    EXPECT_EQ(read("one-more-diff.png").pixelColor(10, 10).name(), QColor(Qt::red).name());
    EXPECT_EQ(read("one-more-diff-2.png").pixelColor(20, 20).name(), extraOrange.name());
}

TEST_F(TurtleCompare, ReportHoldsEveryVerdictAndItsPictures)
{
    // Holds the four characters that need escaping in HTML. The file system must allow them in a
    // name, or the copy fails and the test ends.
    const QString oddName = QStringLiteral("a<b&c\"d'.png");
    ASSERT_TRUE(QFile::copy(path("one-more.png"), path(oddName)));
    const auto run = runTool(path(), {"--html", "report.html", "model.png", "identical.png",
                                      oddName, "short-line.png", "absent.png"});
    ASSERT_EQ(run.exitCode, 1) << run.err.toStdString();
    QFile file(path("report.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    const QStringList verdicts = {
        "identical.png: identical",
        "a&lt;b&amp;c&quot;d&#39;.png: 1 pixel differs, in 1x1+20+20",
        "short-line.png: 10 pixels differ, in 10x1+25+10",
        "absent.png: no such file",
    };
    for (const QString &verdict : verdicts)
        EXPECT_TRUE(html.contains(verdict)) << verdict.toStdString();
    EXPECT_FALSE(html.contains(QLatin1String("a<b"))) << "the file name went in unescaped";

    // Every image is in the page itself: the model, the picture and the diff for each of the
    // three compared, none for the missing file.
    const QRegularExpression source(QStringLiteral("src=\"([^\"]*)\""));
    // Counted because a page without any images would pass the loop's checks unseen.
    int images = 0;
    for (const auto &match : source.globalMatch(html)) {
        const QString uri = match.captured(1);
        ASSERT_TRUE(uri.startsWith(QLatin1String("data:image/png;base64,")))
            << uri.left(80).toStdString();
        const QImage image = QImage::fromData(
            QByteArray::fromBase64(uri.mid(uri.indexOf(QLatin1Char(',')) + 1).toLatin1()), "PNG");
        // Data that does not decode gives a null image of size 0x0 and fails here too.
        EXPECT_EQ(image.size(), QSize(40, 30));
        ++images;
    }
    EXPECT_EQ(images, 9);
    EXPECT_FALSE(html.contains(QLatin1String("href="))) << "the page links to something";
}

} // namespace
