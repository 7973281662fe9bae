// Creation of the controls from their table.
#include "controltable.h"

#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <stdexcept>
#include <string>

QString controlName(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

// The message reads, for example, "control: no control Command2(3) of type QPushButton", so it
// names both the lookup that failed and the type it wanted.
void refuseMissingControl(const char* where, const QString& name, const char* type)
{
    throw std::invalid_argument(std::string(where) + ": no control " + name.toStdString() + " of type " + type);
}

// Stops at the first null in list order, giving for instance "Part::Command2[3] is not handed
// over"; an empty list passes.
void requireControls(const char* part, const std::vector<HandedControl>& controls)
{
    for (const HandedControl& c : controls)
        if (!c.control)
            throw std::invalid_argument(std::string(part) + "::" + c.member.toStdString() + " is not handed over");
}

QWidget* makeFrame(const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setAutoFillBackground(true);
    return frame;
}

namespace {

// A null or empty name gives a null pixmap without touching the disk, so the button or label
// simply shows no picture.
QPixmap pictureFile(const char* file)
{
    if (!file || !*file)
        return {};
    return QPixmap(AppFolder() + QLatin1Char('/') + QString::fromUtf8(file));
}

QToolButton* pictureButton(QWidget* parent, const ControlRecord& r, bool checkable)
{
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(pictureFile(r.picture)));
    b->setCheckable(checkable);
    b->setAutoRaise(false);
    // The shorter side sets a square icon with 3 pixels left free on each edge: a 40 by 32 pixel
    // button gets a 26 pixel icon.
    const int side = twipsToPixels(std::min(r.width, r.height)) - 6;
    b->setIconSize(QSize(side, side));
    return b;
}

QWidget* makeControl(const ControlRecord& r, QWidget* parent, const QString& caption)
{
    using K = ControlKind;
    switch (r.kind) {
    case K::Frame: return makeFrame(caption, parent);
    case K::Panel: return new QWidget(parent);
    case K::View: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::Box);
        return f;
    }
    case K::Label: return asWritten(new QLabel(caption, parent));
    case K::Button: {
        auto* b = new QPushButton(caption, parent);
        b->setAutoDefault(false); // the old buttons did not react to Enter unless marked default
        return b;
    }
    case K::IconButton: return pictureButton(parent, r, false);
    case K::Toggle: {
        auto* b = pictureButton(parent, r, true);
        // Replaces the size pictureButton took from the record, because the caption below the
        // picture needs part of the height.
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setText(caption);
        return b;
    }
    case K::CheckBox: return new QCheckBox(caption, parent);
    case K::Option: {
        auto* b = pictureButton(parent, r, true);
        // Qt makes auto-exclusive buttons of one parent a group, so the options in one container
        // exclude each other and separate groups need separate containers.
        b->setAutoExclusive(true);
        return b;
    }
    case K::TextBox: return new QLineEdit(parent);
    // The check boxes belong to the list's items, not to the widget, so the code that fills the
    // list has to make the items checkable.
    case K::CheckList:
    case K::List: return new QListWidget(parent);
    case K::Combo: return new QComboBox(parent);
    case K::EditCombo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        // Without this, pressing Enter would add the typed text to the drop-down list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr); // the old boxes took what was typed; Qt's would complete "15" to "150mm"
        return c;
    }
    case K::HScroll: return new QScrollBar(Qt::Horizontal, parent);
    case K::VScroll: return new QScrollBar(Qt::Vertical, parent);
    case K::Image: {
        auto* l = asWritten(new QLabel(parent));
        l->setScaledContents(true);
        if (r.picture && *r.picture)
            l->setPixmap(pictureFile(r.picture));
        return l;
    }
    case K::Tree: return new QTreeWidget(parent);
    case K::Swatch: {
        auto* s = new QFrame(parent);
        s->setAutoFillBackground(true);
        return s;
    }
    }
    // Reached only by a value outside the enumeration. A new kind needs its own case above, since
    // buildControls uses the result at once.
    return nullptr;
}

