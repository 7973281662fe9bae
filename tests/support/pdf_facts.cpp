// Reading PDFs back through poppler's command-line tools.
#include "pdf_facts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A tool that cannot start prints nothing, so the caller gets an empty string and finds no
    // pages, words or fonts in it.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

void readFonts(const QString& path, PdfFacts& facts)
{
    // pdffonts: two header lines, then "name type encoding emb sub uni object ID".
    const QStringList lines = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'));
    // Type and encoding may hold blanks, so the flags are matched from the right end of the row.
    // "ABCDEF+Sans CID TrueType Identity-H yes no yes 8 0" gives the name "ABCDEF+Sans" and the
    // first flag, "yes", as embedded.
    static const QRegularExpression row(QStringLiteral("^(\\S+)\\s+.*\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const auto m = row.match(lines[i]);
        if (m.hasMatch())
            facts.fonts.push_back({m.captured(1), m.captured(2) == QLatin1String("yes")});
    }
}

} // namespace

QRectF PdfPage::find(const QString& text) const
{
    // The match is exact and case-sensitive, and each word has its own entry, so a phrase with
    // blanks is not found.
    for (const PdfWord& w : words)
        if (w.text == text)
            return w.box;
    return {};
}

QString PdfPage::text() const
{
    QStringList all;
    for (const PdfWord& w : words)
        all << w.text;
    return all.join(QLatin1Char(' '));
}

PdfFacts readPdf(const QString& path)
{
    PdfFacts facts;
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    // A word may start left of or above the page, so its coordinates may be negative.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"(-?[\\d.]+)\" yMin=\"(-?[\\d.]+)\" xMax=\"(-?[\\d.]+)\" yMax=\"(-?[\\d.]+)\">(.*)</word>"));
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    // The output is HTML, so entities are decoded: "A &amp;amp; B" becomes "A &amp; B".
    if (auto t = title.match(html); t.hasMatch())
        facts.title = QTextDocumentFragment::fromHtml(t.captured(1)).toPlainText();
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (auto m = page.match(line); m.hasMatch()) {
            // A page line comes before its words, so each word below belongs to the page added
            // last.
            facts.pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (auto w = word.match(line); w.hasMatch() && !facts.pages.empty()) {
            // Corners (10, 20) and (50, 32) give a box 40 points wide and 12 high.
            const QPointF tl(w.captured(1).toDouble(), w.captured(2).toDouble());
            const QPointF br(w.captured(3).toDouble(), w.captured(4).toDouble());
            facts.pages.back().words.push_back({QTextDocumentFragment::fromHtml(w.captured(5)).toPlainText(), QRectF(tl, br)});
        }
    }
    readFonts(path, facts);
    return facts;
}

QImage pdfPageImage(const QString& path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds only ".png" to the stem and no page number, which is the name
    // loaded below. Equal -f and -l limit it to the one page.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), path, stem});
    // The picture is read into memory before the temporary folder goes; it is a null image when
    // the tool wrote none.
    return QImage(stem + QStringLiteral(".png"));
}
