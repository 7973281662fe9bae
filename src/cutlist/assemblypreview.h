// Prev_Form, the assembly drawing preview: title, work name, file name and date, the
// three photos of the 3D view and the parts list with each row's colour swatch.
#pragma once

#include "cutlist/assemblyrows.h"
#include "cutlist/partslist.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class Printers;
class QLabel;
class QScrollArea;
struct ColourTable;

// What the preview reads and writes of the program.
struct AssemblyContext {
    Design& design;              // pieces written back from the saved copy on closing
    const PartsListTable& parts; // built before the preview opens
    const ColourTable& colours;
    Printers& printers;
    QString DesignTitle{};
    QString DesignFileName{};
    std::array<QImage, 3> photos{}; // the pictures of the photo panel's thumbnails
    double mainWindowHeight = 9000; // twips: the window takes the main window's height
};

class Prev_Form : public QDialog {
public:
    explicit Prev_Form(AssemblyContext context, QWidget* parent = nullptr);
    ~Prev_Form() override;

    // The window's load: texts, captions of the other edition and the height.
    void load();
    // The filling of the first activation; later calls change nothing.
    void fill();
    // Click of Command1: the printout of what the preview holds.
    void PrintAssemblyDrawing();

    bool filled() const { return filled_; }
    const PreviewTextTable& texts() const { return PreviewTexts; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int result) override;

private:
    void buildControls();
    void placeRows();
    void writeRowTexts(int lengthWidth);
    QLabel* rowCopy(const QLabel* pattern, const QString& name, double left, double top);

    AssemblyContext ctx_;
    PreviewTextTable PreviewTexts;
    // Pieces 1..PieceCount as the window was filled, put back when it closes.
    std::unique_ptr<std::array<PieceRecord, Capacity::Pieces + 1>> SavedPieces;
    int32_t savedCount_ = 0;
    bool filled_ = false;
    bool unloaded_ = false;
    QScrollArea* rowsArea_ = nullptr;
    QWidget* rows_ = nullptr;
    std::vector<QLabel*> rowLabels_, swatches_;
};

// The Click of the photo panel's OK: the preview, modal; when it has closed the scene
// is rebuilt and rendered.
void showAssemblyPreview(AssemblyContext context, QWidget* parent, const std::function<void()>& rebuildAndRender);
