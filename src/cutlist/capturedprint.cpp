// The capture printout of the cutting-list window: the bars shown a page at a time, the
// window's client area captured and printed fitted to one sheet per page.
#include "cuttinglistform.h"

#include "platform/printdocument.h"
#include "platform/numbers.h"
#include "platform/printers.h"
#include "platform/prompts.h"
#include "platform/twips.h"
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

void Mokuwari_Form::PrintCapturedPages()
{
    if (!ctx_.printers || !built_)
        return;
    QPointer<Mokuwari_Form> self(this);
    scroll_->setValue(0);
    scrollTo(0);
    QLabel* pageLabel = formLabel(this, "Page_Label");
    pageLabel->show();
    // The print button lies over the page number: it leaves the pictures with the scroll bar.
    control<QWidget>(this, QStringLiteral("Command2"))->hide();
    scroll_->hide();
    Printers& printers = *ctx_.printers;
    QPageLayout layout = printers.pageLayout(printers.currentIndex());
    if (!prompts().pageSetup(printers.currentName(), layout)) {
        reportCancelled();
        restoreAfterCapture();
        return;
    }
    for (int k = 1; k <= barCount(); ++k)
        showBar(k, false);
    // A4, turned to the picture's shape so that it prints as large as the sheet allows.
    layout.setPageSize(QPageSize(QPageSize::A4));
    layout.setOrientation(height() < width() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printers.setPageLayout(printers.currentIndex(), layout);
    std::unique_ptr<PrintDocument> doc = PrintDocument::begin(printers, windowTitle());
    if (!doc) {
        reportCancelled();
        restoreAfterCapture();
        return;
    }
    // Pages hold the bars that fit the visible part of the panel; the cost box ends the
    // last page, or has a page of its own when it would not fit.
    const double visible = pixelsToTwips(height()) - 705;
    double pageTop = 0; // twips of the panel at the top of the visible part
    int page = 1;
    const int items = barCount() + 1;
    for (int i = 1; i <= items; ++i) {
        QWidget* item = i <= barCount() ? barControls_[static_cast<size_t>(i - 1) * 4] : costBox_;
        const double bottom = pixelsToTwips(item->y() + item->height());
        if (i > 1 && bottom - pageTop + 70 > visible) {
            const bool waited = captureWait() && printCapture(*doc);
            if (!self)
                return; // the window is gone: the unfinished document is abandoned with it
            doc->newPage();
            if (!waited || !captureWait()) {
                if (self) {
                    reportCancelled();
                    restoreAfterCapture();
                }
                return;
            }
            QWidget* before = i - 1 <= barCount() ? barControls_[static_cast<size_t>(i - 2) * 4] : costBox_;
            pageTop = pixelsToTwips(before->y() + before->height());
            panel_->move(panel_->x(), twipsToPixels(705 - pageTop));
            for (int k = 1; k < i; ++k)
                showBar(k, false);
            ++page;
        }
        pageLabel->setText(QStringLiteral("Page ") + formatNumberPattern(page, QStringLiteral("#0")));
        if (i <= barCount()) {
            formLabel(this, qPrintable(controlName("No_Label", i)))->setText(QString::number(i));
            showBar(i, true);
        }
    }
    printCapture(*doc);
    if (!captureWait()) {
        if (self) {
            reportCancelled();
            restoreAfterCapture();
        }
        return;
    }
    if (doc->endDoc())
        prompts().message(uiText(169, QStringLiteral("印刷を開始しました。")), isJapaneseMode() ? QString() : uiText(226, {}));
    restoreAfterCapture();
}
