#include "session/ViewStateFile.h"

#include "reports/ReportFamilies.h"
#include "storage/DataFolders.h"
#include "storage/InstalledFiles.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

namespace qinghe {

namespace {

// The tail's bytes 10 and 11 are never written, so the tail goes out in two pieces around them.
constexpr std::size_t kTailPagesBytes = 10;
constexpr std::size_t kTailSettingsFrom = 12;

std::string viewStatePath(const Session& session)
{
    return session.store.folders().programFile(kViewStateFileName);
}

// A page beyond what a 16-bit field holds is saved as the last it can hold.
std::int16_t savedPage(std::int32_t page)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(page, 0, std::numeric_limits<std::int16_t>::max()));
}

ViewStateTail tailOf(const ViewState& view)
{
    ViewStateTail tail;
    tail.ledgerPage = savedPage(view.Ledger.page);
    tail.reportKind = static_cast<std::int16_t>(view.ShownReport.value_or(kFirstReportKind));
    tail.sortKey[0] = static_cast<std::int16_t>(view.Ledger.sortColumn);
    tail.sortDesc[0] = view.Ledger.descending ? 1 : 0;
    for (std::size_t f = 0; f < kReportFamilies; ++f) {
        tail.reportPages[f] = savedPage(view.Reports[f].page);
        tail.sortKey[f + 1] = static_cast<std::int16_t>(view.Reports[f].sortColumn);
        tail.sortDesc[f + 1] = view.Reports[f].descending ? 1 : 0;
    }
    return tail;
}

// A ledger row no run could have shown reads as an empty row.
ViewStateRow soundRow(ViewStateRow row)
{
    if (row.ledgerRow.minute != -1 && !isSoundLiveRecord(row.ledgerRow))
        row.ledgerRow = emptyViewRow().ledgerRow;
    return row;
}

TableView soundView(std::int16_t sortKey, std::int16_t sortDesc, std::int32_t page, std::int32_t lastPage)
{
    return {sortKey >= 0 && sortKey <= 2 ? sortKey : 0, sortDesc == 1, std::clamp(page, 0, lastPage)};
}

// The file as the installer writes it, when the program's own is missing or short.
std::vector<std::byte> savedBytes(Session& session)
{
    const std::unique_ptr<DataFile> file = session.platform.openFile(viewStatePath(session), OpenMode::ExistingOnly);
    std::vector<std::byte> bytes(kViewStateFileSize);
    if (!file || file->size() < kViewStateFileSize || !file->readAt(0, bytes))
        return installedViewStateFile();
    return bytes;
}

} // namespace

void saveViewState(Session& session)
{
    const std::unique_ptr<DataFile> file = session.platform.openFile(viewStatePath(session), OpenMode::CreateIfMissing);
    if (!file)
        return;
    for (std::size_t i = 0; i < session.view.ShownRows.size(); ++i) {
        ViewStateRow row = session.view.ShownRows[i];
        std::optional<ViewStateRowBytes> bytes = encodeViewStateRow(row);
        if (!bytes) {
            // Every text the report shows fits its field; should one not, the row keeps the rest.
            row.reportText.clear();
            bytes = encodeViewStateRow(row);
        }
        if (!file->writeAt(i * kViewRowSize, *bytes))
            return;
    }
    const ViewStateTailBytes tail = encodeViewStateTail(tailOf(session.view));
    const std::span<const std::byte> bytes(tail);
    if (file->writeAt(kViewTailOffset, bytes.first(kTailPagesBytes)))
        file->writeAt(kViewTailOffset + kTailSettingsFrom, bytes.subspan(kTailSettingsFrom));
}

ReportKind restoreViewState(Session& session)
{
    const std::vector<std::byte> bytes = savedBytes(session);
    const std::span<const std::byte> file(bytes);
    ViewState& view = session.view;
    for (std::size_t i = 0; i < view.ShownRows.size(); ++i)
        view.ShownRows[i] = soundRow(decodeViewStateRow(file.subspan(i * kViewRowSize).first<kViewRowSize>()));
    const ViewStateTail tail = decodeViewStateTail(file.subspan(kViewTailOffset).first<kViewTailSize>());
    view.Ledger = soundView(tail.sortKey[0], tail.sortDesc[0], tail.ledgerPage, lastPageOf(session.ledger.LiveCount()));
    for (std::size_t f = 0; f < kReportFamilies; ++f)
        view.Reports[f] = soundView(tail.sortKey[f + 1], tail.sortDesc[f + 1], tail.reportPages[f],
                                    pageMaxOf(session.index, static_cast<ReportFamily>(f)));
    view.ShownReport.reset();
    return reportKindAt(tail.reportKind).value_or(kFirstReportKind);
}

} // namespace qinghe
