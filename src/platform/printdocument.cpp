// PrintDocument on QPainter, over a QPrinter for a real printer or a QPdfWriter for the
// PDF. Coordinates are mapped to device pixels here, not through QPainter::setWindow, so
// that a non-uniform user scale stretches neither fonts nor pens.
#include "printdocument.h"

#include "platform/atomicfile.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>
#include <cmath>

namespace {

constexpr double TwipsPerMm = 1440.0 / 25.4;
// The PDF printer draws at a resolution like that of the office printers the printouts
// were made for, so pen widths in device pixels keep their weight on paper.
constexpr int PdfResolution = 600;

// Asks before the PDF `file` replaces a file of that name, in Qt's own words (which
// Qt's translation gives the Japanese edition); true to replace it.
bool replaceAgreed(const QString& file)
{
    const QString question = QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    return prompts().message(question.arg(QFileInfo(file).fileName()), {}, MessageButtons::YesNo,
                             MessageIcon::Warning) == Answer::Yes;
}

// The file the PDF printer writes: the fixed output, or the user's answer. The dialog's
// own question before replacing a file is off, as ".pdf" is added only after it closes:
// the question here is about the final name. Declining shows the dialog again.
std::optional<QString> pdfFileFor(Printers& printers, const QString& documentName)
{
    if (!printers.pdfOutput().isEmpty())
        return printers.pdfOutput();
    QString folder = printers.lastPdfFile.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                                    : QFileInfo(printers.lastPdfFile).absolutePath();
    QString name = documentName + QStringLiteral(".pdf");
    for (;;) {
        std::optional<QString> file = prompts().saveFileName(printers.texts.pdfFileTitle, folder, name, QStringLiteral("*.pdf"));
        if (!file)
            return std::nullopt;
        if (!file->endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            *file += QStringLiteral(".pdf");
        const QFileInfo chosen(*file);
        folder = chosen.absolutePath();
        name = chosen.fileName();
        // A folder of that name is not replaced: the printout then fails and says so.
        if (chosen.exists() && !chosen.isDir() && !replaceAgreed(*file))
            continue;
        printers.lastPdfFile = *file;
        return file;
    }
}

std::unique_ptr<QPrinter> makePrinter(const Printers& printers, const QString& documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPrinterName(printers.currentName());
    printer->setDocName(documentName);
    printer->setPageLayout(printers.pageLayout(printers.currentIndex()));
    printer->setCopyCount(printers.copies(printers.currentIndex()));
    return printer;
}

// The PDF as QPrinter's PDF format made it, byte for byte: the same engine, resolution,
// title and page. A PDF has one copy, whatever the count.
std::unique_ptr<QPdfWriter> makePdfWriter(QIODevice& output, const Printers& printers, const QString& documentName)
{
    auto writer = std::make_unique<QPdfWriter>(&output);
    writer->setResolution(PdfResolution);
    writer->setTitle(documentName);
    writer->setPageLayout(printers.pageLayout(printers.currentIndex()));
    return writer;
}

// A PDF written to the end carries its end-of-file mark. Every failed write is caught on
// its way; this catches a draft that lost its end otherwise, as one replaced by another hand.
bool pdfIsComplete(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 8)
        return false;
    f.seek(std::max<qint64>(0, f.size() - 32));
    return f.readAll().contains("%%EOF");
}

} // namespace

// The PDF engine's way into the draft. The engine writes its file through the device it
// is given and ignores a write that fails; written through the atomic replacement, the
// first failure keeps its cause for the message. Small writes are gathered, as a file's
// buffer gathers them.
class PrintDocument::DraftDevice final : public QIODevice {
public:
    explicit DraftDevice(AtomicReplacement& draft) : draft_(&draft) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

    // Passes on what is gathered; false once a write has failed.
    bool writePending()
    {
        if (!draft_)
            return false;
        const bool written = pending_.isEmpty() ? draft_->status().ok() : draft_->write(pending_).ok();
        pending_.clear();
        return written;
    }
    // Whatever the engine writes from now on goes nowhere: the draft is going.
    void detach()
    {
        draft_ = nullptr;
        pending_.clear();
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (!draft_ || !draft_->status())
            return -1;
        pending_.append(data, size);
        if (pending_.size() >= BufferSize && !writePending())
            return -1;
        return size;
    }

private:
    static constexpr qsizetype BufferSize = 16 * 1024;
    AtomicReplacement* draft_;
    QByteArray pending_;
};

