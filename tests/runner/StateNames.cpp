#include "StateNames.h"

#include "Names.h"
#include "ScriptLine.h"

#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

#include <functional>
#include <map>

namespace qinghe::scenario {

namespace {

using Reader = std::function<std::optional<std::string>(const MainState&, std::optional<int>)>;

std::string recordText(const LedgerRecord& record)
{
    const CivilDate date = civilFromDay(static_cast<DayNumber>(record.date));
    return std::to_string(record.product) + " " + std::to_string(record.minute) + " " + zeroPadded(date.year, 4) + "-"
        + zeroPadded(date.month, 2) + "-" + zeroPadded(date.day, 2);
}

template <typename Value>
Reader scalar(Value value)
{
    return [value](const MainState& state, std::optional<int> index) -> std::optional<std::string> {
        if (index)
            return std::nullopt;
        return value(state);
    };
}

const std::map<std::string, Reader>& readers()
{
    static const std::map<std::string, Reader> table = {
        {"LiveCount", scalar([](const MainState& s) { return std::to_string(s.LiveCount()); })},
        {"SlotCount", scalar([](const MainState& s) { return std::to_string(s.SlotCount); })},
        {"FreeSlots", scalar([](const MainState& s) { return freeSlotsText(s.FreeSlots); })},
        {"IncomeTotal", scalar([](const MainState& s) { return s.IncomeTotal.plainText(); })},
        {"ExpenseTotal", scalar([](const MainState& s) { return s.ExpenseTotal.plainText(); })},
        {"ViewReady", scalar([](const MainState& s) { return flagText(s.ViewReady); })},
        {"ExitPending", scalar([](const MainState& s) { return flagText(s.ExitPending); })},
        {"AdminPassword", scalar([](const MainState& s) { return s.AdminPassword; })},
        {"AccessPassword", scalar([](const MainState& s) { return s.AccessPassword; })},
        {"Records", [](const MainState& s, std::optional<int> i) -> std::optional<std::string> {
             if (!i)
                 return std::nullopt;
             return *i >= 0 && *i < s.LiveCount() ? recordText(s.Records[static_cast<std::size_t>(*i)]) : std::string();
         }},
        {"Products", [](const MainState& s, std::optional<int> k) -> std::optional<std::string> {
             if (!k || *k < 0 || *k > kCatalogueSlots)
                 return std::nullopt;
             const Product& product = s.Products[static_cast<std::size_t>(*k)];
             return product.name + "|" + Currency::fromPrice(product.price).plainText();
         }},
    };
    return table;
}

} // namespace

std::optional<std::string> readState(LedgerApp& app, const std::string& item, const std::string& property)
{
    const IndexedName name = splitIndex(item);
    const auto found = readers().find(name.base);
    if (found == readers().end() || !property.empty())
        return std::nullopt;
    return found->second(app.session().state, name.index);
}

std::vector<std::pair<std::string, std::string>> allState(LedgerApp& app)
{
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [name, reader] : readers())
        if (std::optional<std::string> value = reader(app.session().state, std::nullopt))
            values.emplace_back(name, std::move(*value));
    return values;
}

} // namespace qinghe::scenario
