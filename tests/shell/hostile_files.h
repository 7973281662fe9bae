// Entries that a reader of a file must refuse without waiting or reading without end:
// a FIFO, a link to /dev/zero and a sparse file one byte over the reader's limit.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

enum class Hostile { Fifo, LinkToZero, OneByteOver };

// Puts an entry of that kind at `path`, making its folder first.
inline void makeHostile(Hostile kind, const QString& path, long long limit)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    switch (kind) {
    case Hostile::Fifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Hostile::LinkToZero:
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Hostile::OneByteOver: {
        // Sparse: no disk space and no time, whatever the limit.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(limit + 1));
        break;
    }
    }
}
