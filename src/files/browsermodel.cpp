// Filter, sort and thumbnail rules of the design browser.
#include "browsermodel.h"

#include "filecommands.h"
#include "filelisting.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

// Works out the filter initials, the row order and the thumbnail cells and pictures from plain
// values. Nothing is kept between calls: the caller owns the ListSort, which clickColumn changes
// and rowOrder reads, and sorting yields row indexes while the rows stay where they are. Strip
// width and scroll range both build on columnsInUse, so they agree on the number of columns.
static QString upperInitial(const QString& name)
{
    if (name.isEmpty())
        return {};
    const char32_t first = name.at(0).isHighSurrogate() && name.size() > 1
                               ? QChar::surrogateToUcs4(name.at(0), name.at(1))
                               : name.at(0).unicode();
    // One character stays one character: QString::toUpper would make "ß" into "SS".
    const char32_t upper = QChar::toUpper(first);
    return QString::fromUcs4(&upper, 1);
}

QStringList initialsOf(const QStringList& names)
{
    QStringList initials;
    for (const QString& name : names) {
        const QString initial = upperInitial(name);
        if (!initial.isEmpty() && !initials.contains(initial))
            initials << initial;
    }
    initials.sort();
    return initials;
}

QString filterPattern(const QString& boxText, const QString& allEntry)
{
    return boxText == allEntry ? QStringLiteral("*.dtf") : boxText + QStringLiteral("*.dtf");
}

void ListSort::clickColumn(int clicked)
{
    // The sort column starts as the first one, so even the first click flips the order
    // when it falls on that column.
    if (clicked == column)
        descending = !descending;
    column = clicked;
    sorted = true;
}

std::vector<int> rowOrder(const std::vector<ListRow>& rows, const ListSort& sort)
{
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // A column outside 0 to 2 has no text in a ListRow, so it leaves the listing order instead of
    // indexing past the array.
    if (!sort.sorted || sort.column < 0 || sort.column >= 3)
        return order;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = rows[a][sort.column].compare(rows[b][sort.column], Qt::CaseInsensitive);
        // Descending turns the comparison round rather than reversing the result, so rows with
        // equal texts keep their listing order both ways.
        return sort.descending ? c > 0 : c < 0;
    });
    return order;
}

namespace Thumbnails {

// Cell 6 has 5 cells before it: 5 / 4 = 1 column across and 5 % 4 = 1 row down, giving (1590,
// 1635).
QPoint cellTopLeft(int k) { return QPoint((k - 1) / Rows * CellWidth, (k - 1) % Rows * CellHeight); }

// Rounds up, so a partly filled column counts: 9 files give (9 + 3) / 4 = 3.
int columnsInUse(int n) { return n <= 0 ? 0 : (n + Rows - 1) / Rows; }

int stripWidth(int n) { return std::max(columnsInUse(n), VisibleColumns) * CellWidth; }

// 30 files use 8 columns, so the maximum is 2; up to 24 files fit in view and give 0.
int scrollMaximum(int n) { return std::max(0, columnsInUse(n) - VisibleColumns); }

QImage loadSnapshot(const QString& folder, const QString& fileName)
{
    const QString name = designBaseName(fileName) + QStringLiteral("img0.bmp");
    QImage image = readSnapshotPicture(findPhotoFile(folder, designBaseName(fileName), 0));
    // A null image stands for a missing picture and an unreadable one alike, so either leads to
    // the second place.
    if (image.isNull())
        image = readSnapshotPicture(findEntryIgnoringCase(folder, name));
    return image;
}

QImage placeholderPicture()
{
    QImage card(32, 32, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter p(&card);
    p.setPen(QColor(156, 150, 140));
    // The outline drawn below reaches x = 28 and y = 28, so these grey lines at 29 lie just
    // outside it.
    p.drawLine(29, 4, 29, 29);
    p.drawLine(5, 29, 29, 29);
    p.setPen(Qt::black);
    p.drawRect(3, 2, 25, 26);
    return card;
}

QImage placeholderCell(QSize size, int nameHeight)
{
    QImage cell(size, QImage::Format_RGB32);
    cell.fill(Qt::white);
    const QRect below(0, nameHeight, size.width(), size.height() - nameHeight);
    // A name strip as tall as the cell leaves no room for the card, and the cell stays plain
    // white.
    if (below.isEmpty())
        return cell;
    // Stretched without smoothing, the card keeps sharp lines instead of a blurred rim.
    const QImage card = placeholderPicture().scaled(below.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QPainter p(&cell);
    p.drawImage(below.topLeft(), card);
    return cell;
}

} // namespace Thumbnails
