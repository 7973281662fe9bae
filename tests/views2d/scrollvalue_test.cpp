// The scroll bars' value model: 16-bit values, refused values, Min above Max.
#include "views2d/scrollvalue.h"

#include <gtest/gtest.h>

TEST(ScrollValue, RefusesValuesOutsideTheRangeOrSixteenBits)
{
    ScrollValue v(0, 100, 10, 1, 10);
    int changes = 0;
    v.Change = [&] { ++changes; };
    struct Case {
        const char* name;
        double value;
        bool accepted;
        int16_t after;
    } cases[] = {
        {"inside", 50, true, 50},
        {"same value raises nothing", 50, true, 50},
        {"above Max", 101, false, 50},
        {"below Min", -1, false, 50},
        {"beyond 16 bits", 40000, false, 50},
        {"half goes to even", 12.5, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(v.setValue(c.value), c.accepted);
        EXPECT_EQ(v.Value(), c.after);
    }
    EXPECT_EQ(changes, 2); // 10 -> 50 and 50 -> 12
}

TEST(ScrollValue, MinAboveMaxKeepsTheValueBetweenThem)
{
    ScrollValue v(0, 100, 50, 1, 10);
    EXPECT_TRUE(v.setMin(200));
    EXPECT_EQ(v.Min(), 200);
    EXPECT_EQ(v.Max(), 100);
    EXPECT_EQ(v.Value(), 100); // moved to the nearer end of 100..200
    EXPECT_TRUE(v.setValue(150));
    EXPECT_FALSE(v.setValue(99));
    EXPECT_FALSE(v.setMax(32768)); // refused: Max keeps its old value
    EXPECT_EQ(v.Max(), 100);
}
