// Small design folders for the browser and data copy tests: design files and snapshot
// bitmaps with chosen dates, in a temporary folder.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DesignFolder {
public:
    DesignFolder() { EXPECT_TRUE(dir_.isValid()); }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }

    // A file holding `content`, changed at `changed` when that is valid.
    QString write(const QString& relative, const QByteArray& content, const QDateTime& changed = {}) const
    {
        const QString p = file(relative);
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.flush(); // a later flush would change the date again
        if (changed.isValid()) {
            EXPECT_TRUE(f.setFileTime(changed, QFileDevice::FileModificationTime));
        }
        return p;
    }
    // A small bitmap of one colour.
    QString picture(const QString& relative, QColor colour) const
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        QDir().mkpath(QFileInfo(file(relative)).path());
        EXPECT_TRUE(image.save(file(relative), "BMP"));
        return file(relative);
    }
    QByteArray read(const QString& relative) const
    {
        QFile f(file(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(file(relative)); }

private:
    QTemporaryDir dir_;
};

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline QDateTime day(int d, int hour = 12) { return QDateTime(QDate(2024, 5, d), QTime(hour, 0, 0)); }
