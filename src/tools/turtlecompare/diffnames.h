#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace turtlecompare {

// Where each picture's diff goes in the diff folder: "NAME-diff.png" after the picture, and a
// number added where two pictures of one name from different folders would share it, or
// where the name is one of the pictures themselves, which must never be overwritten.
class DiffNames
{
public:
    DiffNames(const QString &folder, const QStringList &inputs);

    QString take(const QString &picture);

private:
    QString m_folder;
    QSet<QString> m_taken;
};

} // namespace turtlecompare
