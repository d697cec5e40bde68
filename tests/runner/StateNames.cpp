/*
 * Answers the runner's questions about state by looking up a documented name and reading the live
 * Session behind the app. A static table maps each base name to a Reader, and each Reader takes
 * the session, the optional index parsed from "Name(I)" and a property. A Reader returns the value
 * as text, or nullopt when that index or property combination does not fit the name. The readers
 * are built from a few templates: `scalar`, `indexed`/`indexedFrom` and `summaryColumn`. Together
 * they cover plain values, fixed-size tables and columns of the date summaries. The password
 * dialog's values are read from the session's dialog state instead of from the table.
 */
#include "StateNames.h"

#include "Names.h"
#include "ScriptLine.h"

#include "storage/CalendarDate.h"
#include "reports/ReportFamilies.h"
#include "storage/NumberTexts.h"

#include <functional>
#include <map>

namespace qinghe::scenario {

namespace {

using Reader = std::function<std::optional<std::string>(const Session&, std::optional<int>, const std::string&)>;

// A record's text is its product, its minute and its date as zero-padded year-month-day, separated
// by blanks.
std::string recordText(const LedgerRecord& record)
{
    const CivilDate date = civilFromDay(static_cast<DayNumber>(record.date));
    return std::to_string(record.product) + " " + std::to_string(record.minute) + " " + zeroPadded(date.year, 4) + "-"
        + zeroPadded(date.month, 2) + "-" + zeroPadded(date.day, 2);
}

std::string valueText(const std::string& text) { return text; }
std::string valueText(bool flag) { return flagText(flag); }
std::string valueText(Currency amount) { return amount.plainText(); }
// The non-template overloads win a tie, so a bool goes to `flagText` and Currency to `plainText`.
// Any other integer type falls through to std::to_string.
template <typename Integer>
std::string valueText(Integer value) { return std::to_string(value); }

// A value with no index and no property.
template <typename Value>
Reader scalar(Value value)
{
    return [value](const Session& s, std::optional<int> index, const std::string& property) -> std::optional<std::string> {
        // A scalar refuses any index or property, so "LiveCount(0)" reads as no such state rather
        // than as LiveCount.
        if (index || !property.empty())
            return std::nullopt;
        return valueText(value(s));
    };
}

// An element of a table: `value(session, i)` for first <= i < end.
template <typename Value>
Reader indexedFrom(std::size_t first, std::size_t end, Value value)
{
    return [first, end, value](const Session& s, std::optional<int> index, const std::string& property) -> std::optional<std::string> {
        // The index must lie in the half-open range [first, end). With `indexedFrom(1, 5, ...)`,
        // LastIndex(0) and LastIndex(5) give nullopt, while LastIndex(1) through LastIndex(4) are
        // read. A negative index fails the first comparison before it is ever cast to size_t.
        if (!index || *index < static_cast<int>(first) || static_cast<std::size_t>(*index) >= end || !property.empty())
            return std::nullopt;
        return valueText(value(s, static_cast<std::size_t>(*index)));
    };
}

template <typename Value>
Reader indexed(std::size_t size, Value value)
{
    return indexedFrom(0, size, value);
}

template <typename Table, typename Field>
Reader summaryColumn(Table DateIndex::*table, Field field)
{
    // The table and the field arrive as member pointers, so YearAmount(2) reads
    // `s.index.Years.rows[2].amount`. The bound comes from the table type's `capacity()`, not from
    // the number of rows in use.
    return indexed(Table::capacity(), [table, field](const Session& s, std::size_t n) {
        return (s.index.*table).rows[n].*field;
    });
}

// Views by their number: 0 the ledger list, 1-4 the year, month, day and product reports.
const TableView& viewNumbered(const Session& s, std::size_t i)
{
    // Callers bound i to 1 + kReportFamilies, so i - 1 always stays inside the reports.
    return i == 0 ? s.view.Ledger : s.view.Reports[i - 1];
}

// LastIndex(1..4) of the year, month, day and product summaries.
std::int32_t lastIndexNumbered(const Session& s, std::size_t i)
{
    // Only reached for indexes 1 and up through `indexedFrom(1, ...)`, so index 1 maps to family
    // 0.
    return lastIndexOf(s.index, static_cast<ReportFamily>(i - 1));
}

// A hidden sorted list: its ListCount and its items List(I) in their text form.
template <typename List>
std::optional<std::string> listProperty(const List& list, const std::string& property)
{
    if (property == "ListCount")
        return std::to_string(list.size());
    const IndexedName item = splitIndex(property);
    if (item.base != "List" || !item.index)
        return std::nullopt;
    // A negative item index reads as empty text rather than as no such state. Any other index is
    // passed on to the list's own `itemText`.
    return *item.index < 0 ? std::string() : list.itemText(static_cast<std::size_t>(*item.index));
}

std::optional<std::string> hiddenList(const Session& s, std::optional<int> index, const std::string& property)
{
    // Combo1 has six lists: indexes 0-2 are the record lists and 3-5 the day lists. For example,
    // Combo1(4) reads `Days.lists[1]`.
    if (!index || *index < 0 || *index > 5)
        return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(*index);
    return i < 3 ? listProperty(s.index.RecordLists[i], property) : listProperty(s.index.Days.lists[i - 3], property);
}

// Combo4, the work list of the year, month and product reports.
std::optional<std::string> workList(const Session& s, std::optional<int> index, const std::string& property)
{
    // Combo4 is a single list, so any index makes the name unknown.
    if (index)
        return std::nullopt;
    return listProperty(s.view.workList, property);
}

const std::map<std::string, Reader>& readers()
{
    // Built once, on first use. Because std::map orders its keys, `allState` lists the names
    // alphabetically.
    static const std::map<std::string, Reader> table = {
        {"LiveCount", scalar([](const Session& s) { return s.ledger.LiveCount(); })},
        {"SlotCount", scalar([](const Session& s) { return s.ledger.SlotCount; })},
        {"FreeSlots", scalar([](const Session& s) { return freeSlotsText(s.ledger.FreeSlots); })},
        {"IncomeTotal", scalar([](const Session& s) { return s.ledger.IncomeTotal; })},
        {"ExpenseTotal", scalar([](const Session& s) { return s.ledger.ExpenseTotal; })},
        {"ExpenseRecordCount", scalar([](const Session& s) { return s.index.ExpenseRecordCount; })},
        {"ReportKind", scalar([](const Session& s) {
             // -1 stands for no report shown, since the optional itself cannot be printed.
             return s.view.ShownReport ? static_cast<int>(*s.view.ShownReport) : -1;
         })},
        {"ViewReady", scalar([](const Session& s) { return s.view.ViewReady; })},
        {"ExitPending", scalar([](const Session& s) { return s.view.ExitPending; })},
        {"LedgerMark", scalar([](const Session& s) { return s.view.LedgerMark; })},
        {"UndoCount", scalar([](const Session& s) { return s.undoHistory.size(); })},
        {"AdministratorVerified", scalar([](const Session& s) { return s.access.AdministratorVerified; })},
        {"AdminPassword", scalar([](const Session& s) { return s.access.AdminPassword; })},
        {"AccessPassword", scalar([](const Session& s) { return s.access.AccessPassword; })},
        {"SortKey", indexed(1 + kReportFamilies, [](const Session& s, std::size_t i) { return viewNumbered(s, i).sortColumn; })},
        // The protocol keeps the original's direction value: 1 descending, 0 ascending.
        {"SortDesc", indexed(1 + kReportFamilies, [](const Session& s, std::size_t i) { return viewNumbered(s, i).descending ? 1 : 0; })},
        {"LastIndex", indexedFrom(1, 1 + kReportFamilies, lastIndexNumbered)},
        {"Records", indexed(kRecordCapacity, [](const Session& s, std::size_t i) {
             // Indexes that are within capacity but past the records in use read as empty text,
             // not as no such state.
             return i < s.ledger.Records.size() ? recordText(s.ledger.Records[i]) : std::string();
         })},
        {"Products", indexed(kProductSlots, [](const Session& s, std::size_t k) {
             const Product& product = s.Products[k];
             // Each product reads as "name|price", with the price shown in its Currency text form.
             return product.name + "|" + Currency::fromPrice(product.price).plainText();
         })},
        {"YearValue", summaryColumn(&DateIndex::Years, &PeriodRow::period)},
        {"YearAmount", summaryColumn(&DateIndex::Years, &PeriodRow::amount)},
        {"YearCount", summaryColumn(&DateIndex::Years, &PeriodRow::count)},
        {"YearExpenseAmount", summaryColumn(&DateIndex::Years, &PeriodRow::expenseAmount)},
        {"YearExpenseCount", summaryColumn(&DateIndex::Years, &PeriodRow::expenseCount)},
        {"MonthValue", summaryColumn(&DateIndex::Months, &PeriodRow::period)},
        {"MonthAmount", summaryColumn(&DateIndex::Months, &PeriodRow::amount)},
        {"MonthCount", summaryColumn(&DateIndex::Months, &PeriodRow::count)},
        {"MonthExpenseAmount", summaryColumn(&DateIndex::Months, &PeriodRow::expenseAmount)},
        {"MonthExpenseCount", summaryColumn(&DateIndex::Months, &PeriodRow::expenseCount)},
        {"ProductIndex", summaryColumn(&DateIndex::ProductSums, &ProductRow::product)},
        {"ProductAmount", summaryColumn(&DateIndex::ProductSums, &ProductRow::amount)},
        {"ProductCount", summaryColumn(&DateIndex::ProductSums, &ProductRow::count)},
        {"Combo1", hiddenList},
        {"Combo4", workList},
    };
    return table;
}

} // namespace

std::optional<std::string> readState(LedgerApp& app, const std::string& item, const std::string& property)
{
    const IndexedName name = splitIndex(item);
    // Only an unknown base name is refused here; each reader judges the index and the property
    // itself.
    const auto found = readers().find(name.base);
    if (found == readers().end())
        return std::nullopt;
    return found->second(app.session(), name.index, property);
}

std::optional<std::string> readDialogState(LedgerApp& app, const std::string& item, const std::string& property)
{
    const PasswordDialogState& dialog = app.session().dialog;
    // "Tag" is read only with no property. "Command1" and "Command2" are read only with the
    // property "Tag", so "Tag" together with the property "Tag" gives nullopt.
    if (item == "Tag" && property.empty())
        return std::string(purposeValue(dialog.Purpose));
    if (property != "Tag")
        return std::nullopt;
    if (item == "Command1")
        return dialog.AdminCopy;
    if (item == "Command2")
        return dialog.AccessCopy;
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> allDialogState(LedgerApp& app)
{
    const PasswordDialogState& dialog = app.session().dialog;
    // Names are given in qualified form, such as "Command1.Tag", to match how `dump` prints them.
    return {{"Tag", std::string(purposeValue(dialog.Purpose))}, {"Command1.Tag", dialog.AdminCopy}, {"Command2.Tag", dialog.AccessCopy}};
}

std::vector<std::pair<std::string, std::string>> allState(LedgerApp& app)
{
    std::vector<std::pair<std::string, std::string>> values;
    // Every reader is asked with no index and an empty property. Readers that need an index refuse
    // that, so tables never appear in the dump.
    for (const auto& [name, reader] : readers())
        if (std::optional<std::string> value = reader(app.session(), std::nullopt, {}))
            values.emplace_back(name, std::move(*value));
    return values;
}

} // namespace qinghe::scenario
