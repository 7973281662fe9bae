// Texts shown and read as written: a caption's words without its shortcut marks, a
// tooltip that begins like a tag (laid out as a plain tooltip of its width is), and a
// box's label, each read out with every "&" the user sees.
#include "platform/messageboxes.h"
#include "platform/writtentext.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>

namespace {

QString readText(QWidget* w, QAccessible::Text which)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
    return read ? read->text(which) : QString();
}


// The tooltip Qt shows for `w`, as it stands on the screen.
QLabel* shownToolTip(QWidget& w)
{
    QToolTip::showText(w.mapToGlobal(QPoint(4, 4)), w.toolTip(), &w);
    for (QWidget* tip : QApplication::topLevelWidgets())
        if (tip->inherits("QTipLabel") && tip->isVisible())
            return qobject_cast<QLabel*>(tip);
    return nullptr;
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

TEST(ToolTips, ATooltipTakenForMarkupLaysOutAsAPlainOne)
{
    // Each beside a plain text of its width and lines: Qt wrapped the first, short as it
    // is, onto two lines.
    const struct {
        const char* written;
        const char* plain;
    } cases[] = {
        {"<img src=/etc/passwd>", "[img src=/etc/passwd]"},
        {"<b>Oak  &  ash</b>\nplaned on four sides", "[b]Oak  +  ash[/b]\nplaned on four sides"},
    };
    QWidget w;
    w.resize(200, 100);
    w.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const QString written = QString::fromUtf8(c.written);
        setToolTipAsWritten(&w, written);
        QLabel* tip = shownToolTip(w);
        ASSERT_TRUE(tip);
        QTextDocument shown;
        shown.setHtml(tip->text());
        QString words = shown.toRawText();
        words.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
        EXPECT_EQ(words.toStdString(), written.toStdString());
        const QSize asWritten = tip->size();
        QToolTip::hideText();
        setToolTipAsWritten(&w, QString::fromUtf8(c.plain));
        tip = shownToolTip(w);
        ASSERT_TRUE(tip);
        EXPECT_FALSE(Qt::mightBeRichText(tip->text()));
        // On as many lines: as high to within less than a line.
        EXPECT_LT(std::abs(asWritten.height() - tip->height()), tip->fontMetrics().lineSpacing() / 2)
            << asWritten.height() << " px high where the plain one is " << tip->height();
        QToolTip::hideText();
    }
}
