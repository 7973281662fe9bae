// The calculator dialog "Calc": a keypad, an expression box and a result label. Every
// window that asks for a length or distance opens it through askCalc.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

class CalcDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalcDialog(QWidget* parent = nullptr);

    // The dialog's load: empty expression, result "0", the window titled `CalcTitle` and
    // asking `CalcPrompt`, and result() 0. Run before the dialog is shown.
    void load(const QString& CalcTitle, const QString& CalcPrompt);
    // Evaluates `expression`, showing the evaluator's messages; the public Calc.
    double Calc(const QString& expression);

    // CalcResult, the number returned when the dialog closes (by OK, Cancel or its close
    // box): 0 when nothing was computed; callers act only on a value above 0.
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

// Shows Calc modally with `CalcTitle` and `CalcPrompt` and returns its CalcResult.
float askCalc(QWidget* parent, const QString& CalcTitle, const QString& CalcPrompt);

// Replaces the modal dialog behind askCalc (tests answer from a script); an empty
// function goes back to the dialog. What the replacement returns is the CalcResult.
using CalcRunner = std::function<float(const QString& title, const QString& prompt)>;
void setCalcRunner(CalcRunner runner);
