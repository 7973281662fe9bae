// Labels, tooltips and titles that show a text as it is written.
#include "writtentext.h"

#include <QLabel>
#include <QTextDocument>
#include <QWidget>

QLabel* asWritten(QLabel* label)
{
    label->setTextFormat(Qt::PlainText);
    return label;
}

void setToolTipAsWritten(QWidget* w, const QString& text)
{
    // Only a text that Qt would take for markup is escaped, so that every other tooltip
    // keeps the plain look (one line, no wrap) it had.
    const bool markup = Qt::mightBeRichText(text);
    w->setToolTip(markup ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text);
    // A reader gives the tooltip as the description: the words, not the escaped markup.
    w->setAccessibleDescription(markup ? text : QString());
}

QString titleAsWritten(const QString& text)
{
    QString title = text;
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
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
