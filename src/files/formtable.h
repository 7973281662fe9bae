// Helpers for the design browser's and the data copy dialog's control tables (laid out
// with shell/controltable.h): the captions of the other edition by text number, and the
// controls that table has no kind for (text boxes, lists, a toggle button).
#pragma once

#include <QString>
#include <span>

class QWidget;

struct EditionText {
    const char* objectName;
    int number; // the control's caption in the other edition
};

// Outside the JP mode every named control takes its text from the language table.
void applyEditionTexts(QWidget* form, std::span<const EditionText> texts);

// Names `w` and places it at a rectangle given in twips; returns it.
template <typename W>
W* placeControl(W* w, const char* objectName, double left, double top, double width, double height);

#include "platform/twips.h"

#include <QWidget>

template <typename W>
W* placeControl(W* w, const char* objectName, double left, double top, double width, double height)
{
    w->setObjectName(QString::fromUtf8(objectName));
    w->setGeometry(twipsRect(left, top, width, height));
    return w;
}
