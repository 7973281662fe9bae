// Creation of the main window's controls from their table.
#include "mainviewcontrols.h"

#include "shell/common/controltable.h"
#include "platform/folders.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QPixmap pictureFile(const char* file)
{
    if (!file || !*file)
        return {};
    return QPixmap(AppFolder() + QLatin1Char('/') + QString::fromUtf8(file));
}

QToolButton* pictureButton(QWidget* parent, const MainControlRecord& r, bool checkable)
{
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(pictureFile(r.picture)));
    b->setCheckable(checkable);
    b->setAutoRaise(false);
    const int side = twipsToPixels(std::min(r.width, r.height)) - 6;
    b->setIconSize(QSize(side, side));
    return b;
}

QWidget* makeWidget(const MainControlRecord& r, QWidget* parent, const QString& caption)
{
    using K = MainControlKind;
    switch (r.kind) {
    case K::Frame: return makeFrame(caption, parent);
    case K::Panel: return new QWidget(parent);
    case K::View: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::Box);
        return f;
    }
    case K::Label: return new QLabel(caption, parent);
    case K::Button: {
        auto* b = new QPushButton(caption, parent);
        b->setAutoDefault(false); // the old buttons did not react to Enter unless marked default
        return b;
    }
    case K::IconButton: return pictureButton(parent, r, false);
    case K::Toggle: {
        auto* b = pictureButton(parent, r, true);
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setText(caption);
        return b;
    }
    case K::CheckBox: return new QCheckBox(caption, parent);
    case K::Option: {
        auto* b = pictureButton(parent, r, true);
        b->setAutoExclusive(true);
        return b;
    }
    case K::TextBox: return new QLineEdit(parent);
    case K::CheckList:
    case K::List: return new QListWidget(parent);
    case K::Combo: return new QComboBox(parent);
    case K::EditCombo: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCompleter(nullptr); // the old boxes took what was typed; Qt's would complete "15" to "150mm"
        return c;
    }
    case K::HScroll: return new QScrollBar(Qt::Horizontal, parent);
    case K::VScroll: return new QScrollBar(Qt::Vertical, parent);
    case K::Image: {
        auto* l = new QLabel(parent);
        l->setScaledContents(true);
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
    return nullptr;
}

void applyFlags(QWidget* w, const MainControlRecord& r)
{
    if (r.flags & Bold) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
    if (r.flags & SmallFont) {
        QFont f = w->font();
        f.setPixelSize(10);
        w->setFont(f);
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setWordWrap(r.flags & WordWrap);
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

void placeControl(QWidget* control, const TwipRect& rect)
{
    control->setGeometry(twipsRect(rect.Left, rect.Top, std::max(0.0f, rect.Width), std::max(0.0f, rect.Height)));
}

void buildMainViewControls(QWidget* window, const HostedControl& hosted)
{
    for (const MainControlRecord& r : mainViewControls()) {
        QWidget* parent = r.container ? control<QWidget>(window, QString::fromUtf8(r.container)) : window;
        const QString name = QString::fromUtf8(r.objectName);
        QWidget* w = hosted ? hosted(name) : nullptr;
        if (w) {
            w->setParent(parent); // last among its siblings, so above the controls before it
            w->show();            // shown with the window, unless the record hides it
        } else {
            w = makeWidget(r, parent, QString::fromUtf8(r.caption));
        }
        w->setObjectName(name);
        if (*r.tooltip)
            w->setToolTip(QString::fromUtf8(r.tooltip));
        placeControl(w, {float(r.left), float(r.top), float(r.width), float(r.height)});
        applyFlags(w, r);
    }
    for (const ScrollBarRecord& s : mainViewScrollBars()) {
        if (hosted && hosted(QString::fromUtf8(s.objectName)))
            continue;
        auto* bar = control<QScrollBar>(window, QString::fromUtf8(s.objectName));
        bar->setRange(s.minimum, s.maximum);
        bar->setSingleStep(s.smallStep);
        bar->setPageStep(s.largeStep);
        bar->setValue(s.value);
    }
}
