// The splash window: language texts, the version, the user folders; it closes itself
// 2.5 s after its load.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

struct LanguageTexts;

class FrmSplash : public QDialog {
    Q_OBJECT
public:
    // `tick` is a millisecond clock; the default is a monotonic one.
    explicit FrmSplash(std::function<qint64()> tick = {}, QWidget* parent = nullptr);

    // Runs before the window is shown; reads the language files of `appFolder` into
    // `texts`. False when the program must end (a language file that cannot be read or a
    // missing translation of Qt's, after its message).
    bool load(const QString& appFolder, LanguageTexts& texts);
    // The 100 ms timer: closes the window once more than 2500 ms have passed.
    void onTimer();
    // Escape does not close the splash: only its timer does.
    void reject() override {}

private:
    std::function<qint64()> tick_;
    qint64 startTick_ = 0;
    QTimer Timer1;
};

// The program's application title shown on the splash in the Japanese edition.
QString applicationTitle();
// "1.2.7" for version 1.2.7, from the application's version.
QString versionNumbers();
// Makes the user folder with its "data" and "data/img" folders; failures pass over.
void makeUserFolders(const QString& userFolder);
// Loads the language texts into `texts` as the start-up does and, in the Japanese edition,
// Qt's own Japanese from `qtTranslations` (empty: Qt's translations folder). False after
// the message of a language file that cannot be read or a missing translation of Qt's.
bool loadLanguageTexts(const QString& appFolder, LanguageTexts& texts, const QString& qtTranslations = {});
