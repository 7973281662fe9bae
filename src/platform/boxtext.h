// The text of a message or input box, in place of the label Qt gives the box: shown,
// selected, copied and read as it is written.
#pragma once

#include <QString>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

class QAccessibleInterface;
class QLabel;

// A label wraps at blanks only, so a run without one (a long path, a name) ran past the
// box's edge unless invisible marks were put into it, and those reached what was copied.
// This text wraps such a run where its line is full with nothing put into it, and
// otherwise looks, sizes and takes the pointer and the keys as the label did.
class BoxText final : public QTextEdit {
public:
    // How the text wraps: at its blanks, and anywhere in a run too long for its line.
    static QTextOption wrapping();

    // Takes the place of `label` in its box, with its font, colour and size policy.
    explicit BoxText(QLabel& label);

    // Stands where `label` stood in its box's layout, selectable and taking the focus as
    // it did; `label` is hidden. The box may lay itself out again with its label.
    void takePlaceOf(QLabel& label);

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // As a label's word wrap: off, the text asks for the room of its lines unwrapped; on,
    // for a width of its own choosing, and for little at least.
    void setWordWrap(bool on);
    bool wordWrap() const { return wordWrap_; }

    // The width its lines are laid out at.
    int lineWidth() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int MinimumColumns = 20;

    QSize laidOut(int width) const;
    static QAccessibleInterface* reading(const QString& className, QObject* object);

    QString text_;
    bool wordWrap_ = false;
    // The text laid out at the widths it is asked about, apart from the one shown.
    mutable QTextDocument measure_;
};
