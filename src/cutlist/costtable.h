// The material cost table of the cutting list, as text lines shared by the window and
// the printout.
#pragma once

#include "cutlist/cuttingplan.h"

#include <QString>
#include <QStringList>

enum class CostTableUse { Window, Printout };

// The row of group g: "[name] unit price * bars = cost", in the edition's formats.
QString costTableRow(const Design& design, const MaterialGroup& group, bool japanese);
// The rule under the rows and the total line; the printout's rule and other-language
// total differ slightly from the window's.
QString costTableRule(CostTableUse use, bool japanese);
QString costTableTotal(double total, CostTableUse use, bool japanese);

// The other edition's heading is "Material cost" and, smaller, this note on how the cost
// is reckoned (the Japanese heading says it in brackets).
QString costTableNote();

// The pieces the plan set aside: those longer than their stock length, then those of a
// material without one, each kind under its heading with one line per piece giving its
// row label, material name and length (empty when every piece is on a bar).
QStringList unfittedPieceLines(const Design& design, const CuttingPlan& plan);
