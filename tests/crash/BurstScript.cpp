/*
 * Writes the text scripts that the scenario runner plays in a crash round. One script installs
 * fresh catalogue, ledger and settings files, one sets the clock and starts the program between
 * two echo marks, and one signs in and runs a burst of entries and deletions, each followed by its
 * own mark. freshFilesScript also fills in the keys it wrote as live, so the driver knows which
 * records must survive.
 */
#include "BurstScript.h"

#include "storage/NumberTexts.h"

#include <cstdio>

namespace qinghe::crash {

namespace {

std::string clockLine(DayNumber day, int minute)
{
    // Splits the minute of the day into hours and minutes; for example, minute 485 gives "08:05".
    return "clock " + isoDateText(day) + " " + zeroPadded(minute / 60, 2) + ":" + zeroPadded(minute % 60, 2) + "\n";
}

std::string hexOf(std::int32_t value)
{
    std::string text;
    // Gives the four bytes lowest first. For example, 3 gives "03 00 00 00 ".
    for (int shift = 0; shift < 32; shift += 8) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", static_cast<unsigned>(value >> shift) & 0xFFU);
        text += pair;
    }
    return text;
}

} // namespace

std::string operationMark(std::size_t index)
{
    return "crash-done " + std::to_string(index);
}

std::string freshFilesScript(std::mt19937_64& random, RecordSet& live)
{
    std::string script = "install\ncatalogue 1 苹果 15\ncatalogue 2 梨 3.5\ncatalogue 3 运费 -20\n"
                         "write-file set.dat 24 \"04 00 61 62 63 64\"\n";
    const DayNumber day = dayFromCivil(2023, 6, 1);
    // From 0 to 40 records, all on 2023-06-01 with minute equal to their slot, so no two keys
    // repeat. About one in five is written with the date 9999-12-31 and is not added to live.
    const int records = std::uniform_int_distribution<int>(0, 40)(random);
    std::bernoulli_distribution deleted(0.2);
    for (int slot = 1; slot <= records; ++slot) {
        const RecordKey key{day, static_cast<std::int16_t>(slot)};
        const bool isDeleted = deleted(random);
        // The product number 1 + slot % 3 runs 2, 3, 1, 2 and so on through the three catalogue
        // products.
        script += "ledger " + std::to_string(slot) + " " + std::to_string(1 + slot % 3) + " " + std::to_string(key.minute) + " "
            + (isDeleted ? std::string("9999-12-31") : isoDateText(day)) + "\n";
        if (!isDeleted)
            live.insert(key);
    }
    // The live count goes into set.dat, so the stored count matches the ledger before the first
    // start.
    return script + "write-file set.dat 0 \"" + hexOf(static_cast<std::int32_t>(live.size())) + "\"\n";
}

std::string startScript(DayNumber day)
{
    // Each start happens at 08:00 on its day.
    return clockLine(day, 8 * 60) + "echo " + std::string(kStartingMark) + "\nstart\necho " + std::string(kStartedMark) + "\n";
}

std::string burstScript(const std::vector<Operation>& operations)
{
    std::string script = "type Form2.Text1 " + std::string(kPassword) + "\nclick Form2.Command1\n";
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const Operation& operation = operations[i];
        // An entry sets the clock to its key first, so the record it saves carries that date and
        // minute. A deletion queues its Yes before the double-click that asks.
        if (operation.kind == Operation::Kind::Entry)
            script += clockLine(operation.entry.day, operation.entry.minute) + "click Form1.Command4\nchoose Form1.Combo2 "
                + std::to_string(operation.choice) + "\nclick Form1.Command5\n";
        else
            script += "answer yes\ndblclick Form1.Labrq(" + std::to_string(operation.choice) + ")\n";
        script += "echo " + operationMark(i) + "\n";
    }
    return script;
}

std::vector<Operation> randomBurst(std::mt19937_64& random, DayNumber day)
{
    // From 8 to 24 operations, about 65% of them entries. Entry i takes minute i, so no two
    // entries in a burst share a key.
    const int count = std::uniform_int_distribution<int>(8, 24)(random);
    std::bernoulli_distribution entry(0.65);
    std::uniform_int_distribution<int> choice(0, 2);
    std::vector<Operation> operations;
    for (int i = 0; i < count; ++i) {
        if (entry(random))
            operations.push_back({Operation::Kind::Entry, {day, static_cast<std::int16_t>(i)}, choice(random)});
        else
            operations.push_back({Operation::Kind::Deletion, {}, choice(random)});
    }
    return operations;
}

} // namespace qinghe::crash
