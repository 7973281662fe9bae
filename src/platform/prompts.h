// Every question the program asks the user (message, input, file, folder, colour,
// printer and page setup dialogs) goes through Prompts, so tests can answer from a script instead.
#pragma once

#include <QColor>
#include <QPageLayout>
#include <QPoint>
#include <QString>
#include <optional>

class Printers;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry };

class Prompts {
public:
    virtual ~Prompts() = default;

    // The title of a box that names none of its own: the edition's, set once at start-up
    // from its texts; empty until then, which shows the program's name.
    void setDefaultTitle(const QString& title) { defaultTitle_ = title; }
    const QString& defaultTitle() const { return defaultTitle_; }

    // An empty title shows the default title. A lone CR in the text breaks the line. The
    // Qt boxes (message and input) are never larger than the free area of their screen:
    // a text with more lines than fit keeps its first lines and its last, with "…" on a
    // line of its own for those left out, and is still read out whole.
    virtual Answer message(const QString& text, const QString& title = {},
                           MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None) = 0;
    // nullopt when the user cancels. The box takes at most `maxLength` characters, typed
    // or pasted, as the toolkit's line edit does by default. A box given a `place` (the
    // top-left corner of its frame, in screen pixels) opens there, wherever the windowing
    // system lets a program place its windows, moved only as far as it must be to stand
    // in the free area of its screen; without one it opens where the system puts it.
    static constexpr int InputLength = 32767;
    virtual std::optional<QString> input(const QString& prompt, const QString& title = {},
                                         const QString& defaultText = {}, int maxLength = InputLength,
                                         std::optional<QPoint> place = std::nullopt) = 0;
    // `filter` as Qt writes it, e.g. "*.dtf". nullopt when cancelled. The Qt prompts'
    // file dialog names each listed file's type from its name alone, so that no file that
    // blocks or misleads a read can hang it or be shown as what it is not.
    virtual std::optional<QString> saveFileName(const QString& title, const QString& folder,
                                                const QString& proposedName, const QString& filter) = 0;
    virtual std::optional<QString> openFileName(const QString& title, const QString& folder, const QString& filter) = 0;
    // A folder chooser opened on `startFolder` (nothing preselected when empty); it offers
    // a button that makes a new folder only when `newFolderButton` is set.
    virtual std::optional<QString> folder(const QString& title, const QString& startFolder,
                                          bool newFolderButton = false) = 0;
    virtual std::optional<QColor> colour(const QString& title, const QColor& initial) = 0;
    // The printer choice (Dialog1): leaves the chosen printer current and writes
    // printers.PrinterDialogResult, 0 to print or -1 when cancelled.
    virtual void choosePrinter(Printers& printers) = 0;
    // The page setup of the printer `printerName`; false when cancelled, `layout` unchanged.
    virtual bool pageSetup(const QString& printerName, QPageLayout& layout) = 0;
    // The system's print dialog for the current printer: the printer chosen there becomes
    // current (when the list has it), with its orientation and number of copies. False
    // when cancelled, nothing changed.
    virtual bool printDialog(Printers& printers) = 0;

private:
    QString defaultTitle_;
};

// The prompts in use: the Qt dialogs unless a test installed its own.
Prompts& prompts();
// Installs `p` (not owned); nullptr goes back to the Qt dialogs.
void setPrompts(Prompts* p);
