// What a screen reader gets for a window's controls: the words a user sees for each, with
// a "&" where the control shows one and without the marks a button, a frame or a label
// that points at a box takes as its shortcut.
#include "shell/common/screenreader.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace {

QString readName(QWidget* w)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
    return read ? read->text(QAccessible::Name) : QString();
}

} // namespace

TEST(ScreenReader, AControlIsReadByTheWordsItsCaptionShows)
{
    enum class Caption { Label, Button, Frame };
    const struct {
        const char* name;
        LabelFor pair;
        bool combo; // the control is a combo box, else a line edit
        Caption kind;
        const char* caption;
        const char* read;
    } cases[] = {
        // A label shows its "&" as it is.
        {"a label beside a box", {"Text1", "Label1"}, false, Caption::Label, "Oak & ash && elm", "Oak & ash && elm"},
        // A button, a frame and the label of a combo box show "&&" as "&" and no lone "&".
        {"a button", {"Text2", "Command1"}, false, Caption::Button, "Fish && &Chips", "Fish & Chips"},
        {"a frame", {"Text3", "Frame1"}, false, Caption::Frame, "&Frame && fence", "Frame & fence"},
        {"the label of a combo box", {"Combo1", "Label2"}, true, Caption::Label, "&Wood && board", "Wood & board"},
    };
    QWidget window;
    std::vector<LabelFor> labels;
    for (const auto& c : cases) {
        QWidget* control = c.combo ? static_cast<QWidget*>(new QComboBox(&window)) : new QLineEdit(&window);
        control->setObjectName(QString::fromUtf8(c.pair.control));
        const QString caption = QString::fromUtf8(c.caption);
        QWidget* words = nullptr;
        switch (c.kind) {
        case Caption::Label: {
            auto* label = new QLabel(&window);
            label->setTextFormat(Qt::PlainText);
            label->setText(caption);
            words = label;
            break;
        }
        case Caption::Button: words = new QPushButton(caption, &window); break;
        case Caption::Frame: words = new QGroupBox(caption, &window); break;
        }
        words->setObjectName(QString::fromUtf8(c.pair.label));
        words->setGeometry(0, 0, 400, 30); // room for every caption
        labels.push_back(c.pair);
    }
    settleTexts(&window, labels);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* control = window.findChild<QWidget*>(QString::fromUtf8(c.pair.control));
        EXPECT_EQ(readName(control).toStdString(), c.read);
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            // The label points at the box, so it shows its marks as a shortcut.
            EXPECT_EQ(window.findChild<QLabel*>(QString::fromUtf8(c.pair.label))->buddy(), box);
        }
    }
}

TEST(ScreenReader, ACaptionCutShortIsReadWholeWithoutItsMarks)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("&Save the design && its photos to another folder"), &window);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(0, 0, 60, 30);
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("Label1"));
    label->setTextFormat(Qt::PlainText);
    label->setText(QStringLiteral("Oak & ash && elm, planed on four sides and cut to length"));
    label->setGeometry(0, 40, 60, 30);
    fitCaptions(&window);
    const struct {
        const char* name;
        QWidget* control;
        QString whole;
    } cases[] = {
        {"button", button, QStringLiteral("Save the design & its photos to another folder")},
        {"label", label, QStringLiteral("Oak & ash && elm, planed on four sides and cut to length")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(shownWords(c.control).endsWith(QChar(0x2026))) << "the caption was not cut short";
        EXPECT_EQ(readName(c.control).toStdString(), c.whole.toStdString());
        EXPECT_EQ(c.control->toolTip().toStdString(), c.whole.toStdString());
    }
}
