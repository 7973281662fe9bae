// The main window as a user meets it: its load for a new and an opened design, the
// version gate, the shortcuts, the navigation help and the enlarged views.
#include "mainview_support.h"
#include "shell/colourdialog.h"
#include "shell/common/appstate.h"
#include "shell/mainview.h"
#include "shell/mainviewassembly.h"
#include "view3d/scenerules.h"
#include "views2d/views2d.h"

#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include "model/design.h"
#include "model/undo.h"
#include "scripted_prompts.h"
#include "app_tables.h"
#include "event_wait.h"
#include "screens_child.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

class MainViewTest : public testing::Test {
protected:
    MainViewTest()
    {
        // The fonts the program uses, whether or not another test in the run installed them.
        installFontSubstitutions();
        services_ = quietServices();
        services_.view3d.RestartScene3D = [this](MainView&) { ++restarts_; };
    }
    void SetUp() override
    {
        application_.texts.LanguageCode = QStringLiteral("JP");
        session_.StartMode = 1;
        session_.DesignTitle = QStringLiteral("shelf.dtf");
    }
    void TearDown() override { window_.reset(); }

    MainView& create()
    {
        window_ = std::make_unique<MainView>(*document_, windowState_, session_, application_.colours, services_);
        return *window_;
    }
    Design& design() { return document_->design; }
    MainView& open()
    {
        create().load();
        return *window_;
    }
    template <typename T = QWidget>
    T* c(const char* name)
    {
        return window_->control<T>(QString::fromUtf8(name));
    }
    // Sends an event the way Qt delivers it, through the application's filters.
    void send(QWidget* to, QEvent&& e) { QApplication::sendEvent(to, &e); }
    void key(QWidget* to, Qt::Key k, Qt::KeyboardModifiers m)
    {
        const QString text = k >= Qt::Key_A && k <= Qt::Key_Z ? QString(QChar(k)).toLower() : QString();
        send(to, QKeyEvent(QEvent::KeyPress, k, m, text));
    }
    void pointerOver(QWidget* w)
    {
        send(w, QMouseEvent(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier));
    }
    void useOtherLanguage(int16_t column)
    {
        LanguageTexts& t = application_.texts;
        t.LanguageCode = QStringLiteral("UK");
        t.LanguageIndex = column;
        for (int n = 0; n < 250; ++n)
            t.LanguageTable[n][column] = QStringLiteral("text %1").arg(n);
        t.LanguageTable[22][column].clear(); // a number the file did not give
    }

    AppTables application_;
    std::unique_ptr<Document> document_ = std::make_unique<Document>();
    MainViewState windowState_;
    AppSession session_;
    Services services_;
    int restarts_ = 0; // the 3D restarts, which the delete and undo commands run
    std::unique_ptr<MainView> window_;
};

Status openTwoPieces(MainView& w, int16_t materials)
{
    Design& d = w.document().design;
    d.PieceCount = 2;
    d.Pieces[1].MaterialIndex = 1;
    d.Pieces[1].Length = 910;
    d.Pieces[2].MaterialIndex = 0;
    d.DesignMaterialCount = materials;
    if (materials > 0) {
        d.DesignMaterials[0].Name = QStringLiteral("杉");
        d.DesignMaterials[1].Name = QStringLiteral("檜");
    }
    return {};
}

// In the columns [from, to) of a line of text in `image`, the columns that hold grey in the
// lower half of the ink: the stems below the arches, where a stroke on whole pixels is ink
// or paper and one between two columns leaves grey in both. The lowest row of ink is left
// out: at a pixel ratio such as 1.25 the baseline may fall inside a device pixel, which
// every stroke then covers in part.
int blurredColumns(const QImage& image, int from, int to)
{
    const auto grey = [&image](int x, int y) { return qGray(image.pixel(x, y)); };
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x)
            if (grey(x, y) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    int blurred = 0;
    for (int x = from; x < to; ++x) {
        bool isGrey = false;
        for (int y = (top + bottom + 1) / 2; y < bottom; ++y)
            isGrey = isGrey || (grey(x, y) > 80 && grey(x, y) < 200);
        blurred += isGrey ? 1 : 0;
    }
    return bottom < 0 ? to - from : blurred;
}

