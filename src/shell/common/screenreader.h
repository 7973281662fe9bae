// Captions that fit their controls, and names for screen readers: every control that
// takes input is read out by the words a user sees for it, its caption, its tooltip or
// the label beside it.
#pragma once

#include <QString>
#include <span>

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
