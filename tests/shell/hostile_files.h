// Entries that a reader of a file must refuse without waiting or reading without end:
// a FIFO, a link to /dev/zero, a sparse file one byte over the reader's limit, a socket
// (which cannot be opened at all) and a link whose chain loops back to itself. And for
// the writers, which must not put a file in their place: a link to a FIFO and a link to
// a device of the test's own.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

enum class Hostile { Fifo, LinkToZero, OneByteOver, Socket, LinkLoop, LinkToFifo, LinkToDevice };

// The entry a link of those kinds leads to, beside it.
inline QString hostileLinkEnd(const QString& path) { return path + QStringLiteral(".end"); }

// True when this process may make a device (as root): the null device's numbers, under
// `folder`, so that no write is ever aimed at a device of the system.
inline bool devicesCanBeMade(const QString& folder)
{
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/probe.device"));
    const bool made = ::mknod(probe.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    ::unlink(probe.constData());
    return made;
}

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
    case Hostile::LinkToFifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(hostileLinkEnd(path)).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(QFileInfo(hostileLinkEnd(path)).fileName(), path));
        break;
    case Hostile::LinkToDevice:
        ASSERT_EQ(::mknod(QFile::encodeName(hostileLinkEnd(path)).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
        ASSERT_TRUE(QFile::link(QFileInfo(hostileLinkEnd(path)).fileName(), path));
        break;
    }
}
