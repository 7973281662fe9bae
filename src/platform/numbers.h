// Number rules of the program, all independent of the user's locale: conversion to an
// integer with halves to even, floor, and the ways typed text is read as a number.
#pragma once

#include <QString>
#include <optional>

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4); nullopt when the
// value is not finite or lies outside [min, max].
std::optional<long long> toIntHalfEven(double value, long long min, long long max);
// Halves to even, clamped to the 32-bit range (for values that are known to be in range).
int roundHalfEven(double value);

// Towards minus infinity: floorMm(-2.5) == -3.
double floorMm(double value);

// How typed text is read. Each window names its rule:
//  - leadingNumber: the decimal number at the start of the text. Blanks anywhere are
//    skipped, a sign is kept, reading stops at the first character that cannot
//    continue the number; no number gives 0. "12.5mm" -> 12.5, "-3" -> -3, "1 820" -> 1820.
//  - boxLength: the length boxes read "0" followed by the text, so a leading sign ends
//    the number: "+5" and "-200" -> 0, "" -> 0, "1 820" -> 1820.
//  - parseWholeNumber: the whole text must be one number (blanks around it allowed);
//    nullopt otherwise. Used by the material editor and the file reader.
double leadingNumber(const QString& text);
double boxLength(const QString& text);
std::optional<double> parseWholeNumber(const QString& text);

// A number for display, rounded halves away from zero to `decimals` places, without
// trailing zeros ("12.5", "800").
QString formatDisplayNumber(double value, int decimals);

// A number in one of the windows' format patterns: "0" a digit always shown, "#" a digit
// shown only when significant, "," anywhere in the whole part groups thousands with ",",
// "." starts the decimals; characters before the first and after the last placeholder
// are printed as they stand. Halves are rounded away from zero; whole parts longer than
// the pattern are shown in full. "##,##0" of 1234.5 -> "1,235"; " ##0.#0" of 3 -> " 3.00".
QString formatNumberPattern(double value, const QString& pattern);
