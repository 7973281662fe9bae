// What the start-up tests share: a fresh user folder, the test's own application object,
// document, window state and session, and an application folder holding a chosen
// language file.
#pragma once

#include "shell/common/appstate.h"
#include "shell/document.h"

#include "platform/atomicfile.h"
#include "platform/codepage.h"
#include "platform/folders.h"
#include "app_tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class FreshStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(UserFolder()).removeRecursively();
        document->design.DesignMaterialCount = 5;
        ASSERT_TRUE(appFolder.isValid());
    }
    void TearDown() override { QDir(UserFolder()).removeRecursively(); }

    // The shipped English language file with `records` after it, which replace its texts
    // of the same numbers: a file that holds every text the program shows.
    static QString englishFileWith(const QString& records)
    {
        QFile shipped(QStringLiteral(KURVAST_RESOURCES_DIR "/Languageuk.txt"));
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
        return fromCp932(shipped.readAll()) + records;
    }

    // Writes `text` (UTF-8 here, CP932 in the file) into the application folder.
    void writeAppFile(const QString& name, const QString& text)
    {
        ASSERT_TRUE(writeFileAtomically(appFolder.filePath(name), toCp932(text)).ok());
    }
    static void writeUserFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(UserFolder() + QLatin1Char('/') + name).path());
        ASSERT_TRUE(writeFileAtomically(UserFolder() + QLatin1Char('/') + name, bytes).ok());
    }
    static QByteArray readUserFile(const QString& name)
    {
        Result<QByteArray> r = readWholeFile(UserFolder() + QLatin1Char('/') + name, FileLimit::Design);
        return r ? r.value() : QByteArray();
    }

    AppTables application;
    std::unique_ptr<Document> document = std::make_unique<Document>();
    MainViewState windowState;
    AppSession session;
    QTemporaryDir appFolder;
};
