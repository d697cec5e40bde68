#pragma once

#include "session/Session.h"

#include <string_view>

namespace qinghe {

// Ctrl+F: `typed` is a date in any form the entry panel takes, or the start of a product name
// (letters in either case). The list turns to date or name order (ascending when it was in
// another order) and shows the page holding the first matching record in that order, its row
// marked; `afterMark` looks from the record after the marked one instead, coming round to the
// top after the last. The operator is told when nothing matches, or when the date does not
// exist. True when a record was found; the list is then to be drawn again.
bool findInLedger(Session& session, std::string_view typed, bool afterMark);

} // namespace qinghe
