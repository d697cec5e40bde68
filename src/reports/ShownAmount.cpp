/*
 * Rounds money to whole cents, halves away from zero.
 */
#include "reports/ShownAmount.h"

#include <cstdint>

namespace qinghe {

Currency shownAmount(Currency amount)
{
    constexpr std::int64_t kCent = Currency::kScale / 100;
    const std::int64_t units = amount.tenThousandths();
    // Division truncates toward zero, so half a cent is moved outward first.
    const std::int64_t cents = (units < 0 ? units - kCent / 2 : units + kCent / 2) / kCent;
    return Currency::fromTenThousandths(cents * kCent);
}

} // namespace qinghe