// The device pixel columns of the "mm" that ends `step`, drawn from `left` pixels with
// `font`: [first, last). The first is the one its start is nearest: the figure before it
// may reach into the column its start falls in, and its first stroke stands clear of that.
std::pair<int, int> unitColumns(const QFont& font, const QString& step, int left, qreal ratio)
{
    const QFontMetricsF metrics(font);
    return {qRound((left + metrics.horizontalAdvance(step.chopped(2))) * ratio),
            qCeil((left + metrics.horizontalAdvance(step)) * ratio)};
}

// The columns of the "mm" that ends `step` holding grey below its arches, drawn with `font`
// from `left` pixels at `ratio` device pixels to a pixel.
int blurredUnit(const QFont& font, const QString& step, qreal ratio, int left = 2)
{
    const QFontMetricsF metrics(font);
    QImage image(QSize(qCeil((metrics.horizontalAdvance(step) + left + 2) * ratio), qCeil((metrics.height() + 4) * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(left, 2 + qCeil(metrics.ascent())), step);
    painter.end();
    const auto [first, last] = unitColumns(font, step, left, ratio);
    return blurredColumns(image, first, last);
}

std::string screenRatios()
{
    std::string ratios;
    for (const QScreen* screen : QGuiApplication::screens())
        ratios += ' ' + std::to_string(screen->devicePixelRatio());
    return ratios;
}

} // namespace

TEST_F(MainViewTest, NewDesignStartsEmptyWithTheDefaultMaterials)
{
    document_->PhotoTaken.fill(true);
    document_->dimensions.DimensionCount = 4;
    MainView& w = open();
    const Design& d = design();
    EXPECT_EQ(session_.DesignTitle, QStringLiteral("shelf"));
    EXPECT_EQ(c<QLabel>("Label3")->text(), QStringLiteral("shelf"));
    EXPECT_EQ(d.PieceCount, 0);
    EXPECT_EQ(d.CurrentPiece, 0);
    EXPECT_EQ(d.DesignMaterialCount, 6);
    EXPECT_EQ(document_->history.UndoLevel, 1);
    EXPECT_EQ(c<QLabel>("Label32")->text(), QStringLiteral("1"));
    EXPECT_EQ(c<QComboBox>("Combo1")->count(), 6);
    EXPECT_EQ(c<QComboBox>("Combo1")->currentIndex(), -1);
    EXPECT_EQ(c<QListWidget>("List3")->count(), 6);
    EXPECT_EQ(c<QLineEdit>("Text1")->text(), QStringLiteral("600"));
    EXPECT_EQ(c<QLineEdit>("Text2")->text(), QStringLiteral("600"));
    EXPECT_EQ(c<QComboBox>("Combo3")->count(), 11);
    EXPECT_EQ(c<QComboBox>("Combo3")->currentText(), QStringLiteral("50"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_FALSE(w.control(QStringLiteral("Command2(%1)").arg(i))->isEnabled()) << i;
    EXPECT_TRUE(c("load_btn")->isEnabled());
    EXPECT_FALSE(c("Frame7")->isEnabled());
    EXPECT_FALSE(c("Frame8")->isEnabled());
    const MainViewState& s = w.state();
    EXPECT_EQ(w.document().PhotoTaken, (std::array<bool, 3>{}));
    EXPECT_EQ(document_->dimensions.DimensionCount, 0);
    EXPECT_EQ(s.LoadComplete, 1);
    EXPECT_TRUE(s.DesignReady);
    EXPECT_EQ(s.GridSize, 50);
    EXPECT_EQ(Pi, 3.14159265358979);
    EXPECT_EQ(d.Pieces[0].X, 800);
    EXPECT_EQ(d.Pieces[0].Z, 800);
    for (const char* bar : {"DispSC", "DispSCY", "DispSCZ"}) {
        EXPECT_EQ(c<QScrollBar>(bar)->singleStep(), 50) << bar;
        EXPECT_EQ(c<QScrollBar>(bar)->pageStep(), 150) << bar;
    }
}

TEST_F(MainViewTest, NewerFormatFileIsRefusedWithItsMessageAndAnEmptyDesign)
{
    struct Case {
        const char* name;
        bool japanese;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"Japanese", true, "このデータは最新のバージョンでしか編集できません。新規モードで開きます。", ""},
        {"other language", false, "text 201", "text 102"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case on fresh texts and its own document.
        application_.texts = LanguageTexts{};
        document_ = std::make_unique<Document>();
        SetUp();
        if (!k.japanese)
            useOtherLanguage(1);
        session_.StartMode = 2;
        services_.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(true); };
        services_.files.LoadDesign = [](MainView&) -> Status {
            ADD_FAILURE() << "a refused file is not read";
            return {};
        };
        ScriptedPrompts prompts;
        prompts.answerMessage(Answer::Ok);
        open();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, QString::fromUtf8(k.text));
        EXPECT_EQ(prompts.asked()[0].title, QString::fromUtf8(k.title));
        EXPECT_EQ(session_.StartMode, 1);
        EXPECT_EQ(c<QLabel>("Label3")->text(), QStringLiteral("shelf"));
        EXPECT_EQ(design().PieceCount, 0);
        EXPECT_EQ(design().DesignMaterialCount, 6);
        EXPECT_FALSE(c("Command2(1)")->isEnabled());
        window_.reset();
    }
}

TEST_F(MainViewTest, OpenedDesignWithoutMaterialsGetsTheDefaultsAndItsFirstPiece)
{
    session_.StartMode = 2;
    services_.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(false); };
    services_.files.LoadDesign = [](MainView& w) { return openTwoPieces(w, 0); };
    document_->PhotoTaken.fill(true); // left by the previous design
    MainView& w = open();
    const Design& d = design();
    EXPECT_EQ(d.DesignMaterialCount, 6);
    EXPECT_EQ(d.CurrentPiece, 1);
    EXPECT_EQ(c<QComboBox>("Combo1")->currentIndex(), 1);
    // The material handler ran: the edit panel shows the piece's material sizes.
    EXPECT_EQ(c<QLabel>("Label9")->text(), QString::number(d.DesignMaterials[1].Thickness));
    EXPECT_EQ(c<QLabel>("Label10")->text(), QString::number(d.DesignMaterials[1].Width));
    EXPECT_EQ(c<QLabel>("Label12")->text(), QString::number(d.DesignMaterials[1].StockLength));
    EXPECT_EQ(document_->history.UndoLevel, 1);
    EXPECT_EQ(document_->history.UndoPieceCounts[1], 2);
    for (const char* enabled : {"Frame7", "Frame8", "load_btn", "Command2(1)", "Command2(8)"})
        EXPECT_TRUE(c(enabled)->isEnabled()) << enabled;
    EXPECT_EQ(w.document().PhotoTaken, (std::array<bool, 3>{}));
}

