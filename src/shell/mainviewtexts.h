// The main window's texts outside the Japanese mode and the English toolbar pictures.
#pragma once

#include <span>

class BuiltControls;
class QWidget;

enum class TextProperty { Caption, Tooltip };

struct OtherLanguageText {
    const char* control;
    TextProperty property;
    int text; // number in the language table; -1 for the empty text
};

struct ToolbarPicture {
    const char* control;
    const char* picture; // file in the program's folder
};

std::span<const OtherLanguageText> otherLanguageTexts();
std::span<const ToolbarPicture> englishToolbarPictures();

// Gives every control of the table its numbered text, in the table's order.
void applyOtherLanguageTexts(const BuiltControls& controls);
// Puts the English pictures on the toolbar buttons; a missing file leaves an empty picture.
void applyEnglishToolbarPictures(const BuiltControls& controls);
// Names for screen readers, once the texts of the edition are in place.
void nameMainViewControls(QWidget* window, const BuiltControls& controls);
