// Every window of the program in both editions, walked control by control as a screen
// reader and a reader of the English edition meet them: each control that takes input
// has a name (a combo box and the field inside it the label beside it), no label is read
// out from under a control that hides it, no caption is wider than its control, and the
// controls with a font size of their own have it.
#include "mainview_support.h"

#include "cutlist/assemblypreview.h"
#include "cutlist/cuttinglistform.h"
#include "cutlist/materiallistform.h"
#include "files/datacopydialog.h"
#include "files/designbrowser.h"
#include "model/materialfile.h"
#include "model/undo.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/printerdialog.h"
#include "shell/colourdialog.h"
#include "model/editing/groupdialogs.h"
#include "shell/common/language.h"
#include "model/editing/materialdialog.h"
#include "shell/navigationhelp.h"
#include "shell/common/settings.h"
#include "shell/splash.h"
#include "shell/wizard.h"
#include "screens_child.h"
#include "testdesign.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace {

struct WindowWalk : MainViewFixture {
    void SetUp() override
    {
        MainViewFixture::SetUp();
        installFontSubstitutions(); // the fonts the program uses
    }
    void useEdition(bool english)
    {
        application.texts = LanguageTexts{};
        if (!english) {
            application.texts.LanguageCode = QStringLiteral("JP");
            return;
        }
        application.texts.LanguageIndex = 1;
        ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
    }
    // Builds each window as its opening does and hands it to `visit`.
    void eachWindow(const std::function<void(QWidget&)>& visit)
    {
        QTemporaryDir app;
        // The edition's language file, as its installation holds it.
        const QString file = isJapaneseMode() ? QStringLiteral("Language.txt") : QStringLiteral("Languageuk.txt");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KURVAST_RESOURCES_DIR "/") + file, app.filePath(file)));
        FrmSplash splash;
        splash.load(app.path(), application.texts);
        visit(splash);
        // A settings file, so the start is not the first one, which offers to move old data.
        QDir().mkpath(UserFolder());
        ASSERT_TRUE(SaveSettings(UserFolder(), 1).ok());
        Wizard wizard(*document, windowState, session, application.texts, application.colours, services);
        wizard.load({}, app.path());
        visit(wizard);
        open().show();
        visit(*window);
        Color_Set_frm colours(app.path(), application.colours);
        colours.load();
        visit(colours);
        CalcDialog calc;
        calc.load(QStringLiteral("長さ"), QStringLiteral("長さをmmで入力してください。"));
        visit(calc);
        // The design and its history are too large for the stack.
        auto design = std::make_unique<Design>();
        auto history = std::make_unique<UndoHistory>();
        CopyForm copy(nullptr, *design, *history);
        visit(copy);
        MoveForm move(nullptr, *design, *history);
        visit(move);
        auto defaults = std::make_unique<DefaultMaterialList>();
        MaterialForm materials(nullptr, *design, *defaults, *history, app.path());
        materials.load();
        visit(materials);
        // A design whose name begins like a tag, its picture shown under its name.
        QTemporaryDir designs;
        QFile named(designs.filePath(QStringLiteral("<b>B.dtf")));
        ASSERT_TRUE(named.open(QIODevice::WriteOnly));
        AppSession browsing = session;
        browsing.DesignFolder = designs.path();
        DesignBrowser browser(browsing);
        browser.load();
        auto* pictures = browser.findChild<QAbstractButton*>(QStringLiteral("Check2"));
        ASSERT_TRUE(pictures);
        pictures->click();
        ASSERT_TRUE(browser.findChild<QLabel*>(QStringLiteral("Label2(1)")));
        visit(browser);
        DataCopyDialog copyData;
        copyData.load();
        visit(copyData);
        Printers printers{QStringList{}};
        // One piece, so the window has a bar with its labels.
        const auto cut = makeDesign();
        ::addPiece(*cut, 0, 0, 0, 900, 1);
        Mokuwari_Form cutting({*cut, colourTable(), session});
        cutting.load();
        cutting.BuildCuttingList();
        visit(cutting);
        auto parts = std::make_unique<PartsListTable>();
        Prev_Form assembly({*design, *parts, colourTable(), printers});
        assembly.load();
        visit(assembly);
        List_Form materialList(*design, session, nullptr);
        materialList.show();
        visit(materialList);
    }
};