void applyFlags(QWidget* w, const ControlRecord& r)
{
    if (r.flags & Bold) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
    // The font is read back from the control, so a record with both Bold and SmallFont gets a bold
    // 10 pixel font.
    if (r.flags & SmallFont) {
        QFont f = w->font();
        f.setPixelSize(10);
        w->setFont(f);
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setWordWrap(r.flags & WordWrap);
        // RightAligned wins over WordWrap here: a label with both still wraps, but stands right
        // and vertically centred instead of at the top.
        l->setAlignment((r.flags & RightAligned) ? Qt::AlignRight | Qt::AlignVCenter
                        : (r.flags & WordWrap)   ? Qt::AlignLeft | Qt::AlignTop
                                                 : Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (auto* e = qobject_cast<QLineEdit*>(w); e && (r.flags & RightAligned))
        e->setAlignment(Qt::AlignRight);
    if (r.flags & Hidden)
        w->hide();
    if (r.flags & Disabled)
        w->setEnabled(false);
}

} // namespace

BuiltControls buildControls(QWidget* form, std::span<const ControlRecord> table, const HostedControl& hosted)
{
    BuiltControls built;
    for (const ControlRecord& r : table) {
        // get() throws when the container is not built yet, so a container's record must precede
        // those of its contents.
        QWidget* parent = r.container ? built.get(QString::fromUtf8(r.container)) : form;
        const QString name = QString::fromUtf8(r.objectName);
        QWidget* w = hosted ? hosted(name) : nullptr;
        if (w) {
            // setParent() hides a widget even when the parent stays the same, which is why show()
            // has to follow.
            w->setParent(parent); // last among its siblings, so above the controls before it
            w->show();            // shown with the window, unless the record hides it
        } else {
            w = makeControl(r, parent, QString::fromUtf8(r.caption ? r.caption : ""));
        }
        // Must come before built.add(), which files the control under its objectName; a repeated
        // name would replace the earlier entry.
        w->setObjectName(name);
        if (r.tooltip && *r.tooltip)
            w->setToolTip(QString::fromUtf8(r.tooltip));
        if (r.width > 0 && r.height > 0) {
            w->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
        } else {
            // setCaption and the caption fitting in screenreader.cpp read this property to know
            // that the control follows its text.
            w->setProperty("autoSize", true);
            w->adjustSize();
            w->move(twipsToPixels(r.left), twipsToPixels(r.top));
        }
        // Comes after the show() of a hosted control, so that a Hidden record still ends up
        // hidden.
        applyFlags(w, r);
        built.add(w);
    }
    return built;
}

// Run after buildControls, it overrides the pixel size SmallFont gave but keeps family and
// boldness, because it changes a copy of the control's present font.
void setTemplateFontSizes(const BuiltControls& built, std::span<const ControlFont> fonts)
{
    for (const ControlFont& f : fonts) {
        QWidget* w = built.get(QString::fromUtf8(f.objectName));
        QFont font = w->font();
        font.setPixelSize(windowPixels(f.points));
        w->setFont(font);
    }
}

// Belongs before buildControls: the controls inherit this font, and one without a size is measured
// in the font it has at that moment.
void useFormFont(QWidget* form) { form->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9)); }

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // The frame includes the title bar, and move() places the frame's corner, so the whole window
    // is centred in the area left free by task bars. An 800 by 600 frame in a free area of 1920 by
    // 1040 at the origin goes to (560, 220).
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void setCaption(QWidget* c, const QString& caption)
{
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->setText(caption);
    else if (auto* l = qobject_cast<QLabel*>(c))
        l->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        g->setTitle(caption);
    // The top left corner stays put, so a longer caption grows to the right.
    if (c->property("autoSize").toBool())
        c->adjustSize();
}
