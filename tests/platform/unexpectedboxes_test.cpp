// A box no test asked for fails the test at once instead of waiting for a click: a
// question through the program's prompts with no answer scripted, before or after a
// script, and a toolkit box opened past the prompts, which is closed as soon as it is up.
#include "event_wait.h"
#include "platform/printers.h"
#include "platform/prompts.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Runs `open`, which should fail the test and return at once. A box left open instead is
// closed after the long wait, so that this test fails rather than hangs.
void expectFailureAtOnce(const std::function<void()>& open, const char* words)
{
    QObject scope;
    QTimer::singleShot(EventWaitMs, &scope, [] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            box->reject();
    });
    EXPECT_NONFATAL_FAILURE(open(), words);
}

} // namespace

TEST(UnexpectedBoxes, AQuestionNoTestAnswersFailsItAndIsCancelled)
{
    Printers printers{QStringList{}};
    QPageLayout layout = printers.pageLayout(printers.currentIndex());
    const struct {
        const char* name;
        const char* words; // what the failure tells of the question
        std::function<bool()> askAndCancelled;
    } cases[] = {
        {"message", "Asked?", [] { return prompts().message(QStringLiteral("Asked?")) == Answer::Ok; }},
        {"yes or no", "Asked?", [] { return prompts().message(QStringLiteral("Asked?"), {}, MessageButtons::YesNo) == Answer::No; }},
        {"yes, no or cancel", "Asked?",
         [] { return prompts().message(QStringLiteral("Asked?"), {}, MessageButtons::YesNoCancel) == Answer::Cancel; }},
        {"input", "Asked?", [] { return !prompts().input(QStringLiteral("Asked?")); }},
        {"save file", "Asked?", [] { return !prompts().saveFileName({}, QStringLiteral("/Asked?"), QStringLiteral("a.dtf"), {}); }},
        {"open file", "Asked?", [] { return !prompts().openFileName({}, QStringLiteral("/Asked?"), {}); }},
        {"folder", "Asked?", [] { return !prompts().folder({}, QStringLiteral("/Asked?")); }},
        {"colour", "Asked?", [] { return !prompts().colour(QStringLiteral("Asked?"), Qt::white); }},
        {"printer", "unexpected printer box",
         [&] {
             prompts().choosePrinter(printers);
             return printers.PrinterDialogResult == -1;
         }},
        {"page setup", "unexpected page setup box", [&] { return !prompts().pageSetup(Printers::pdfName(), layout); }},
        {"print dialog", "unexpected print box", [&] { return !prompts().printDialog(printers); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool cancelled = false;
        expectFailureAtOnce([&] { cancelled = c.askAndCancelled(); }, c.words);
        EXPECT_TRUE(cancelled);
    }
    // A script that ends gives the questions back to the refusal, not to the Qt boxes.
    {
        ScriptedPrompts script;
        script.answerMessage(Answer::Yes);
        EXPECT_EQ(prompts().message(QStringLiteral("Scripted?"), {}, MessageButtons::YesNo), Answer::Yes);
    }
    expectFailureAtOnce([] { prompts().message(QStringLiteral("After the script?")); }, "After the script?");
}

TEST(UnexpectedBoxes, AToolkitBoxOpenedPastThePromptsFailsTheTestAndCloses)
{
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"message box",
         [] {
             QMessageBox box(QMessageBox::Warning, QStringLiteral("Stray"), QStringLiteral("A stray box"),
                             QMessageBox::Ok);
             box.exec();
         }},
        {"input box", [] { QInputDialog::getText(nullptr, QStringLiteral("Stray"), QStringLiteral("A stray box")); }},
        {"colour chooser", [] { QColorDialog::getColor(Qt::white, nullptr, QStringLiteral("Stray")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectFailureAtOnce(c.open, "Stray");
    }
}
