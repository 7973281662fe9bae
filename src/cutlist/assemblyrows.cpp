// Texts of the assembly drawing's parts list and header.
#include "cutlist/assemblyrows.h"

#include "cutlist/alignright.h"
#include "model/editcommands.h"
#include "shell/common/appstate.h"

#include <QDateTime>
#include <algorithm>

// Builds the strings that the preview and the printout of the assembly drawing show, without
// drawing anything. Columns are made by padding with blanks, so they line up by character count. A
// caller gets the length width once from lengthFieldWidth for the whole list and passes it to each
// row, since a width taken per row would break the column.
PreviewTextTable previewTexts()
{
    return {QString(),
            uiText(154, QStringLiteral("組み図")),
            uiText(85, QStringLiteral("作品名 ")),
            uiText(156, QStringLiteral("作成日 ")),
            uiText(132, QStringLiteral("材料名 ")),
            uiText(158, QStringLiteral("本数 ")),
            uiText(10, QStringLiteral("長さ "))};
}

QString nameField(const QString& name) { return name.leftJustified(8, QLatin1Char(' '), true); }

QString rightAligned(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

int lengthFieldWidth(const PartsListTable& parts)
{
    qsizetype width = 4;
    // Rows count from 1. An empty list leaves the width at 4.
    for (int r = 1; r <= parts.PartsListCount; ++r)
        width = std::max(width, floatText(parts.PartsList[static_cast<size_t>(r)].Length).size());
    return static_cast<int>(width);
}

QString lengthField(const PartsListTable& parts, int row, int width)
{
    return rightAligned(floatText(parts.PartsList[static_cast<size_t>(row)].Length), width) + QStringLiteral("mm ");
}

QString previewRowText(const Design& design, const PartsListTable& parts, int row, int lengthWidth)
{
    const PieceRecord& first = parts.PartsList[static_cast<size_t>(row)];
    const QString count = QString::number(parts.PartsListCounts[static_cast<size_t>(row)]);
    return nameField(materialOrEmpty(design, first.MaterialIndex).Name) + QStringLiteral("  ")
        + lengthField(parts, row, lengthWidth) + rightAligned(count, 4) + uiText(159, QStringLiteral("本 "));
}

QString printRowNumber(int row, bool japanese)
{
    // Row 12 gets a field of 4 in either edition; row 1234 gets 8 in the Japanese one and 5 in the
    // others.
    const QString digits = QString::number(row);
    // Other editions keep n - 1 characters, the Japanese one n / 2 full-width ones.
    const int field = japanese ? std::max<int>(4, 2 * static_cast<int>(digits.size()))
                               : std::max<int>(4, static_cast<int>(digits.size()) + 1);
    return AlignRight(digits, field, japanese);
}

QString drawingDate()
{
    // The clock is read once, so date and time belong to the same moment even at midnight.
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString(QStringLiteral(" yyyy/MM/dd")) + now.toString(QStringLiteral(" HH:mm"));
}
