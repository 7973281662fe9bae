// What the design browser decides without a window: the initials of the filter box, the
// filter pattern, the sort of the list, and where each thumbnail cell stands.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The distinct first characters of `names`, upper-cased (letters only change), sorted.
QStringList initialsOf(const QStringList& names);

// The listing pattern for the filter box's text: "*.dtf" for the all-entry, else the
// text followed by "*.dtf", so "A" lists the names beginning with A and "*棚" those
// holding 棚 anywhere.
QString filterPattern(const QString& boxText, const QString& allEntry);

// The list's sort: off until the first click on a header; a click on another column
// makes it the sort column with the order kept, a click on the same column flips it.
struct ListSort {
    bool sorted = false;
    int column = 0;
    bool descending = false;
    void clickColumn(int clicked);
};

// The texts of one list row: the empty first column, the name, the date.
using ListRow = std::array<QString, 3>;
// The order in which the rows stand: the listing's own order until sorted, else by the
// text of the sort column, without regard to case, equal texts in listing order.
std::vector<int> rowOrder(const std::vector<ListRow>& rows, const ListSort& sort);

// The thumbnail strip: cells of 1590 x 1635 twips filling columns of four from top to
// bottom, columns from left to right, six columns in view.
namespace Thumbnails {
constexpr int CellWidth = 1590;
constexpr int CellHeight = 1635;
constexpr int Rows = 4;
constexpr int VisibleColumns = 6;

// Top-left corner in twips of cell k (1..n) within the strip.
QPoint cellTopLeft(int k);
// Columns in use for n files.
int columnsInUse(int n);
// The strip's width in twips: at least six columns.
int stripWidth(int n);
// The scroll bar's maximum: one step per column beyond the six in view.
int scrollMaximum(int n);

// The first snapshot of the design `fileName` in `folder`: from the "img" folder, else
// beside the design, names in any letter case; a null image when neither can be read.
QImage loadSnapshot(const QString& folder, const QString& fileName);
// A blank white card with a thin black outline and a grey edge on its right and bottom,
// 32 x 32, shown for a design without a snapshot.
QImage placeholderPicture();
// The placeholder as a cell of `size` pixels shows it: the top `nameHeight` pixels left
// white for the design's name, the card stretched into the rest, so that none of its
// lines runs through the name.
QImage placeholderCell(QSize size, int nameHeight);
} // namespace Thumbnails
