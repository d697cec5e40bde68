#include "session/Entry.h"

#include "catalogue/PickerItems.h"
#include "ledger/EntryFields.h"
#include "ledger/TransactionEntry.h"
#include "session/Messages.h"
#include "storage/PageRows.h"

namespace qinghe {

bool mayOpenEntry(const Session& session)
{
    return mayRecord(session.access) && !session.view.SettingsOpen;
}

bool enterTransaction(Session& session, const EntryInput& input)
{
    if (!session.view.ViewReady || !input.chosenSlot)
        return false;
    const std::optional<std::int16_t> product = productOfChooserSlot(*input.chosenSlot);
    if (!product)
        return false;
    const auto moment = readEntryMoment(input.dateText, input.timeText);
    if (const std::string* refusal = std::get_if<std::string>(&moment)) {
        showStop(session.platform, *refusal);
        return false;
    }
    const EntryMoment& when = std::get<EntryMoment>(moment);
    return recordOneUnit(session, {when.day, when.minute, *product});
}

bool recordOneUnit(Session& session, const RecordItem& record)
{
    const LedgerChange outcome = recordTransaction(session.store, session.ledger, session.Products, session.index, record);
    if (outcome.message)
        showStop(session.platform, *outcome.message);
    if (!outcome.done)
        return false;
    session.view.Ledger.page = lastPageOf(session.ledger.LiveCount());
    session.view.ShownReport.reset();
    return true;
}

} // namespace qinghe
