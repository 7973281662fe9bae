// Message texts break at a lone CR as the old boxes did; the scripted prompts answer
// in order; the user folder lies in the documents folder.
#include "platform/folders.h"
#include "platform/prompts.h"
#include "scripted_prompts.h"

#include <gtest/gtest.h>

TEST(Prompts, LineBreaksInMessages)
{
    EXPECT_EQ(messageText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}

TEST(Prompts, ScriptedAnswersInOrderAndRecordsQuestions)
{
    ScriptedPrompts script;
    script.answerMessage(Answer::Yes).answerInput(QStringLiteral("table"));
    EXPECT_EQ(prompts().message(QStringLiteral("Save?"), QStringLiteral("t"), MessageButtons::YesNo), Answer::Yes);
    EXPECT_EQ(prompts().input(QStringLiteral("Title")), QStringLiteral("table"));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(script.lastText(), QStringLiteral("Title"));
}

TEST(Folders, UserFolderIsInTheDocumentsFolder)
{
    EXPECT_TRUE(UserFolder().endsWith(QStringLiteral("/kurvast")));
    EXPECT_FALSE(UserFolder().contains(QLatin1Char('\\')));
    EXPECT_FALSE(AppFolder().isEmpty());
}