// Controls the user works with; Qt's own parts of a control (a combo box's line edit,
// a list's scroll bars) belong to it and are named through it.
bool takesInput(const QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")) || !w->objectName().size())
        return false;
    // Built hidden and never shown.
    static const QStringList neverShown = {QStringLiteral("Command2(9)"), QStringLiteral("Command18"),
                                           QStringLiteral("Rireki_btn")};
    if (neverShown.contains(w->objectName()))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// The words of the label a screen reader on Linux reads for a combo box, whose name there
// is its value: the label that points at it.
QString labelRelation(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    for (const auto& [label, relation] : a->relations(QAccessible::Label))
        if (qobject_cast<QLabel*>(label->object()))
            return label->text(QAccessible::Name).trimmed();
    return {};
}

// The caption a control shows and the room it has for it, in pixels. A label that grows
// with its words has the room up to its container's edge.
std::optional<std::pair<QString, int>> captionAndRoom(const QWidget* w)
{
    const QFontMetrics fm(w->font());
    if (const auto* l = qobject_cast<const QLabel*>(w); l && w->property("autoSize").toBool())
        return std::pair{l->text(), w->parentWidget()->contentsRect().right() - w->x()};
    const int frame = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    if (const auto* b = qobject_cast<const QCheckBox*>(w))
        return std::pair{b->text(), w->width() - w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
                                        w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w)};
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && b->icon().isNull())
        return std::pair{b->text(), w->width() - frame};
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull())
        return std::pair{l->text(), l->contentsRect().width()};
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return std::pair{g->title(), w->width() - 2 * fm.averageCharWidth()};
    return std::nullopt;
}

// Runs the current test again in a child on a screen at each text size a desktop may set
// at a whole number of device pixels to a pixel: larger at one (120 dpi, its scale factor
// of 1.25 rounded to 1) and smaller at two (144 dpi, 1.5 rounded to 2, which leaves 72
// dpi to the fonts). The windows keep their sizes in pixels on both.
void alsoAtOtherTextSizes()
{
    if (isScreensChild())
        return;
    const std::pair<const char*, int> sizes[] = {{"larger text", 120}, {"smaller text", 144}};
    for (const auto& [name, dpi] : sizes) {
        SCOPED_TRACE(name);
        runOnScreens(oneScreenAt(dpi), "Round");
    }
}

} // namespace

TEST_F(WindowWalk, EveryControlThatTakesInputHasAName)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        useEdition(english);
        eachWindow([](QWidget& window) {
            for (QWidget* w : window.findChildren<QWidget*>()) {
                if (!takesInput(w))
                    continue;
                const QString name = accessibleName(w);
                EXPECT_FALSE(name.isEmpty()) << window.objectName().toStdString() << " / " << w->objectName().toStdString();
                if (auto* box = qobject_cast<QComboBox*>(w)) {
                    const QString caption = labelRelation(w);
                    EXPECT_FALSE(caption.isEmpty())
                        << window.objectName().toStdString() << " / " << w->objectName().toStdString() << " has no label";
                    EXPECT_EQ(w->accessibleName().toStdString(), caption.toStdString())
                        << window.objectName().toStdString() << " / " << w->objectName().toStdString();
                    if (box->isEditable()) {
                        EXPECT_EQ(accessibleName(box->lineEdit()).toStdString(), w->accessibleName().toStdString())
                            << window.objectName().toStdString() << " / the field inside " << w->objectName().toStdString();
                    }
                }
                // A control inside a frame is not named by the frame's title alone; a bar
                // may be, when the frame says what it scrolls.
                if (const auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
                    !qobject_cast<QAbstractSlider*>(w) && w->accessibleName().isEmpty() &&
                    frame && !frame->title().isEmpty() && name == frame->title().trimmed()) {
                    const auto* b = qobject_cast<QAbstractButton*>(w);
                    EXPECT_TRUE(b && b->text().trimmed() == name)
                        << window.objectName().toStdString() << " / " << w->objectName().toStdString()
                        << " carries its frame's title";
                }
            }
        });
    }
}

TEST_F(WindowWalk, NoLabelIsReadOutFromUnderAControlThatCoversIt)
{
    useEdition(false);
    eachWindow([](QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || accessibleName(label).isEmpty())
                continue;
            // A later sibling lies above it.
            const QObjectList siblings = label->parentWidget()->children();
            for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
                const auto* above = qobject_cast<QWidget*>(siblings[i]);
                EXPECT_FALSE(above && above->isVisibleTo(&window) && above->geometry().contains(label->geometry()))
                    << window.objectName().toStdString() << " / " << label->objectName().toStdString()
                    << " is read out from under " << above->objectName().toStdString();
            }
        }
    });
}

