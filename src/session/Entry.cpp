/*
 * Opens the entry panel and records typed entries: the panel is allowed by access and the settings
 * panel, a typed entry is read and checked field by field, and recordUnits writes the units and
 * then updates the undo history, the list's page and mark, and the report. Every refusal is shown
 * as a stop message, except a view that is not ready or a product that is not chosen, which return
 * false silently.
 */
#include "session/Entry.h"

#include "catalogue/PickerItems.h"
#include "ledger/EntryFields.h"
#include "ledger/EntryTexts.h"
#include "ledger/TransactionEntry.h"
#include "session/LedgerMark.h"
#include "session/Messages.h"
#include "storage/PageRows.h"
#include "storage/StartupTexts.h"

namespace qinghe {

bool mayOpenEntry(const Session& session)
{
    return mayRecord(session.access) && !session.view.SettingsOpen;
}

bool openEntry(Session& session)
{
    if (!mayOpenEntry(session))
        return false;
    // With no chooser slots there is nothing to record, so the operator is sent to enter products
    // first.
    if (chooserSlots(session.Products).empty()) {
        showStop(session.platform, texts::kNoProductsYet);
        return false;
    }
    return true;
}

namespace {

bool operatorConfirmsFutureDay(Platform& platform, DayNumber day)
{
    return platform.showMessage(std::string(texts::kMessageTitle),
                                chineseDateText(day) + std::string(texts::kFutureDateQuestion), MessageIcon::Question,
                                MessageButtons::YesNo)
        == MessageAnswer::Yes;
}

} // namespace

bool enterTransaction(Session& session, const EntryInput& input)
{
    Platform& platform = session.platform;
    // A view that is not ready or an empty chooser returns false with no message.
    if (!session.view.ViewReady || !input.chosenSlot)
        return false;
    const std::optional<std::int16_t> product = productOfChooserSlot(*input.chosenSlot);
    if (!product)
        return false;
    const DayNumber today = platform.now().day;
    const auto moment = readEntryMoment(input.dateText, input.timeText, today);
    // readEntryMoment returns either the moment or the text of its refusal, which is shown as it
    // stands.
    if (const std::string* refusal = std::get_if<std::string>(&moment)) {
        showStop(platform, *refusal);
        return false;
    }
    const std::optional<int> quantity = readEntryQuantity(input.quantityText);
    if (!quantity) {
        showStop(platform, texts::kBadQuantity);
        return false;
    }
    const EntryMoment& when = std::get<EntryMoment>(moment);
    // Only a day after today asks; today and earlier days are recorded without a question.
    if (when.day > today && !operatorConfirmsFutureDay(platform, when.day))
        return false;
    return recordUnits(session, {when.day, when.minute, *product}, *quantity);
}

bool recordUnits(Session& session, const RecordItem& record, int quantity)
{
    Platform& platform = session.platform;
    const QuantityEntry outcome =
        recordTransactions(session.store, session.ledger, session.Products, session.index, record, quantity);
    // A message is shown even when some units were recorded, for example when fewer fit than were
    // asked.
    if (outcome.message)
        showStop(platform, *outcome.message);
    if (outcome.recorded == 0)
        return false;
    // The undo entry keeps the count actually recorded, not the count typed.
    session.undoHistory.push_back({UndoKind::Entry, record, outcome.recorded});
    // When the current order does not hold the record, the list falls back to the last page of the
    // live records.
    if (!showRecordInView(session, record))
        session.view.Ledger.page = lastPageOf(session.ledger.LiveCount());
    session.view.ShownReport.reset();
    return true;
}

} // namespace qinghe
