// Captions that fit their controls, and names for screen readers: every control that
// takes input is read out by the words a user sees for it, its caption, its tooltip or
// the label beside it.
#pragma once

#include <QString>
#include <span>

class QLabel;
class QWidget;

// The label (or frame, or other captioned control) whose words name a control.
struct LabelFor {
    const char* control;
    const char* label;
};

// Run once a window's texts are set. A control without a caption of its own is named by
// its tooltip; each control of `labels` by the words of its label, a combo box also through
// that label's relation and in the field inside it. Qt would otherwise read a picture button
// as nothing, a box in a frame by the frame's title and a combo box by its value.
void nameControls(QWidget* window, std::span<const LabelFor> labels = {});

// The words a control shows: a button's or label's text, a frame's title.
QString shownWords(const QWidget* w);

// Makes every caption of the window fit the room its control has, keeping the control's
// place and size: a smaller font first (down to three quarters of its size), then the
// words cut short with "…", whole in the tooltip and the screen reader's name.
void fitCaptions(QWidget* window);

// Both, once a window's texts are set: captions fitted, then every control named.
void settleTexts(QWidget* window, std::span<const LabelFor> labels = {});

// Words that change while the window is open (a value, a help text, the label of a bar):
// set on `label` and fitted as fitCaptions fits a caption, each time from the label's own
// font. A word-wrapped label fits its height. Numbers, which cannot be cut short, may pass
// a smaller `smallest` share of the size before the words are cut short.
void setFittedText(QLabel* label, const QString& text, double smallest = 0.75);