TEST_F(WindowWalk, EveryLabelShowsItsTextAsWritten)
{
    // Labels show names, titles, paths and notes from files and from the user, which may
    // begin like a tag: none may take its text for markup.
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        useEdition(english);
        eachWindow([](QWidget& window) {
            for (const QLabel* label : window.findChildren<QLabel*>())
                EXPECT_EQ(label->textFormat(), Qt::PlainText)
                    << window.objectName().toStdString() << " / " << label->objectName().toStdString();
        });
        window.reset();
    }
}

TEST_F(WindowWalk, ValueLabelsOfTheEditPanelSayWhatTheyHold)
{
    useEdition(false);
    open();
    const std::pair<const char*, const char*> values[] = {{"Label9", "厚み"}, {"Label10", "幅"}, {"Label12", "[最大長"}};
    for (const auto& [value, caption] : values) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c(value));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8(caption)) << value;
    }
}

TEST_F(WindowWalk, EnglishToolTipsSayWhatTheButtonsDo)
{
    useEdition(true);
    open();
    const std::pair<const char*, const char*> tips[] = {
        {"Command2(8)", "Dimension mode"}, {"Option1(0)", "Vertical"}, {"Option1(1)", "Horizontal"}};
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(c(button)->toolTip(), QString::fromUtf8(tip)) << button;
}

TEST_F(WindowWalk, EditPanelShowsEveryDigitOfTheMaterialsSizes)
{
    useEdition(false);
    open();
    MaterialRecord& m = design().DesignMaterials[0];
    m.StockLength = 1821.5;
    m.Thickness = 38.5;
    m.Width = 89.5;
    addPiece(0, QStringLiteral("900")); // the new piece's material fills the panel
    const std::pair<const char*, const char*> values[] = {{"Label12", "1821.5"}, {"Label9", "38.5"}, {"Label10", "89.5"}};
    for (const auto& [value, text] : values) {
        const auto* l = c<QLabel>(value);
        EXPECT_EQ(l->text(), QString::fromUtf8(text));
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << value;
    }
}

TEST_F(WindowWalk, NavigationPanelShowsEveryTopicWhole)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        useEdition(english);
        open();
        for (int16_t topic = 0; topic < NavigationTopicCount; ++topic) {
            window->msg_set(topic);
            const NavigationTexts t = *navigationTexts(topic, !english);
            const std::pair<const char*, QString> labels[] = {
                {"helptext0", t.helptext0}, {"Helptext1", t.Helptext1}, {"helptext2", t.helptext2}};
            for (const auto& [name, whole] : labels) {
                auto* l = c<QLabel>(name);
                const QString shown = QString(whole).replace(QLatin1Char('\r'), QLatin1Char('\n'));
                EXPECT_EQ(l->text(), shown) << topic << name;
                // A reader gets the words as written (an empty label is read by its frame's title).
                if (!shown.isEmpty()) {
                    EXPECT_EQ(accessibleName(l).toStdString(), shown.trimmed().toStdString()) << topic << name;
                }
                const QRect needed =
                    QFontMetrics(l->font()).boundingRect(l->contentsRect(), Qt::TextWordWrap | l->alignment(), l->text());
                EXPECT_LE(needed.height(), l->contentsRect().height()) << topic << name;
            }
        }
        // No help text is long enough yet to get the marks that let a run without a blank
        // wrap; these made-up ones are, one fitting its label and one cut short there.
        const QString path = QStringLiteral("/home/joiner/designs/garden-bench-with-curved-backrest.kvd");
        const struct {
            QString text;
            bool cutShort; // its whole words go to the tooltip too
        } made[] = {{QStringLiteral("Saved as ") + path, false},
                    {QStringLiteral("Saved as ") + QString(path).repeated(12), true}};
        for (const auto& [text, cutShort] : made) {
            window->showNavigationTexts({text, {}, {}});
            auto* l = c<QLabel>("helptext0");
            ASSERT_TRUE(l->text().contains(QChar(0x200B))) << "the run got no marks";
            EXPECT_EQ(accessibleName(l).toStdString(), text.toStdString());
            EXPECT_EQ(l->toolTip().toStdString(), cutShort ? text.toStdString() : std::string());
        }
        window.reset();
    }
}

