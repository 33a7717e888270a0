#include "app/pricing/PriceRule.h"

#include <gtest/gtest.h>

#include <optional>

namespace hoop {
namespace {

// The shop of the example: 10 yuan up to 5000 stitches, 0.8 li a stitch from 5000 to 20000,
// 0.6 li from 20000 to 50000, entered box by box as the user would.
PricingOptions exampleShop()
{
    PricingOptions o;
    o.start = 5000;
    o.startAmount = 10.0;
    leaveStart(o);
    o.ranges[0].high = 20000;
    o.ranges[0].price = 0.8;
    leaveHigh(o, 0);
    o.ranges[1].high = 50000;
    o.ranges[1].price = 0.6;
    leaveHigh(o, 1);
    leaveHigh(o, 2);
    return o;
}

struct PriceCase
{
    std::int64_t stitches;
    double amount;
    std::optional<double> unitPrice; // nullopt: priced with the starting amount ("--")
};

class PriceRuleTest : public testing::TestWithParam<PriceCase>
{
};

TEST_P(PriceRuleTest, PricesByTheRangeTheCountFallsIn)
{
    const PriceCase c = GetParam();
    const PriceOutcome out = priceDesign(exampleShop(), c.stitches);
    ASSERT_FALSE(out.missing);
    EXPECT_NEAR(out.price.amount, c.amount, 1e-9);
    EXPECT_EQ(out.price.unitPrice, c.unitPrice);
}

INSTANTIATE_TEST_SUITE_P(ExampleShop, PriceRuleTest,
    testing::Values(PriceCase{4000, 10.0, std::nullopt}, PriceCase{5000, 10.0, std::nullopt},
        PriceCase{0, 10.0, std::nullopt}, PriceCase{5001, 4.0008, 0.8}, PriceCase{10000, 8.0, 0.8},
        // Upper ends are exclusive: 20000 is range 2's.
        PriceCase{20000, 12.0, 0.6}, PriceCase{49999, 29.9994, 0.6},
        // Past every range: no price at all.
        PriceCase{50000, 0.0, 0.0}, PriceCase{60000, 0.0, 0.0}));

TEST(PriceRule, LeaveRulesChainTheRangesAndRaiseAHighEndBelowItsLowEnd)
{
    PricingOptions o;
    o.start = 3000;
    leaveStart(o);
    EXPECT_EQ(o.ranges[0].low, 3000);

    o.ranges[0].high = 1000; // below its low end
    leaveHigh(o, 0);
    EXPECT_EQ(o.ranges[0].high, 3000);
    EXPECT_EQ(o.ranges[1].low, 3000);

    o.ranges[1].high = 9000;
    leaveHigh(o, 1);
    EXPECT_EQ(o.ranges[2].low, 9000);
    leaveHigh(o, 2); // H3 0 < L3
    EXPECT_EQ(o.ranges[2].high, 9000);

    // Only the boxes left are touched: a later start moves range 1's low end and nothing else.
    o.start = 4000;
    leaveStart(o);
    EXPECT_EQ(o.ranges[0].low, 4000);
    EXPECT_EQ(o.ranges[0].high, 3000);
    leaveHigh(o, 3); // no such range: nothing happens
    EXPECT_EQ(o.ranges[2].high, 9000);
}

TEST(PriceRule, LaterRangeWinsWhereRangesOverlap)
{
    PricingOptions o;
    o.ranges[0] = {0, 100000, 1.0};
    o.ranges[2] = {5000, 8000, 2.5};
    EXPECT_EQ(priceDesign(o, 6000).price.unitPrice, 2.5);
    EXPECT_EQ(priceDesign(o, 9000).price.unitPrice, 1.0);
}

TEST(PriceRule, ABoxWithoutNumberIsMissingOnlyWhenADesignNeedsIt)
{
    PricingOptions o = exampleShop();
    o.startAmount.reset();
    o.ranges[1].price.reset();
    o.ranges[2].price.reset();
    EXPECT_EQ(priceDesign(o, 4000).missing, PriceBox::StartAmount);
    EXPECT_EQ(priceDesign(o, 30000).missing, PriceBox::Price2);
    const PriceOutcome fine = priceDesign(o, 10000);
    EXPECT_FALSE(fine.missing);
    EXPECT_NEAR(fine.price.amount, 8.0, 1e-9);
    EXPECT_FALSE(priceDesign(o, 60000).missing); // in no range: P3 is not read
}

} // namespace
} // namespace hoop
