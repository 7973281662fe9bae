// The message and input boxes of the Qt prompts, their fit to the screen, and the text of
// a message shown in a label.
#include "messageboxes.h"

#include "platform/boxtext.h"
#include "platform/writtentext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QMoveEvent>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The text with its line breaks as a box shows them.
QString lineBreaks(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A line as a box shows it: where it starts in the shown text and where it ends.
struct ShownLine {
    qsizetype start;
    qsizetype end;
};

// The lines of `shown` in `font` wrapped at `width` pixels, as a box's text breaks them:
// each line break, and each place a line is full.
std::vector<ShownLine> shownLines(const QString& shown, const QFont& font, int width)
{
    std::vector<ShownLine> lines;
    for (qsizetype start = 0;;) {
        qsizetype end = shown.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = shown.size();
        if (end == start) {
            lines.push_back({start, end});
        } else {
            QTextLayout layout(shown.mid(start, end - start), font);
            layout.setTextOption(BoxText::wrapping());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                lines.push_back({start + line.textStart(), start + line.textStart() + line.textLength()});
            }
            layout.endLayout();
        }
        if (end == shown.size())
            return lines;
        start = end + 1;
    }
}

// `shown` in at most `most` lines (three at least): its first lines, "…" on a line of its
// own for the lines left out, and its last line, which asks the box's question; a last
// line that is itself too long keeps its end.
QString keptLines(const QString& shown, const std::vector<ShownLine>& lines, int most)
{
    most = std::max(most, 3);
    const auto count = static_cast<int>(lines.size());
    if (count <= most)
        return shown;
    const qsizetype lastStart = shown.lastIndexOf(QLatin1Char('\n')) + 1;
    int tail = count;
    while (tail > 0 && lines[static_cast<size_t>(tail - 1)].start >= lastStart)
        --tail;
    tail = std::max(tail, count - (most - 2));
    const int head = most - 1 - (count - tail);
    QString kept = shown.left(lines[static_cast<size_t>(head - 1)].end);
    // The blank that ends the last line kept is not seen.
    while (!kept.isEmpty() && kept.back().isSpace())
        kept.chop(1);
    // A text that marks lines it leaves out itself (the data copy's list of failures ends
    // so) keeps one mark where lines are left out, not two in a row.
    const QString mark(QChar(0x2026));
    const QString rest = shown.mid(lines[static_cast<size_t>(tail)].start);
    if (kept.endsWith(QLatin1Char('\n') + mark))
        kept.chop(mark.size() + 1);
    if (rest == mark || rest.startsWith(mark + QLatin1Char('\n')))
        return kept + QLatin1Char('\n') + rest;
    return kept + QLatin1Char('\n') + mark + QLatin1Char('\n') + rest;
}

// The free area of the screen at `point`, or of the screen `box` is on.
QRect freeArea(const QWidget& box, QPoint point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = box.screen();
    return screen->availableGeometry();
}

// The free area of the screen a box stands on.
QRect freeArea(const QWidget& box)
{
    return freeArea(box, box.geometry().center());
}

// The frame the window manager draws around a box, which is known once it has framed the
// box. Before, it is guessed as the frame it drew around the window the box stands over,
// or around another of the program's windows, and from the style where it drew none (no
// window manager draws one).
QMargins frameOf(const QWidget& box)
{
    const auto drawn = [](const QWidget* w) {
        const QWindow* window = w ? w->windowHandle() : nullptr;
        return window && w->isVisible() ? window->frameMargins() : QMargins();
    };
    if (box.windowHandle() && !box.windowHandle()->frameMargins().isNull())
        return box.windowHandle()->frameMargins();
    QMargins frame = drawn(box.parentWidget() ? box.parentWidget()->window() : nullptr);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto w = windows.begin(); frame.isNull() && w != windows.end(); ++w)
        if (*w != &box)
            frame = drawn(*w);
    if (frame.isNull()) {
        const int border = box.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &box);
        const int title = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
        frame = QMargins(border, title + border, border, border);
    }
    return frame;
}

// The room a box may take on its screen: the screen's free area less the box's frame.
QSize roomOnScreen(const QWidget& box)
{
    return freeArea(box).size().shrunkBy(frameOf(box));
}

// The size `box` needs at a width of at most `width` to show all of its text.
QSize neededSize(const QWidget& box, int width)
{
    const int w = std::min(box.width(), width);
    return {w, box.hasHeightForWidth() ? box.heightForWidth(w) : box.height()};
}

