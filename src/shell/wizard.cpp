// The start window, laid out from its control table.
#include "wizard.h"

#include "shell/colourdialog.h"
#include "shell/common/colourtable.h"
#include "shell/common/appstate.h"
#include "shell/common/controltable.h"
#include "shell/common/language.h"
#include "shell/mainloop.h"
#include "shell/common/settings.h"
#include "shell/splash.h"
#include "shell/startchoices.h"

#include "files/backup.h"
#include "platform/folderpicker.h"
#include "platform/folders.h"
#include "platform/atomicfile.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/screenreader.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSignalBlocker>
#include <cerrno>

namespace {

// Builds the start window from the table below and turns the user's choice into changes of the
// shared session. load has to follow construction: it brings in texts, settings and colours, then
// may start the main window itself for a backup or a command-line design. Otherwise a choice sets
// StartMode, KeepRunning or the design's names, hides the window and emits requested, which leaves
// the next step to the listener. The session must therefore be complete before that signal goes
// out.
const ControlRecord Controls[] = {
    {"Frame1", ControlKind::Frame, nullptr, 120, 150, 6555, 1965, "起動"},
    {"Command1", ControlKind::Button, "Frame1", 270, 285, 2910, 1500, "新しい図面を作る"},
    {"Command6", ControlKind::Button, "Frame1", 270, 690, 2880, 900, "簡単図面ナビで新しく作る"},
    {"Command2", ControlKind::Button, "Frame1", 3390, 300, 2910, 1485, "前に作った図面を見る"},
    {"Frame2", ControlKind::Frame, nullptr, 105, 2205, 3480, 1830, "設定"},
    {"Command5", ControlKind::Button, "Frame2", 615, 345, 2355, 465, "カラーテーブルの設定"},
    {"Command4", ControlKind::Button, "Frame2", 615, 885, 2355, 465, "図面データの移動"},
    // Wider than the old 3015 twips, which cut the last characters of this font.
    {"Check1", ControlKind::CheckBox, "Frame2", 240, 1530, 3195, 210, "DirectX レンダリングエンジンの使用 "},
    {"Command3", ControlKind::Button, nullptr, 5100, 2595, 1320, 1215, "終了"},
    {"Label1", ControlKind::Label, nullptr, 3720, 3540, 0, 0, "言語"},
    {"Combo1", ControlKind::Combo, nullptr, 3690, 3720, 990, 285, ""},
};

// Captions that follow the language column: control, text number.
struct TextPlace {
    const char* name;
    int text;
};
const TextPlace Texts[] = {
    {"Command1", 48}, {"Command2", 49}, {"Command3", 50}, {"Command4", 92},
    {"Command5", 51}, {"Frame1", 127},  {"Frame2", 128},  {"Label1", 143},
};

const ControlFont Fonts[] = {{"Command1", 14.25}, {"Command2", 14.25}, {"Command6", 14.25}, {"Command3", 11.25}};

} // namespace

// Keeps references to all the objects but the parent, so each of them must outlive this window.
Wizard::Wizard(Document& document, MainViewState& windowState, AppSession& session, LanguageTexts& texts,
               ColourTable& colours, const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), windowState_(windowState), session_(session), texts_(texts),
      colours_(colours), services_(services)
{
    setObjectName(QStringLiteral("Wizard"));
    setWindowTitle(QStringLiteral("くるばすV1"));
    useFormFont(this);
    resize(twipsToPixels(6735), twipsToPixels(4140));
    setTemplateFontSizes(buildControls(this, Controls), Fonts);
    control<QWidget>(this, QStringLiteral("Command5"))->setToolTip(QStringLiteral("部材ごとに異なる色分けの基準となる色を設定します。"));
    control<QWidget>(this, QStringLiteral("Command4"))->setToolTip(QStringLiteral("旧データをユーザーのMyDocumentの元に保管します。"));
    // Command6 has no action, and its rectangle lies inside the new-design button's.
    control<QWidget>(this, QStringLiteral("Command6"))->hide();
    // The language list stays hidden, yet load still fills it and takes its two entries from the
    // texts, so the control has to exist.
    control<QWidget>(this, QStringLiteral("Label1"))->hide();
    control<QWidget>(this, QStringLiteral("Combo1"))->hide();
    control<QWidget>(this, QStringLiteral("Command1"))->raise();

    auto* check = control<QCheckBox>(this, QStringLiteral("Check1"));
    // Ticked before the handler is connected, so this first state does not overwrite the session's
    // TextureCheck.
    check->setChecked(true);
    // The session counts 1 as ticked and 2 as partly ticked, while Qt numbers them 2 and 1; a
    // plain cast would swap the two.
    connect(check, &QCheckBox::stateChanged, this, [this](int state) {
        session_.TextureCheck = static_cast<int16_t>(state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0);
    });
    auto button = [this](const char* name) { return control<QPushButton>(this, QString::fromUtf8(name)); };
    connect(button("Command1"), &QPushButton::clicked, this, &Wizard::newDesign);
    connect(button("Command2"), &QPushButton::clicked, this, &Wizard::openDesign);
    connect(button("Command3"), &QPushButton::clicked, this, &Wizard::quit);
    connect(button("Command4"), &QPushButton::clicked, this, [this] { services_.files.openDataCopy(this); });
    connect(button("Command5"), &QPushButton::clicked, this, [this] { showColourDialog(colours_, this); });
    // Qt raises activated only for a user's choice, not for setCurrentIndex, which is why load
    // calls chooseLanguage itself.
    connect(control<QComboBox>(this, QStringLiteral("Combo1")), &QComboBox::activated, this, &Wizard::chooseLanguage);
    centreOnScreen(this);
}

