/*
 * Builds an in-memory SQLite database from the catalogue, barcodes and ledger, and returns it
 * serialized as the bytes of a database file. sqliteBooks runs the tables from kTables and one
 * generated view per entry of kPeriodViews, plus the product view. It then fills products before
 * records inside one transaction, and only after COMMIT serializes. The view SQL is assembled from
 * string pieces: kUnits turns each amount into integer ten-thousandths and cents rounds those, so
 * every report sums exact integers rather than floating yuan. Any failed step returns nullopt and
 * the database is dropped with its handle.
 */
#include "offline/SqliteBooks.h"

#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace qinghe {

namespace {

constexpr std::string_view kTables = R"(
CREATE TABLE products (
  slot INTEGER PRIMARY KEY,  -- 商品号，1-511
  name TEXT NOT NULL,
  price REAL NOT NULL,       -- 元；负数是支出项目
  barcode TEXT               -- 条码；没有条码时为 NULL
);
CREATE TABLE records (
  slot INTEGER PRIMARY KEY,  -- 账本文件 shuju.dat 中的记录号
  product INTEGER NOT NULL,  -- products.slot
  date TEXT NOT NULL,        -- yyyy-mm-dd
  minute INTEGER NOT NULL,   -- 当天的第几分钟
  time TEXT NOT NULL,        -- hh:mm
  amount REAL NOT NULL,      -- 元，按导出时的商品价格
  expense INTEGER NOT NULL,  -- 1 支出，0 收入
  shop TEXT NOT NULL
);
)";

// Sums are taken in ten-thousandths of a yuan, exactly as the window adds prices; `cents` rounds
// one to the cent, half away from zero, as the window shows an amount.
constexpr std::string_view kUnits = "CAST(round(amount * 10000) AS INTEGER)";
// Integer division in SQLite truncates toward zero, so adding or taking 50 first rounds half away
// from zero: 12350 units gives 12400 / 100 = 124 cents, and -12350 gives -12400 / 100 = -124.
std::string cents(std::string_view units)
{
    const std::string u(units);
    return "((CASE WHEN " + u + " >= 0 THEN " + u + " + 50 ELSE " + u + " - 50 END) / 100)";
}

struct PeriodView {
    ReportKind kind;
    std::string_view name;
    int periodLength;  // of the date text: 4 the year, 7 the month, 10 the day
    std::string_view caption;
};

constexpr std::string_view kYearCaption = "period || '年'";
constexpr std::string_view kMonthCaption = "substr(period, 1, 4) || '年' || substr(period, 6, 2) || '月'";
constexpr std::string_view kDayCaption =
    "substr(period, 1, 4) || '年' || substr(period, 6, 2) || '月' || substr(period, 9, 2) || '日'";

constexpr std::string_view kProductView = "report_product";
// reportViewName searches this array by kind; a kind not listed here gets the product view.
constexpr std::array kPeriodViews{
    PeriodView{ReportKind::Year, "report_year", 4, kYearCaption},
    PeriodView{ReportKind::Month, "report_month", 7, kMonthCaption},
    PeriodView{ReportKind::Day, "report_day", 10, kDayCaption},
    PeriodView{ReportKind::YearWithExpenses, "report_year_with_expenses", 4, kYearCaption},
    PeriodView{ReportKind::MonthWithExpenses, "report_month_with_expenses", 7, kMonthCaption},
    PeriodView{ReportKind::DayWithExpenses, "report_day_with_expenses", 10, kDayCaption},
};

