// The splash window, laid out from its control table.
#include "splash.h"

#include "shell/common/appstate.h"
#include "shell/common/controltable.h"
#include "shell/common/language.h"
#include "shell/editionwords.h"

#include "platform/folderpicker.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "shell/common/screenreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLibraryInfo>
#include <QPixmap>
#include <QVersionNumber>
#include <algorithm>
#include <span>

namespace {

// Compared with a strict "greater than" at 100 ms timer steps, so the window closes on the first
// step after 2500 ms, not at 2500 itself.
constexpr qint64 ShowMilliseconds = 2500;

// Frame1 stands first and the other records name it as their parent, so their positions count from
// its corner. lblProductName and lblVersion start empty and get their words in load. Label2 and
// Picture1 overlap almost fully; the constructor settles which one lies on top.
const ControlRecord Controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 180, 120, 7275, 4050, ""},
    {"imgLogo", ControlKind::Image, "Frame1", 690, 600, 1515, 1185, ""},
    {"lblProductName", ControlKind::Label, "Frame1", 2550, 600, 0, 0, ""},
    {"Label2", ControlKind::Label, "Frame1", 2490, 945, 0, 0, "Kurvast V1"},
    {"Picture1", ControlKind::Image, "Frame1", 2520, 960, 4035, 855, ""},
    {"lblPlatform", ControlKind::Label, "Frame1", 4260, 1860, 0, 0, "for Windows"},
    {"lblVersion", ControlKind::Label, "Frame1", 4860, 2160, 0, 0, ""},
    {"Label1", ControlKind::Label, "Frame1", 1245, 2595, 0, 0, "ORVA ミトランシリーズ添付版"},
    {"lblCompanyProduct", ControlKind::Label, "Frame1", 2430, 3360, 0, 0, "木工設計ソフト くるばす 開発チーム"},
};

// Milliseconds since the first call, which starts the clock. Only the difference of two values has
// a meaning. Changing the system time does not affect it.
qint64 monotonicTick()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

void setLabel(QWidget* form, const char* name, const QString& text)
{
    setCaption(control<QWidget>(form, QString::fromUtf8(name)), text);
}

} // namespace

QString applicationTitle() { return QStringLiteral("くるばす"); }

