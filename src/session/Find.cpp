/*
 * Finds a record by a typed date or by the start of a product name: the text is read as a date
 * first, the list is turned to date or name order, and markFirstMatch walks the shown order from
 * the top or from after the mark, wrapping round, and marks the first match through LedgerMark's
 * functions.
 */
#include "session/Find.h"

#include "ledger/EntryFields.h"
#include "ledger/EntryTexts.h"
#include "ledger/SortOrder.h"
#include "session/LedgerMark.h"
#include "session/Messages.h"

#include <array>
#include <functional>

namespace qinghe {

namespace {

constexpr int kDateColumn = 0;
constexpr int kNameColumn = 1;

// Only ASCII letters are folded, so other bytes, Chinese names among them, must match exactly.
char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (lowerAscii(text[i]) != lowerAscii(start[i]))
            return false;
    return true;
}

void turnToOrder(Session& session, int column)
{
    TableView& view = session.view.Ledger;
    // When the list is already in this order its direction and mark are kept.
    if (view.sortColumn == column)
        return;
    clickHeader(view.sortColumn, view.descending, column);
    // The marked row no longer shows the same record after the reorder, so the mark is dropped.
    session.view.LedgerMark = -1;
}

bool markFirstMatch(Session& session, bool afterMark, const std::function<bool(const RecordItem&)>& matches)
{
    const auto count = static_cast<std::int64_t>(session.index.RecordLists[0].size());
    const std::optional<std::int64_t> marked = afterMark ? markedShownIndex(session) : std::nullopt;
    // The marked record itself is looked at last: with 5 records and record 3 marked, the order
    // checked is 4, 0, 1, 2, 3.
    const std::int64_t start = marked ? *marked + 1 : 0;
    // With no records the loop does not run, so the modulo is never taken by zero.
    for (std::int64_t step = 0; step < count; ++step) {
        const std::int64_t shown = (start + step) % count;
        const std::optional<RecordItem> record = recordShownAt(session, shown);
        if (record && matches(*record)) {
            markShownIndex(session, shown);
            return true;
        }
    }
    return false;
}

} // namespace

bool findInLedger(Session& session, std::string_view typed, bool afterMark)
{
    typed = withoutOuterBlanks(typed);
    if (!session.view.ViewReady || typed.empty())
        return false;
    const std::variant<DayNumber, std::string> date = readTypedDate(typed, session.platform.now().day);
    const std::string* refusal = std::get_if<std::string>(&date);
    // kBadEntryDate means the text is not a date at all, so it is taken as a name; any other
    // refusal concerns a date that was typed, and is shown.
    if (refusal && *refusal != texts::kBadEntryDate) {
        showStop(session.platform, *refusal);
        return false;
    }
    bool found = false;
    if (!refusal) {
        const DayNumber day = std::get<DayNumber>(date);
        turnToOrder(session, kDateColumn);
        found = markFirstMatch(session, afterMark, [day](const RecordItem& record) { return record.day == day; });
    } else {
        std::array<bool, kProductSlots> named{};
        // Slot 0 is never named, so a record of product 0 never matches by name.
        for (std::size_t slot = 1; slot < kProductSlots; ++slot)
            named[slot] = startsWithIgnoringCase(session.Products[slot].name, typed);
        turnToOrder(session, kNameColumn);
        found = markFirstMatch(session, afterMark, [&named](const RecordItem& record) {
            return named[static_cast<std::size_t>(record.product)];
        });
    }
    if (!found)
        showStop(session.platform, "没有找到“" + std::string(typed) + "”的记录");
    return found;
}

} // namespace qinghe
