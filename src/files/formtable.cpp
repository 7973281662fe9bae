// Control creation from the windows' tables.
#include "formtable.h"

#include "platform/twips.h"
#include "shell/appstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

QString controlName(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(base)).arg(index);
}

QString controlCaption(const ControlRecord& r)
{
    const QString japanese = QString::fromUtf8(r.japanese ? r.japanese : "");
    return r.textNumber < 0 ? japanese : uiText(r.textNumber, japanese);
}

static QWidget* makeWidget(QWidget* parent, const ControlRecord& r)
{
    const QString caption = controlCaption(r);
    switch (r.kind) {
    case ControlKind::Button: {
        auto* b = new QPushButton(caption, parent);
        // The old dialogs had no default button: Enter must not press one by itself.
        b->setAutoDefault(false);
        return b;
    }
    case ControlKind::ToggleButton: {
        auto* b = new QPushButton(caption, parent);
        b->setCheckable(true);
        b->setAutoDefault(false);
        return b;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::BorderLabel: {
        auto* l = new QLabel(caption, parent);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case ControlKind::ComboBox: {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Panel:
        return new QWidget(parent);
    }
    return new QWidget(parent);
}

QWidget* createControl(QWidget* parent, const ControlRecord& r)
{
    QWidget* w = makeWidget(parent, r);
    w->setObjectName(QString::fromUtf8(r.name));
    w->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
    return w;
}
