#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace turtlecompare {

// One page for the whole class, with every picture inside it as a data: URI so that it can
// be mailed or copied on its own: the model, each learner's picture and its diff side by
// side under the picture's verdict line.
class HtmlReport
{
public:
    HtmlReport(const QString &modelName, const QByteArray &modelPng);

    void addPicture(const QString &name, const QString &verdictLine, const QByteArray &png,
                    const QByteArray &diffPng);
    // A picture that could not be compared: its line, and no images.
    void addFailure(const QString &name, const QString &line);

    QByteArray html() const;

    // File names are whatever the teacher's shell expanded; they must never become markup.
    static QString escaped(const QString &text);

private:
    struct Row
    {
        QString name;
        QString line;
        QByteArray png;
        QByteArray diffPng;
    };

    QString head() const;
    QString section(const Row &row) const;
    QString figure(const QString &caption, const QByteArray &png) const;

    QString m_modelName;
    QByteArray m_modelPng;
    QList<Row> m_rows;
};

} // namespace turtlecompare
