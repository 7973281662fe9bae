// Creation of the controls from their table.
#include "controltable.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

QString controlName(const char* base, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

QWidget* makeFrame(const QString& caption, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setAutoFillBackground(true);
    return frame;
}

namespace {

QWidget* makeControl(ControlKind kind, QWidget* parent, const QString& caption)
{
    switch (kind) {
    case ControlKind::Button: {
        auto* b = new QPushButton(caption, parent);
        b->setAutoDefault(false); // the old buttons did not react to Enter unless marked default
        return b;
    }
    case ControlKind::Label: return new QLabel(caption, parent);
    case ControlKind::Frame: return makeFrame(caption, parent);
    case ControlKind::Panel: return new QWidget(parent);
    case ControlKind::CheckBox: return new QCheckBox(caption, parent);
    case ControlKind::ComboBox: return new QComboBox(parent);
    case ControlKind::Picture: {
        auto* p = new QLabel(parent);
        p->setScaledContents(true);
        return p;
    }
    }
    return nullptr;
}

} // namespace

void buildControls(QWidget* form, std::span<const ControlRecord> table)
{
    for (const ControlRecord& r : table) {
        QWidget* parent = r.container ? control<QWidget>(form, QString::fromUtf8(r.container)) : form;
        QWidget* w = makeControl(r.kind, parent, QString::fromUtf8(r.caption ? r.caption : ""));
        w->setObjectName(QString::fromUtf8(r.objectName));
        if (r.width > 0 && r.height > 0) {
            w->setGeometry(twipsRect(r.left, r.top, r.width, r.height));
        } else {
            w->setProperty("autoSize", true);
            w->adjustSize();
            w->move(twipsToPixels(r.left), twipsToPixels(r.top));
        }
    }
}

void useFormFont(QWidget* form) { form->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9)); }

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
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
    if (c->property("autoSize").toBool())
        c->adjustSize();
}
