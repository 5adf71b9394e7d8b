/*
 * Turns the argument list into options or a single usage error. The constructor does all the
 * reading: read() walks the arguments and passes options to readOption(), which shares its index
 * so that an option can consume the argument after it. An empty error text is what makes the
 * object valid, so the first failure ends the walk.
 */
#include "commandline.h"

namespace turtlecompare {

CommandLine::CommandLine(const QStringList &arguments)
{
    read(arguments);
    // Help needs no pictures. A lone file name has become the model, so the message then speaks
    // only of missing pictures.
    if (isValid() && !m_options.help && m_options.pictures.isEmpty())
        fail(m_options.model.isEmpty() ? QStringLiteral("no model picture and no pictures")
                                       : QStringLiteral("no pictures to compare"));
}

QString CommandLine::usage()
{
    return QStringLiteral(
        "usage: turtle-compare [--tolerance N] [--diff DIR] [--html REPORT.html] MODEL.png "
        "PICTURE.png...\n");
}

void CommandLine::read(const QStringList &arguments)
{
    bool optionsEnded = false;
    // No program name is skipped here: the first argument is read like the others.
    for (qsizetype index = 0; index < arguments.size() && isValid(); ++index) {
        const QString &argument = arguments.at(index);
        if (!optionsEnded && argument == QLatin1String("--")) {
            // Only the first "--" is dropped; after it, even names starting with a dash are files.
            // A single "-" is a file name anywhere.
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            if (!readOption(argument, arguments, index))
                return;
        } else if (m_options.model.isEmpty()) {
            m_options.model = argument;
        } else {
            m_options.pictures.append(argument);
        }
    }
}

bool CommandLine::readOption(const QString &argument, const QStringList &arguments,
                             qsizetype &index)
{
    // Both "--diff DIR" and "--diff=DIR", as GNU tools take them.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // Split at the first equals sign, so "--diff=a=b" gives the option "--diff" and the value
    // "a=b".
    const QString option = equals < 0 ? argument : argument.left(equals);
    const QString attached = equals < 0 ? QString() : argument.mid(equals + 1);
    QString value;
    if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
        // Reading goes on after this, so an unknown option later on the line is still an error.
        m_options.help = true;
        return true;
    }
    if (option == QLatin1String("--tolerance")) {
        if (takeValue(option, attached, arguments, index, value))
            readTolerance(value);
    } else if (option == QLatin1String("--diff")) {
        if (takeValue(option, attached, arguments, index, value))
            m_options.diffFolder = value;
    } else if (option == QLatin1String("--html")) {
        if (takeValue(option, attached, arguments, index, value))
            m_options.htmlReport = value;
    } else {
        fail(QStringLiteral("unknown option %1").arg(option));
    }
    return isValid();
}

bool CommandLine::takeValue(const QString &option, const QString &attached,
                            const QStringList &arguments, qsizetype &index, QString &value)
{
    if (!attached.isEmpty()) {
        value = attached;
    } else if (index + 1 < arguments.size()) {
        // Moves read()'s own index, so that the value is not read again as a picture.
        value = arguments.at(++index);
    }
    if (value.isEmpty())
        fail(QStringLiteral("%1 needs a value").arg(option));
    return isValid();
}

void CommandLine::readTolerance(const QString &value)
{
    bool ok = false;
    const qlonglong tolerance = value.toLongLong(&ok);
    // Text, fractions and numbers beyond 64 bits clear `ok`; "-3" parses but is refused by the
    // second test.
    if (!ok || tolerance < 0) {
        fail(QStringLiteral("--tolerance takes a number of pixels, 0 or more, not \"%1\"")
                 .arg(value));
        return;
    }
    m_options.tolerance = tolerance;
}

void CommandLine::fail(const QString &why)
{
    if (m_usageError.isEmpty())
        m_usageError = why;
}

} // namespace turtlecompare
