// A design with a parts list, a colour table and the PDF printer, for the assembly
// drawing's preview and printout, in the Japanese edition unless a test switches.
#pragma once

#include "cutlist/assemblypreview.h"
#include "language_scope.h"
#include "platform/printers.h"
#include "scripted_prompts.h"
#include "shell/common/appstate.h"
#include "testdesign.h"
#include "app_tables.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

struct AssemblyFixture : ::testing::Test {
    AppTables application;
    std::optional<LanguageScope> language{std::in_place, LanguageScope::Japanese};
    std::unique_ptr<Design> design = makeDesign();
    PartsListTable parts;
    ColourTable colours;
    Printers printers{QStringList{}};
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("assembly.pdf"));
    ScriptedPrompts prompts;

    void SetUp() override
    {
        for (int c = 1; c <= Capacity::Colours; ++c) {
            colours.FillColors[static_cast<size_t>(c)] = static_cast<WinColor>(0x102030 + c);
            colours.TextColors[static_cast<size_t>(c)] = 0xFFFFFF;
        }
        printers.setPdfOutput(pdf);
    }
    void useEnglish()
    {
        language.reset();
        language.emplace(LanguageScope::English);
    }
    // `count` rows of one piece each, lengths 100 + row apart so each is its own row.
    void addRows(int count, float firstLength = 100)
    {
        for (int i = 0; i < count; ++i)
            addPiece(*design, 0, 0, 0, firstLength + static_cast<float>(count - i), 1);
        BuildPartsList(*design, parts);
    }
    AssemblyContext context(std::array<QImage, 3> photos = {})
    {
        return AssemblyContext{*design, parts, colours, printers, QStringLiteral("chair"), QStringLiteral("chair.dtf"),
                               std::move(photos), 9000};
    }
};
