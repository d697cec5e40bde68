#include "StateNames.h"

#include "Names.h"
#include "ScriptLine.h"

#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

#include <functional>
#include <map>

namespace qinghe::scenario {

namespace {

using Reader = std::function<std::optional<std::string>(const Session&, std::optional<int>, const std::string&)>;

std::string recordText(const LedgerRecord& record)
{
    const CivilDate date = civilFromDay(static_cast<DayNumber>(record.date));
    return std::to_string(record.product) + " " + std::to_string(record.minute) + " " + zeroPadded(date.year, 4) + "-"
        + zeroPadded(date.month, 2) + "-" + zeroPadded(date.day, 2);
}

std::string valueText(const std::string& text) { return text; }
std::string valueText(bool flag) { return flagText(flag); }
std::string valueText(Currency amount) { return amount.plainText(); }
template <typename Integer>
std::string valueText(Integer value) { return std::to_string(value); }

// A value with no index and no property.
template <typename Value>
Reader scalar(Value value)
{
    return [value](const Session& s, std::optional<int> index, const std::string& property) -> std::optional<std::string> {
        if (index || !property.empty())
            return std::nullopt;
        return valueText(value(s));
    };
}

// An element of a table: `value(session, i)` for 0 <= i < size.
template <typename Value>
Reader indexed(int size, Value value)
{
    return [size, value](const Session& s, std::optional<int> index, const std::string& property) -> std::optional<std::string> {
        if (!index || *index < 0 || *index >= size || !property.empty())
            return std::nullopt;
        return valueText(value(s, static_cast<std::size_t>(*index)));
    };
}

template <typename Rows, typename Field>
Reader summaryColumn(Rows DateIndex::*rows, Field field)
{
    return indexed(static_cast<int>(std::tuple_size_v<Rows>), [rows, field](const Session& s, std::size_t n) {
        return (s.index.*rows)[n].*field;
    });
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
    return *item.index < 0 ? std::string() : list.itemText(static_cast<std::size_t>(*item.index));
}

std::optional<std::string> hiddenList(const Session& s, std::optional<int> index, const std::string& property)
{
    if (!index || *index < 0 || *index > 5)
        return std::nullopt;
    const std::size_t i = static_cast<std::size_t>(*index);
    return i < 3 ? listProperty(s.index.RecordLists[i], property) : listProperty(s.index.DayLists[i - 3], property);
}

const std::map<std::string, Reader>& readers()
{
    static const std::map<std::string, Reader> table = {
        {"LiveCount", scalar([](const Session& s) { return s.state.LiveCount(); })},
        {"SlotCount", scalar([](const Session& s) { return s.state.SlotCount; })},
        {"FreeSlots", scalar([](const Session& s) { return freeSlotsText(s.state.FreeSlots); })},
        {"IncomeTotal", scalar([](const Session& s) { return s.state.IncomeTotal; })},
        {"ExpenseTotal", scalar([](const Session& s) { return s.state.ExpenseTotal; })},
        {"ExpenseRecordCount", scalar([](const Session& s) { return s.index.ExpenseRecordCount; })},
        {"ReportKind", scalar([](const Session& s) { return s.state.ReportKind; })},
        {"ViewReady", scalar([](const Session& s) { return s.state.ViewReady; })},
        {"ExitPending", scalar([](const Session& s) { return s.state.ExitPending; })},
        {"AdminPassword", scalar([](const Session& s) { return s.state.AdminPassword; })},
        {"AccessPassword", scalar([](const Session& s) { return s.state.AccessPassword; })},
        {"SortKey", indexed(6, [](const Session& s, std::size_t i) { return s.state.SortKey[i]; })},
        {"SortDesc", indexed(6, [](const Session& s, std::size_t i) { return s.state.SortDesc[i]; })},
        {"LastIndex", indexed(5, [](const Session& s, std::size_t i) { return s.index.LastIndex[i]; })},
        {"Records", indexed(kRecordCapacity, [](const Session& s, std::size_t i) {
             return i < s.state.Records.size() ? recordText(s.state.Records[i]) : std::string();
         })},
        {"Products", indexed(kCatalogueSlots + 1, [](const Session& s, std::size_t k) {
             const Product& product = s.state.Products[k];
             return product.name + "|" + Currency::fromPrice(product.price).plainText();
         })},
        {"YearValue", summaryColumn(&DateIndex::YearRows, &YearRow::YearValue)},
        {"YearAmount", summaryColumn(&DateIndex::YearRows, &YearRow::YearAmount)},
        {"YearCount", summaryColumn(&DateIndex::YearRows, &YearRow::YearCount)},
        {"YearExpenseAmount", summaryColumn(&DateIndex::YearRows, &YearRow::YearExpenseAmount)},
        {"YearExpenseCount", summaryColumn(&DateIndex::YearRows, &YearRow::YearExpenseCount)},
        {"MonthValue", summaryColumn(&DateIndex::MonthRows, &MonthRow::MonthValue)},
        {"MonthAmount", summaryColumn(&DateIndex::MonthRows, &MonthRow::MonthAmount)},
        {"MonthCount", summaryColumn(&DateIndex::MonthRows, &MonthRow::MonthCount)},
        {"MonthExpenseAmount", summaryColumn(&DateIndex::MonthRows, &MonthRow::MonthExpenseAmount)},
        {"MonthExpenseCount", summaryColumn(&DateIndex::MonthRows, &MonthRow::MonthExpenseCount)},
        {"ProductIndex", summaryColumn(&DateIndex::ProductRows, &ProductRow::ProductIndex)},
        {"ProductAmount", summaryColumn(&DateIndex::ProductRows, &ProductRow::ProductAmount)},
        {"ProductCount", summaryColumn(&DateIndex::ProductRows, &ProductRow::ProductCount)},
        {"Combo1", hiddenList},
    };
    return table;
}

} // namespace

std::optional<std::string> readState(LedgerApp& app, const std::string& item, const std::string& property)
{
    const IndexedName name = splitIndex(item);
    const auto found = readers().find(name.base);
    if (found == readers().end())
        return std::nullopt;
    return found->second(app.session(), name.index, property);
}

std::vector<std::pair<std::string, std::string>> allState(LedgerApp& app)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [name, reader] : readers())
        if (std::optional<std::string> value = reader(app.session(), std::nullopt, {}))
            values.emplace_back(name, std::move(*value));
    return values;
}

} // namespace qinghe::scenario
