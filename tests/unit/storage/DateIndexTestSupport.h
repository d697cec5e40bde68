/*
 * Test support for date-index code. QuietPlatform is a platform stub whose file operations all
 * fail or return nothing, with a clock and an event hook the tests drive through public fields.
 * Helpers build ledger records from calendar dates and a MainState with a numbered catalogue.
 * builtIndex runs buildDateIndex against a fresh stub and returns the index.
 */
#pragma once

#include "platform/Platform.h"
#include "storage/CalendarDate.h"
#include "storage/DateIndexBuild.h"
#include "storage/MainState.h"

#include <functional>
#include <string>

namespace qinghe::fixtures {

// A platform with no files and no windows: its clock moves `clockStep` milliseconds at each
// reading, and `onEvents` runs whenever the program lets events run.
class QuietPlatform final : public Platform {
public:
    bool fileExists(const std::string&) override { return false; }
    std::unique_ptr<DataFile> openFile(const std::string&, OpenMode) override { return nullptr; }
    std::unique_ptr<DataFile> openLocked(const std::string&, OpenMode) override { return nullptr; }
    bool copyFile(const std::string&, const std::string&) override { return false; }
    bool createFile(const std::string&, std::span<const std::byte>) override { return false; }
    bool makeFolder(const std::string&) override { return false; }

    LocalDateTime now() override { return {}; }
    // Adds clockStep before returning: with a step of 5 the readings are 5, 10, 15; with the
    // default 0 the clock stays at 0.
    std::int64_t steadyMilliseconds() override { return clock += clockStep; }
    MessageAnswer showMessage(const std::string&, const std::string&, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    void beep() override {}
    // Counts each yield before running onEvents, if one is set.
    void letEventsRun() override
    {
        ++yields;
        if (onEvents)
            onEvents();
    }
    void endProcess() override { ended = true; }
    bool processEnded() const override { return ended; }

    std::int64_t clock = 0;
    std::int64_t clockStep = 0;
    int yields = 0;
    bool ended = false;
    std::function<void()> onEvents;
};

inline LedgerRecord record(int product, int year, unsigned month, unsigned day, int minute = 0)
{
    // The day becomes the third field as a dayFromCivil day number stored as a double; the minute
    // defaults to 0.
    return {static_cast<std::int16_t>(product), static_cast<std::int16_t>(minute),
            static_cast<double>(dayFromCivil(year, month, day))};
}

// A ledger whose catalogue holds the given products in slots 1, 2, 3, ...
inline MainState ledgerWith(std::initializer_list<Product> catalogue, std::vector<LedgerRecord> records = {})
{
    MainState state;
    // Starts at 1, so slot 0 keeps its default product.
    std::size_t slot = 1;
    for (const Product& product : catalogue)
        state.Products[slot++] = product;
    state.Records = std::move(records);
    return state;
}

inline DateIndex builtIndex(const MainState& state)
{
    QuietPlatform platform;
    DateIndex index;
    // Uses a fresh stub with step 0, so its clock never advances during the build.
    buildDateIndex(state, index, platform);
    return index;
}

} // namespace qinghe::fixtures
