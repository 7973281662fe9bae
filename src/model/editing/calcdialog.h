// The calculator dialog "Calc": a keypad, an expression box and a result label. Every
// window that asks for a length or distance opens it through askCalc.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

// What callers hand in and read back, as the dialog has always shared them.
struct CalcShared {
    QString CalcTitle;
    QString CalcPrompt;
    float CalcResult = 0; // 0: nothing computed; callers act only on a value above 0
};
CalcShared& calcShared();

class CalcDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalcDialog(QWidget* parent = nullptr);

    // The dialog's load: empty expression, result "0", title and prompt from calcShared(),
    // CalcResult 0. Run before the dialog is shown.
    void load();
    // Evaluates `expression`, showing the evaluator's messages; the public Calc.
    double Calc(const QString& expression);

    // The number returned when the dialog closes (by OK, Cancel or its close box).
    float result() const { return result_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void appendText(const QString& s);
    void evaluateShown();
    void okClicked();
    double shownNumber() const;

    QLabel* prompt_ = nullptr;
    QLineEdit* expression_ = nullptr;
    QLabel* shown_ = nullptr;
    float result_ = 0;
};

// Sets CalcTitle and CalcPrompt, shows Calc modally and returns CalcResult.
float askCalc(QWidget* parent, const QString& title, const QString& prompt);

// Replaces the modal dialog behind askCalc (tests answer from a script); an empty
// function goes back to the dialog. The replacement also sets CalcResult.
using CalcRunner = std::function<float(const QString& title, const QString& prompt)>;
void setCalcRunner(CalcRunner runner);
