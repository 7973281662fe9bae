// Entries that a reader of a file must refuse without waiting or reading without end:
// a FIFO, a link to /dev/zero, a sparse file one byte over the reader's limit, a socket
// (which cannot be opened at all) and a link whose chain loops back to itself.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

enum class Hostile { Fifo, LinkToZero, OneByteOver, Socket, LinkLoop };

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
    case Hostile::Socket: {
        // The socket's entry stays once the socket is closed.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::close(fd);
        ASSERT_EQ(bound, 0);
        break;
    }
    case Hostile::LinkLoop: {
        // The file links to a second link, which links back to the file.
        const QString other = path + QStringLiteral(".loop");
        ASSERT_TRUE(QFile::link(QFileInfo(path).fileName(), other));
        ASSERT_TRUE(QFile::link(QFileInfo(other).fileName(), path));
        break;
    }
    }
}