// Always gives three numbers: a version "1.2" becomes "1.2.0", and a fourth part would be dropped.
QString versionNumbers()
{
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

void makeUserFolders(const QString& userFolder)
{
    // mkpath also makes the missing folders above, so this one call creates data and data/img, and
    // folders that exist already are left alone.
    QDir().mkpath(userFolder + QStringLiteral("/data/img"));
}

// A false result has already been reported to the user here, so the caller only has to stop. An
// empty qtTranslations means the folder Qt itself names.
bool loadLanguageTexts(const QString& folder, LanguageTexts& texts, const QString& qtTranslations)
{
    // The lower layers' words have the program's own English: a file made before one of
    // them was added still reads.
    const OwnWords hasOwnWords = [](int number) {
        const std::span<const EditionWord> words = editionWords();
        return std::any_of(words.begin(), words.end(), [number](const EditionWord& w) { return w.number == number; });
    };
    Status read = LoadLanguage(folder, texts, hasOwnWords);
    // Runs only after the first file was read well, since it needs LanguageIndex from it. After a
    // failure it is skipped, so read still holds the first error for the report below.
    if (read && texts.LanguageIndex == 1)
        read = LoadLanguageUk(folder, texts, hasOwnWords);
    if (!read) {
        reportBrokenLanguageFile(isEnglishInstallation(folder), read.error());
        return false;
    }
    // Qt's own words are English already, so the translation is required in Japanese mode only.
    if (!isJapaneseMode())
        return true;
    // Without Qt's translation its dialogs would speak English: the page setup alone has
    // more words (paper names, units) than the program could sensibly keep a copy of.
    const QString translations =
        qtTranslations.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : qtTranslations;
    if (!installToolkitWords(translations)) {
        prompts().message(QStringLiteral("画面の文字に使う Qt の日本語訳 %1 が見つかりませんでした。"
                                         "qt6-translations-l10n パッケージをインストールしてください。")
                              .arg(shownName(toolkitWordsFile(translations))));
        return false;
    }
    return true;
}

// The clock can be handed in, so the waiting time need not depend on real time; an empty function
// falls back to monotonicTick. The window is laid out here, but its edition's texts and the
// running timer come with load.
FrmSplash::FrmSplash(std::function<qint64()> tick, QWidget* parent)
    : QDialog(parent), tick_(tick ? std::move(tick) : monotonicTick)
{
    setObjectName(QStringLiteral("FrmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    useFormFont(this);
    setFixedSize(twipsToPixels(7695), twipsToPixels(4365));
    setStyleSheet(QStringLiteral("QDialog#FrmSplash { background: white; border: 2px outset #c0c0c0; }"
                                 "QGroupBox#Frame1 { background: white; border: 1px solid #a0a0a0; }"));
    // Has to come before the lookups below, which find the controls by name.
    buildControls(this, Controls);
    auto* title = control<QLabel>(this, QStringLiteral("Label2"));
    QFont big = title->font();
    big.setPixelSize(windowPixels(39.75));
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color: red;"));
    // The label was built with the smaller form font; without a new size the big letters would be
    // cut off.
    title->adjustSize();
    auto* product = control<QLabel>(this, QStringLiteral("lblProductName"));
    QFont productFont = product->font();
    productFont.setPixelSize(windowPixels(12));
    productFont.setBold(true);
    product->setFont(productFont);
    control<QLabel>(this, QStringLiteral("Label1"))->setStyleSheet(QStringLiteral("color: blue;"));
    control<QLabel>(this, QStringLiteral("imgLogo"))->setPixmap(QPixmap(AppFolder() + QStringLiteral("/splash_logo.png")));
    control<QLabel>(this, QStringLiteral("Picture1"))->setPixmap(QPixmap(AppFolder() + QStringLiteral("/splash_title.png")));
    control<QWidget>(this, QStringLiteral("Picture1"))->raise(); // the title picture lies over "Kurvast V1"
    // Only the interval is set here. load starts the timer, so a window that was never loaded does
    // not close by itself.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, &FrmSplash::onTimer);
}

// Show the window only after true: on false the timer was not started and the labels are not
// filled.
bool FrmSplash::load(const QString& appFolder, LanguageTexts& texts)
{
    // Comes first because the uiText calls below need the texts that it reads.
    if (!loadLanguageTexts(appFolder, texts))
        return false;
    setLabel(this, "lblVersion", QStringLiteral("Ver.") + versionNumbers());
    setLabel(this, "lblProductName", applicationTitle());
    // Taken after the language files are read, so a slow read does not shorten the time the window
    // is shown.
    startTick_ = tick_();
    // Without a documents folder no user folders are made, and the start goes on.
    if (!GetMyDocumentsPath().isEmpty())
        makeUserFolders(UserFolder());
    // Overwrites the version and product name set above, which thus stand only in Japanese mode.
    if (!isJapaneseMode()) {
        setLabel(this, "Label1", uiText(1, {}));
        setLabel(this, "lblPlatform", uiText(2, {}));
        setLabel(this, "lblVersion", uiText(3, {}) + QLatin1Char(' ') + versionNumbers());
        setLabel(this, "lblCompanyProduct", uiText(4, {}));
        setLabel(this, "lblProductName", uiText(0, {}));
        // With the picture gone, the red Label2 beneath it becomes the visible title.
        control<QWidget>(this, QStringLiteral("Picture1"))->hide();
        settleTexts(this); // the big red title of the other edition stays inside its frame
    } else {
        // The title picture lies over the big "Kurvast V1", which must not show past it.
        QWidget* picture = control<QWidget>(this, QStringLiteral("Picture1"));
        QWidget* title = control<QWidget>(this, QStringLiteral("Label2"));
        // Both share Frame1 as parent, so their x values compare directly. QRect::right() is the
        // last pixel inside: a picture at 168, 269 wide, gives 436, and a title at 166 becomes 270
        // wide and ends at 435, still covered.
        title->resize(picture->geometry().right() - title->x(), title->height());
    }
    centreOnScreen(this);
    Timer1.start();
    return true;
}

void FrmSplash::onTimer()
{
    // By difference, so a clock that wraps does no harm.
    if (tick_() - startTick_ > ShowMilliseconds) {
        // Stopped before accept, so no further timeout can accept the dialog a second time.
        Timer1.stop();
        accept();
    }
}
