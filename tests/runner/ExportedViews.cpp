/*
 * Opens a database file read-only and reads every row of the view that reportViewName gives for a
 * report kind. Each row becomes a ViewRow whose amount SQLite formats to two decimals. A file that
 * will not open, or a query that will not prepare, yields nullopt instead of an empty list.
 */
#include "ExportedViews.h"

#include "offline/SqliteBooks.h"

#include <sqlite3.h>

namespace qinghe::scenario {

std::optional<std::vector<ViewRow>> exportedReport(const std::string& path, ReportKind kind)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    // Product reports label their rows by product name; every other kind labels them by period
    // caption.
    const std::string firstColumn = kind == ReportKind::Product ? "name" : "caption";
    const std::string sql = "SELECT " + firstColumn + ", printf('%.2f', amount), count FROM " + std::string(reportViewName(kind));
    sqlite3_stmt* statement = nullptr;
    std::optional<std::vector<ViewRow>> rows;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        rows.emplace();
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto text = [&](int column) {
                const unsigned char* value = sqlite3_column_text(statement, column);
                return value == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(value));
            };
            rows->push_back({text(0), text(1), sqlite3_column_int64(statement, 2)});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

} // namespace qinghe::scenario
