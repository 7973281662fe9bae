// The prompts that refuse every question, the watch for toolkit boxes opened past them,
// and the record of which prompts the tests installed (the platform keeps no such record).
#include "unexpected_boxes.h"

#include "platform/printers.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>
#include <string>

namespace {

void failUnexpected(const char* kind, const QString& title, const QString& text)
{
    // A box's text may run to pages; its start tells which box it was.
    constexpr qsizetype Shown = 300;
    const QString start = text.size() > Shown ? text.left(Shown) + QStringLiteral("…") : text;
    ADD_FAILURE() << "unexpected " << kind << " box: \"" << start.toStdString() << "\" (title \"" << title.toStdString()
                  << "\"); a test answers every box it meets through ScriptedPrompts";
}

class UnexpectedPrompts final : public Prompts {
public:
    Answer message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon) override
    {
        failUnexpected("message", title, text);
        // As a box closed by its close box answers.
        return buttons == MessageButtons::YesNo ? Answer::No : buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }
    std::optional<QString> input(const QString& prompt, const QString& title, const QString&, int,
                                 std::optional<QPoint>) override
    {
        failUnexpected("input", title, prompt);
        return std::nullopt;
    }
    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                        const QString&) override
    {
        failUnexpected("save file", title, folder + QLatin1Char('/') + proposedName);
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString&) override
    {
        failUnexpected("open file", title, folder);
        return std::nullopt;
    }
    std::optional<QString> folder(const QString& title, const QString& startFolder, bool) override
    {
        failUnexpected("folder", title, startFolder);
        return std::nullopt;
    }
    std::optional<QColor> colour(const QString& title, const QColor& initial) override
    {
        failUnexpected("colour", title, initial.name());
        return std::nullopt;
    }
    void choosePrinter(Printers& printers) override
    {
        failUnexpected("printer", {}, printers.currentName());
        printers.PrinterDialogResult = -1;
    }
    bool pageSetup(const QString& printerName, QPageLayout&) override
    {
        failUnexpected("page setup", {}, printerName);
        return false;
    }
    bool printDialog(Printers& printers) override
    {
        failUnexpected("print", {}, printers.currentName());
        return false;
    }
};

Prompts* testPrompts = nullptr;
int realBoxes = 0;

// The toolkit's own boxes, which the program opens through its prompts alone.
bool isToolkitBox(const QObject* o)
{
    for (const char* kind : {"QMessageBox", "QInputDialog", "QFileDialog", "QColorDialog", "QFontDialog",
                             "QAbstractPrintDialog", "QPageSetupDialog"})
        if (o->inherits(kind))
            return true;
    return false;
}

// Sees each window as it is shown: a modal toolkit box is shown before the event loop it
// runs starts, and is closed from inside that loop, so no box waits for a click.
class BoxWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || realBoxes > 0 || !isToolkitBox(watched))
            return false;
        auto* box = static_cast<QDialog*>(watched);
        if (!box->isWindow() || !box->isModal())
            return false;
        const auto* message = qobject_cast<QMessageBox*>(box);
        const auto* input = qobject_cast<QInputDialog*>(box);
        failUnexpected(box->metaObject()->className(), box->windowTitle(),
                       message ? message->text() : input ? input->labelText() : QString());
        QMetaObject::invokeMethod(
            box, [box = QPointer<QDialog>(box)] {
                if (box)
                    box->done(QDialog::Rejected);
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void refuseUnexpectedBoxes()
{
    static UnexpectedPrompts refused;
    installTestPrompts(&refused);
    qApp->installEventFilter(new BoxWatch(qApp));
}

Prompts* installTestPrompts(Prompts* p)
{
    Prompts* before = testPrompts;
    testPrompts = p;
    setPrompts(p);
    return before;
}

RealBoxes::RealBoxes() : previous_(installTestPrompts(nullptr)) { ++realBoxes; }

RealBoxes::~RealBoxes()
{
    --realBoxes;
    installTestPrompts(previous_);
}