// The sizes the windows' templates give their controls, fractions kept: a control at 9 pt
// where 9.75 belongs shows its words smaller than the window was drawn for. The windows
// are laid out in the pixels of a 96-dpi screen, so a size is drawn at the pixels its
// points have there, whatever size the desktop sets its text at.
TEST_F(WindowWalk, ControlsHaveTheFontSizesOfTheirTemplates)
{
    alsoAtOtherTextSizes();
    const struct {
        const char* window;
        const char* control;
        double points;
    } sizes[] = {
        // The start window's Command6 is left out: never shown, it takes a smaller size
        // that fits its caption.
        {"FrmSplash", "Label2", 39.75},
        {"Wizard", "Command1", 14.25},
        {"Wizard", "Command2", 14.25},
        {"Wizard", "Command3", 11.25},
        {"MainView", "Label26", 9.75},
        {"MainView", "Label27", 14.25},
        {"MainView", "Command3(0)", 12},
        {"MainView", "Command3(1)", 12},
        {"MainView", "Command3(2)", 12},
        {"Mokuwari_Form", "Label8", 14.25},
        {"Mokuwari_Form", "S_NAME", 12},
        {"Mokuwari_Form", "S_DATE", 9.75},
        {"Mokuwari_Form", "Picture1(1)", 9.75},
        {"Mokuwari_Form", "Label3(1)", 8.25},
        {"Prev_Form", "作品名", 9.75},
        {"Prev_Form", "ファイル名", 9.75},
        {"Prev_Form", "作成日", 9.75},
        {"Prev_Form", "Label4(0)", 11.25},
        {"List_Form", "作品名", 9.75},
        {"List_Form", "ファイル名", 9.75},
        {"List_Form", "作成日", 9.75},
        {"Dialog1", "Combo1", 9.75},
    };
    std::vector<bool> met(std::size(sizes));
    const auto check = [&](QWidget& window) {
        for (size_t i = 0; i < std::size(sizes); ++i) {
            if (window.objectName() != QLatin1String(sizes[i].window))
                continue;
            met[i] = true;
            const auto* w = window.findChild<QWidget*>(QString::fromUtf8(sizes[i].control));
            ASSERT_NE(w, nullptr) << sizes[i].window << " / " << sizes[i].control;
            EXPECT_EQ(QFontInfo(w->font()).pixelSize(), qRound(sizes[i].points * 96 / 72))
                << sizes[i].window << " / " << sizes[i].control << " at " << sizes[i].points << " pt";
        }
    };
    useEdition(false);
    eachWindow(check);
    Printers printers{QStringList{}};
    Dialog1 printerChoice(printers);
    check(printerChoice);
    for (size_t i = 0; i < std::size(sizes); ++i)
        EXPECT_TRUE(met[i]) << "no window " << sizes[i].window << " was built";
}

TEST_F(WindowWalk, EnglishCaptionsFitTheirControls)
{
    alsoAtOtherTextSizes();
    useEdition(true);
    eachWindow([](QWidget& window) {
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const auto caption = captionAndRoom(w);
            if (!caption || caption->first.isEmpty())
                continue;
            const int needed = QFontMetrics(w->font()).horizontalAdvance(caption->first);
            EXPECT_LE(needed, caption->second) << window.objectName().toStdString() << " / "
                                               << w->objectName().toStdString() << ": \""
                                               << caption->first.toStdString() << '"';
        }
    });
}

TEST_F(WindowWalk, EveryControlDrawsItsWordsAtTheSamePixelsAtEveryTextSize)
{
    // The windows keep their sizes in pixels whatever size a desktop sets its text at, and
    // so do the words in their controls: those with a size of their own, those that take
    // the window's and those that take the desktop's font. Each control's pixels here,
    // then in a child at each other text size, "window / control: pixels" a line.
    const auto sizes = [this] {
        QStringList lines;
        for (bool english : {false, true}) {
            useEdition(english);
            eachWindow([&](QWidget& window) {
                for (const QWidget* w : window.findChildren<QWidget*>())
                    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                        lines << QStringLiteral("%1 %2 / %3: %4")
                                     .arg(english ? QStringLiteral("English") : QStringLiteral("Japanese"),
                                          window.objectName(), w->objectName())
                                     .arg(QFontInfo(w->font()).pixelSize());
            });
            window.reset();
        }
        return lines;
    };
    const char* const sizesFile = "KURVAST_TEST_CONTROL_PIXELS";
    if (isScreensChild()) {
        QFile file(qEnvironmentVariable(sizesFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
        file.write(sizes().join(QLatin1Char('\n')).toUtf8());
        return;
    }
    const QStringList here = sizes();
    ASSERT_FALSE(here.isEmpty());
    const std::pair<const char*, int> textSizes[] = {{"larger text", 120}, {"smaller text", 144}};
    for (const auto& [name, dpi] : textSizes) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pixels.txt"));
        qputenv(sizesFile, QFile::encodeName(path));
        runOnScreens(oneScreenAt(dpi), "Round");
        qunsetenv(sizesFile);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.errorString().toStdString();
        const QStringList there = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        ASSERT_EQ(there.size(), here.size());
        for (qsizetype i = 0; i < here.size(); ++i)
            EXPECT_EQ(there[i].toStdString(), here[i].toStdString());
    }
}
