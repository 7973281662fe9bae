// A tooltip that Qt would take for markup shows its text as written and lays out as a
// plain tooltip of its width does.
#include "platform/writtentext.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>

namespace {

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