// The order matters: the texts come first because the captions and messages use them, and the
// settings come before the backup because a restore needs DesignFolder. False comes from missing
// texts or from a command-line file that is not a design.
bool Wizard::load(const QByteArrayList& arguments, const QString& appFolder)
{
    if (!loadLanguageTexts(appFolder, texts_))
        return false;
    if (!isJapaneseMode()) {
        setTexts();
        setTitleAsWritten(this, uiText(0, {}) + uiText(1, {}));
        setCaption(control<QWidget>(this, QStringLiteral("Check1")), QStringLiteral("Use DirectX rendering engine"));
    }
    auto* combo = control<QComboBox>(this, QStringLiteral("Combo1"));
    {
        // Filling the list selects nothing by itself; the choice is raised below.
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItem(texts_.LanguageNames[0]);
        combo->addItem(texts_.LanguageNames[1]);
        combo->setCurrentIndex(texts_.LanguageIndex);
    }
    chooseLanguage(texts_.LanguageIndex);
    static const LabelFor labels[] = {{"Combo1", "Label1"}};
    settleTexts(this, labels);

    // Marks the program as running; quit sets this to 0.
    session_.KeepRunning = -1;
    // Without a documents folder no user folders are made, and the load goes on.
    if (!GetMyDocumentsPath().isEmpty())
        makeUserFolders(UserFolder());
    applySettings();
    windowState_.ViewScale = 3;
    // Defaults go in first, so that a colour the user's table does not supply still has a value.
    ResetColorTable(colours_);
    LoadColorTable(UserFolder(), colours_);
    // The command line is looked at even after a restore, and it alone decides the answer from
    // here on.
    offerBackup();
    return openCommandLineDesign(arguments);
}

// Passes no Japanese text to fall back on, so callers run it only outside Japanese mode. Check1 is
// not in the table; load sets its caption separately.
void Wizard::setTexts()
{
    for (const TextPlace& t : Texts)
        setCaption(control<QWidget>(this, QString::fromUtf8(t.name)), uiText(t.text, {}));
}

// Index 1 selects column 1; every other index, including the -1 of an empty list, selects column
// 0.
void Wizard::chooseLanguage(int index)
{
    texts_.LanguageIndex = static_cast<int16_t>(index == 1 ? 1 : 0);
    if (!isJapaneseMode())
        setTexts();
}

// Works on a copy that starts with the session's present values, then writes the result back to
// the session and the check box.
void Wizard::applySettings()
{
    SettingsValues values{session_.DesignFolder, session_.TextureCheck};
    LoadSettings(UserFolder(), values, [this] { services_.files.openDataCopy(this); });
    session_.DesignFolder = values.DesignFolder;
    auto* check = control<QCheckBox>(this, QStringLiteral("Check1"));
    // The third state is allowed only when the settings hold it; otherwise clicks would step
    // through it as well.
    check->setTristate(values.TextureCheck == 2);
    check->setCheckState(values.TextureCheck == 2 ? Qt::PartiallyChecked : values.TextureCheck == 1 ? Qt::Checked : Qt::Unchecked);
    // Has to follow setCheckState, whose signal handler also writes this field. When the state
    // does not change no signal comes, and this line alone stores the value: a loaded 1 finds the
    // box already ticked by the constructor.
    session_.TextureCheck = values.TextureCheck;
}

// Any answer but Yes discards the backup, and a failed restore keeps it. In both cases the session
// is unchanged and the load continues.
void Wizard::offerBackup()
{
    if (!backupExists(UserFolder()))
        return;
    const Answer a = isJapaneseMode()
                         ? prompts().message(QStringLiteral("前回の終了処理が原因で、バックアップデータが残っています。復元しますか？"), {},
                                             MessageButtons::YesNo)
                         : prompts().message(uiText(144, {}), uiText(188, {}), MessageButtons::YesNo);
    if (a != Answer::Yes) {
        (void)deleteBackup(UserFolder()); // a backup that cannot go is offered again next time
        return;
    }
    // Runs before any session field is set, so a failure leaves no half-named design behind.
    Result<QString> copied = restoreBackup(UserFolder(), session_.DesignFolder);
    if (!copied) {
        // The backup stays for the next start; the user learns why nothing opened.
        prompts().message(copied.error());
        return;
    }
    AppSession& s = session_;
    s.DesignFileName = copied.value();
    // 2 goes with a design that already exists as a file, as in openDesign; newDesign sets 1.
    s.StartMode = 2;
    s.DesignTitle = s.DesignFileName;
    hide();
    runMainWindow(document_, windowState_, session_, colours_, services_);
}