// Without expenses a period still has its row when all its records are expenses: 0.00 and 0.
// Its income is rounded to the cent once, after the expenses are taken out, as the window does.
std::string periodViewSql(const PeriodView& view)
{
    // With expenses the signed units are summed as they stand; without them the expense units are
    // taken out before the one rounding: income 30000 and expense -10000 give 2.00 with expenses
    // and 3.00 without.
    std::string amount = cents("units");
    std::string count = "records";
    if (!includesExpenses(view.kind)) {
        amount = cents("units - expense_units");
        count = "records - expenses";
    }
    // The inner query groups each shop's records by the first periodLength characters of the
    // yyyy-mm-dd date, so 7 gives yyyy-mm; the outer query turns cents back into yuan by dividing
    // by 100.0 and builds the caption from that prefix.
    return "CREATE VIEW " + std::string(view.name) + " AS\nSELECT shop, period, " + std::string(view.caption) + " AS caption, ("
        + amount + ") / 100.0 AS amount, " + count + " AS count\nFROM (SELECT shop, substr(date, 1, "
        + std::to_string(view.periodLength) + ") AS period, sum(" + std::string(kUnits)
        + ") AS units, sum(CASE WHEN expense THEN " + std::string(kUnits)
        + " ELSE 0 END) AS expense_units, count(*) AS records, sum(expense) AS expenses\n      FROM records GROUP BY shop, period)\n"
          "ORDER BY shop, period;\n";
}

std::string productViewSql()
{
    // The LEFT JOIN with coalesce keeps a record whose product slot has no products row, giving it
    // the name ''.
    return "CREATE VIEW " + std::string(kProductView) + " AS\nSELECT r.shop, r.product, coalesce(p.name, '') AS name, "
        + cents("r.units") + " / 100.0 AS amount, r.count\nFROM (SELECT shop, product, sum(" + std::string(kUnits)
        + ") AS units, count(*) AS count FROM records GROUP BY shop, product) r\n"
          "LEFT JOIN products p ON p.slot = r.product\nORDER BY r.shop, r.product;\n";
}

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinishStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

