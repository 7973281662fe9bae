// The printers a printout can go to: the system's printers and a "PDF" printer that is
// always offered and is current when the system has none, with the page each one prints.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The texts of the printer choice and of printing: the Japanese ones unless the program
// sets those of the other language.
struct PrinterTexts {
    QString caption = QStringLiteral("プリンターの選択と用紙設定");
    QString properties = QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ");
    QString start = QStringLiteral("印刷開始");
    QString cancel = QStringLiteral("キャンセル");
    QString pdfFileTitle = QStringLiteral("PDFファイルの保存先");
    QString failed = QStringLiteral("印刷できませんでした。");
};

class Printers {
public:
    // The system's printers (CUPS) in the order the system lists them, then "PDF"; the
    // system's default printer is current, or "PDF" when there is none.
    Printers();
    // A list of the given names (tests); "PDF" is added at the end and made current.
    explicit Printers(const QStringList& systemNames);

    static QString pdfName() { return QStringLiteral("PDF"); }

    // DeviceName of every printer, in list order. Names may repeat.
    QStringList deviceNames() const;
    int count() const { return static_cast<int>(entries_.size()); }
    // Index of the current printer in the list.
    int currentIndex() const { return current_; }
    QString currentName() const;
    bool currentIsPdf() const;
    void makeCurrent(int index);

    // The page the printer prints on: paper size and orientation, kept per printer for
    // the run, changed by the printer's page setup.
    QPageLayout pageLayout(int index) const;
    void setPageLayout(int index, const QPageLayout& layout);
    // Copies of every page the printer makes of the next printouts (at least 1).
    int copies(int index) const;
    void setCopies(int index, int copies);

    // Where the PDF printer writes. Empty (the default): every printout asks for a file.
    // Tests set a path so that printing asks nothing.
    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    QString pdfOutput() const { return pdfOutput_; }
    // The file the last PDF printout was written to, proposed by the next question.
    QString lastPdfFile;

    // Makes current every printer named exactly `name`, so the last of equal names wins;
    // false (nothing changed) when none is.
    bool makeCurrentByName(const QString& name);
    // Index of the last printer named exactly `name`, or -1.
    int indexOf(const QString& name) const;

    PrinterTexts texts;

    // The printer choice's answer: 0 print, -1 cancelled. Written only by the printer
    // choice; 0 until it has been answered.
    int16_t PrinterDialogResult = 0;

private:
    struct Entry {
        QString deviceName;
        bool pdf = false;
        QPageLayout layout;
        int copies = 1;
    };
    std::vector<Entry> entries_;
    int current_ = 0;
    QString pdfOutput_;
    void addPdf();
};
