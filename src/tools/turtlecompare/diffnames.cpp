/*
 * Hands out a file path for each diff, keeping the inputs and the paths already given in one set
 * of absolute paths.
 */
#include "diffnames.h"

#include <QDir>
#include <QFileInfo>

namespace turtlecompare {
namespace {

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

DiffNames::DiffNames(const QString &folder, const QStringList &inputs) : m_folder(folder)
{
    for (const QString &input : inputs)
        m_taken.insert(absolute(input));
}

QString DiffNames::take(const QString &picture)
{
    const QString stem = QFileInfo(picture).completeBaseName();
    const QDir folder(m_folder);
    QString path = folder.filePath(stem + QLatin1String("-diff.png"));
    // With a/tom.png and b/tom.png, the second finds tom-diff.png taken and gets tom-diff-2.png.
    for (int number = 2; m_taken.contains(absolute(path)); ++number)
        path = folder.filePath(QStringLiteral("%1-diff-%2.png").arg(stem).arg(number));
    m_taken.insert(absolute(path));
    return path;
}

} // namespace turtlecompare
