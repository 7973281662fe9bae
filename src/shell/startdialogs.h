// The design browser and the data copy dialog of the files part in the main loop's
// hands, behind the start window's buttons.
#pragma once

// Puts the browser behind the start window's "前に作った図面を見る": no design is open
// there, so a browser closed without a choice leaves DesignFileName empty.
void registerDesignBrowser();

// Puts the dialog behind the start window's "図面データの移動" and the settings reader's
// offer to move older data.
void registerDataCopyDialog();
