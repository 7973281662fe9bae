// A box's text that wraps a long run without a character put into it.
#include "boxtext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>

QTextOption BoxText::wrapping()
{
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return wrap;
}

BoxText::BoxText(QLabel& label) : QTextEdit(label.parentWidget())
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(wrapping().wrapMode());
    document()->setDocumentMargin(0);
    measure_.setDocumentMargin(0);
    measure_.setDefaultTextOption(wrapping());
    // The label's colour on the box's own background.
    viewport()->setAutoFillBackground(false);
    QPalette look = label.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        look.setBrush(group, QPalette::Text, look.brush(group, QPalette::WindowText));
    setPalette(look);
    setFont(label.font());
    measure_.setDefaultFont(font());
    setContentsMargins(label.contentsMargins());
    QSizePolicy policy = label.sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    takePlaceOf(label);
    [[maybe_unused]] static const bool readAsALabel = (QAccessible::installFactory(reading), true);
}

void BoxText::takePlaceOf(QLabel& label)
{
    setTextInteractionFlags(label.textInteractionFlags());
    setFocusPolicy(label.focusPolicy());
    viewport()->setCursor(label.textInteractionFlags() & Qt::TextSelectableByMouse ? Qt::IBeamCursor
                                                                                   : Qt::ArrowCursor);
    QLayout* layout = label.parentWidget()->layout();
    if (layout && layout->indexOf(&label) >= 0) {
        delete layout->replaceWidget(&label, this);
        // A label centres its lines in a taller place beside the box's icon.
        layout->setAlignment(this, label.alignment() & Qt::AlignVertical_Mask);
    }
    label.hide();
}

void BoxText::setText(const QString& text)
{
    text_ = text;
    setPlainText(text);
    measure_.setPlainText(text);
    updateGeometry();
}

void BoxText::setWordWrap(bool on)
{
    wordWrap_ = on;
    updateGeometry();
}

int BoxText::lineWidth() const { return viewport()->width(); }

QSize BoxText::sizeHint() const
{
    if (!wordWrap_)
        return laidOut(-1);
    // As a word-wrapped label chooses its width: room for 80 characters, or for half or
    // a quarter of that where the text takes few lines.
    const int columns = 80 * fontMetrics().averageCharWidth();
    const int line = fontMetrics().lineSpacing();
    QSize hint = laidOut(columns);
    if (hint.height() < 4 * line && hint.width() > columns / 2)
        hint = laidOut(columns / 2);
    if (hint.height() < 2 * line && hint.width() > columns / 4)
        hint = laidOut(columns / 4);
    return hint;
}

QSize BoxText::minimumSizeHint() const
{
    QSize least = laidOut(-1);
    // A wrapped text needs no more room than a few characters, as a run too long for its
    // line is broken anywhere.
    if (wordWrap_)
        least.setWidth(std::min(least.width(), MinimumColumns * fontMetrics().averageCharWidth()));
    return least;
}

int BoxText::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return laidOut(std::max(width - m.left() - m.right(), 0)).height();
}

// Only the keys a label's text takes: copying and selecting all. Every other key (Enter,
// Space, the arrows) goes on to the box, as it went past the label.
void BoxText::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll))
        QTextEdit::keyPressEvent(event);
    else
        event->ignore();
}

// The text never scrolls: it is as tall as its lines.
void BoxText::wheelEvent(QWheelEvent* event) { event->ignore(); }

// What is copied, dragged or put in the X selection: the text selected, as written. Qt's
// own copy would turn a no-break space into a blank.
QMimeData* BoxText::createMimeDataFromSelection() const
{
    QString selected = textCursor().selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    auto* data = new QMimeData;
    data->setText(selected);
    return data;
}

void BoxText::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measure_.setDefaultFont(font());
        updateGeometry();
    }
}

// The room the text takes laid out at `width` (unwrapped at -1): its widest line and its
// height, with the margins around it.
QSize BoxText::laidOut(int width) const
{
    measure_.setTextWidth(width);
    const QMargins m = contentsMargins();
    return {qCeil(measure_.idealWidth()) + m.left() + m.right(), qCeil(measure_.size().height()) + m.top() + m.bottom()};
}

// A screen reader reads the text as a label: by its name, the words as written.
QAccessibleInterface* BoxText::reading(const QString& className, QObject* object)
{
    auto* text = className == QLatin1String("QTextEdit") ? dynamic_cast<BoxText*>(object) : nullptr;
    return text ? new QAccessibleWidget(text, QAccessible::StaticText) : nullptr;
}
