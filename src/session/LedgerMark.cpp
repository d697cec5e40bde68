/*
 * Keeps the ledger list's mark as a shown index split into a page and a row, where the shown index
 * counts from the top of the first page in the current sort column and direction. recordShownAt
 * maps that index onto the sort column's record list, reversed when descending, and is the bounds
 * check the other functions rely on. A mark of -1 means no row is marked.
 */
#include "session/LedgerMark.h"

#include "session/Messages.h"
#include "storage/PageRows.h"

#include <algorithm>

namespace qinghe {

namespace {

const RecordIndexList& shownList(const Session& session)
{
    return session.index.RecordLists[static_cast<std::size_t>(session.view.Ledger.sortColumn)];
}

std::int64_t shownCount(const Session& session)
{
    return static_cast<std::int64_t>(shownList(session).size());
}

} // namespace

std::optional<RecordItem> recordShownAt(const Session& session, std::int64_t shownIndex)
{
    const std::int64_t count = shownCount(session);
    if (shownIndex < 0 || shownIndex >= count)
        return std::nullopt;
    // Descending reads the list from its end: with 10 records, shown index 2 is position 7.
    const std::int64_t position = session.view.Ledger.descending ? count - 1 - shownIndex : shownIndex;
    const RecordItem* item = shownList(session).at(static_cast<std::size_t>(position));
    // A list entry may be null, which reads as no record.
    return item ? std::optional<RecordItem>(*item) : std::nullopt;
}

void markShownIndex(Session& session, std::int64_t shownIndex)
{
    // The page is the quotient and the row the remainder, so page times kRowsPerPage plus the row
    // gives the index back.
    session.view.Ledger.page = static_cast<std::int32_t>(shownIndex / kRowsPerPage);
    session.view.LedgerMark = static_cast<std::int32_t>(shownIndex % kRowsPerPage);
}

std::optional<std::int64_t> markedShownIndex(const Session& session)
{
    if (session.view.LedgerMark < 0)
        return std::nullopt;
    return static_cast<std::int64_t>(session.view.Ledger.page) * kRowsPerPage + session.view.LedgerMark;
}

bool markLedgerRow(Session& session, int row)
{
    // A click on the already marked row changes nothing and returns false.
    if (!session.view.ViewReady || row < 0 || row >= kRowsPerPage || row == session.view.LedgerMark)
        return false;
    // A blank row past the last record gets no mark.
    if (!recordShownAt(session, static_cast<std::int64_t>(session.view.Ledger.page) * kRowsPerPage + row))
        return false;
    session.view.LedgerMark = row;
    return true;
}

MarkMove moveLedgerMark(Session& session, int step)
{
    if (!session.view.ViewReady || shownCount(session) == 0)
        return MarkMove::None;
    const std::int64_t pageStart = static_cast<std::int64_t>(session.view.Ledger.page) * kRowsPerPage;
    std::int64_t target = 0;
    if (const std::optional<std::int64_t> marked = markedShownIndex(session))
        target = *marked + step;
    else
        target = step > 0 ? pageStart : std::min(pageStart + kRowsPerPage, shownCount(session)) - 1;
    // Stepping before the first or past the last record leaves the mark where it was.
    if (!recordShownAt(session, target))
        return MarkMove::None;
    const std::int32_t pageBefore = session.view.Ledger.page;
    markShownIndex(session, target);
    return session.view.Ledger.page == pageBefore ? MarkMove::Row : MarkMove::Page;
}

void explainHowToMark(Session& session)
{
    if (session.view.ViewReady && mayDelete(session.access))
        showStop(session.platform, "请先单击列表中要删除的记录（或用↑↓键选择），再按“删  除”或 Delete 键");
}

std::optional<RecordItem> markedRecord(const Session& session)
{
    const std::optional<std::int64_t> marked = markedShownIndex(session);
    return marked ? recordShownAt(session, *marked) : std::nullopt;
}

bool showRecordInView(Session& session, const RecordItem& record)
{
    // Of equal records the last position is taken, and it is flipped like any shown index when the
    // order is descending.
    const std::optional<std::size_t> position = shownList(session).lastPosition(record);
    if (!position)
        return false;
    const std::int64_t index = static_cast<std::int64_t>(*position);
    markShownIndex(session, session.view.Ledger.descending ? shownCount(session) - 1 - index : index);
    return true;
}

} // namespace qinghe
