/*
 * Takes one grading from the options to an exit status. The model is read first, then the diff
 * folder and the report are prepared, then the pictures are graded in the order given; the report
 * is written last because it gathers a row from each of them. Two flags carry the result: one
 * drops at a mismatch or an unreadable picture, the other records an output file that could not be
 * written.
 */
#include "grading.h"

#include "picturecomparison.h"
#include "picturefile.h"
#include "verdict.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace turtlecompare {
namespace {

void printLine(std::FILE *stream, const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

} // namespace

Grading::Grading(const Options &options) : m_options(options) {}

int Grading::run()
{
    const PictureFile model(m_options.model);
    if (!model.isValid()) {
        complain(m_options.model, QStringLiteral("the model: ") + model.failure());
        return cannotGrade;
    }
    if (!prepareDiffFolder())
        return cannotGrade;
    if (!m_options.htmlReport.isEmpty())
        m_report = std::make_unique<HtmlReport>(m_options.model, model.bytes());
    for (const QString &picture : m_options.pictures)
        grade(picture, model.raster());
    writeReport();
    // Tested before the verdicts, so a class whose pictures all match still ends with 2 when a
    // diff or the report was not written.
    if (m_outputFailed)
        return cannotGrade;
    return m_allMatch ? allMatch : someDiffer;
}

bool Grading::prepareDiffFolder()
{
    if (m_options.diffFolder.isEmpty())
        return true;
    if (!QDir().mkpath(m_options.diffFolder)) {
        complain(m_options.diffFolder, QStringLiteral("the diff folder cannot be made"));
        return false;
    }
    // The model is reserved along with the pictures: if it is star-diff.png in the diff folder,
    // the diff of star.png becomes star-diff-2.png.
    m_diffNames.emplace(m_options.diffFolder, QStringList(m_options.pictures) << m_options.model);
    return true;
}

void Grading::grade(const QString &picture, const turtlecore::Raster &model)
{
    const PictureFile file(picture);
    if (!file.isValid()) {
        // An unreadable picture counts as a mismatch, which gives status 1 and not 2, and the
        // remaining pictures are still graded.
        m_allMatch = false;
        complain(picture, file.failure());
        if (m_report)
            m_report->addFailure(picture, picture + QLatin1String(": ") + file.failure());
        return;
    }
    const Verdict verdict(turtlecore::comparePictures(model, file.raster()), m_options.tolerance);
    m_allMatch = m_allMatch && verdict.isMatch();
    const QString line = picture + QLatin1String(": ") + verdict.text();
    printLine(stdout, line);
    if (!m_diffNames && !m_report)
        return;
    // Encoded once for both the diff file and the report, and not at all when neither is asked
    // for.
    const QByteArray diff = pngBytes(turtlecore::diffPictures(model, file.raster()));
    if (m_diffNames)
        writeDiff(picture, diff);
    if (m_report)
        m_report->addPicture(picture, line, file.bytes(), diff);
}

void Grading::writeDiff(const QString &picture, const QByteArray &diff)
{
    const QString path = m_diffNames->take(picture);
    QFile file(path);
    // QFile buffers what it writes, so a full disk may show up no earlier than flush().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(diff) != diff.size() ||
        !file.flush()) {
        m_outputFailed = true;
        complain(path, QStringLiteral("the diff cannot be written: ") + file.errorString());
    }
}

void Grading::writeReport()
{
    if (!m_report)
        return;
    QFile file(m_options.htmlReport);
    const QByteArray html = m_report->html();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html) != html.size() ||
        !file.flush()) {
        m_outputFailed = true;
        complain(m_options.htmlReport,
                 QStringLiteral("the report cannot be written: ") + file.errorString());
    }
}

void Grading::complain(const QString &name, const QString &reason)
{
    printLine(stderr, QStringLiteral("turtle-compare: ") + name + QLatin1String(": ") + reason);
}

} // namespace turtlecompare
