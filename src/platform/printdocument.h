// A printout on the current printer, drawn the way the program's printouts were written:
// a page measured in twips, a user scale over the printable area, a current position,
// text placed by its top-left corner, and pens measured in device pixels.
#pragma once

#include "platform/printers.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <memory>
#include <optional>

class QBrush;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class AtomicReplacement;

// After printing a text: go to the start of the next line, or stay on this line after it.
enum class LineEnd { Next, Stay };

class PrintDocument {
public:
    // Starts a document on the current printer of `printers`. The PDF printer writes to
    // printers.pdfOutput() or asks for a file through the prompts. nullptr when the user
    // cancelled the question or the printer could not start (the user has been told).
    static std::unique_ptr<PrintDocument> begin(Printers& printers, const QString& documentName);
    // A document left without endDoc() is abandoned: nothing is printed, and an older PDF
    // file of the chosen name stays as it was.
    ~PrintDocument();
    PrintDocument(const PrintDocument&) = delete;
    PrintDocument& operator=(const PrintDocument&) = delete;

    // The paper, in twips, from its size in millimetres (A4 portrait 11906 x 16838).
    double pageWidth() const { return pageWidthTwips_; }
    double pageHeight() const { return pageHeightTwips_; }

    // The user scale: (ScaleLeft, ScaleTop) is the printable area's top-left corner and
    // ScaleWidth x ScaleHeight its size. At the start it is the printable area in twips.
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 1, ScaleHeight = 1;
    void setScale(double left, double top, double width, double height);

    // The current position in scale units: where the next text goes, and the end of the last line.
    double CurrentX = 0, CurrentY = 0;

    // Font by its Windows name (mapped to the fonts of this system), size in points.
    void setFont(const QString& name, double sizePoints, bool bold = false, bool italic = false);
    void setItalic(bool italic);
    QFont font() const { return font_; }

    QColor ForeColor = Qt::black;  // text and lines without a colour of their own
    QColor FillColor = Qt::black;  // inside of boxes while FillTransparent is false
    bool FillTransparent = true;
    int DrawWidth = 1;             // pen width in device pixels

    // Text at the current position, measured from its top-left corner.
    void print(const QString& text, LineEnd end = LineEnd::Next);
    // Width and height of a text in scale units; an empty text is one line high.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text = {}) const;

    // A line from (x1, y1) to (x2, y2); the current position moves to its end.
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {});
    // A box with its outline in `colour` (ForeColor by default), filled with FillColor
    // unless FillTransparent.
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> colour = {});
    // A box filled with `colour`, outline included.
    void filledBox(double x1, double y1, double x2, double y2, const QColor& colour);
    // A picture stretched into the rectangle.
    void picture(const QImage& image, double x, double y, double width, double height);

    // The next drawing starts a new page; a new page with nothing on it is never printed.
    void newPage();
    // Ends the document and sends it to the printer, or writes the PDF file in one atomic
    // replacement. False when it failed: the user has been told, with the cause of a
    // failed write where the system gave one, and an older PDF file of that name stays as
    // it was.
    bool endDoc();

private:
    class DraftDevice;
    // A real printer, or the PDF drawn into `draft` for `pdfFile`.
    PrintDocument(const Printers& printers, const QString& documentName, QString pdfFile,
                  std::unique_ptr<AtomicReplacement> draft);
    void prepareDrawing();
    // Scale units to device pixels of the printable area.
    QPointF toDevice(double x, double y) const;
    // The drawing preamble of a figure ending at (x2, y2): the current position moves
    // there; false when the document has failed and nothing is to be drawn.
    bool startFigure(double x2, double y2);
    void drawBox(double x1, double y1, double x2, double y2, const QColor& outline, const QBrush& fill);
    // Ends the document as failed and tells the user: `why`, or the PDF file's name.
    void fail(const QString& why = {});
    // Drops the job, or the PDF draft with whatever the engine would still write into it.
    void abandon();
    void removePdf();

    QString pdfFile_;                             // the PDF file the printout replaces once it is whole
    std::unique_ptr<AtomicReplacement> pdfDraft_; // where the PDF is written meanwhile, beside the file
    std::unique_ptr<DraftDevice> pdfDevice_;      // the PDF engine's way into the draft
    std::unique_ptr<QPdfWriter> pdfWriter_;       // draws the PDF
    std::unique_ptr<QPrinter> printer_;           // draws for a real printer
    QPagedPaintDevice* device_ = nullptr;         // the one of the two drawn on
    std::unique_ptr<QPainter> painter_;
    PrinterTexts texts_;
    QFont font_;
    double pageWidthTwips_ = 0, pageHeightTwips_ = 0;
    double devWidth_ = 1, devHeight_ = 1; // printable area in device pixels
    bool pageNeeded_ = false;             // newPage() was asked for and nothing drawn since
    bool drawn_ = false;                  // something is on the current page
    bool ended_ = false;
    bool failed_ = false;
};