TEST_F(MainViewTest, ShowingTheWindowAgainKeepsItsOwnValues)
{
    open();
    const QString host = windowState_.SupportHost; // the Japanese edition's, set at the first showing
    send(window_.get(), QEvent(QEvent::WindowActivate));
    useOtherLanguage(1);
    bool activeDuringLoad = false;
    services_.files.IsNewerFormatFile = [this, &activeDuringLoad](Document&, AppSession&) {
        activeDuringLoad = windowState_.FormActive;
        return Result<bool>(true);
    };
    session_.StartMode = 2;
    ScriptedPrompts prompts;
    prompts.answerMessage(Answer::Ok);
    open();
    EXPECT_TRUE(activeDuringLoad);
    EXPECT_EQ(windowState_.SupportHost, host);
}

TEST_F(MainViewTest, OpenedDesignWithoutPiecesHasNoCurrentPiece)
{
    session_.StartMode = 2;
    services_.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(false); };
    services_.files.LoadDesign = [](MainView& w) {
        w.document().design.DesignMaterialCount = 1;
        w.document().design.DesignMaterials[0].Name = QStringLiteral("杉");
        return Status();
    };
    open();
    EXPECT_EQ(design().CurrentPiece, 0);
    EXPECT_EQ(c<QComboBox>("Combo1")->currentIndex(), -1);
    EXPECT_EQ(c<QComboBox>("Combo1")->count(), 1);
}

TEST_F(MainViewTest, UnreadableRequestedDesignSaysSoAndStartsANewDesign)
{
    session_.StartMode = 2;
    services_.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>::failure(QStringLiteral("cannot read")); };
    ScriptedPrompts prompts;
    prompts.answerMessage(Answer::Ok);
    open();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("cannot read"));
    EXPECT_EQ(session_.StartMode, 1);
    EXPECT_EQ(design().DesignMaterialCount, 6);
}

