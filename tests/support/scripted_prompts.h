// Prompts for tests: answers come from a queue, every question is recorded, and an
// unexpected question or an unused answer fails the test.
#pragma once

#include "platform/prompts.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, Input, SaveFile, OpenFile, Folder, Colour, Printer, PageSetup, PrintDialog };
    struct Question {
        Kind kind;
        QString title;
        QString text;
        MessageButtons buttons = MessageButtons::Ok;
        MessageIcon icon = MessageIcon::None;
        bool newFolderButton = false; // a folder chooser that offers to make a folder
        std::optional<QPoint> place = {}; // where an input box was to open, screen pixels
    };

    // Installs itself as the program's prompts until destroyed, then puts back those it
    // found (in a test, the ones that fail it on any question).
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Queue the next answer. A nullopt answer is a cancel.
    ScriptedPrompts& answerMessage(Answer a);
    ScriptedPrompts& answerInput(std::optional<QString> text);
    ScriptedPrompts& answerSaveFile(std::optional<QString> path);
    ScriptedPrompts& answerOpenFile(std::optional<QString> path);
    ScriptedPrompts& answerFolder(std::optional<QString> path);
    ScriptedPrompts& answerColour(std::optional<QColor> colour);
    // The printer choice: print on the printer of that name (made current as the window
    // does), or nullopt to cancel.
    ScriptedPrompts& answerPrinter(std::optional<QString> deviceName);
    // The page setup: the layout chosen, or nullopt to cancel.
    ScriptedPrompts& answerPageSetup(std::optional<QPageLayout> layout);
    // The print dialog: the orientation and copies chosen for the current printer, or
    // nullopt to cancel.
    struct PrintChoice {
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        int copies = 1;
    };
    ScriptedPrompts& answerPrintDialog(std::optional<PrintChoice> choice);

    // Every question, with the title its box shows: a message or input box that names no
    // title records the default title (empty until one is set, as at start-up).
    const std::vector<Question>& asked() const { return asked_; }
    // The texts the input boxes offered, in the order they were asked.
    const std::vector<QString>& proposedInputs() const { return proposedInputs_; }
    // The text of the last question asked, or "" when none was.
    QString lastText() const { return asked_.empty() ? QString() : asked_.back().text; }

    Answer message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon) override;
    // An answer longer than the box takes is cut to its length, as the box cuts what is pasted.
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText,
                                 int maxLength, std::optional<QPoint> place) override;
    std::optional<QString> saveFileName(const QString& title, const QString& folder, const QString& proposedName,
                                        const QString& filter) override;
    std::optional<QString> openFileName(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QString> folder(const QString& title, const QString& startFolder, bool newFolderButton) override;
    std::optional<QColor> colour(const QString& title, const QColor& initial) override;
    void choosePrinter(Printers& printers) override;
    bool pageSetup(const QString& printerName, QPageLayout& layout) override;
    bool printDialog(Printers& printers) override;

private:
    struct Reply {
        Kind kind;
        Answer answer = Answer::Ok;
        std::optional<QString> text = {};
        std::optional<QColor> colour = {};
        std::optional<QPageLayout> layout = {};
        std::optional<PrintChoice> print = {};
    };
    std::optional<Reply> take(Kind kind, const Question& q);
    Prompts* previous_;
    std::deque<Reply> replies_;
    std::vector<Question> asked_;
    std::vector<QString> proposedInputs_;
};
