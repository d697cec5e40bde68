#include "session/DataExport.h"

#include "ledger/LedgerCsv.h"
#include "reports/ReportCsv.h"
#include "session/CurrentReport.h"
#include "session/ExportTexts.h"
#include "session/Messages.h"
#include "storage/StartupTexts.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace qinghe {

namespace {

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asks where to save `content`, offering `name`, and writes it there whole, under a temporary name
// renamed when complete, so that a failed write leaves no part of a file behind.
void saveExport(Platform& platform, std::string_view title, const std::string& name, const std::string& content)
{
    const std::optional<std::string> chosen =
        platform.askSavePath(std::string(title), name + std::string(texts::kCsvSuffix), std::string(texts::kCsvFilter));
    if (!chosen || chosen->empty())
        return;
    const std::string path = withCsvSuffix(*chosen);
    if (!platform.createFile(path, std::as_bytes(std::span(content)))) {
        showStop(platform, std::string(texts::kExportFailed) + fileNameOf(path));
        return;
    }
    platform.showMessage(std::string(texts::kMessageTitle), std::string(texts::kExported) + fileNameOf(path),
                         MessageIcon::Information, MessageButtons::Ok);
}

} // namespace

void exportReport(Session& session)
{
    const std::optional<CurrentReport> report = currentReport(session);
    if (!report)
        return;
    const DayNumber today = session.platform.now().day;
    const std::string content = reportCsv(report->kind, report->rows, today);
    saveExport(session.platform, texts::kExportReportTitle, outputName(captionOf(report->kind), today), content);
}

void exportLedger(Session& session)
{
    if (!session.view.ViewReady)
        return;
    const std::string content = ledgerCsv(session.index.RecordLists[0], session.Products, session.barcodes);
    saveExport(session.platform, texts::kExportLedgerTitle, outputName(texts::kWholeLedgerName, session.platform.now().day), content);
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
