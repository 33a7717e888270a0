// The pricing options of the statistics report and the price of one design by its stitch
// count. A shop prices a design with a starting amount up to a number of stitches, above it by
// a unit price per stitch that depends on which of three stitch ranges the count falls in.
// Plain values, so the options group of the browser and `hoop price` share one rule.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace hoop {

// One stitch range: low <= stitches < high costs `price` li (thousandths of a yuan) a stitch.
struct PriceRange
{
    std::int64_t low = 0;
    std::int64_t high = 0;
    // nullopt when its box holds no number; an error only for a design that needs it.
    std::optional<double> price = 0.0;
};

struct PricingOptions
{
    // Designs of at most `start` stitches cost `startAmount` yuan, whatever their count.
    std::int64_t start = 0;
    std::optional<double> startAmount = 0.0;
    // Later ranges win where ranges overlap; each starts where the one before ended (the
    // leave rules below keep it so).
    std::array<PriceRange, 3> ranges{};
};

// The rules run when the user leaves a stitch box: the starting stitches become the low end of
// range 1; the high end of range i (0, 1, 2) is raised to its low end when below it and becomes
// the low end of the next range.
void leaveStart(PricingOptions& options);
void leaveHigh(PricingOptions& options, int range);

// What a box that a design needs and that holds no number is.
enum class PriceBox { StartAmount, Price1, Price2, Price3 };

struct DesignPrice
{
    double amount = 0; // yuan
    // The unit price in li; nullopt when the design is priced with the starting amount.
    std::optional<double> unitPrice;
};

struct PriceOutcome
{
    DesignPrice price;
    // Set when the price needs a box that holds no number; `price` is then meaningless.
    std::optional<PriceBox> missing;
};

// The price of a design of `stitches` stitches: the starting amount when stitches <= start,
// otherwise stitches x unit price / 1000, where the unit price is that of the last range the
// count falls in (upper ends exclusive) and 0 when it falls in none.
PriceOutcome priceDesign(const PricingOptions& options, std::int64_t stitches);

} // namespace hoop