TEST_F(MainViewTest, ShortcutsRunDeleteAndUndoOnlyWithTheirExactModifiers)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int command; // -1: none
    };
    const Case cases[] = {
        {"Delete", Qt::Key_Delete, Qt::NoModifier, 2},
        {"Home", Qt::Key_Home, Qt::NoModifier, 2},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, -1},
        {"Alt+Home", Qt::Key_Home, Qt::AltModifier, -1},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 4},
        {"Ctrl+A undoes", Qt::Key_A, Qt::ControlModifier, 4},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {"plain Z", Qt::Key_Z, Qt::NoModifier, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        open(); // undo level 1, the new design's
        restarts_ = 0;
        key(c("Picture1"), k.key, k.mods);
        // Delete and undo both restart the 3D scene; the delete takes an undo level and
        // the undo goes back one.
        EXPECT_EQ(restarts_, k.command < 0 ? 0 : 1);
        EXPECT_EQ(document_->history.UndoLevel, k.command == 2 ? 2 : k.command == 4 ? 0 : 1);
    }
}

TEST_F(MainViewTest, DeleteWhileTypingRunsTheCommandAndReachesTheTextBox)
{
    open();
    auto* box = c<QLineEdit>("Text1");
    box->setText(QStringLiteral("1820"));
    box->setCursorPosition(0);
    restarts_ = 0;
    key(box, Qt::Key_Delete, Qt::NoModifier);
    EXPECT_EQ(restarts_, 1); // the delete command ran
    EXPECT_EQ(document_->history.UndoLevel, 2);
    EXPECT_EQ(box->text(), QStringLiteral("820"));
}

TEST_F(MainViewTest, NavigationPanelShowsTheTopicOfTheControlUnderThePointer)
{
    open();
    pointerOver(c("load_btn"));
    EXPECT_EQ(c<QLabel>("helptext0")->text(), QStringLiteral("以前作成した図面を指定して開きます。"));
    pointerOver(c("Command10"));
    EXPECT_EQ(c<QLabel>("helptext0")->text(),
              QStringLiteral("初期メニューに戻ります。\n新規で作成する場合も一旦初期メニューに戻りましょう。"));
    EXPECT_EQ(c<QLabel>("Helptext1")->text(), QString());
    window_->msg_set(23);
    EXPECT_EQ(c<QLabel>("helptext0")->text().left(8), QStringLiteral("初期メニューに戻"));

    send(window_.get(), QEvent(QEvent::WindowActivate));
    EXPECT_EQ(c<QLabel>("helptext0")->text(), QStringLiteral("まず最初に[木を追加]で木を選択しましょう。"));
    EXPECT_TRUE(window_->state().FormActive);
}

TEST_F(MainViewTest, NavigationPanelUsesTheProgramsEnglishTextsOutsideJapaneseMode)
{
    useOtherLanguage(1);
    open();
    pointerOver(c("Command13"));
    EXPECT_EQ(c<QLabel>("helptext0")->text(), QStringLiteral("Check on overlapped materials."));
}

TEST_F(MainViewTest, EnlargeButtonsSwitchLayoutsAndTheirCaptions)
{
    MainView& w = open();
    w.show();
    auto* frontBar = c<QScrollBar>("DispSCY");
    frontBar->setValue(200);
    c<QAbstractButton>("Command30")->click();
    EXPECT_EQ(w.state().LayoutState, 2);
    EXPECT_EQ(frontBar->value(), frontBar->minimum());
    // Three quarters of the outer width, frame included, in whole pixels.
    EXPECT_EQ(c("Picture6")->width(), twipsToPixels(floorToPixel(0.75 * w.measures().OuterWidth)));
    c<QAbstractButton>("Command15")->click();
    EXPECT_EQ(w.state().LayoutState, 1);
    EXPECT_EQ(c<QAbstractButton>("Command15")->text(), QStringLiteral("元に戻す"));
    EXPECT_EQ(c<QAbstractButton>("Command30")->text(), QStringLiteral("拡大表示"));
    EXPECT_EQ(c<QAbstractButton>("Command31")->text(), QStringLiteral("拡大表示"));

    // The pointer over the piece list leaves the enlarged 3D view and widens the list.
    pointerOver(c<QListWidget>("List1")->viewport());
    EXPECT_EQ(w.state().LayoutState, 0);
    EXPECT_EQ(c<QAbstractButton>("Command15")->text(), QStringLiteral("拡大表示"));
    EXPECT_EQ(c("List1")->width(), 200);
    EXPECT_EQ(c<QLabel>("helptext0")->text(), QStringLiteral("使用している木材の一覧表です。"));
    send(c("List1"), QFocusEvent(QEvent::FocusOut));
    EXPECT_EQ(c("List1")->width(), 125);
    EXPECT_NEAR(c("Picture1")->geometry().right() + 1, w.width(), 1); // the 3D view fills the width
}

