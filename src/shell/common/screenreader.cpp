// Fitted captions, and accessible names from captions, tooltips and the labels beside
// the controls.
#include "screenreader.h"

#include "controltable.h"
#include "platform/writtentext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <optional>

QString shownWords(const QWidget* w)
{
    QString words;
    // A label shows a "&" as it is; a button and a frame take it as a shortcut mark.
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        words = withoutShortcutMarks(b->text());
    else if (const auto* l = qobject_cast<const QLabel*>(w))
        words = l->buddy() ? withoutShortcutMarks(l->text()) : l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        words = withoutShortcutMarks(g->title());
    return words.trimmed();
}

namespace {

void nameBy(QWidget* control, QWidget* label)
{
    // On Linux Qt reads a combo box's value as its name and reaches the words beside it
    // only through the label relation; the field inside an editable box has no name of
    // its own. A label that points at a box shows its "&" as a shortcut mark, so it points
    // there before its words are taken.
    auto* box = qobject_cast<QComboBox*>(control);
    if (auto* caption = qobject_cast<QLabel*>(label); box && caption)
        caption->setBuddy(box);
    const QString words = shownWords(label);
    control->setAccessibleName(words);
    if (QLineEdit* field = box ? box->lineEdit() : nullptr)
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

// Where a label draws its text: QLabel indents the text of a framed label by half an "x"
// on the side it is aligned to, so a caption as wide as the frame's inside is cut there.
QRect textRoom(const QLabel* l)
{
    QRect r = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int indent = l->indent();
    if (indent < 0 && l->frameWidth() > 0)
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - l->margin();
    if (indent > 0) {
        if (l->alignment() & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (l->alignment() & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (l->alignment() & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (l->alignment() & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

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
        return l->wordWrap() || !l->pixmap().isNull() ? 0 : textRoom(l).width();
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

// Whether `words` in `font` fit the room of `w`: a word-wrapped label's whole inside, or
// `room` pixels across.
bool fitsRoom(const QWidget* w, const QString& words, const QFont& font, int room)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || !l->wordWrap())
        return QFontMetrics(font).horizontalAdvance(words) <= room;
    const QRect inside = textRoom(l);
    const int flags = static_cast<int>(l->alignment()) | Qt::TextWordWrap;
    const QRect needed = QFontMetrics(font).boundingRect(inside, flags, words);
    return needed.width() <= inside.width() && needed.height() <= inside.height();
}

// The largest font below the control's own, down to `smallest` of its size, in which the
// words fit; none when even that is too large.
std::optional<QFont> smallerFontThatFits(const QWidget* w, const QString& words, int room, double smallest)
{
    // Half a point at a time; a font given in pixels (a window's) by the two thirds of a
    // pixel that half a point is at 96 dpi, rounded to whole pixels as they are drawn.
    QFont font = w->font();
    const bool pixels = font.pointSizeF() <= 0;
    const double size = pixels ? font.pixelSize() : font.pointSizeF();
    const double step = pixels ? 2.0 / 3 : 0.5;
    for (double s = size - step; s >= size * smallest - 1e-9; s -= step) {
        if (pixels) {
            if (qRound(s) == font.pixelSize())
                continue;
            font.setPixelSize(qRound(s));
        } else {
            font.setPointSizeF(s);
        }
        if (fitsRoom(w, words, font, room))
            return font;
    }
    return std::nullopt;
}

// The words of a word-wrapped label cut short with "…" so that they fill its inside,
// at a blank where the last line has one.
QString elidedWrapped(const QLabel* l, const QString& words)
{
    const QString ellipsis(QChar(0x2026));
    qsizetype fits = 0, tooLong = words.size();
    while (tooLong - fits > 1) {
        const qsizetype n = (fits + tooLong) / 2;
        (fitsRoom(l, words.left(n) + ellipsis, l->font(), 0) ? fits : tooLong) = n;
    }
    const qsizetype blank = words.left(fits).lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && fits - blank < 20)
        fits = blank;
    return words.left(fits).trimmed() + ellipsis;
}

void fitCaption(QWidget* w)
{
    const QString words = shownWords(w);
    const int room = captionRoom(w);
    if (words.isEmpty() || room <= 0 || w->fontMetrics().horizontalAdvance(words) <= room)
        return;
    if (const std::optional<QFont> font = smallerFontThatFits(w, words, room, 0.75)) {
        setOwnFont(w, *font);
        if (w->property("autoSize").toBool())
            w->adjustSize();
        return;
    }
    setToolTipAsWritten(w, words);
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

void setFittedText(QLabel* label, const QString& text, double smallest)
{
    // Each text starts again from the label's own font, and the words that a longer text
    // put into the tooltip go with it.
    const char* const ownFont = "kurvastOwnFont";
    if (!label->property(ownFont).isValid())
        label->setProperty(ownFont, label->font());
    if (label->property("kurvastCutShort").toBool()) {
        label->setToolTip({});
        label->setAccessibleName({});
        label->setProperty("kurvastCutShort", false);
    }
    label->setFont(label->property(ownFont).value<QFont>());
    label->setText(text);
    const int room = label->wordWrap() ? 0 : textRoom(label).width();
    if (text.isEmpty() || fitsRoom(label, text, label->font(), room))
        return;
    if (const std::optional<QFont> font = smallerFontThatFits(label, text, room, smallest)) {
        label->setFont(*font);
        return;
    }
    setToolTipAsWritten(label, text);
    label->setAccessibleName(text);
    label->setProperty("kurvastCutShort", true);
    label->setText(label->wordWrap() ? elidedWrapped(label, text)
                                     : label->fontMetrics().elidedText(text, Qt::ElideRight, room));
}
