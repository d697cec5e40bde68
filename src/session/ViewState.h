#pragma once

#include "reports/ReportKinds.h"
#include "reports/ReportWorkList.h"
#include "storage/PageRows.h"
#include "storage/RecordCodecs.h"

#include <array>
#include <cstdint>
#include <optional>

namespace qinghe {

// What the windows show of the ledger and the reports, and whether they may change it now.
struct ViewState {
    TableView Ledger;
    std::array<TableView, kReportFamilies> Reports{};
    // The report kind last built; none forces the next selection to build.
    std::optional<ReportKind> ShownReport;
    // The family whose report page bar is on screen; the others keep their pages out of sight.
    ReportFamily ReportBar = familyOf(kFirstReportKind);
    // The year, month or product report last sorted, which paging reads without sorting again.
    ReportWorkList workList;
    // Clear while the index is built at start-up; nothing that pages, orders or changes the
    // ledger runs meanwhile.
    bool ViewReady = false;
    // An exit was asked while ViewReady was clear; the end of the index build ends the run.
    bool ExitPending = false;
    // The personal-settings panel covers the list: no entry starts meanwhile.
    bool SettingsOpen = false;
    // The entry panel is open (shown over the list).
    bool EntryOpen = false;
    // The row of the ledger page the operator marked (0..29), or -1; what 删  除 and the Delete
    // key act on. It goes with the page it was marked on.
    std::int32_t LedgerMark = -1;
    // What the two tables show now, row by row, as the view-state file keeps it; a ledger row of
    // minute -1 is empty. Saved at an orderly exit and restored at the next start.
    std::array<ViewStateRow, kRowsPerPage> ShownRows = emptyRows();

    static std::array<ViewStateRow, kRowsPerPage> emptyRows()
    {
        std::array<ViewStateRow, kRowsPerPage> rows;
        rows.fill(emptyViewRow());
        return rows;
    }

    TableView& report(ReportFamily family) { return Reports[static_cast<std::size_t>(family)]; }
    const TableView& report(ReportFamily family) const { return Reports[static_cast<std::size_t>(family)]; }
};

} // namespace qinghe
