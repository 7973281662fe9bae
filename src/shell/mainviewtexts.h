// The main window's texts outside the Japanese mode and the English toolbar pictures.
#pragma once

class BuiltControls;
class QWidget;

// Gives every control of the table its numbered text, in the table's order.
void applyOtherLanguageTexts(const BuiltControls& controls);
// Puts the English pictures on the toolbar buttons; a missing file leaves an empty picture.
void applyEnglishToolbarPictures(const BuiltControls& controls);
// Names for screen readers, once the texts of the edition are in place.
void nameMainViewControls(QWidget* window, const BuiltControls& controls);
