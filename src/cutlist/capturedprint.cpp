// The capture printout of the cutting-list window: the bars shown a page at a time, the
// window's client area captured and printed fitted to one sheet per page.
#include "cuttinglistform.h"

#include "platform/printdocument.h"
#include "platform/numbers.h"
#include "platform/printers.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/controltable.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace {

QLabel* formLabel(QWidget* form, const char* name) { return control<QLabel>(form, QString::fromUtf8(name)); }

void reportCancelled()
{
    prompts().message(uiText(170, QStringLiteral("印刷はキャンセルされました")),
                      isJapaneseMode() ? QString() : uiText(188, {}));
}

} // namespace

QSizeF fittedPictureSize(const QSizeF& picture, const QSizeF& page)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const double pictureRatio = picture.width() / picture.height();
    if (pictureRatio >= page.width() / page.height())
        return {page.width(), page.width() / pictureRatio};
    return {page.height() * pictureRatio, page.height()};
}

void Mokuwari_Form::showBar(int k, bool shown)
{
    // The name and size labels show only beside a material's first bar, on paper as on screen.
    const size_t first = static_cast<size_t>(k - 1) * 4;
    if (first + 3 >= barControls_.size())
        return;
    const bool named = plan_.bars[static_cast<size_t>(k - 1)].firstOfGroup;
    barControls_[first]->setVisible(shown);
    barControls_[first + 1]->setVisible(shown && named);
    barControls_[first + 2]->setVisible(shown && named);
    barControls_[first + 3]->setVisible(shown);
}

void Mokuwari_Form::restoreAfterCapture()
{
    panel_->move(panel_->x(), twipsToPixels(705));
    scroll_->setValue(0);
    formLabel(this, "Page_Label")->hide();
    control<QWidget>(this, QStringLiteral("Command2"))->show();
    scroll_->show();
    for (int k = 1; k <= barCount(); ++k)
        showBar(k, true);
}

// 100 ms in which the window's events run. False when the user closed the window meanwhile.
bool Mokuwari_Form::captureWait()
{
    QPointer<Mokuwari_Form> self(this);
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    return self && !closed_;
}

bool Mokuwari_Form::printCapture(PrintDocument& doc)
{
    panel_->repaint();
    const QImage picture = grab().toImage();
    const QSizeF drawn = fittedPictureSize(picture.size(), {doc.ScaleWidth, doc.ScaleHeight});
    doc.picture(picture, doc.ScaleLeft, doc.ScaleTop, drawn.width(), drawn.height());
    return true;
}

// Steps before the first page: the window made ready, the print dialog, the document.
// Null when the user cancelled or the printer failed (then told and the window restored).
std::unique_ptr<PrintDocument> Mokuwari_Form::beginCapture()
{
    scroll_->setValue(0);
    scrollTo(0);
    formLabel(this, "Page_Label")->show();
    // The print button lies over the page number: it leaves the pictures with the scroll bar.
    control<QWidget>(this, QStringLiteral("Command2"))->hide();
    scroll_->hide();
    Printers& printers = *ctx_.printers;
    std::unique_ptr<PrintDocument> doc;
    // The system's print dialog: its printer and number of copies hold for the printout.
    if (prompts().printDialog(printers)) {
        for (int k = 1; k <= barCount(); ++k)
            showBar(k, false);
        // A4, turned to the picture's shape so that it prints as large as the sheet allows.
        QPageLayout layout = printers.pageLayout(printers.currentIndex());
        layout.setPageSize(QPageSize(QPageSize::A4));
        layout.setOrientation(height() < width() ? QPageLayout::Landscape : QPageLayout::Portrait);
        printers.setPageLayout(printers.currentIndex(), layout);
        doc = PrintDocument::begin(printers, writtenTitle(*this));
    }
    if (!doc) {
        reportCancelled();
        restoreAfterCapture();
    }
    return doc;
}

// The page shown so far goes to paper and a new sheet starts, with a wait on each side.
// False when the window was closed or has gone meanwhile; `self` tells which.
bool Mokuwari_Form::turnCapturePage(PrintDocument& doc, const QPointer<Mokuwari_Form>& self)
{
    const bool waited = captureWait() && printCapture(doc);
    if (!self)
        return false;
    doc.newPage();
    return waited && captureWait();
}

void Mokuwari_Form::PrintCapturedPages()
{
    if (!ctx_.printers || !built_)
        return;
    QPointer<Mokuwari_Form> self(this);
    std::unique_ptr<PrintDocument> doc = beginCapture();
    if (!doc)
        return;
    // Pages hold the bars that fit the visible part of the panel; the cost box ends the
    // last page, or has a page of its own when it would not fit.
    const double visible = pixelsToTwips(height()) - 705;
    const auto item = [this](int i) -> QWidget* {
        return i <= barCount() ? barControls_[static_cast<size_t>(i - 1) * 4] : costBox_;
    };
    double pageTop = 0; // twips of the panel at the top of the visible part
    int page = 1;
    for (int i = 1; i <= barCount() + 1; ++i) {
        if (i > 1 && pixelsToTwips(item(i)->y() + item(i)->height()) - pageTop + 70 > visible) {
            if (!turnCapturePage(*doc, self))
                break;
            pageTop = pixelsToTwips(item(i - 1)->y() + item(i - 1)->height());
            panel_->move(panel_->x(), twipsToPixels(705 - pageTop));
            for (int k = 1; k < i; ++k)
                showBar(k, false);
            ++page;
        }
        formLabel(this, "Page_Label")->setText(QStringLiteral("Page ") + formatNumberPattern(page, QStringLiteral("#0")));
        if (i <= barCount()) {
            formLabel(this, qPrintable(controlName("No_Label", i)))->setText(QString::number(i));
            showBar(i, true);
        }
    }
    const bool finished = self && !closed_ && printCapture(*doc) && captureWait();
    if (!self)
        return; // the window is gone: the unfinished document is abandoned with it
    if (!finished)
        reportCancelled();
    else if (doc->endDoc())
        prompts().message(uiText(169, QStringLiteral("印刷を開始しました。")), isJapaneseMode() ? QString() : uiText(226, {}));
    restoreAfterCapture();
}