// True lets the start go on, whether or not a design was opened; false ends the program.
bool Wizard::openCommandLineDesign(const QByteArrayList& arguments)
{
    // Joining with blanks makes one text again of a path that was split at its blanks: "my" and
    // "chair" become "my chair".
    const CommandLineDesign design = parseCommandLine(arguments.join(' '), QDir::currentPath());
    if (design.kind == CommandLineDesign::None)
        return true;
    if (design.kind == CommandLineDesign::TooLong || design.kind == CommandLineDesign::ForeignName) {
        // No path the program can make reaches the file: told at once, as a failed read
        // would be, and the start window waits for the user's choice.
        prompts().message(design.kind == CommandLineDesign::TooLong ? readFailureText(design.path, ENAMETOOLONG)
                                                                    : foreignNameText(design.path),
                          {}, MessageButtons::Ok, MessageIcon::Warning);
        return true;
    }
    if (design.kind == CommandLineDesign::NotADesign) {
        prompts().message(QStringLiteral("くるばすのデータではありません。\rプログラムを停止します。"));
        return false;
    }
    AppSession& s = session_;
    s.StartMode = 2;
    s.DesignFileName = design.fileName;
    // Replaces the folder that applySettings loaded, so the session points at the place the named
    // file came from.
    s.DesignFolder = design.folder;
    s.DesignTitle = s.DesignFileName;
    prompts().message(QLatin1Char('(') + shownName(UserFolder()) + QLatin1Char(')'), {}, MessageButtons::OkCancel);
    prompts().message(QLatin1Char('(') + shownName(s.DesignTitle) + QLatin1Char(')'), {}, MessageButtons::OkCancel);
    prompts().message(shownName(UserFolder()) + QLatin1Char('[') + shownName(s.DesignFileName) + QLatin1Char(']'));
    hide();
    runMainWindow(document_, windowState_, session_, colours_, services_);
    return true;
}

// Asks until the title is usable. Cancelling or leaving it empty returns with the session
// untouched and the start window still showing.
void Wizard::newDesign()
{
    QString proposed;
    for (;;) {
        const QPoint place = twipsFromFrame(*this, 400, 800);
        const std::optional<QString> answer =
            isJapaneseMode() ? prompts().input(QStringLiteral("作品のタイトルを入れてください。(椅子、机、本箱など)"),
                                               QStringLiteral("タイトル名"), proposed, Prompts::InputLength, place)
                             : prompts().input(uiText(84, {}), uiText(85, {}), proposed, Prompts::InputLength, place);
        if (!answer || answer->isEmpty())
            return;
        // The title also becomes the file name, so one forbidden character rejects it; a null
        // character means none was found.
        const QChar bad = forbiddenTitleChar(*answer);
        if (bad.isNull()) {
            AppSession& s = session_;
            s.DesignFileName = *answer;
            s.DesignTitle = *answer;
            s.StartMode = 1;
            // The document is shared by successive showings of the main window, so the count is
            // cleared to start without the materials of an earlier design.
            document_.design.DesignMaterialCount = 0;
            hide();
            // Directly connected listeners run inside this call, so it comes after all the fields
            // are set.
            emit requested();
            return;
        }
        if (isJapaneseMode())
            prompts().message(QStringLiteral("名前が正しくありません。タイトル名に[ ") + bad + QStringLiteral(" ]の文字は使えません。"));
        else
            prompts().message(uiText(86, {}) + bad + uiText(155, {}));
        // The rejected title is offered again, so the user can correct it instead of retyping it.
        proposed = *answer;
    }
}

// The browser reports its choice through the session's DesignFileName. An empty name, whatever the
// browser returned, leaves the start window open.
void Wizard::openDesign()
{
    AppSession& s = session_;
    // No design is open while the start window shows: a browser closed without a
    // choice leaves none named.
    if (!services_.files.openDesignBrowser(this, session_))
        s.DesignFileName.clear();
    if (s.DesignFileName.isEmpty())
        return;
    s.StartMode = 2;
    s.DesignTitle = s.DesignFileName;
    hide();
    emit requested();
}

void Wizard::quit()
{
    (void)SaveSettings(UserFolder(), session_.TextureCheck);
    // Set before the signal, so that the listener finds the end of the run already recorded.
    session_.KeepRunning = 0;
    session_.StartMode = 1;
    hide();
    emit requested();
}

// No second round follows, because quit hides the window rather than closing it, and hiding sends
// no close event.
void Wizard::closeEvent(QCloseEvent* e)
{
    // Closing by the close box ends the program exactly as the quit button does.
    quit();
    e->accept();
}
