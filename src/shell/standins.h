// Plain stand-ins for windows that other parts of the program provide: they show what
// they were asked for and do no more than they say.
#pragma once

class QWidget;

// A window naming the design it was opened for, saying that editing is not available
// yet. Closing it clears DesignFileName and sets StartMode to 0.
QWidget* makePlainMainWindow();
// Lists the ".dtf" files of DesignFolder; "ファイルを開く" names the chosen one in
// DesignFileName and DesignTitle, "閉じる" clears DesignFileName.
void showPlainDesignBrowser();
// Says that copying old data is not available yet.
void showPlainDataCopyDialog();
