#include "app/pricing/PriceRule.h"

#include <cstddef>

namespace hoop {

void leaveStart(PricingOptions& options)
{
    options.ranges[0].low = options.start;
}

void leaveHigh(PricingOptions& options, int range)
{
    if (range < 0 || range >= static_cast<int>(options.ranges.size())) {
        return;
    }
    const auto i = static_cast<std::size_t>(range);
    PriceRange& r = options.ranges[i];
    if (r.high < r.low) {
        r.high = r.low;
    }
    if (i + 1 < options.ranges.size()) {
        options.ranges[i + 1].low = r.high;
    }
}

PriceOutcome priceDesign(const PricingOptions& options, std::int64_t stitches)
{
    PriceOutcome out;
    if (stitches <= options.start) {
        if (!options.startAmount) {
            out.missing = PriceBox::StartAmount;
            return out;
        }
        out.price.amount = *options.startAmount;
        return out;
    }
    double unit = 0;
    for (std::size_t i = 0; i < options.ranges.size(); ++i) {
        const PriceRange& r = options.ranges[i];
        if (r.low <= stitches && stitches < r.high) {
            if (!r.price) {
                out.missing = static_cast<PriceBox>(static_cast<int>(PriceBox::Price1) + i);
                return out;
            }
            unit = *r.price;
        }
    }
    out.price.unitPrice = unit;
    out.price.amount = static_cast<double>(stitches) * unit / 1000.0;
    return out;
}

} // namespace hoop
