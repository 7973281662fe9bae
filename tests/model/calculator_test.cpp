// The calculator's evaluator: precedence, brackets, unary minus, the messages, and the
// guards against stack overrun, deep brackets and results that are not real numbers.
#include "model/calculator.h"

#include <gtest/gtest.h>

namespace {

using Kind = CalcMessage::Kind;

// Runs the evaluator on a table of expressions and compares both the value and the kinds of
// messages, since faulty input still yields a value. Separate tests cover the character a message
// carries, the limit on nested brackets, and the conversion of results to text and back.
struct Case {
    const char* name;
    const char* expression;
    double expected;
    std::vector<Kind> messages;
};

// The odd rows pin down exact results. In "(2)3" the digit is appended to the bracket's 2, giving
// 23, and "12 34" reads as 1234 because the blank is dropped. The product of 1e21 and 1e18 is
// 1e39, above the 32-bit float limit of about 3.4e38, so the value becomes 0 with a message.
const Case Cases[] = {
    {"prompt example", "1800-150", 1650, {}},
    {"times before plus and minus", "1-2*3+4", -1, {}},
    {"division left to right", "8/2/2", 2, {}},
    {"bracket", "2*(3+4)", 14, {}},
    {"bracket left open", "2*(3+4", 14, {}},
    {"nested brackets", "((1+2)*(3+4))-1", 20, {}},
    {"leading unary minus", "-5+2", -3, {}},
    {"minus after times", "2*-3", -6, {}},
    {"minus before bracket", "-(2+3)", -5, {}},
    {"minus then bracket", "1-(2+3)", -4, {}},
    {"double minus", "2--3", 5, {}},
    {"decimals", "1.5+2.25", 3.75, {}},
    {"leading point", ".5", 0.5, {}},
    {"blanks removed", "12 34", 1234, {}},
    {"leading plus works on 0", "+5", 5, {}},
    {"leading times works on 0", "*5", 0, {}},
    {"trailing operator adds 0", "7+", 7, {}},
    {"digits continue a bracket", "(2)3", 23, {}},
    {"empty", "", 0, {}},
    {"second point", "1.2.3", 0, {Kind::SecondDecimalPoint}},
    {"second point inside a bracket ends only the bracket", "5+(1.2.3)", 5, {Kind::SecondDecimalPoint}},
    {"stray closing bracket", "2)+3", 5, {Kind::UnmatchedClose}},
    {"bad character splits operands", "12a3", 3, {Kind::BadCharacter}},
    {"tab is a bad character", "1\t2", 2, {Kind::BadCharacter}},
    {"divide by zero", "1/0", 0, {Kind::NotARealNumber}},
    {"zero by zero", "0/0", 0, {Kind::NotARealNumber}},
    {"beyond a 32-bit float", "1000000000000000000000*1000000000000000000", 0, {Kind::NotARealNumber}},
    // Input asking for a fourth stored value: the surplus value is dropped, no overrun.
    {"operands without operators", "1a2a3a4a5", 3, {Kind::BadCharacter, Kind::BadCharacter, Kind::BadCharacter, Kind::BadCharacter}},
    {"brackets after a number", "2(3)(4)(5)", 4, {}},
    {"run of minus signs", "-----5", 0, {}},
};

} // namespace

TEST(Calculator, ExpressionTable)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        const CalcEvaluation r = evaluateExpression(QString::fromUtf8(c.expression));
        EXPECT_DOUBLE_EQ(r.value, c.expected);
        std::vector<Kind> kinds;
        // Only the kinds are gathered, but the comparison also fixes their number and order.
        for (const CalcMessage& m : r.messages)
            kinds.push_back(m.kind);
        EXPECT_EQ(kinds, c.messages);
    }
}

TEST(Calculator, BadCharacterNamesTheCharacter)
{
    const CalcEvaluation r = evaluateExpression(QStringLiteral("12a3"));
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].character, QLatin1Char('a'));
}

TEST(Calculator, DeepBracketsAreCutWithOneMessage)
{
    // The 5000 open brackets exceed the limit, so the bracketed part contributes 0 and 1 + 0 is
    // left. A single message is expected, not one per surplus level.
    const QString deep = QStringLiteral("1+") + QString(5000, QLatin1Char('(')) + QStringLiteral("2");
    const CalcEvaluation r = evaluateExpression(deep);
    EXPECT_DOUBLE_EQ(r.value, 1);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, Kind::TooDeep);
    // A depth of exactly the limit is still accepted, even with no bracket closed.
    EXPECT_DOUBLE_EQ(evaluateExpression(QString(CalcMaxBracketDepth, QLatin1Char('(')) + QStringLiteral("9")).value, 9);
}

TEST(Calculator, NumberText)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{1650, "1650"}, {0.5, "0.5"}, {-3.75, "-3.75"}, {0, "0"}, {1e20, "1E+20"}, {0.1, "0.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(calcNumberText(c.value), QString::fromLatin1(c.text));
        // The text must read back as the same number, including the exponent form 1E+20.
        EXPECT_DOUBLE_EQ(calcNumberFromText(calcNumberText(c.value)), c.value);
    }
}
