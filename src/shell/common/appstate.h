// Data the windows of the program share for the whole run: the language texts and the
// colour table, read through the one application object, and the session, the requests
// between the start window and the main window. Main owns them all and hands them down.
#pragma once

#include "model/capacities.h"
#include "platform/printers.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QTranslator;

struct LanguageTexts {
    QString LanguageCode;      // "JP" for the built-in Japanese texts; empty before any file was read
    int16_t LanguageIndex = 0; // column in use, 0 or 1
    // Texts 0..300 in columns 0..2; column 2 is never filled.
    std::array<std::array<QString, 3>, Capacity::Texts> LanguageTable{};
    std::array<QString, 2> LanguageNames{};
};

// True for the number of a text the program shows: the language files are held to hold
// each of these in the column in use, and a look-up of another number stops the program
// with the number, as a missing control does.
bool isShownText(int number);

// True when LanguageCode is "JP".
bool isJapaneseMode();
// The text a window shows: the Japanese literal in the JP mode, else text `number` of
// the language table's column in use. `number` is one of isShownText().
QString uiText(int number, const QString& japanese);
// The refusal of an edit that would put a position or length outside the design range.
QString rangeRefusalText();

// What the start window and the main window tell each other. Main makes the one of the
// run and passes it to the windows that read or change it.
struct AppSession {
    int16_t KeepRunning = -1; // the main loop goes on while true (-1)
    int16_t StartMode = 0;    // 0 waiting, 1 new design, 2 open DesignFileName in DesignFolder
    QString DesignFolder;     // folder of the design files
    QString DesignFileName;   // empty when no design file is named
    QString DesignTitle;      // the file name without ".dtf"
    bool TextureMode = false; // textured 3D view, from the start window
    // The start window's texture check box Check1 (0 unticked, 1 ticked, 2 greyed), kept
    // in the settings file; the main window's load turns it into TextureMode.
    int16_t TextureCheck = 1;
};

// Colours as the colour table file stores them: 24-bit RGB with red in the low byte.
using WinColor = uint32_t;
QColor toQColor(WinColor c);
WinColor fromQColor(const QColor& c);

struct ColourTable {
    // Colour numbers 1..200; entry 0 is unused.
    std::array<WinColor, Capacity::Colours + 1> FillColors{};
    std::array<WinColor, Capacity::Colours + 1> TextColors{};
};
// The reading side of the run-wide data, built once in main after the QApplication (tests
// build their own). Main owns the texts and the colour table and hands them to the few
// places that change them: the reading of the language files, the start window's load
// and language list, and the colour dialog. Every other reader reaches them through the
// accessors below, read-only. While one exists the accessors reach it; a second one built
// while the first lives stands in for it until it goes, and gives the first back.
class Application {
public:
    // Reads `texts` and `colours`, which outlive it.
    Application(const LanguageTexts& texts, const ColourTable& colours);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const LanguageTexts& texts() const { return texts_; }
    const ColourTable& colours() const { return colours_; }
    // Qt's own words for its dialogs, installed while the run is the Japanese edition.
    std::unique_ptr<QTranslator> toolkitWords;

    static Application& current();

private:
    const LanguageTexts& texts_;
    const ColourTable& colours_;
    Application* previous_;
};

const LanguageTexts& languageTexts();
const ColourTable& colourTable();

// The printer choice's and the printouts' texts in the edition's language (texts 198,
// 125, 126, 33, 280, 281).
PrinterTexts printerTexts();
