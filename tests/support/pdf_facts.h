// What a test can read back from a printed PDF: its pages, the words on each page with
// their boxes in points, its fonts, and a page as a picture.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

struct PdfWord {
    QString text;
    QRectF box; // points from the page's top-left corner
};

struct PdfPage {
    double width = 0, height = 0; // points
    std::vector<PdfWord> words;
    // The first word equal to `text`; an empty box when there is none.
    QRectF find(const QString& text) const;
    QString text() const; // all words joined by blanks
};

struct PdfFacts {
    QString title; // the document's title, as a viewer shows it
    std::vector<PdfPage> pages;
    struct Font {
        QString name;
        bool embedded = false;
    };
    std::vector<Font> fonts;
};

// Runs pdftotext -bbox and pdffonts on `path`.
PdfFacts readPdf(const QString& path);
// Page `page` (from 1) rendered by pdftoppm at `dpi`.
QImage pdfPageImage(const QString& path, int page, int dpi = 60);
