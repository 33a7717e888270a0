#include "model/SizeText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using hoop::decimalText;
using hoop::inchSizeText;
using hoop::roundHalfEven;
using hoop::sizeText;

TEST(SizeText, NumbersAsAUserReadsThem)
{
    struct Case
    {
        double value;
        const char* point;
        std::string text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {85.3, ".", "85.3"},
        {120.05, ",", "120,05"},
        {12345.5, ",", "12345,5"}, // never grouped
        {50, ".", "50"}, // whole numbers show no decimals
        {0, ".", "0"},
        {-0.0, ".", "0"},
        {-3.5, ",", "-3,5"},
        {0.0001, ".", "0.0001"}, // never an exponent, small
        {268435456.3, ".", "268435456.3"}, // nor large (a 64 MiB design of long stitches)
        {1e20, ".", "100000000000000000000"},
        {0.1 + 0.2, ".", "0.30000000000000004"}, // shortest text that reads back the same
        {inf, ".", "inf"},
        {-inf, ".", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalText(c.value, c.point), c.text) << c.value;
    }
}

TEST(SizeText, RoundingHalvesToEven)
{
    struct Case
    {
        double value;
        int decimals;
        double rounded;
    };
    const Case cases[] = {
        {1.9803149606, 3, 1.98}, {0.0625, 3, 0.062}, // exactly half-way: to the even digit
        {0.1875, 3, 0.188}, {-0.0625, 3, -0.062}, {2.5, 0, 2}, {3.5, 0, 4}, {0, 3, 0},
        {1e300, 3, 1e300}, // already whole: unchanged, no overflow
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(roundHalfEven(c.value, c.decimals), c.rounded)
            << c.value << " to " << c.decimals;
    }
}

TEST(SizeText, MillimetresAndInches)
{
    struct Case
    {
        double width;
        double height;
        const char* point;
        std::string millimetres;
        std::string inches;
    };
    const Case cases[] = {
        {85.3, 120.05, ".", "85.3 * 120.05", "3.358 * 4.726"},
        {59.1, 62.3, ",", "59,1 * 62,3", "2,327 * 2,453"},
        {25.4, 50.8, ".", "25.4 * 50.8", "1 * 2"},
        {0, 0, ".", "0 * 0", "0 * 0"}, // a design of one point
        {0.1, 0.0, ".", "0.1 * 0", "0.004 * 0"},
        {-25.4, -0.1, ".", "-25.4 * -0.1", "-1 * -0.004"},
        {268435456.3, 12.7, ".", "268435456.3 * 12.7", "10568325.051 * 0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sizeText(c.width, c.height, c.point), c.millimetres);
        EXPECT_EQ(inchSizeText(c.width, c.height, c.point), c.inches);
    }
}

} // namespace
