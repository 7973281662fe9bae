// The value model of a view scroll bar: 16-bit Min, Max and value, where Min may lie
// above Max and a value outside the range is refused (the old one stays), unlike
// QScrollBar, which clamps silently.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Nearest 16-bit whole number (halves to even), or nullopt outside -32768..32767.
std::optional<int16_t> toInt16(double value);

class ScrollValue {
public:
    ScrollValue(int16_t min, int16_t max, int16_t value, int16_t smallChange, int16_t largeChange);

    int16_t Min() const { return min_; }
    int16_t Max() const { return max_; }
    int16_t Value() const { return value_; }
    int16_t SmallChange() const { return small_; }
    int16_t LargeChange() const { return large_; }
    // The lower and upper end of the range, whichever of Min and Max they are.
    int16_t low() const { return min_ < max_ ? min_ : max_; }
    int16_t high() const { return min_ < max_ ? max_ : min_; }

    // Each setter takes the nearest whole number; one outside 16 bits is refused and
    // false returned. A new Min or Max that leaves the value outside the range moves
    // the value to the nearer end, raising Change.
    bool setMin(double v);
    bool setMax(double v);
    // Refused (false, old value kept) outside 16 bits or outside the range. Raises
    // Change only when the value really changes.
    bool setValue(double v);
    void setSmallChange(int16_t v) { small_ = v; }
    void setLargeChange(int16_t v) { large_ = v; }

    // The bar's Change event; the same for a user's move and a change from code.
    std::function<void()> Change;

private:
    bool setEnd(int16_t& end, double v);
    void keepValueInRange();
    void changeValue(int16_t v);

    int16_t min_, max_, value_, small_, large_;
};