TEST_F(MainViewTest, OnlyTheEnlarged3DViewIsLeftByMovingOverTheToolbar)
{
    design().PieceCount = 0;
    session_.StartMode = 2;
    services_.files.IsNewerFormatFile = [](Document&, AppSession&) { return Result<bool>(false); };
    services_.files.LoadDesign = [](MainView& w) { return openTwoPieces(w, 2); };
    MainView& w = open();
    w.show();
    for (int16_t state : {2, 3, 1}) {
        w.state().LayoutState = state;
        w.layOut();
        pointerOver(c("Frame7"));
        EXPECT_EQ(w.state().LayoutState, state == 1 ? 0 : state) << state;
    }
}

TEST_F(MainViewTest, NarrowWindowKeepsA3DViewOfOnePixel)
{
    MainView& w = open();
    w.show();
    w.state().LayoutState = 2;
    w.resize(730, 400);
    EXPECT_EQ(c("Picture1")->width(), 1);
    EXPECT_EQ(c("Frame9")->width(), 0);
}

TEST_F(MainViewTest, OtherLanguageReplacesTheBuiltTextsControlByControl)
{
    useOtherLanguage(0);
    open();
    EXPECT_EQ(c<QAbstractButton>("Command20")->text(), QStringLiteral("text 6"));
    EXPECT_EQ(c<QLabel>("Label2")->text(), QStringLiteral("text 10"));
    EXPECT_EQ(c<QAbstractButton>("Command28")->text(), QStringLiteral("text 33"));
    EXPECT_EQ(c<QAbstractButton>("Command10")->text(), QString()); // not given by the file
    EXPECT_EQ(c<QLabel>("Label22")->text(), QString());
    EXPECT_EQ(c<QAbstractButton>("Anime_Check")->text(), QString());
    EXPECT_EQ(c("Anime_Check")->toolTip(), QStringLiteral("text 41"));
    EXPECT_EQ(c("Command2(3)")->toolTip(), QStringLiteral("text 207"));
    EXPECT_EQ(c("Command2(8)")->toolTip(), QStringLiteral("text 214"));
    EXPECT_EQ(c("Picture1")->toolTip(), QStringLiteral("text 236"));
    // The views paint their own titles and ask their own distance.
    const ViewTexts& views = window_->views().texts();
    EXPECT_EQ(views.FrontTitle, QStringLiteral("text 55"));
    EXPECT_EQ(views.TopTitle, QStringLiteral("text 56"));
    EXPECT_EQ(views.WidthPrefix, QStringLiteral("text 79"));
    EXPECT_EQ(views.HeightPrefix, QStringLiteral("text 80"));
    EXPECT_EQ(views.DepthPrefix, QStringLiteral("text 81"));
    EXPECT_EQ(views.MoveTitle, QStringLiteral("text 191"));
    EXPECT_EQ(views.MovePrompt, QStringLiteral("text 192"));
}

TEST_F(MainViewTest, EnglishToolbarPicturesComeOnlyWithTheSecondColumn)
{
    auto addPicture = [this] { return c<QAbstractButton>("Command26")->icon().pixmap(32, 32).toImage(); };
    open();
    const QImage japanese = addPicture();
    useOtherLanguage(0);
    open();
    EXPECT_EQ(addPicture(), japanese);
    useOtherLanguage(1);
    open();
    EXPECT_NE(addPicture(), japanese);
    EXPECT_EQ(c("Command13")->toolTip(), QStringLiteral("text 215"));
}

