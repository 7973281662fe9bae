// Labels, tooltips and titles that show a text as it is written.
#include "writtentext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

QLabel* asWritten(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

namespace {

// `text` escaped, to be laid out as Qt lays out a plain tooltip: each of its lines on one
// line with its blanks as written, wrapped at its blanks only where a line is wider than
// the screen. Qt wraps every tooltip it takes for markup, a short one too.
QString escapedToolTip(const QWidget& w, const QString& text)
{
    const QFontMetrics metrics(QToolTip::font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const bool wraps = w.screen() && widest > w.screen()->geometry().width();
    return (wraps ? QStringLiteral("<p style='white-space:pre-wrap'>") : QStringLiteral("<p style='white-space:pre'>")) +
           text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

void setToolTipAsWritten(QWidget* w, const QString& text)
{
    // Only a text that Qt would take for markup is escaped, so that every other tooltip
    // keeps the plain look it had.
    const bool markup = Qt::mightBeRichText(text);
    w->setToolTip(markup ? escapedToolTip(*w, text) : text);
    // A reader gives the tooltip as the description: the words, not the escaped markup.
    w->setAccessibleDescription(markup ? text : QString());
}

QString titleAsWritten(const QString& text)
{
    QString title = text;
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

void setTitleAsWritten(QWidget* w, const QString& text) { w->setWindowTitle(titleAsWritten(text)); }

QString writtenTitle(const QWidget& w)
{
    QString title = w.windowTitle();
    return title.replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
}

QString withoutShortcutMarks(const QString& caption)
{
    QString words;
    words.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption.at(i) == QLatin1Char('&'))
            continue;
        words += caption.at(i);
    }
    return words;
}
