// Where the printouts set their title in the tan band at the top of the first page.
#pragma once

#include <QString>

class PrintDocument;

// The top of `title` in the document's current font when its ink, ascenders and
// descenders included, stands midway between the band's lines at `top` and `bottom`.
double inkCentredTop(const PrintDocument& doc, const QString& title, double top, double bottom);
