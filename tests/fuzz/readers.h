// The readers of every file the program takes from outside, each as one function of
// raw bytes: what the fuzz targets run and what the corpus test replays.
#pragma once

#include <QByteArray>

struct FuzzReader {
    const char* name; // also the corpus folder's name
    void (*read)(const QByteArray& bytes);
};

// The design file (read, put into a design and written again), the material file,
// "app.sys", "color.tbl" and the language files.
extern const FuzzReader FuzzReaders[5];
