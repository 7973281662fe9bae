// The 16-bit scroll value model of the view scroll bars.
#include "scrollvalue.h"

#include "platform/numbers.h"

// Keeps a value between two ends given in either order. Doubles enter through toInt16, and a
// refused one changes nothing; accepted ones end in changeValue, the one place that raises Change.
std::optional<int16_t> toInt16(double value)
{
    const auto v = toIntHalfEven(value, -32768, 32767);
    if (!v)
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

ScrollValue::ScrollValue(int16_t min, int16_t max, int16_t value, int16_t smallChange, int16_t largeChange)
    : min_(min), max_(max), value_(value), small_(smallChange), large_(largeChange)
{
    // Change is still empty here, so correcting the starting value notifies nobody.
    keepValueInRange();
}

bool ScrollValue::setMin(double v)
{
    return setEnd(min_, v);
}

bool ScrollValue::setMax(double v)
{
    return setEnd(max_, v);
}

bool ScrollValue::setEnd(int16_t& end, double v)
{
    const auto n = toInt16(v);
    if (!n)
        return false;
    // The end must be stored first, since low() and high() read it.
    end = *n;
    keepValueInRange();
    return true;
}

bool ScrollValue::setValue(double v)
{
    const auto n = toInt16(v);
    if (!n || *n < low() || *n > high())
        return false;
    changeValue(*n);
    return true;
}

void ScrollValue::keepValueInRange()
{
    if (value_ < low())
        changeValue(low());
    else if (value_ > high())
        changeValue(high());
}

void ScrollValue::changeValue(int16_t v)
{
    if (v == value_)
        return;
    // Stored before the call, so a handler reading Value() gets the new value.
    value_ = v;
    if (Change)
        Change();
}