// Fits `box`, just sized by its own rules to show `shown` as `text`, into the free area of
// its screen: narrower where it is wider, and with lines of the text left out where it is
// still taller, as keptLines leaves them out. `show` gives the text a text to show and
// sizes the box to it by the box's own rules again. True when the box was changed.
bool fitScreen(QWidget& box, BoxText& text, const QString& shown, const std::function<void(const QString&)>& show)
{
    const QSize room = roomOnScreen(box);
    const QSize before = box.size();
    bool cut = false;
    QSize needed = neededSize(box, room.width());
    // Each round leaves out as many lines as the box is too tall by; a box that changed
    // its width with its text may need another.
    for (int round = 0; round < 5 && needed.height() > room.height(); ++round) {
        box.setFixedSize(needed);
        const QFontMetrics metrics(text.font());
        const auto lines = static_cast<int>(shownLines(text.text(), text.font(), text.lineWidth()).size());
        const int over = (needed.height() - room.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing();
        const QString kept = keptLines(shown, shownLines(shown, text.font(), text.lineWidth()), lines - over);
        if (kept == text.text())
            break;
        show(kept);
        cut = true;
        needed = neededSize(box, room.width());
    }
    if (needed != box.size())
        box.setFixedSize(needed);
    return cut || box.size() != before;
}

// What a screen reader reads of a message box: Qt reads the box's text as its value, and
// the box's text is its label's, which is empty, and in a box cut to fit its screen would
// not be the whole message.
class MessageBoxReading final : public QAccessibleWidget {
public:
    MessageBoxReading(QWidget* box, QString words)
        : QAccessibleWidget(box, QAccessible::AlertMessage), words_(std::move(words))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Value || (t == QAccessible::Name && own.isEmpty()))
            return words_;
        return own;
    }

private:
    QString words_;
};

// A message box as big as its text, up to the free area of its screen.
class MessageBox final : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, title, QString(), buttons, parent), words_(lineBreaks(text))
    {
        text_ = new BoxText(*label());
        text_->setText(words_);
        text_->setAccessibleName(words_);
        [[maybe_unused]] static const bool readAsAMessage = (QAccessible::installFactory(reading), true);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Qt sizes and places the box for its label, which the text stands in for.
        QMessageBox::showEvent(event);
        const QSize placed = size();
        fit();
        if (size() != placed) {
            // Where a box of its final size stands, as Qt placed it for the size it had.
            adjustPosition(parentWidget());
            setAttribute(Qt::WA_Moved, false);
        }
    }

    bool event(QEvent* event) override
    {
        // Qt sizes the box for its label at each layout request (a new font, a new style).
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && text_ && isVisible())
            fit();
        return done;
    }

    void changeEvent(QEvent* event) override
    {
        // A new style lays the box out again with its label.
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange && text_)
            text_->takePlaceOf(*label());
    }

private:
    QLabel* label() const { return findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); }

    // Sizes the box to its text and fits it into the free area of its screen.
    void fit()
    {
        sizeToText();
        fitScreen(*this, *text_, words_, [this](const QString& kept) {
            text_->setText(kept);
            sizeToText();
        });
        // Qt would size the box for its label again at the layout request this posted.
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }

    // Sizes the box by Qt's rules for its message boxes: as wide as its text on one line,
    // up to half its screen's width (500 px at most), wrapped at that width past it; wide
    // enough for its buttons, and for its title as far as a wrapped text would be wide.
    void sizeToText()
    {
        const int screenWidth = freeArea(*this).width();
        const int soft = std::min(screenWidth / 2, 500);
        const int hard = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        text_->setWordWrap(false);
        layout()->activate();
        int width = layout()->totalMinimumSize().width();
        if (width > soft) {
            text_->setWordWrap(true);
            layout()->activate();
            width = std::min(std::max(soft, layout()->totalMinimumSize().width()), hard);
        }
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        width = std::max(width, std::min(title.horizontalAdvance(windowTitle()) + 50, hard));
        layout()->activate();
        setFixedSize(width, layout()->totalHeightForWidth(width));
    }

    static QAccessibleInterface* reading(const QString& className, QObject* object)
    {
        auto* box = className == QLatin1String("QMessageBox") ? dynamic_cast<MessageBox*>(object) : nullptr;
        return box ? new MessageBoxReading(box, box->words_) : nullptr;
    }

    QString words_;
    BoxText* text_ = nullptr;
};

// Where a box whose frame's corner is asked at `place` stands: moved only as far as it
// must be for its frame to lie in the free area of its screen. A frame not known yet
// counts as guessed, so a box shown where no window manager draws one keeps room for it.
QPoint placeOnScreen(const QWidget& box, QPoint place)
{
    const QRect free = freeArea(box, place);
    QRect outer(place, box.size().grownBy(frameOf(box)));
    outer.moveRight(std::min(outer.right(), free.right()));
    outer.moveBottom(std::min(outer.bottom(), free.bottom()));
    outer.moveLeft(std::max(outer.left(), free.left()));
    outer.moveTop(std::max(outer.top(), free.top()));
    return outer.topLeft();
}

