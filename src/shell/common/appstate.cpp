// The shared data of the windows and the text choice by language.
#include "appstate.h"

#include <QTranslator>
#include <algorithm>
#include <iterator>

namespace {

Application* running = nullptr;

// The numbers of the texts the program shows, as ranges from..to. Text 0 is the
// language's name; the others are captions, tooltips, messages and the words of the
// layers below the windows. Numbers 89..91 are shown by no window.
struct TextRange {
    int from, to;
};
constexpr TextRange ShownTexts[] = {{0, 88}, {92, 300}};

} // namespace

bool isShownText(int number)
{
    return std::any_of(std::begin(ShownTexts), std::end(ShownTexts),
                       [number](const TextRange& r) { return number >= r.from && number <= r.to; });
}

Application::Application(const LanguageTexts& texts, const ColourTable& colours)
    : texts_(texts), colours_(colours), previous_(running)
{
    running = this;
}

Application::~Application()
{
    Q_ASSERT(running == this);
    running = previous_;
}

Application& Application::current()
{
    Q_ASSERT_X(running, "Application::current", "no application object exists");
    return *running;
}

const LanguageTexts& languageTexts() { return Application::current().texts(); }
const ColourTable& colourTable() { return Application::current().colours(); }

bool isJapaneseMode() { return languageTexts().LanguageCode == QLatin1String("JP"); }

QString uiText(int number, const QString& japanese)
{
    // Every text a window shows is on the list, which the language files are held to: a
    // number off it would show blank in an edition whose file lacks it.
    if (!isShownText(number))
        qFatal("Text %d is not on the list of the texts the program shows", number);
    if (isJapaneseMode())
        return japanese;
    const LanguageTexts& t = languageTexts();
    if (t.LanguageIndex < 0 || t.LanguageIndex > 2)
        return {};
    return t.LanguageTable[number][t.LanguageIndex];
}


QString rangeRefusalText()
{
    return uiText(291, QStringLiteral("扱える範囲(±1000000mm)を超える位置か長さになります。"));
}

QColor toQColor(WinColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

WinColor fromQColor(const QColor& c)
{
    return static_cast<WinColor>(c.red()) | (static_cast<WinColor>(c.green()) << 8) | (static_cast<WinColor>(c.blue()) << 16);
}
PrinterTexts printerTexts()
{
    const PrinterTexts japanese;
    return {uiText(198, japanese.caption),      uiText(125, japanese.properties),
            uiText(126, japanese.start),        uiText(33, japanese.cancel),
            uiText(281, japanese.pdfFileTitle), uiText(280, japanese.failed)};
}