TEST_F(MainViewTest, JapaneseModeKeepsEveryBuiltText)
{
    open();
    EXPECT_EQ(c<QAbstractButton>("Command10")->text(), QStringLiteral("メニューへ戻る"));
    EXPECT_EQ(c<QAbstractButton>("Anime_Check")->text(), QStringLiteral("自動回転"));
    EXPECT_EQ(c("Command2(2)")->toolTip(), QStringLiteral("削除"));
    EXPECT_EQ(window_->views().texts().FrontTitle, QStringLiteral("前から見た図"));
    EXPECT_EQ(window_->views().texts().DepthPrefix, QStringLiteral("奥行最大"));
}

TEST_F(MainViewTest, ColourSettingsButtonOpensTheColourDialog)
{
    open();
    QDir().mkpath(UserFolder());
    ScriptedPrompts script;
    script.answerColour(QColor(1, 2, 3));
    bool seen = false;
    // Acts in the dialog once its modal loop runs.
    QMetaObject::invokeMethod(
        qApp,
        [&seen] {
            auto* dialog = qobject_cast<Color_Set_frm*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            EXPECT_EQ(dialog->page(), 1);
            dialog->findChild<QAbstractButton*>(QStringLiteral("Command1(1)"))->click();
            dialog->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"))->click();
        },
        Qt::QueuedConnection);
    c<QAbstractButton>("Command32")->click();
    EXPECT_TRUE(seen) << "no colour dialog was shown modally";
    EXPECT_EQ(colourTable().FillColors[1], fromQColor(QColor(1, 2, 3)));
}

TEST_F(MainViewTest, GridStepListOpensAsWideAsItsLongestEntry)
{
    open().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), EventWaitMs));
    auto* box = c<QComboBox>("Combo3");
    const QRect placed = box->geometry();
    // The arrow at the box's right end opens the list.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }, EventWaitMs));
    ASSERT_EQ(box->count(), 11);
    for (int row = 0; row < box->count(); ++row) {
        SCOPED_TRACE(box->itemText(row).toStdString());
        const QModelIndex entry = list->model()->index(row, 0);
        // Room for the whole entry: nothing is cut to "1…m".
        EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(entry).width());
    }
    EXPECT_GE(list->window()->width(), box->width());
    box->hidePopup();
    EXPECT_EQ(box->geometry(), placed);
}

TEST_F(MainViewTest, GridStepBoxShowsTheWholeStepChosen)
{
    // Also, each in a child on a screen made so, where a desktop sets its text larger at one
    // device pixel to a pixel (120 dpi, its scale factor rounded to 1) and at ratios of
    // 1.25 and 1.5.
    const struct {
        const char* name;
        int dpi;
        const char* rounding;
    } screens[] = {{"larger text", 120, "Round"}, {"ratio 1.25", 120, "PassThrough"}, {"ratio 1.5", 144, "PassThrough"}};
    for (const auto& screen : screens) {
        if (isScreensChild())
            break;
        SCOPED_TRACE(screen.name);
        runOnScreens(oneScreenAt(screen.dpi), screen.rounding);
    }
    open().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), EventWaitMs));
    auto* box = c<QComboBox>("Combo3");
    QLineEdit* field = box->lineEdit();
    // Within its row: right of its label's text, left of the front view.
    const auto* label = c<QLabel>("Label15");
    EXPECT_GT(box->x(), label->x() + label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_LT(box->geometry().right(), c("Picture6")->x());
    // Each "m" has room for its three strokes and the gaps between them: in six pixels
    // they ran into a grey smear.
    EXPECT_GE(field->fontMetrics().horizontalAdvance(QLatin1Char('m')), 8);
    for (int row = 0; row < box->count(); ++row) {
        const QString step = box->itemText(row);
        SCOPED_TRACE(step.toStdString());
        // Chosen from the open list, as a user does with the keys once the arrow opened it.
        // Nothing here lets the event loop run while the list is open: on an X display Qt
        // takes the application for inactive for a moment after a focus change it did not
        // ask for and closes every popup, and a busy machine may leave that moment anywhere.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
        QAbstractItemView* list = box->view();
        ASSERT_TRUE(list->isVisible());
        QTest::keyClick(list, Qt::Key_Home);
        for (int down = 0; down < row; ++down)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex().row(), row);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_FALSE(list->isVisible());
        ASSERT_EQ(field->text(), step);
        for (bool focused : {false, true}) {
            SCOPED_TRACE(focused ? "focused" : "not focused");
            if (focused)
                field->setFocus();
            else
                field->clearFocus();
            field->setCursorPosition(static_cast<int>(step.size()));
            // The whole text fits inside the field (a line edit keeps 2 px each side and one
            // for the cursor), and it is drawn from its first character: the cursor at its
            // end lies where the text ends, not where a line scrolled to its end would put it.
            const int inside = field->contentsRect().left() + field->textMargins().left() + 2;
            const int room = field->contentsRect().right() - field->textMargins().right() - 2 - inside;
            const int width = field->fontMetrics().horizontalAdvance(step);
            EXPECT_LE(width, room);
            EXPECT_NEAR(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), inside + width, 1);
            // Each stroke of the "mm" stands in one pixel column, as on the three-digit
            // steps: on the two-digit ones every stroke blurred grey over two. At another
            // ratio a stroke may be wider than a device pixel: the "mm" the field draws
            // blurs no more than the same step without the box's spacing drawn there,
            // unless the widest step needs a spacing to fit.
            const qreal ratio = field->devicePixelRatioF();
            const auto [first, last] = unitColumns(field->font(), step, inside, ratio);
            const int blurred = blurredColumns(field->grab().toImage(), first, last);
            QFont unspaced = field->font();
            unspaced.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            int widestUnspaced = 0;
            for (int i = 0; i < box->count(); ++i)
                widestUnspaced = std::max(widestUnspaced, QFontMetrics(unspaced).horizontalAdvance(box->itemText(i)));
            if (ratio == 1) {
                EXPECT_EQ(blurred, 0);
            } else if (widestUnspaced <= room) {
                EXPECT_LE(blurred, blurredUnit(unspaced, step, ratio, inside));
            }
        }
    }
}

