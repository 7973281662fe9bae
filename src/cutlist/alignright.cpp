// AlignRight and the full-width conversion it needs in Japanese.
#include "cutlist/alignright.h"

#include "platform/numbers.h"

namespace {

bool isHalfWidthKatakana(QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; }

} // namespace

QString toFullWidth(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            out += QChar(0x3000);
        } else if (c >= 0x21 && c <= 0x7E) {
            out += QChar(static_cast<char16_t>(c - 0x21 + 0xFF01));
        } else if (isHalfWidthKatakana(text[i])) {
            // NFKC gives the full-width katakana and joins a following voicing mark
            // (ｶﾞ becomes ガ), as the old conversion did.
            qsizetype end = i + 1;
            while (end < text.size() && isHalfWidthKatakana(text[end]))
                ++end;
            out += text.mid(i, end - i).normalized(QString::NormalizationForm_KC);
            i = end - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString AlignRight(const QString& text, int n, bool japanese)
{
    if (n < 1)
        return {};
    if (japanese) {
        const QString s = toFullWidth(QString(n, QLatin1Char(' ')) + text);
        return s.right(roundHalfEven(n / 2.0));
    }
    const QString s = QString(n - 1, QLatin1Char(' ')) + text;
    return s.right(n - 1);
}
