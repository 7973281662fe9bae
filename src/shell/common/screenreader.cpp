// Fitted captions, and accessible names from captions, tooltips and the labels beside
// the controls.
#include "screenreader.h"

#include "controltable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

QString shownWords(const QWidget* w)
{
    QString words;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        words = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w))
        words = l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        words = g->title();
    return words.remove(QLatin1Char('&')).trimmed();
}

namespace {

void nameBy(QWidget* control, QWidget* label)
{
    const QString words = shownWords(label);
    control->setAccessibleName(words);
    auto* box = qobject_cast<QComboBox*>(control);
    if (!box)
        return;
    // On Linux Qt reads a combo box's value as its name and reaches the words beside it
    // only through the label relation; the field inside an editable box has no name of
    // its own.
    if (auto* caption = qobject_cast<QLabel*>(label))
        caption->setBuddy(box);
    if (QLineEdit* field = box->lineEdit())
        field->setAccessibleName(words);
}

} // namespace

void nameControls(QWidget* window, std::span<const LabelFor> labels)
{
    // A control without words of its own is named by its tooltip.
    for (auto* w : window->findChildren<QWidget*>()) {
        if (shownWords(w).isEmpty() && !w->toolTip().isEmpty() && w->accessibleName().isEmpty())
            w->setAccessibleName(w->toolTip());
    }
    for (const LabelFor& pair : labels) {
        QWidget* control = window->findChild<QWidget*>(QString::fromUtf8(pair.control));
        QWidget* label = window->findChild<QWidget*>(QString::fromUtf8(pair.label));
        Q_ASSERT_X(control && label, "nameControls", pair.control);
        if (control && label)
            nameBy(control, label);
    }
}

namespace {

// The width a control's caption may take, in pixels; 0 for a control without one.
int captionRoom(const QWidget* w)
{
    const QStyle* style = w->style();
    // A label that grows with its words, up to a character short of its container's edge.
    if (const QWidget* container = w->parentWidget(); container && w->property("autoSize").toBool())
        return container->contentsRect().right() - w->x() - container->fontMetrics().averageCharWidth();
    if (qobject_cast<const QCheckBox*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) - 2;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->icon().isNull() ? w->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) - 2 : 0;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->wordWrap() || !l->pixmap().isNull() ? 0 : l->contentsRect().width();
    if (qobject_cast<const QGroupBox*>(w))
        return w->width() - 2 * w->fontMetrics().averageCharWidth() - 2;
    return 0;
}

// A frame's font reaches its children; they keep the font they had.
void setOwnFont(QWidget* w, const QFont& font)
{
    if (qobject_cast<QGroupBox*>(w))
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setFont(child->font());
    w->setFont(font);
}

void fitCaption(QWidget* w)
{
    const QString words = shownWords(w);
    const int room = captionRoom(w);
    if (words.isEmpty() || room <= 0 || w->fontMetrics().horizontalAdvance(words) <= room)
        return;
    // Fonts given in pixels (the main window's) shrink a pixel at a time.
    QFont font = w->font();
    const bool pixels = font.pointSizeF() <= 0;
    const double size = pixels ? font.pixelSize() : font.pointSizeF();
    const double step = pixels ? 1 : 0.5;
    for (double s = size - step; s >= size * 0.75; s -= step) {
        if (pixels)
            font.setPixelSize(static_cast<int>(s));
        else
            font.setPointSizeF(s);
        if (QFontMetrics(font).horizontalAdvance(words) <= room) {
            setOwnFont(w, font);
            if (w->property("autoSize").toBool())
                w->adjustSize();
            return;
        }
    }
    w->setToolTip(words);
    w->setAccessibleName(words);
    setCaption(w, w->fontMetrics().elidedText(words, Qt::ElideRight, room));
}

} // namespace

void fitCaptions(QWidget* window)
{
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            fitCaption(w);
}

void settleTexts(QWidget* window, std::span<const LabelFor> labels)
{
    fitCaptions(window);
    nameControls(window, labels);
}
