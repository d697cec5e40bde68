#include "session/DataExport.h"

#include "ledger/LedgerCsv.h"
#include "reports/ReportCsv.h"
#include "session/CurrentReport.h"
#include "session/ExportTexts.h"
#include "session/Exit.h"
#include "session/Messages.h"
#include "storage/StartupTexts.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <span>

namespace qinghe {

namespace {

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asks where to save a file, offering `name`; the path chosen, with the suffix a spreadsheet
// opens it by.
std::optional<std::string> askExportPath(Platform& platform, std::string_view title, const std::string& name)
{
    const std::optional<std::string> chosen =
        platform.askSavePath(std::string(title), name + std::string(texts::kCsvSuffix), std::string(texts::kCsvFilter));
    if (!chosen || chosen->empty())
        return std::nullopt;
    return withCsvSuffix(*chosen);
}

void tellExported(Platform& platform, bool written, const std::string& path)
{
    if (!written) {
        showStop(platform, std::string(texts::kExportFailed) + fileNameOf(path));
        return;
    }
    platform.showMessage(std::string(texts::kMessageTitle), std::string(texts::kExported) + fileNameOf(path),
                         MessageIcon::Information, MessageButtons::Ok);
}

enum class LedgerWrite { Written, Failed, Stopped };

// The file is written a part at a time under a temporary name, renamed when complete, so that a
// failed or stopped export leaves no part of a file behind. Between parts the progress is shown
// and the window's events run.
LedgerWrite writeLedgerFile(Platform& platform, const LedgerCsv& csv, const std::string& path)
{
    constexpr std::size_t kRecordsPerPart = 16384;
    const std::unique_ptr<NewFile> file = platform.startFile(path);
    if (!file)
        return LedgerWrite::Failed;
    const std::unique_ptr<Progress> progress = platform.showProgress(
        std::string(texts::kExportLedgerTitle), std::string(texts::kExportingLedger), static_cast<std::int64_t>(csv.recordCount()));
    std::string part = csv.head();
    for (std::size_t from = 0;; from += kRecordsPerPart) {
        const std::size_t to = std::min(from + kRecordsPerPart, csv.recordCount());
        csv.appendLines(from, to, part);
        if (!file->append(std::as_bytes(std::span(part))))
            return LedgerWrite::Failed;
        part.clear();
        if (to == csv.recordCount())
            break;
        if (!progress->reached(static_cast<std::int64_t>(to)))
            return LedgerWrite::Stopped;
    }
    return file->finish() ? LedgerWrite::Written : LedgerWrite::Failed;
}

} // namespace

void exportReport(Session& session)
{
    const std::optional<CurrentReport> report = currentReport(session);
    if (!report)
        return;
    Platform& platform = session.platform;
    const DayNumber today = platform.now().day;
    const std::string content = reportCsv(report->kind, report->rows, today);
    const std::optional<std::string> path =
        askExportPath(platform, texts::kExportReportTitle, outputName(captionOf(report->kind), today));
    if (path)
        tellExported(platform, platform.createFile(*path, std::as_bytes(std::span(content))), *path);
}

void exportLedger(Session& session)
{
    if (!session.view.ViewReady)
        return;
    Platform& platform = session.platform;
    const std::optional<std::string> path =
        askExportPath(platform, texts::kExportLedgerTitle, outputName(texts::kWholeLedgerName, platform.now().day));
    if (!path)
        return;
    const LedgerCsv csv(session.index.RecordLists[0], session.Products, session.barcodes);
    // The window's events run while the file is written: nothing may change the list meanwhile.
    session.view.ViewReady = false;
    const LedgerWrite written = writeLedgerFile(platform, csv, *path);
    session.view.ViewReady = true;
    if (platform.processEnded())
        return;
    // The operator who stopped it knows; nothing was written.
    if (written != LedgerWrite::Stopped)
        tellExported(platform, written == LedgerWrite::Written, *path);
    if (session.view.ExitPending)
        requestExit(session);
}

std::string outputName(std::string_view what, DayNumber day)
{
    return std::string(texts::kExportFilePrefix) + "-" + std::string(what) + "-" + isoDateText(day);
}

std::string withCsvSuffix(std::string path)
{
    const std::string_view suffix = texts::kCsvSuffix;
    const bool hasSuffix = path.size() > suffix.size()
        && std::equal(suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char wanted, char got) { return wanted == std::tolower(static_cast<unsigned char>(got)); });
    return hasSuffix ? path : path + std::string(suffix);
}

} // namespace qinghe
