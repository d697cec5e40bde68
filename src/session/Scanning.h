#pragma once

#include "session/Session.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qinghe {

// Start-up, after the catalogue: the barcode file read and checked. A file that cannot be used or
// holds damaged codes is told once and the run goes on; those codes do not scan until they are
// entered again.
void openBarcodes(Session& session);

// The product a code stands for: a slot that carries it and is named in the catalogue loaded at
// start-up. Blanks around the code do not count.
std::optional<std::int16_t> productOfBarcode(const Session& session, std::string_view typed);

// "未知条码 …", naming where codes are entered.
void tellUnknownBarcode(Session& session, std::string_view typed);

// A code and Enter while no panel is open, from a scanner or typed by hand: one unit of its product
// at the current date and minute, as a confirmed entry records it. Someone not allowed to record
// gets nothing, as with "登  记". True when a record was added.
bool scanAtIdle(Session& session, std::string_view typed);

// What the keys typed into the open entry panel's product chooser before Enter formed.
enum class ChooserKeys {
    None,          // no keys: Enter confirms the chosen product
    Barcode,       // a known code: its product is chosen, and Enter confirms it
    NameSearch,    // the beginning of a product name: a person, not a scanner; Enter confirms
    UnknownCode,   // neither: nothing is recorded
};
struct ChooserKeysReading {
    ChooserKeys kind = ChooserKeys::None;
    std::int16_t product = 0; // with Barcode
};
ChooserKeysReading readChooserKeys(const Session& session, std::string_view typed);

} // namespace qinghe
