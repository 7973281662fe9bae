// "MS Gothic" must stay fixed-pitch with full-width glyphs two columns wide, or the
// columns of the printed lists, aligned with full-width blanks, break apart.
#include "fonts.h"

#include <QApplication>
#include <QFont>
#include <vector>

namespace {

struct FontMapping {
    const char* windowsName; // UTF-8
    QStringList families;
};

// Each Japanese font is listed under its full-width and its ASCII name, since lookups compare the
// whole name exactly.
const std::vector<FontMapping>& fontMap()
{
    static const QStringList gothic{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP")};
    static const QStringList pgothic{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    static const std::vector<FontMapping> map{
        {"ＭＳ ゴシック", gothic},   {"MS Gothic", gothic},
        {"ＭＳ Ｐゴシック", pgothic}, {"MS PGothic", pgothic},
        {"Arial", {QStringLiteral("Liberation Sans")}},
        {"Arial Narrow", {QStringLiteral("Liberation Sans Narrow")}},
    };
    return map;
}

} // namespace

QStringList fontFamiliesFor(const QString& windowsName)
{
    QStringList families;
    for (const FontMapping& m : fontMap())
        if (windowsName == QString::fromUtf8(m.windowsName))
            families = m.families;
    // A name outside the table yields just itself; "MS Gothic" yields IPAGothic, Noto Sans Mono
    // CJK JP, MS Gothic.
    families << windowsName;
    return families;
}

// Qt turns to these substitutes only when the named family is not installed, whereas
// fontFamiliesFor puts them ahead of it.
void installFontSubstitutions()
{
    for (const FontMapping& m : fontMap())
        QFont::insertSubstitutions(QString::fromUtf8(m.windowsName), m.families);
}

// The product is a double, so nothing is truncated before rounding: 10 points give 13.33, hence
// 13.
int windowPixels(double points) { return qRound(points * 96 / 72); }

QFont windowFont(const QString& family, double points)
{
    QFont font(family);
    font.setPixelSize(windowPixels(points));
    return font;
}

void useWindowPixels()
{
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QFont font = QApplication::font();
    // A font already sized in pixels reports -1 points and keeps its size.
    if (font.pointSizeF() > 0)
        font.setPixelSize(windowPixels(font.pointSizeF()));
    QApplication::setFont(font);
}
