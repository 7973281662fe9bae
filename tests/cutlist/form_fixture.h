// The cutting-list window for a test: a design, colours, the session, a PDF printer,
// and the window opened as the toolbar opens it.
#pragma once

#include "cutlist/cuttinglistform.h"
#include "language_scope.h"
#include "plan_fixture.h"
#include "platform/printers.h"
#include "event_wait.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>


struct FormFixture {
    explicit FormFixture(std::unique_ptr<Design> d, LanguageScope::Edition e = LanguageScope::Japanese)
        : language(e), design(std::move(d))
    {
        for (int r = 1; r <= Capacity::Colours; ++r) {
            colours.FillColors[r] = 0x30A0F0;
            colours.TextColors[r] = 0;
        }
        printers.setPdfOutput(pdf);
        form = std::make_unique<Mokuwari_Form>(CuttingListContext{*design, colours, session, 11835, &printers});
    }
    // Opens the window as the toolbar does and waits for the plan it draws.
    void open()
    {
        form->load();
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return form->built(); }, EventWaitMs));
    }
    template <typename T>
    T* find(const QString& name) { return form->findChild<T*>(name); }

    LanguageScope language;
    std::unique_ptr<Design> design;
    ColourTable colours;
    AppSession session;
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("cut.pdf"));
    Printers printers{QStringList{}};
    std::unique_ptr<Mokuwari_Form> form;
};

inline std::unique_ptr<Design> chair()
{
    return makePlanDesign({{"2x4", 1820, 398}, {"1x4", 1820, 250, 89, 19}},
                          {{1, 420}, {1, 420}, {1, 420}, {1, 380}, {0, 800}, {0, 800}, {0, 450}, {0, 450}, {0, 400}});
}

