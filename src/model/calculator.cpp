// The expression evaluator. The stacks keep their historic size (three stored values,
// two operators above the sentinel); input that would need more loses the surplus
// value instead of writing past the stack, and an empty stack reads as 0.
#include "calculator.h"

#include <QLocale>
#include <array>
#include <cfloat>
#include <cmath>

namespace {

// Evaluates a typed expression in one pass over two small stacks that grow downwards, towards slot
// 0. evaluateExpression strips the blanks and calls evaluatePart, which makes a fresh Evaluator
// for the whole text and again for each bracketed part, so run and evaluatePart call each other
// one depth deeper per bracket. All levels share the message list and the too-deep flag, but each
// has its own stacks. The last two functions turn a result into text and back.
class Evaluator {
public:
    Evaluator(std::vector<CalcMessage>& messages, bool& tooDeepTold) : messages_(messages), tooDeepTold_(tooDeepTold) {}

    double run(const QString& text, int depth);

private:
    void store(double v)
    {
        if (valueTop_ == 0)
            return; // a fourth value: dropped
        values_[--valueTop_] = v;
    }
    void reduce(const QChar op)
    {
        // The right operand lies on top and the left one a slot higher: for "8-3" slot 1 holds 3
        // and slot 2 holds 8, and the 5 replaces the 8.
        const double r = values_[valueTop_];
        const double l = valueTop_ + 1 < 4 ? values_[valueTop_ + 1] : 0.0;
        double v = 0;
        switch (op.unicode()) {
        case '+': v = l + r; break;
        case '-': v = l - r; break;
        case '*': v = l * r; break;
        default: v = l / r; break;
        }
        if (valueTop_ + 1 < 4) {
            ++valueTop_;
            values_[valueTop_] = v;
        } else {
            values_[valueTop_] = v; // only the implicit 0 was below: the result stays at the top
        }
    }
    void reduceAll()
    {
        while (opTop_ < 2 && ops_[opTop_] != QLatin1Char('@')) {
            reduce(ops_[opTop_]);
            ++opTop_;
        }
    }
    void pushOp(QChar op)
    {
        if (opTop_ == 0) { // cannot happen with the rules above; keep the stack intact
            reduce(ops_[0]);
            ops_[0] = op;
            return;
        }
        ops_[--opTop_] = op;
    }
    bool isOp(int slot, char a, char b) const
    {
        return ops_[slot] == QLatin1Char(a) || ops_[slot] == QLatin1Char(b);
    }

    std::vector<CalcMessage>& messages_;
    bool& tooDeepTold_;
    std::array<double, 4> values_{};
    int valueTop_ = 3;
    std::array<QChar, 4> ops_{QChar(), QChar(), QLatin1Char('@'), QChar()};
    int opTop_ = 2;
};

bool beforeUnaryMinus(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('-')
        || c == QLatin1Char('+');
}

double evaluatePart(const QString& text, int depth, std::vector<CalcMessage>& messages, bool& tooDeepTold)
{
    // The whole text is depth 0, so 64 nested brackets are still evaluated and the 65th counts as
    // 0.
    if (depth > CalcMaxBracketDepth) {
        if (!tooDeepTold)
            messages.push_back({CalcMessage::Kind::TooDeep, QChar()});
        tooDeepTold = true;
        return 0;
    }
    Evaluator e(messages, tooDeepTold);
    return e.run(text, depth);
}

double Evaluator::run(const QString& text, int depth)
{
    double number = 0;
    // 0 while no number has been read, else 1 or -1. The weight below is 10 in the whole part and
    // under 1 after the point: "12.5" goes 1, 12, then 12 + 5 * 0.1.
    int sign = 0;
    double weight = 10;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            const int digit = c.unicode() - '0';
            if (sign == 0)
                sign = 1;
            if (weight == 10) {
                number = number * 10 + digit;
            } else {
                number += digit * weight;
                weight /= 10;
            }
            continue;
        }
        if (c == QLatin1Char('.')) {
            if (weight < 1) {
                messages_.push_back({CalcMessage::Kind::SecondDecimalPoint, c});
                return 0;
            }
            weight = 0.1;
            continue;
        }
        // "-(" keeps the minus for the bracketed value instead of storing -0.
        const bool bracketAfterUnaryMinus = c == QLatin1Char('(') && sign == -1 && i > 0 && text[i - 1] == QLatin1Char('-');
        if (!bracketAfterUnaryMinus) {
            if (sign != 0)
                store(sign * number);
            sign = 0;
        }
        number = 0;
        weight = 10;
        if (c == QLatin1Char('-') && (i == 0 || beforeUnaryMinus(text[i - 1]))) {
            sign = -1;
        } else if (c == QLatin1Char('*') || c == QLatin1Char('/')) {
            // Operators of equal rank work from left to right: in "8/4*2" the division is done
            // before * takes its slot, which gives 4 and not 1.
            if (isOp(opTop_, '*', '/')) {
                reduce(ops_[opTop_]);
                ops_[opTop_] = c;
            } else {
                pushOp(c);
            }
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-')) {
            // Everything pending is finished first, so at most one + or - and one * or / ever
            // wait. "2+3*4" holds 2, 3 and 4, then reduces to 2 + 12 = 14.
            reduceAll();
            pushOp(c);
        } else if (c == QLatin1Char('(')) {
            int level = 1;
            int j = i + 1;
            QString part;
            for (; j < n; ++j) {
                if (text[j] == QLatin1Char('('))
                    ++level;
                else if (text[j] == QLatin1Char(')') && --level == 0)
                    break;
                part.append(text[j]);
            }
            number = evaluatePart(part, depth + 1, messages_, tooDeepTold_);
            // The bracket's value carries its own sign, so 1 only marks it as ready to store.
            // After a unary minus the sign stays -1, and "-(2+3)" stores -5.
            if (!bracketAfterUnaryMinus)
                sign = 1;
            i = j; // the matching ")", or the end of the text when it is missing
        } else if (c == QLatin1Char(')')) {
            messages_.push_back({CalcMessage::Kind::UnmatchedClose, c});
        } else {
            messages_.push_back({CalcMessage::Kind::BadCharacter, c});
        }
    }
    // No operator follows the last number, so it is stored here. With nothing after the operator
    // this stores 0: "5+" gives 5.
    store(sign * number);
    reduceAll();
    return values_[valueTop_];
}

} // namespace

CalcEvaluation evaluateExpression(const QString& expression)
{
    QString text = expression;
    // The blanks must go first, because the test for a unary minus looks at the character directly
    // before it, as in "2 * -3".
    text.remove(QLatin1Char(' '));
    CalcEvaluation result;
    bool tooDeepTold = false;
    const double v = evaluatePart(text, 0, result.messages, tooDeepTold);
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) {
        result.messages.push_back({CalcMessage::Kind::NotARealNumber, QChar()});
        result.value = 0;
    } else {
        result.value = v == 0 ? 0.0 : v; // no "-0"
    }
    return result;
}

QString calcNumberText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    // Fifteen digits hide the binary rounding: 0.1+0.2 shows as "0.3".
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

double calcNumberFromText(const QString& text)
{
    bool ok = false;
    // The C locale reads a decimal point whatever separator the system uses; unreadable text gives
    // 0.
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
}
