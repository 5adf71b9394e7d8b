/*
 * Collects rows and turns them into one HTML page when html() is called: the head, a section for
 * each row in the order added, then the closing tags. Names and verdict lines pass through
 * escaped() on their way into the page, and pictures are embedded as base64 text.
 */
#include "htmlreport.h"

namespace turtlecompare {
namespace {

// The class names must stay in step with those that head() and section() write. The columns may
// shrink to nothing and images are held to their column's width, so a large picture is scaled down
// instead of widening the page.
const char style[] =
    R"(body { font-family: sans-serif; margin: 1em; background: #fff; color: #222; }
section { margin-bottom: 1.5em; }
.row { display: grid; grid-template-columns: repeat(3, minmax(0, 1fr)); gap: 1em; }
figure { margin: 0; }
img { display: block; max-width: 100%; border: 1px solid #888; }
.verdict { font-family: monospace; }
.missing { color: #0072b2; }
.extra { color: #e69f00; }
)";

QString dataUri(const QByteArray &png)
{
    // QLatin1String points into the temporary base64 bytes, so the result has to be built within
    // this one statement.
    return QLatin1String("data:image/png;base64,") + QLatin1String(png.toBase64());
}

} // namespace

HtmlReport::HtmlReport(const QString &modelName, const QByteArray &modelPng)
    : m_modelName(modelName), m_modelPng(modelPng)
{
}

void HtmlReport::addPicture(const QString &name, const QString &verdictLine, const QByteArray &png,
                            const QByteArray &diffPng)
{
    m_rows.append({name, verdictLine, png, diffPng});
}

void HtmlReport::addFailure(const QString &name, const QString &line)
{
    // The empty picture bytes are what section() goes by to leave out the row of images.
    m_rows.append({name, line, {}, {}});
}

QByteArray HtmlReport::html() const
{
    QString page = head();
    for (const Row &row : m_rows)
        page += section(row);
    page += QLatin1String("</body>\n</html>\n");
    // The encoding has to agree with the charset that head() declares.
    return page.toUtf8();
}

// Goes over the text once, so the ampersand that begins a replacement is not replaced again.
// Quotes are covered because figure() puts the result inside a quoted attribute.
QString HtmlReport::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString HtmlReport::head() const
{
    const QString model = escaped(m_modelName);
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>Pictures against %1</title>\n<style>\n%2</style>\n</head>\n"
                          "<body>\n<h1>Pictures against %1</h1>\n"
                          "<p>In each diff: <span class=\"missing\">blue</span>, the model's "
                          "lines the picture lacks; <span class=\"extra\">orange</span>, what "
                          "the picture has beyond the model or in another colour.</p>\n")
        .arg(model, QLatin1String(style));
}

QString HtmlReport::section(const Row &row) const
{
    // Both values go in through one arg() call: with two chained calls, a picture named %2.png
    // would have the verdict line put into its name.
    QString html = QStringLiteral("<section>\n<h2>%1</h2>\n<p class=\"verdict\">%2</p>\n")
                       .arg(escaped(row.name), escaped(row.line));
    if (!row.png.isEmpty()) {
        html += QLatin1String("<div class=\"row\">\n");
        html += figure(QStringLiteral("model: ") + m_modelName, m_modelPng);
        html += figure(row.name, row.png);
        html += figure(QStringLiteral("diff"), row.diffPng);
        html += QLatin1String("</div>\n");
    }
    return html + QLatin1String("</section>\n");
}

QString HtmlReport::figure(const QString &caption, const QByteArray &png) const
{
    const QString text = escaped(caption);
    return QStringLiteral("<figure><img src=\"%1\" alt=\"%2\"><figcaption>%2</figcaption>"
                          "</figure>\n")
        .arg(dataUri(png), text);
}

} // namespace turtlecompare
