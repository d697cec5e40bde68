#pragma once

#include "session/Session.h"

#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// The product panel opens: the catalogue file is opened for editing. False, with the operator
// told, when it cannot be.
bool openCatalogueEditor(Session& session);
void closeCatalogueEditor(Session& session);

// The product of a list row (slot row + 1) as the file holds it now; a damaged record reads as
// an empty slot.
Product readCatalogueRow(Session& session, int row);

// What the operator typed into the product panel's boxes.
struct ProductTyped {
    std::string_view name;
    std::string_view priceText;
    std::string_view barcodeText; // empty: the product has no code
};

// "修改": stores the product typed for the selected row (-1 when none is selected), its code in the
// barcode file first and then its name and price in the catalogue file. A change to the name or
// price of a product that has live records is asked about first. The new text of the row when it
// was stored, with a beep; nullopt when it was refused, not agreed to or could not be written, and
// the operator was told. A code takes effect at once.
std::optional<std::string> storeCatalogueRow(Session& session, int row, const ProductTyped& typed);

// After row `row` was stored: a product that no live record uses takes effect at once, so a
// product entered on the first day can be sold at once; true then, and the product chooser is
// to be filled again. A change to a product that has records waits for the next start, when
// every record of it changes together; it is noted as pending.
bool takeStoredProductNow(Session& session, int row);

// The product panel closes with changes pending that show only after a start: the operator is
// asked whether to start again now. True for Yes: the view is saved as at an orderly exit and a
// new run starts.
bool restartForPendingChanges(Session& session);

} // namespace qinghe