std::unique_ptr<PrintDocument> PrintDocument::begin(Printers& printers, const QString& documentName)
{
    QString pdfFile;
    std::unique_ptr<AtomicReplacement> draft;
    if (printers.currentIsPdf()) {
        std::optional<QString> file = pdfFileFor(printers, documentName);
        if (!file)
            return nullptr;
        pdfFile = *file;
        // The PDF is drawn into the atomic write's own temporary file beside the PDF,
        // which takes the PDF's place only once it is whole: a printout that fails or is
        // abandoned leaves an older file of that name as it was.
        draft = std::make_unique<AtomicReplacement>(pdfFile);
        if (!draft->status()) {
            prompts().message(printers.texts.failed + QStringLiteral("\r") + draft->status().error(), {},
                              MessageButtons::Ok, MessageIcon::Warning);
            return nullptr;
        }
    }
    std::unique_ptr<PrintDocument> doc(new PrintDocument(printers, documentName, pdfFile, std::move(draft)));
    if (doc->failed_)
        return nullptr;
    return doc;
}

PrintDocument::PrintDocument(const Printers& printers, const QString& documentName, QString pdfFile,
                             std::unique_ptr<AtomicReplacement> draft)
    : pdfFile_(std::move(pdfFile)), pdfDraft_(std::move(draft)), painter_(std::make_unique<QPainter>()),
      texts_(printers.texts)
{
    if (pdfDraft_) {
        pdfDevice_ = std::make_unique<DraftDevice>(*pdfDraft_);
        pdfWriter_ = makePdfWriter(*pdfDevice_, printers, documentName);
        device_ = pdfWriter_.get();
    } else {
        printer_ = makePrinter(printers, documentName);
        device_ = printer_.get();
    }
    const QSizeF mm = device_->pageLayout().fullRect(QPageLayout::Millimeter).size();
    pageWidthTwips_ = std::round(mm.width() * TwipsPerMm);
    pageHeightTwips_ = std::round(mm.height() * TwipsPerMm);
    if (!painter_->begin(device_)) {
        fail();
        return;
    }
    // The printable area in device pixels, as QPrinter::pageRect(DevicePixel) gives it.
    const int resolution = device_->logicalDpiX();
    const QRectF printable = device_->pageLayout().paintRectPixels(resolution);
    devWidth_ = std::max(1.0, printable.width());
    devHeight_ = std::max(1.0, printable.height());
    const double twipsPerPixel = 1440.0 / resolution;
    setScale(0, 0, devWidth_ * twipsPerPixel, devHeight_ * twipsPerPixel);
    setFont(QStringLiteral("ＭＳ ゴシック"), 9);
}

PrintDocument::~PrintDocument()
{
    // Abandoned: the printer drops the job and no half-written PDF stays behind.
    if (!ended_)
        abandon();
}

void PrintDocument::abandon()
{
    if (printer_ && painter_->isActive())
        printer_->abort();
    // The draft goes first, so the engine's closing writes reach no file.
    removePdf();
    if (painter_->isActive())
        painter_->end();
}

void PrintDocument::setScale(double left, double top, double width, double height)
{
    ScaleLeft = left;
    ScaleTop = top;
    // A zero extent would divide by zero; the old printer refused it too.
    ScaleWidth = width == 0 ? 1 : width;
    ScaleHeight = height == 0 ? 1 : height;
}

void PrintDocument::setFont(const QString& name, double sizePoints, bool bold, bool italic)
{
    QFont f;
    f.setFamilies(fontFamiliesFor(name));
    f.setPointSizeF(sizePoints > 0 ? sizePoints : 9);
    f.setBold(bold);
    f.setItalic(italic);
    font_ = f;
    if (painter_->isActive())
        painter_->setFont(font_);
}

void PrintDocument::setItalic(bool italic)
{
    font_.setItalic(italic);
    if (painter_->isActive())
        painter_->setFont(font_);
}

QPointF PrintDocument::toDevice(double x, double y) const
{
    return {(x - ScaleLeft) * devWidth_ / ScaleWidth, (y - ScaleTop) * devHeight_ / ScaleHeight};
}

void PrintDocument::prepareDrawing()
{
    if (failed_ || !painter_->isActive())
        return;
    if (pageNeeded_) {
        pageNeeded_ = false;
        if (!device_->newPage()) {
            fail();
            return;
        }
    }
    drawn_ = true;
}

