// Mokuwari_Form, the cutting-list window: the header, the bars of the cutting plan drawn
// to scale on a scrolling panel, and the material cost table under the last bar.
#pragma once

#include "cutlist/barpanel.h"
#include "cutlist/cuttingplan.h"
#include "shell/common/appstate.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <vector>

class PrintDocument;
class Printers;
class QLabel;
class QScrollBar;
class QTimer;
class QWidget;

// What the window reads and writes of the program.
struct CuttingListContext {
    Design& design;               // PartsRow of every piece becomes its group number
    const ColourTable& colours;
    AppSession& session;          // DesignTitle becomes "None" when empty
    double mainWindowHeight = 11835; // twips: the window takes the main window's height
    Printers* printers = nullptr; // the run's printers, for the print button; null: no printing
};

// The size at which a picture fills a page as far as its proportions allow: it touches the
// page's width or its height.
QSizeF fittedPictureSize(const QSizeF& picture, const QSizeF& page);

class Mokuwari_Form : public QDialog {
public:
    Mokuwari_Form(CuttingListContext context, QWidget* parent = nullptr);
    ~Mokuwari_Form() override;

    // The window's load: header texts, language, height, and the one-shot start that
    // builds the plan 100 ms after the window has been shown.
    void load();
    // Computes the plan and draws every bar, the cost table and the pieces set aside.
    void BuildCuttingList();

    // The last plan and the bar counter (the number of the last bar), for the printouts.
    const CuttingPlan& plan() const { return plan_; }
    int barCount() const { return static_cast<int>(plan_.bars.size()); }
    bool built() const { return built_; }
    // Prints the window's client area page by page as the bars fill it, each picture
    // fitted to one sheet, after the print dialog; tells the user that printing started or
    // was cancelled.
    void PrintCapturedPages();

    // The bottom of the cost box (or the last bar) in twips of the panel.
    double contentHeightTwips() const { return contentBottomTwips_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void applyTexts();
    void placeBar(const StockBar& bar, double top, double height);
    // `thin`: the bar is as tall as the size label, which caps its labels at 10 pt.
    std::vector<BarPiece> barPieces(const StockBar& bar, bool thin) const;
    void drawCostBox(double top);
    void fitScrollRange();
    void scrollTo(int value);
    void reportUnfitted();
    void print();
    // The capture printout's steps (in capturedprint.cpp).
    void showBar(int k, bool shown);
    void restoreAfterCapture();
    bool captureWait();
    std::unique_ptr<PrintDocument> beginCapture();
    bool turnCapturePage(PrintDocument& doc, const QPointer<Mokuwari_Form>& self);
    bool printCapture(PrintDocument& doc);

    CuttingListContext ctx_;
    CuttingPlan plan_;
    bool startArmed_ = false;
    bool built_ = false;
    bool closed_ = false;               // the user closed the window (a capture wait stops)
    double scale_ = 1;                  // twips of a bar's surface per mm
    double contentBottomTwips_ = 0;
    QTimer* timer_ = nullptr;
    QWidget* panel_ = nullptr;          // Picture2
    QScrollBar* scroll_ = nullptr;      // VScroll1
    CostBox* costBox_ = nullptr;        // Picture3
    std::vector<QWidget*> barControls_; // elements 1.. of the control arrays
};
