#pragma once

#include "commandline.h"
#include "diffnames.h"
#include "htmlreport.h"
#include "raster.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace turtlecompare {

// Every picture against the model: a verdict line each on stdout, a line on stderr for each
// that cannot be compared, and the diffs and the report where they are asked for.
class Grading
{
public:
    // The exit statuses.
    static constexpr int allMatch = 0;
    static constexpr int someDiffer = 1;
    static constexpr int cannotGrade = 2;

    explicit Grading(const Options &options);

    int run();

private:
    bool prepareDiffFolder();
    void grade(const QString &picture, const turtlecore::Raster &model);
    void writeDiff(const QString &picture, const QByteArray &diff);
    void writeReport();
    void complain(const QString &name, const QString &reason);

    Options m_options;
    std::optional<DiffNames> m_diffNames;
    std::unique_ptr<HtmlReport> m_report;
    bool m_allMatch = true;
    bool m_outputFailed = false;
};

} // namespace turtlecompare
