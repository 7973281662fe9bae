// The colour table's defaults and its file "color.tbl" in the user folder: one line
// "fill,text" per colour number 1..200, as signed decimal integers.
#pragma once

#include "shell/common/appstate.h"

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// What an entry gets when the file ends before it: fill RGB(228, 185, 103), text black.
constexpr WinColor MissingFillColor = 0x67B9E4;
constexpr WinColor MissingTextColor = 0;

// The generated default table: fills 0..200, texts 1..200 (text 0 is left alone).
void ResetColorTable(ColourTable& table);
// Reads entries 1..200; writes the file from the table when it is missing at the end of
// its links (isMissingFile()). A line that is not two numbers ends the reading quietly,
// later entries keep what they held.
void LoadColorTable(const QString& userFolder, ColourTable& table);
// The reading of LoadColorTable from the file's bytes.
void readColorTableBytes(const QByteArray& bytes, ColourTable& table);
Status SaveColorTable(const QString& userFolder, const ColourTable& table = colourTable());