bool run(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Null when SQLite cannot compile the SQL; each caller checks before use.
Statement prepared(sqlite3* db, std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    return Statement(statement);
}

bool bindText(sqlite3_stmt* statement, int column, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the bound value does not depend on the
    // string outliving the step.
    return sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

double yuanOf(Currency amount)
{
    return static_cast<double>(amount.tenThousandths()) / Currency::kScale;
}

// One row, its columns bound by `bind`; false when it was not stored.
template <typename Bind>
bool insert(sqlite3_stmt* statement, Bind bind)
{
    // Reset first so one prepared statement is stepped once per row; bindings made earlier, such
    // as a shop bound once, survive a reset.
    sqlite3_reset(statement);
    return bind(statement) && sqlite3_step(statement) == SQLITE_DONE;
}

// The catalogue's named products, and every slot a record names, so that each record finds its
// product.
bool insertProducts(sqlite3* db, const Catalogue& products, const Barcodes& barcodes, const Ledger& ledger)
{
    // Indexed by product slot; slot 0 is never inserted, as the loop below starts at 1.
    std::array<bool, kProductSlots> used{};
    for (const LedgerRecord& record : ledger.Records)
        used[static_cast<std::size_t>(record.product)] = true;
    const Statement statement = prepared(db, "INSERT INTO products VALUES (?, ?, ?, ?)");
    if (!statement)
        return false;
    for (std::size_t slot = 1; slot < kProductSlots; ++slot) {
        const Product& product = products[slot];
        // A nameless slot that no record uses is left out; an empty barcode is stored as NULL
        // below.
        if (product.name.empty() && !used[slot])
            continue;
        const bool stored = insert(statement.get(), [&](sqlite3_stmt* s) {
            return sqlite3_bind_int(s, 1, static_cast<int>(slot)) == SQLITE_OK && bindText(s, 2, product.name)
                && sqlite3_bind_double(s, 3, yuanOf(Currency::fromPrice(product.price))) == SQLITE_OK
                && (barcodes[slot].empty() ? sqlite3_bind_null(s, 4) == SQLITE_OK : bindText(s, 4, barcodes[slot]));
        });
        if (!stored)
            return false;
    }
    return true;
}

// The texts of days and minutes, each made once: a million records share a few thousand days,
// mostly one after the other, and 1440 minutes; making each text again would take longer than
// storing the record.
class RecordTexts {
public:
    const std::string& day(DayNumber day)
    {
        // The last day looked up is checked first, since consecutive records mostly share a day;
        // the pointer stays valid because an unordered_map keeps element addresses across
        // rehashing.
        if (!lastDay_ || lastDay_->first != day) {
            auto found = days_.find(day);
            if (found == days_.end())
                found = days_.emplace(day, isoDateText(day)).first;
            lastDay_ = &*found;
        }
        return lastDay_->second;
    }

    const std::string& minute(std::int16_t minute)
    {
        // at throws for a minute outside 0 to 1439; an empty text marks a minute whose text is not
        // yet made.
        std::string& text = minutes_.at(static_cast<std::size_t>(minute));
        if (text.empty())
            text = MinutesToTime(minute);
        return text;
    }

private:
    std::unordered_map<DayNumber, std::string> days_;
    const std::pair<const DayNumber, std::string>* lastDay_ = nullptr;
    std::array<std::string, 24 * 60> minutes_;
};

// Records are live in file order; the free slots below the last live one are the gaps.
bool insertRecords(sqlite3* db, const Catalogue& products, const Ledger& ledger, const std::string& shop)
{
    const Statement statement = prepared(db, "INSERT INTO records VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // The shop is the same for every row, so column 8 is bound once and kept across the resets in
    // insert.
    if (!statement || !bindText(statement.get(), 8, shop))
        return false;
    RecordTexts texts;
    // FreeSlots must be ascending for this single forward walk: with free slots 2 and 3, the first
    // record gets slot 1 and the second skips to 4.
    auto freeSlot = ledger.FreeSlots.begin();
    std::int32_t slot = 0;
    for (const LedgerRecord& record : ledger.Records) {
        ++slot;
        while (freeSlot != ledger.FreeSlots.end() && *freeSlot == slot) {
            ++slot;
            ++freeSlot;
        }
        // The amount comes from the current catalogue price, not from the record; a negative
        // amount marks the record as an expense.
        const Currency amount = amountOf(products, record.product);
        const bool stored = insert(statement.get(), [&](sqlite3_stmt* s) {
            return sqlite3_bind_int(s, 1, slot) == SQLITE_OK && sqlite3_bind_int(s, 2, record.product) == SQLITE_OK
                && bindText(s, 3, texts.day(static_cast<DayNumber>(record.date)))
                && sqlite3_bind_int(s, 4, record.minute) == SQLITE_OK && bindText(s, 5, texts.minute(record.minute))
                && sqlite3_bind_double(s, 6, yuanOf(amount)) == SQLITE_OK
                && sqlite3_bind_int(s, 7, amount < Currency() ? 1 : 0) == SQLITE_OK;
        });
        if (!stored)
            return false;
    }
    return true;
}

std::optional<std::vector<std::byte>> serialized(sqlite3* db)
{
    sqlite3_int64 size = 0;
    // Flags 0 asks SQLite for a fresh copy of the main database, which must be released with
    // sqlite3_free once copied into the vector.
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (bytes == nullptr)
        return std::nullopt;
    std::vector<std::byte> content(static_cast<std::size_t>(size));
    std::memcpy(content.data(), bytes, content.size());
    sqlite3_free(bytes);
    return content;
}

} // namespace

std::string_view reportViewName(ReportKind kind)
{
    const auto found = std::ranges::find(kPeriodViews, kind, &PeriodView::kind);
    return found == kPeriodViews.end() ? kProductView : found->name;
}

std::optional<std::vector<std::byte>> sqliteBooks(const Catalogue& products, const Barcodes& barcodes, const Ledger& ledger,
                                                  const std::string& shop)
{
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before the status check because sqlite3_open_v2 can hand back a handle even when it
    // fails, and that handle still needs closing.
    const Database db(opened);
    if (status != SQLITE_OK)
        return std::nullopt;
    std::string schema(kTables);
    for (const PeriodView& view : kPeriodViews)
        schema += periodViewSql(view);
    schema += productViewSql();
    // One transaction around schema and inserts, so rows are not committed one by one; products go
    // in before records and the tables before any insert.
    if (!run(db.get(), "BEGIN") || !run(db.get(), schema) || !insertProducts(db.get(), products, barcodes, ledger)
        || !insertRecords(db.get(), products, ledger, shop) || !run(db.get(), "COMMIT"))
        return std::nullopt;
    return serialized(db.get());
}

} // namespace qinghe
