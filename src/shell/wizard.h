// The start window: new design, open an earlier design, data migration, colour table,
// quit. Its load reads the texts, the settings and the colour table, offers a backup
// left behind and opens a design named on the command line.
#pragma once

#include "document.h"
#include "services.h"

#include <QByteArrayList>
#include <QWidget>

struct AppSession;
struct ColourTable;
struct LanguageTexts;

class Wizard : public QWidget {
    Q_OBJECT
public:
    // `document`, `windowState`, `session` and `colours` are the run's, handed to each
    // showing of the main window. The load reads `texts` and `colours`, the language list
    // sets the texts' column and the colour button edits `colours`.
    Wizard(Document& document, MainViewState& windowState, AppSession& session, LanguageTexts& texts,
           ColourTable& colours, const Services& services, QWidget* parent = nullptr);

    // Runs once, before the window is first shown; it may show the main window itself
    // (backup restore, command line: `arguments` as the system gives them). False when
    // the program must end.
    bool load(const QByteArrayList& arguments, const QString& appFolder);

    void newDesign();      // Command1
    void openDesign();     // Command2
    void quit();           // Command3, and the close box

signals:
    // StartMode or KeepRunning changed: the main loop has something to do.
    void requested();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void setTexts();
    void chooseLanguage(int index);
    void offerBackup();
    bool openCommandLineDesign(const QByteArrayList& arguments);
    void applySettings();

    Document& document_;
    MainViewState& windowState_;
    AppSession& session_;
    LanguageTexts& texts_;
    ColourTable& colours_;
    const Services& services_;
};
