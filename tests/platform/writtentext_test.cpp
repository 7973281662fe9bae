// Texts shown and read as written: a caption's words without its shortcut marks, a
// tooltip that begins like a tag, and a box's label, each read out with every "&" the
// user sees.
#include "platform/messageboxes.h"
#include "platform/writtentext.h"

#include <QAccessible>
#include <QLabel>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QString readText(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
    return read ? read->text(which) : QString();
}

} // namespace

TEST(WrittenText, ACaptionsWordsAreItsTextWithoutItsShortcutMarks)
{
    const struct {
        const char* caption;
        const char* words;
    } cases[] = {
        {"&Save", "Save"},
        {"Fish && Chips", "Fish & Chips"},
        {"&&&Edit", "&Edit"},
        {"Oak &", "Oak "},
        {"no marks", "no marks"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutShortcutMarks(QString::fromUtf8(c.caption)).toStdString(), c.words) << c.caption;
}

TEST(WrittenText, ATooltipIsShownAndReadAsWritten)
{
    // One that Qt would take for markup, and one it would not.
    for (const QString& text : {QStringLiteral("<b>Oak & ash && elm</b>"), QStringLiteral("Oak & ash && elm")}) {
        SCOPED_TRACE(text.toStdString());
        QLabel label;
        setToolTipAsWritten(&label, text);
        QTextDocument tip;
        if (Qt::mightBeRichText(label.toolTip()))
            tip.setHtml(label.toolTip());
        else
            tip.setPlainText(label.toolTip());
        EXPECT_EQ(tip.toPlainText().toStdString(), text.toStdString());
        EXPECT_EQ(readText(&label, QAccessible::Description).toStdString(), text.toStdString());
    }
}

TEST(WrittenText, ABoxsLabelIsReadAsWritten)
{
    const QString text = QStringLiteral("Oak & ash && elm.dtf cannot be read.");
    QLabel label;
    label.setText(messageText(text));
    readAsWritten(&label, text);
    EXPECT_EQ(readText(&label, QAccessible::Name).toStdString(), text.toStdString());
}
