#pragma once

#include "storage/Currency.h"

namespace qinghe {

// The amount a "0.00" caption shows, read back as money: rounded to the cent, half a cent away
// from zero. The capital numerals of a report amount are read from what the row shows, so they
// never name a fraction of a cent the row hides.
Currency shownAmount(Currency amount);

} // namespace qinghe