double PrintDocument::textWidth(const QString& text) const
{
    const QFontMetricsF fm(font_, device_);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest * ScaleWidth / devWidth_;
}

double PrintDocument::textHeight(const QString& text) const
{
    const QFontMetricsF fm(font_, device_);
    const auto lines = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return lines * fm.height() * ScaleHeight / devHeight_;
}

void PrintDocument::print(const QString& text, LineEnd end)
{
    prepareDrawing();
    if (!failed_ && !text.isEmpty()) {
        const QFontMetricsF fm(font_, device_);
        const QPointF at = toDevice(CurrentX, CurrentY);
        painter_->setFont(font_);
        painter_->setPen(ForeColor);
        // drawText takes the baseline; the old printer placed the text by its top-left corner.
        painter_->drawText(QPointF(at.x(), at.y() + fm.ascent()), text);
    }
    if (end == LineEnd::Stay) {
        CurrentX += textWidth(text);
    } else {
        CurrentX = ScaleLeft;
        CurrentY += textHeight(text);
    }
}

bool PrintDocument::startFigure(double x2, double y2)
{
    prepareDrawing();
    CurrentX = x2;
    CurrentY = y2;
    return !failed_;
}

void PrintDocument::line(double x1, double y1, double x2, double y2, std::optional<QColor> colour)
{
    if (!startFigure(x2, y2))
        return;
    painter_->setPen(QPen(colour.value_or(ForeColor), DrawWidth, Qt::SolidLine, Qt::SquareCap));
    painter_->drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void PrintDocument::drawBox(double x1, double y1, double x2, double y2, const QColor& outline, const QBrush& fill)
{
    if (!startFigure(x2, y2))
        return;
    const QRectF r = QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
    painter_->setPen(QPen(outline, DrawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_->setBrush(fill);
    painter_->drawRect(r);
    painter_->setBrush(Qt::NoBrush);
}

void PrintDocument::box(double x1, double y1, double x2, double y2, std::optional<QColor> colour)
{
    drawBox(x1, y1, x2, y2, colour.value_or(ForeColor), FillTransparent ? QBrush(Qt::NoBrush) : QBrush(FillColor));
}

void PrintDocument::filledBox(double x1, double y1, double x2, double y2, const QColor& colour)
{
    drawBox(x1, y1, x2, y2, colour, QBrush(colour));
}

void PrintDocument::picture(const QImage& image, double x, double y, double width, double height)
{
    prepareDrawing();
    if (failed_ || image.isNull())
        return;
    const QRectF r = QRectF(toDevice(x, y), toDevice(x + width, y + height)).normalized();
    painter_->drawImage(r, image);
}

void PrintDocument::newPage()
{
    // A page that holds nothing yet stays the current page, so no blank page is printed.
    if (drawn_ && !failed_) {
        pageNeeded_ = true;
        drawn_ = false;
    }
    CurrentX = ScaleLeft;
    CurrentY = ScaleTop;
}

bool PrintDocument::endDoc()
{
    if (ended_)
        return !failed_;
    bool ok = painter_->end();
    if (printer_)
        ok = ok && printer_->printerState() != QPrinter::Error;
    if (pdfDraft_) {
        // A write of the engine that failed says why; the draft goes with the failure.
        if (!pdfDevice_->writePending()) {
            const QString why = pdfDraft_->status().error();
            fail(why);
            return false;
        }
        ok = ok && pdfIsComplete(pdfDraft_->temporaryPath());
    }
    if (!ok) {
        fail();
        return false;
    }
    if (pdfDraft_) {
        if (const WriteStatus written = pdfDraft_->commit(); !written) {
            fail(written.error());
            return false;
        }
    }
    ended_ = true;
    removePdf();
    return true;
}

void PrintDocument::fail(const QString& why)
{
    failed_ = true;
    ended_ = true;
    abandon();
    const QString where = !why.isEmpty() ? why : pdfFile_.isEmpty() ? QString() : shownName(pdfFile_);
    prompts().message(texts_.failed + (where.isEmpty() ? QString() : QStringLiteral("\r") + where), {}, MessageButtons::Ok,
                      MessageIcon::Warning);
}

void PrintDocument::removePdf()
{
    if (pdfDevice_)
        pdfDevice_->detach();
    pdfDraft_.reset();
}
