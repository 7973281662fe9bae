// Texts of the cost table and of the list of pieces that no stock length can take.
#include "costtable.h"

#include "cutlist/alignright.h"
#include "model/editcommands.h"
#include "platform/numbers.h"
#include "shell/common/appstate.h"

QString costTableRow(const Design& design, const MaterialGroup& group, bool japanese)
{
    const QString name = materialOrEmpty(design, group.material).Name;
    const QString price = formatNumberPattern(group.unitPrice, japanese ? QStringLiteral(" ##,##0") : QStringLiteral(" ##0.#0"));
    const QString bars = formatNumberPattern(group.barsUsed, QStringLiteral("##,##0"));
    const QString cost = japanese ? AlignRight(formatNumberPattern(group.cost, QStringLiteral("#,###,##0")), 18, true)
                                  : AlignRight(formatNumberPattern(group.cost, QStringLiteral(" #,##0.#0")), 20, false);
    return QStringLiteral("[") + AlignRight(name, 26, japanese) + QStringLiteral("]") + AlignRight(price, 14, japanese)
           + QStringLiteral(" * ") + AlignRight(bars, 7, japanese) + QStringLiteral(" = ") + cost;
}

QString costTableRule(CostTableUse use, bool japanese)
{
    if (use == CostTableUse::Window)
        return QString(74, QLatin1Char('-'));
    return AlignRight(QString(72, QLatin1Char('-')), 74, japanese);
}

QString costTableTotal(double total, CostTableUse use, bool japanese)
{
    if (japanese)
        return AlignRight(QStringLiteral("材料代合計 ") + formatNumberPattern(total, QStringLiteral("#,###,##0")), 74, true);
    // The window sets the two texts apart with a blank, the printout joins them.
    const QString gap = use == CostTableUse::Window ? QStringLiteral(" ") : QString();
    return AlignRight(uiText(179, {}) + gap + uiText(137, {}) + formatNumberPattern(total, QStringLiteral(" #,##0.#0")),
                      72, false);
}

QStringList unfittedPieceLines(const Design& design, const CuttingPlan& plan)
{
    // Pieces of a material without a stock length stand apart: they are not too long,
    // the material's stock length is missing from the material list.
    const QString headings[] = {
        uiText(160, QStringLiteral("定尺より長いため材料取りできない部材（材料代に含まれません）:")),
        uiText(161, QStringLiteral("最大長のない材料の部材（「材料の登録・変更」で入れてください）:")),
    };
    QStringList lines;
    for (const bool noStock : {false, true}) {
        QStringList pieces;
        for (const UnfittedPiece& u : plan.unfitted) {
            if (u.noStockLength != noStock)
                continue;
            const QString name = pieceMaterial(design, design.Pieces[u.piece]).Name.trimmed();
            pieces << QStringLiteral(" (%1) %2  %3mm").arg(u.row).arg(name, floatText(u.length));
        }
        if (!pieces.isEmpty())
            lines << headings[noStock ? 1 : 0] << pieces;
    }
    return lines;
}

QString costTableNote()
{
    return uiText(289, QStringLiteral("(材料マスターの単価を元に算出しています。)"));
}