// The input box, its question wrapped and no larger than the free area of its screen;
// given a place, it opens there.
class InputBox final : public QInputDialog {
public:
    InputBox(const QString& prompt, QWidget* parent, std::optional<QPoint> place)
        : QInputDialog(parent), words_(lineBreaks(prompt)), place_(place)
    {
        setInputMode(QInputDialog::TextInput);
        setLabelText(QString()); // which makes the label
        (void)sizeHint();        // and this the layout the text takes the label's place in
        text_ = new BoxText(*findChild<QLabel*>());
        text_->setText(words_);
        text_->setAccessibleName(words_);
        // The box's field is named by its question, as the label beside it named it.
        if (auto* edit = findChild<QLineEdit*>())
            edit->setAccessibleName(words_);
        // A dialog that was moved is not centred on its parent when shown, and the box
        // is fitted to the room of the screen it then stands on.
        if (place_)
            move(*place_);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QInputDialog::showEvent(event);
        // The question keeps its lines unless it made the box wider than the screen.
        if (!text_->wordWrap() && width() > roomOnScreen(*this).width()) {
            text_->setWordWrap(true);
            adjustSize();
        }
        const bool fitted = fitScreen(*this, *text_, words_, [this](const QString& kept) {
            text_->setText(kept);
            adjustSize();
        });
        if (place_) {
            // At its place, as its final size lets it stand there: never centred again.
            // The place is the frame's, and the window manager is asked to put the frame
            // there as it frames the box. A box moved once its window is made asks for its
            // inside there instead: its window, still at the size it was made at, is given
            // the box's geometry, and then asked for the frame's place.
            asked_ = placeOnScreen(*this, *place_);
            move(*asked_);
            windowHandle()->setGeometry(geometry());
            windowHandle()->setFramePosition(*asked_);
        } else if (fitted) {
            adjustPosition(parentWidget());
            setAttribute(Qt::WA_Moved, false);
        }
    }

    void moveEvent(QMoveEvent* event) override
    {
        QInputDialog::moveEvent(event);
        // Once a window manager has framed the placed box, its real frame says how far in
        // the box must stand where a guessed one said it; the box moves only where the
        // guess was wrong, and is the user's to move after.
        if (!asked_ || !isVisible() || windowHandle()->frameMargins().isNull())
            return;
        const QPoint at = placeOnScreen(*this, *place_);
        if (at != *std::exchange(asked_, std::nullopt))
            move(at);
    }

private:
    QString words_;
    BoxText* text_ = nullptr;
    std::optional<QPoint> place_;
    // Where the placed box asked its frame to stand, until its real frame is known.
    std::optional<QPoint> asked_;
};

} // namespace

Answer askInMessageBox(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon,
                       QWidget* parent)
{
    static constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Question, QMessageBox::Warning,
                                                  QMessageBox::Critical};
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    switch (buttons) {
    case MessageButtons::Ok: set = QMessageBox::Ok; break;
    case MessageButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MessageButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; break;
    case MessageButtons::YesNoCancel: set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MessageButtons::RetryCancel: set = QMessageBox::Retry | QMessageBox::Cancel; break;
    }
    MessageBox box(icons[static_cast<int>(icon)], titleAsWritten(title), text, set, parent);
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ok: return Answer::Ok;
    default:
        // Closing a Yes/No box by its close box counts as the last button.
        return buttons == MessageButtons::YesNo ? Answer::No : buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<QString> askInInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                     int maxLength, std::optional<QPoint> place, QWidget* parent)
{
    InputBox box(prompt, parent, place);
    setTitleAsWritten(&box, title);
    if (auto* edit = box.findChild<QLineEdit*>())
        edit->setMaxLength(maxLength);
    box.setTextValue(defaultText);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

QString messageText(const QString& text)
{
    const QString t = lineBreaks(text);
    // A label wraps its text at blanks only: a path of a few hundred characters without a
    // blank ran off its right edge. A zero-width space every 40 characters of such a run
    // lets it wrap there, whatever the text holds itself: such a label's text is neither
    // selected nor copied, and a reader gets its words (readAsWritten).
    constexpr QChar WrapMark(0x200B);
    constexpr qsizetype Run = 40;
    QString wrapped;
    wrapped.reserve(t.size() + t.size() / Run);
    qsizetype run = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (run >= Run && !c.isLowSurrogate()) {
            wrapped += WrapMark;
            run = 0;
        }
        wrapped += c;
        // Blanks and the CJK characters are places to wrap already.
        run = c.isSpace() || c.unicode() >= 0x2E80 ? 0 : run + 1;
    }
    return wrapped;
}

void readAsWritten(QLabel* label, const QString& text)
{
    const QString words = lineBreaks(text);
    label->setAccessibleName(words);
    // A label shown cut short holds its whole words in its tooltip, which a reader gives
    // as its description. A tooltip does not wrap, so the marks do nothing there.
    if (!label->toolTip().isEmpty())
        setToolTipAsWritten(label, words);
}