TEST_F(MainViewTest, GridStepsAreSpacedForThePixelRatioOfTheirScreen)
{
    // Screens of one, one and a half and two device pixels to a pixel. Where this run has
    // none such, a child runs the test on offscreen screens made so, side by side.
    const QList<qreal> ratios = {1, 1.5, 2};
    QList<QScreen*> screens;
    for (qreal ratio : ratios)
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() == ratio && !screens.contains(screen)) {
                screens << screen;
                break;
            }
    if (screens.size() < ratios.size()) {
        // The child never starts one of its own: were its screens not what it was given,
        // each copy would start another.
        ASSERT_FALSE(isScreensChild())
            << "the screens made for the child lack one of the ratios 1, 1.5 and 2; their ratios:" << screenRatios();
        runOnScreens(R"([
            {"name": "one", "x": 0, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96},
            {"name": "half", "x": 1600, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 144, "logicalBaseDpi": 96},
            {"name": "two", "x": 3200, "y": 0, "width": 1600, "height": 1200, "logicalDpi": 192, "logicalBaseDpi": 96}])",
                     "PassThrough");
        return;
    }
    // Spaced when loaded, before the window knows its screen; then shown on the first
    // screen and moved to the others.
    open().move(screens[0]->geometry().topLeft() + QPoint(20, 20));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), EventWaitMs));
    auto* box = c<QComboBox>("Combo3");
    for (int i = 0; i < screens.size(); ++i) {
        const qreal ratio = ratios[i];
        SCOPED_TRACE(ratio);
        window_->move(screens[i]->geometry().topLeft() + QPoint(20, 20));
        ASSERT_TRUE(QTest::qWaitFor([box, ratio] { return box->devicePixelRatioF() == ratio; }, EventWaitMs));
        QFont unspaced = box->font();
        unspaced.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        const int room = box->lineEdit()->contentsRect().width() - 2 * 2 - 1;
        for (int row = 0; row < box->count(); ++row) {
            const QString step = box->itemText(row);
            SCOPED_TRACE(step.toStdString());
            // No step's "mm" blurs more than with no spacing; at one device pixel to a
            // pixel every stroke stands crisp.
            const int blurred = blurredUnit(box->font(), step, ratio);
            EXPECT_LE(blurred, blurredUnit(unspaced, step, ratio));
            if (ratio == 1) {
                EXPECT_EQ(blurred, 0);
            }
            // The whole step still fits in the box.
            EXPECT_LE(box->lineEdit()->fontMetrics().horizontalAdvance(step), room);
        }
    }
}
