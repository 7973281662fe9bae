// Captions of the other edition for the file windows.
#include "formtable.h"

#include "shell/common/appstate.h"
#include "shell/common/controltable.h"

void applyEditionTexts(QWidget* form, std::span<const EditionText> texts)
{
    if (isJapaneseMode())
        return;
    for (const EditionText& t : texts)
        setCaption(control<QWidget>(form, QString::fromUtf8(t.objectName)), uiText(t.number, QString()));
}
