/*
 * Works out from the runner's transcript which records must be live. read moves through Setup,
 * StartingUp and Burst as the start marks arrive, applies each operation when its mark comes in
 * order, and keeps the record that a deletion question names. runEnded turns the first unconfirmed
 * operation of a killed process into one open change. settle accepts the records on disk if they
 * match the expected ones exactly, or differ only by that open change, and then adopts them. live_
 * and the open change carry over from one run to the next; the other state is reset in beginRun.
 */
#include "ExpectedLedger.h"

#include "storage/NumberTexts.h"

#include <algorithm>
#include <iterator>

namespace qinghe::crash {

namespace {

constexpr std::string_view kDeletionQuestion = " yesno 是否删除记录 ";

// The record a deletion question names by its last two words: "2024年01月01日 00:05".
std::optional<RecordKey> askedRecord(const std::string& line)
{
    // The last space comes before the time and the one before it comes before the date, so the
    // text between the two spaces is parsed as the date.
    const std::string::size_type timeAt = line.find_last_of(' ');
    const std::string::size_type dateAt = line.find_last_of(' ', timeAt - 1);
    if (timeAt == std::string::npos || dateAt == std::string::npos)
        return std::nullopt;
    const std::optional<DayNumber> day = parseChineseDate(line.substr(dateAt + 1, timeAt - dateAt - 1));
    const std::optional<std::int16_t> minute = parseTimeOfDay(line.substr(timeAt + 1));
    if (!day || !minute)
        return std::nullopt;
    return RecordKey{*day, *minute};
}

std::string listed(const RecordSet& keys)
{
    std::string text;
    for (const RecordKey& key : keys)
        text += (text.empty() ? "" : ", ") + keyText(key);
    return text.empty() ? "none" : text;
}

RecordSet without(const RecordSet& from, const RecordSet& taken)
{
    RecordSet rest;
    // Both multisets are sorted, and set_difference removes one copy for each match.
    std::ranges::set_difference(from, taken, std::inserter(rest, rest.end()));
    return rest;
}

} // namespace

void ExpectedLedger::beginRun(const std::vector<Operation>& burst)
{
    // The open change and the live records are kept; a kill in the earlier run may have left them
    // to settle.
    burst_ = burst;
    phase_ = Phase::Setup;
    confirmed_ = 0;
    askedToDelete_.reset();
}

void ExpectedLedger::confirm(std::size_t index)
{
    const Operation& operation = burst_[index];
    // A deletion that asked no question hit an empty row and changes nothing.
    if (operation.kind == Operation::Kind::Entry)
        live_.insert(operation.entry);
    else if (askedToDelete_)
        live_.erase(live_.find(*askedToDelete_));
    askedToDelete_.reset();
    confirmed_ = index + 1;
}

std::optional<std::string> ExpectedLedger::read(const std::string& line)
{
    if (line == kStartingMark) {
        phase_ = Phase::StartingUp;
        return std::nullopt;
    }
    if (line == kStartedMark) {
        phase_ = Phase::Burst;
        return std::nullopt;
    }
    // Marks are accepted only in order: only the mark of the next unconfirmed operation confirms
    // it.
    if (phase_ == Phase::Burst && confirmed_ < burst_.size() && line == operationMark(confirmed_)) {
        confirm(confirmed_);
        return std::nullopt;
    }
    if (phase_ == Phase::Burst && line.starts_with("message ") && line.find(kDeletionQuestion) != std::string::npos) {
        askedToDelete_ = askedRecord(line);
        // A question about a record the ledger should not hold is an error even when the deletion
        // never completes.
        if (!askedToDelete_ || !live_.contains(*askedToDelete_))
            return "a deletion asked about a record the ledger does not hold: " + line;
        return std::nullopt;
    }
    // Any other message, "ended", a FAIL line or a "line " report means the program showed
    // something unexpected. The error says whether this happened at start-up or later.
    if (line.starts_with("message ") || line == "ended" || line.starts_with("FAIL") || line.starts_with("line "))
        return std::string(phase_ == Phase::StartingUp ? "the start showed: " : "the run showed: ") + line;
    return std::nullopt;
}

void ExpectedLedger::runEnded()
{
    // A process killed before its burst began changed no record; what an earlier one left open
    // stays open.
    if (phase_ != Phase::Burst || confirmed_ == burst_.size())
        return;
    // Every operation before this one reached its mark, so this one is the only change that may be
    // partly on disk.
    const Operation& underWay = burst_[confirmed_];
    if (underWay.kind == Operation::Kind::Entry) {
        open_ = Open::Entry;
        openKey_ = underWay.entry;
    } else if (askedToDelete_) {
        open_ = Open::Deletion;
        openKey_ = *askedToDelete_;
    } else {
        // The question may have been shown and lost with the process before it reached the pipe.
        open_ = Open::DeletionOfAnyRecord;
    }
}

std::optional<std::string> ExpectedLedger::settle(const RecordSet& onDisk)
{
    // missing holds the expected records absent from disk, and extra holds records on disk that
    // were not expected.
    const RecordSet missing = without(live_, onDisk);
    const RecordSet extra = without(onDisk, live_);
    bool explained = missing.empty() && extra.empty();
    switch (open_) {
    case Open::None:
        break;
    case Open::Entry:
        // An unfinished entry may or may not be saved: the disk either matches, or holds exactly
        // that entry's key in addition.
        explained = explained || (missing.empty() && extra == RecordSet{openKey_});
        break;
    case Open::Deletion:
        explained = explained || (extra.empty() && missing == RecordSet{openKey_});
        break;
    case Open::DeletionOfAnyRecord:
        // A deletion whose question was lost may have removed any single record, but only one and
        // nothing added.
        explained = explained || (extra.empty() && missing.size() == 1);
        break;
    }
    if (!explained)
        return "records lost: " + listed(missing) + "; records that should not be there: " + listed(extra);
    // From now on the disk's records are the expected ones, and no change is open.
    live_ = onDisk;
    open_ = Open::None;
    return std::nullopt;
}

} // namespace qinghe::crash
