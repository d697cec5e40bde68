// The view-state reader: the input is sjm.dat, read back at a start over an empty ledger.
#include "FuzzCheck.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "reports/ReportFamilies.h"
#include "session/ViewStateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// One program folder for the whole run, removed at its end.
struct FuzzFolder {
    // mkdtemp replaces the X characters in place, so afterwards the string names the folder it
    // created. A failure aborts the whole run.
    FuzzFolder()
    {
        std::string pattern = "/tmp/qinghe-fuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path = pattern;
    }
    ~FuzzFolder()
    {
        // Removes the one file each input writes and then the folder itself. std::remove fails on
        // a folder that still holds anything else.
        std::remove((path + "/sjm.dat").c_str());
        std::remove(path.c_str());
    }
    std::string path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, so the folder is made on the first input and reused for every later one. Its
    // destructor runs when the process exits.
    static const FuzzFolder folder;
    // Truncating replaces the previous input's file whole, so no tail of an earlier, longer input
    // survives.
    std::ofstream(folder.path + "/sjm.dat", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream transcript;
    qinghe::ScriptWorld world(transcript);
    qinghe::ScriptedPlatform platform(world);
    qinghe::Session session(platform, {folder.path, folder.path + "/mirror"});

    // The restored kind must be one that reportKindAt accepts. Every table must come back on page
    // 0 with a sort column in 0..2. Each shown row must either carry a minute of -1 or be a sound
    // live record.
    const qinghe::ReportKind kind = qinghe::restoreViewState(session);
    QINGHE_FUZZ_CHECK(qinghe::reportKindAt(static_cast<std::int16_t>(kind)).has_value());
    const qinghe::ViewState& view = session.view;
    QINGHE_FUZZ_CHECK(view.Ledger.page == 0 && view.Ledger.sortColumn >= 0 && view.Ledger.sortColumn <= 2);
    for (const qinghe::TableView& report : view.Reports)
        QINGHE_FUZZ_CHECK(report.page == 0 && report.sortColumn >= 0 && report.sortColumn <= 2);
    for (const qinghe::ViewStateRow& row : view.ShownRows)
        QINGHE_FUZZ_CHECK(row.ledgerRow.minute == -1 || qinghe::isSoundLiveRecord(row.ledgerRow));
    return 0;
}
