// The calculator's expression evaluator: numbers, + - * /, brackets, a decimal point and
// a unary minus, read in one left-to-right pass with two small stacks. Every typed
// length or distance of the program can be given as such an expression.
#pragma once

#include <QChar>
#include <QString>
#include <vector>

// What the evaluator had to tell the user, in the order it happened; the dialog shows
// them as message boxes.
struct CalcMessage {
    enum class Kind {
        SecondDecimalPoint, // a number with two points: that (bracketed) part counts as 0
        UnmatchedClose,     // ")" without "(": skipped
        BadCharacter,       // any other character: skipped; `character` names it
        NotARealNumber,     // the result overflowed or divided by zero: the whole result is 0
        TooDeep,            // brackets nested deeper than the evaluator follows: that part is 0
    };
    Kind kind;
    QChar character;
};

struct CalcEvaluation {
    double value = 0;
    std::vector<CalcMessage> messages;
};

// Brackets nested deeper than this make that bracketed part 0 (with one message), so a
// pasted text of thousands of "(" cannot exhaust the stack.
constexpr int CalcMaxBracketDepth = 64;

// Evaluates `expression`. A result that is not finite or lies beyond a 32-bit float
// (1/0, 0/0, 1e39) is refused: value 0 with a NotARealNumber message.
CalcEvaluation evaluateExpression(const QString& expression);

// The text form of a result as the dialog shows it: up to 15 significant digits,
// no leading blank ("1650", "0.5", "-3.75", "1E+20").
QString calcNumberText(double value);
// Reads back a text made by calcNumberText (the number the result label shows).
double calcNumberFromText(const QString& text);
