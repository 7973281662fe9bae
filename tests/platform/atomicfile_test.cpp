// The atomic write: a failure leaves the old file and says why.
#include "platform/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AtomicFile, WritesAndReplaces)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.dat"));
    ASSERT_TRUE(writeFileAtomically(path, "first").ok());
    ASSERT_TRUE(writeFileAtomically(path, "second").ok());
    EXPECT_EQ(readWholeFile(path).value(), QByteArray("second"));
}

TEST(AtomicFile, FailedWriteKeepsNothingAndReports)
{
    QTemporaryDir dir;
    // A folder where the file should go makes the write fail even as root.
    const QString path = dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkpath(path));
    auto status = writeFileAtomically(path, "data");
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.error().contains(QStringLiteral("blocked")));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST(AtomicFile, MissingFolderIsAnError)
{
    QTemporaryDir dir;
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("no/such/a.dat")), "x").ok());
    EXPECT_FALSE(readWholeFile(dir.filePath(QStringLiteral("none.dat"))).ok());
}
