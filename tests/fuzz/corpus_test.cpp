// Replays each reader's committed corpus, under the sanitizers of the test build, so
// every input the fuzzing kept (and every crash it once found) is checked on each run.
#include "readers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(FuzzCorpus, EveryReaderTakesItsCorpusWithoutFault)
{
    for (const FuzzReader& reader : FuzzReaders) {
        SCOPED_TRACE(reader.name);
        const QDir folder(QStringLiteral(KURVAST_FUZZ_CORPUS "/") + QLatin1String(reader.name));
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(names.isEmpty()) << "no corpus in " << folder.path().toStdString();
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            reader.read(file.readAll());
        }
    }
}
