// The scripted prompts; failures are reported through GoogleTest.
#include "scripted_prompts.h"

#include "platform/printers.h"
#include "unexpected_boxes.h"

#include <gtest/gtest.h>

namespace {
const char* kindName(ScriptedPrompts::Kind k)
{
    // Indexed by the value of Kind, so the names must keep the order of the enumerators; a new
    // kind needs its name at the same place.
    static const char* names[] = {"message", "input", "save file", "open file", "folder", "colour", "printer", "page setup", "print dialog"};
    return names[static_cast<int>(k)];
}
} // namespace

// Installing returns the prompts that were active before, kept for the destructor. Nested objects
// must therefore end in reverse order of their creation.
ScriptedPrompts::ScriptedPrompts() : previous_(installTestPrompts(this)) {}

ScriptedPrompts::~ScriptedPrompts()
{
    installTestPrompts(previous_);
    // Each answer still queued was meant for a question that never came, and gives a failure of
    // its own.
    for (const Reply& r : replies_)
        ADD_FAILURE() << "unused scripted " << kindName(r.kind) << " answer";
}

// The braces fill a Reply in order: kind, answer, text, colour, layout. Returning the object lets
// a test chain its answers in the order the questions will come.
ScriptedPrompts& ScriptedPrompts::answerMessage(Answer a) { replies_.push_back({Kind::Message, a, {}, {}, {}}); return *this; }
// Here the missing text is itself the cancel; input() looks at the text and not at the answer
// field.
ScriptedPrompts& ScriptedPrompts::answerInput(std::optional<QString> t) { replies_.push_back({Kind::Input, {}, std::move(t), {}, {}}); return *this; }
ScriptedPrompts& ScriptedPrompts::answerSaveFile(std::optional<QString> p) { replies_.push_back({Kind::SaveFile, {}, std::move(p), {}, {}}); return *this; }
ScriptedPrompts& ScriptedPrompts::answerOpenFile(std::optional<QString> p) { replies_.push_back({Kind::OpenFile, {}, std::move(p), {}, {}}); return *this; }
ScriptedPrompts& ScriptedPrompts::answerFolder(std::optional<QString> p) { replies_.push_back({Kind::Folder, {}, std::move(p), {}, {}}); return *this; }
ScriptedPrompts& ScriptedPrompts::answerColour(std::optional<QColor> c) { replies_.push_back({Kind::Colour, {}, {}, c, {}}); return *this; }

ScriptedPrompts& ScriptedPrompts::answerPrinter(std::optional<QString> name)
{
    // The answer is Ok exactly when a name is given, which choosePrinter() relies on when it reads
    // the text.
    replies_.push_back({Kind::Printer, name ? Answer::Ok : Answer::Cancel, std::move(name), {}, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerPageSetup(std::optional<QPageLayout> layout)
{
    Reply r{Kind::PageSetup, layout ? Answer::Ok : Answer::Cancel, {}, {}, {}};
    r.layout = std::move(layout);
    replies_.push_back(r);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerPrintDialog(std::optional<PrintChoice> choice)
{
    Reply r{Kind::PrintDialog, choice ? Answer::Ok : Answer::Cancel, {}, {}, {}};
    r.print = choice;
    replies_.push_back(r);
    return *this;
}

std::optional<ScriptedPrompts::Reply> ScriptedPrompts::take(Kind kind, const Question& q)
{
    // The question is recorded before it is checked, so asked() also lists the unexpected ones.
    asked_.push_back(q);
    // Only the front of the queue counts. With an input answer queued, a message question fails
    // and leaves that answer in place: a later input question can still take it, or else the
    // destructor reports it as unused.
    if (replies_.empty() || replies_.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << kindName(kind) << " question: \"" << q.text.toStdString() << "\" (title \""
                      << q.title.toStdString() << "\")";
        return std::nullopt;
    }
    Reply r = replies_.front();
    replies_.pop_front();
    return r;
}

Answer ScriptedPrompts::message(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon)
{
    auto r = take(Kind::Message, {Kind::Message, title.isEmpty() ? defaultTitle() : title, text, buttons, icon});
    // Without a matching answer the program sees a cancel, and the test runs on with its failure
    // recorded.
    return r ? r->answer : Answer::Cancel;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title, const QString& defaultText,
                                              int maxLength, std::optional<QPoint> place)
{
    // Kept even when the question turns out to be unexpected or is cancelled.
    proposedInputs_.push_back(defaultText);
    Question q{Kind::Input, title.isEmpty() ? defaultTitle() : title, prompt};
    q.place = place;
    auto r = take(Kind::Input, q);
    if (!r || !r->text)
        return std::nullopt;
    // With a maxLength of 4, "abcdef" comes back as "abcd".
    return r->text->left(maxLength);
}

std::optional<QString> ScriptedPrompts::saveFileName(const QString& title, const QString& folder, const QString& name,
                                                     const QString&)
{
    // The proposed path is recorded as the question's text: folder "/tmp" and name "a.txt" give
    // "/tmp/a.txt". The filter is not recorded.
    auto r = take(Kind::SaveFile, {Kind::SaveFile, title, folder + QLatin1Char('/') + name});
    return r ? r->text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::openFileName(const QString& title, const QString& folder, const QString&)
{
    auto r = take(Kind::OpenFile, {Kind::OpenFile, title, folder});
    return r ? r->text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::folder(const QString& title, const QString& startFolder, bool newFolderButton)
{
    // The buttons and icon are spelled out with their defaults only to reach newFolderButton, the
    // next field.
    auto r = take(Kind::Folder, {Kind::Folder, title, startFolder, MessageButtons::Ok, MessageIcon::None, newFolderButton});
    return r ? r->text : std::nullopt;
}

std::optional<QColor> ScriptedPrompts::colour(const QString& title, const QColor&)
{
    // The initial colour is not recorded, so the question's text stays empty.
    auto r = take(Kind::Colour, {Kind::Colour, title, {}});
    return r ? r->colour : std::nullopt;
}

void ScriptedPrompts::choosePrinter(Printers& printers)
{
    auto r = take(Kind::Printer, {Kind::Printer, printers.texts.caption, printers.currentName()});
    // A cancel and an unexpected question end alike: the result is -1 and the current printer is
    // left as it was.
    if (r && r->answer == Answer::Ok) {
        printers.makeCurrentByName(*r->text);
        printers.PrinterDialogResult = 0;
    } else {
        printers.PrinterDialogResult = -1;
    }
}

bool ScriptedPrompts::pageSetup(const QString& printerName, QPageLayout& layout)
{
    auto r = take(Kind::PageSetup, {Kind::PageSetup, {}, printerName});
    // On false the caller's layout is untouched.
    if (!r || !r->layout)
        return false;
    layout = *r->layout;
    return true;
}

bool ScriptedPrompts::printDialog(Printers& printers)
{
    auto r = take(Kind::PrintDialog, {Kind::PrintDialog, {}, printers.currentName()});
    if (!r || !r->print)
        return false;
    // The answer applies to the printer current at this moment. Its own layout is read, given the
    // new orientation and written back, so the paper size it had is kept.
    const int index = printers.currentIndex();
    QPageLayout layout = printers.pageLayout(index);
    layout.setOrientation(r->print->orientation);
    printers.setPageLayout(index, layout);
    printers.setCopies(index, r->print->copies);
    return true;
}
