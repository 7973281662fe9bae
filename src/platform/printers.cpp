// The printer list on QPrinterInfo, with the always-present PDF printer.
#include "printers.h"

#include <QPageSize>
#include <QPrinterInfo>
#include <algorithm>

namespace {

// Keeps the printers in one vector, system printers first and the PDF entry last, with an index to
// the current one. Both constructors add the PDF entry, so the list is never empty and
// currentName() and currentIsPdf() can use the index unchecked. Setters ignore an index outside
// the list, whereas getters clamp it to the nearest entry.
QPageLayout a4Portrait()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

Printers::Printers()
{
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        QPageLayout layout = a4Portrait();
        if (info.defaultPageSize().isValid())
            layout.setPageSize(info.defaultPageSize());
        entries_.push_back({info.printerName(), false, layout});
        if (info.printerName() == defaultName)
            current_ = count() - 1;
    }
    // Must be read before addPdf(), after which the list is never empty. With system printers but
    // no default among them, current_ keeps its initial 0.
    const bool none = entries_.empty();
    addPdf();
    if (none)
        current_ = count() - 1;
}

Printers::Printers(const QStringList& systemNames)
{
    for (const QString& name : systemNames)
        entries_.push_back({name, false, a4Portrait()});
    addPdf();
    current_ = count() - 1;
}

void Printers::addPdf() { entries_.push_back({pdfName(), true, a4Portrait()}); }

QStringList Printers::deviceNames() const
{
    QStringList names;
    for (const Entry& e : entries_)
        names << e.deviceName;
    return names;
}

QString Printers::currentName() const { return entries_[current_].deviceName; }

bool Printers::currentIsPdf() const { return entries_[current_].pdf; }

void Printers::makeCurrent(int index)
{
    if (index >= 0 && index < count())
        current_ = index;
}

QPageLayout Printers::pageLayout(int index) const
{
    // With three entries, index 7 reads entry 2 and index -1 reads entry 0.
    return entries_[std::clamp(index, 0, count() - 1)].layout;
}

int Printers::copies(int index) const { return entries_[std::clamp(index, 0, count() - 1)].copies; }

void Printers::setCopies(int index, int copies)
{
    // Zero and negative counts are stored as 1.
    if (index >= 0 && index < count())
        entries_[index].copies = std::max(1, copies);
}

void Printers::setPageLayout(int index, const QPageLayout& layout)
{
    if (index >= 0 && index < count())
        entries_[index].layout = layout;
}

int Printers::indexOf(const QString& name) const
{
    // The loop has no early exit: for the names A, B, A a search for A gives 2, the entry
    // makeCurrentByName() also ends on.
    int found = -1;
    for (int i = 0; i < count(); ++i)
        if (entries_[i].deviceName == name)
            found = i;
    return found;
}

bool Printers::makeCurrentByName(const QString& name)
{
    // Every match is made current in list order, as the printer choice always did.
    bool any = false;
    for (int i = 0; i < count(); ++i) {
        if (entries_[i].deviceName == name) {
            current_ = i;
            any = true;
        }
    }
    return any;
}
