/*
 * Runs one crash round against the scenario runner in fresh folders. Two runs each start the
 * program, check the files, send a random burst and kill the process, either after a number of
 * file changes or at a random delay after a transcript mark. A third run only starts the program
 * and checks it. RoundDriver follows each run's events: it passes every line to ExpectedLedger,
 * times the steps into Pace, and after each kill counts in Tally what the files held. It also
 * keeps the expected ledger across the runs, so each restart is checked against what the earlier
 * bursts confirmed.
 */
#include "CrashRound.h"

#include "BurstScript.h"
#include "DataOnDisk.h"
#include "ExpectedLedger.h"
#include "RunnerProcess.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace qinghe::crash {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// Two runs of the program are killed, the third only checked.
constexpr int kKilledRuns = 2;
// A runner that says nothing for this long has stopped.
constexpr std::chrono::seconds kSilenceLimit{30};

// Where a run is killed: right after a number of changes to the data files, or a while after a
// transcript mark (0 the start begins, 1 the start ended, 2 + i operation i done).
struct KillPlan {
    // When above zero, this many file changes after the starting mark trigger the kill, and
    // afterMark is not used.
    int afterChanges = 0;
    int afterMark = 0;
    microseconds delay{};
};

KillPlan randomPlan(std::mt19937_64& random, std::size_t operations, const Pace& pace)
{
    KillPlan plan;
    if (std::bernoulli_distribution(0.5)(random)) {
        // Half the plans count file changes: with 10 operations, the kill falls after 1 to 48
        // changes.
        plan.afterChanges = std::uniform_int_distribution<int>(1, 4 * static_cast<int>(operations) + 8)(random);
        return plan;
    }
    // Otherwise the plan picks a mark from 0 to n + 1, where n + 1 is the mark of the last
    // operation.
    plan.afterMark = std::uniform_int_distribution<int>(0, static_cast<int>(operations) + 1)(random);
    // A delay after mark 0 falls within the start, so it is drawn from the start-up pace; any
    // other mark is followed by an operation.
    const microseconds step = plan.afterMark == 0 ? pace.startUp : pace.operation;
    plan.delay = microseconds(std::uniform_int_distribution<std::int64_t>(0, step.count())(random));
    return plan;
}

void learn(microseconds& average, microseconds measured)
{
    // A running average that gives each new measure one eighth of the weight. With an average of
    // 8000 µs and a measure of 16000 µs, the result is (56000 + 16000) / 8 = 9000 µs.
    average = (average * 7 + measured) / 8;
}

struct Run {
    DayNumber day;                      // the date the start sees
    std::string setup;                  // script lines before the start
    std::vector<Operation> burst;       // empty for the last, checked run
    std::optional<KillPlan> kill;
};

// Plays the runs of a round one by one. run_ and runner_ point at objects that live only while
// play runs.
class RoundDriver {
public:
    RoundDriver(const CrashSettings& settings, const DataFolders& folders, std::string errorLog, Pace& pace, Tally& tally,
                ExpectedLedger& expected)
        : settings_(settings), folders_(folders), errorLog_(std::move(errorLog)), pace_(pace), tally_(tally), expected_(expected)
    {
    }

    std::optional<std::string> play(const Run& run)
    {
        RunnerProcess runner(settings_.runner, folders_, errorLog_);
        // The expected ledger must know the burst before any line of the new process is read.
        expected_.beginRun(run.burst);
        if (!runner.send(run.setup + startScript(run.day)))
            return "the runner did not take its script";
        run_ = &run;
        runner_ = &runner;
        started_ = false;
        markedStart_ = false;
        changes_ = 0;
        deadline_.reset();
        // After a kill, the lines still in the pipe and the files are read again, so a planned
        // kill ends in afterKill.
        std::optional<std::string> problem = follow();
        if (!problem && run.kill)
            problem = afterKill();
        return problem;
    }

private:
    std::optional<std::string> follow()
    {
        for (;;) {
            // While a kill is armed, the wait lasts only until its deadline. Otherwise, silence
            // longer than kSilenceLimit counts as a hang.
            const auto limit = deadline_ ? std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now())
                                         : std::chrono::milliseconds(kSilenceLimit);
            // A deadline already past gives a zero wait instead of a negative one.
            const RunnerProcess::Event event = runner_->next(std::max(limit, std::chrono::milliseconds(0)));
            switch (event.kind) {
            case RunnerProcess::Event::Kind::TimedOut:
                // A timeout with a deadline set means the planned delay has passed.
                if (deadline_)
                    return killNow(false);
                return std::string("the runner stopped answering");
            case RunnerProcess::Event::Kind::Ended:
                // Only the checked run may end by itself; a run planned for a kill must be killed.
                return run_->kill ? std::optional<std::string>("the runner ended by itself") : std::nullopt;
            case RunnerProcess::Event::Kind::FileChange:
                // Changes are counted only after the starting mark, so the setup script's own file
                // writes never trigger the kill.
                if (run_->kill && run_->kill->afterChanges > 0 && markedStart_ && ++changes_ == run_->kill->afterChanges)
                    return killNow(false);
                break;
            case RunnerProcess::Event::Kind::Line:
                // The expected ledger reads each line before the mark handling, so a mark has
                // already confirmed its operation when a kill follows it.
                if (std::optional<std::string> problem = expected_.read(event.line))
                    return problem;
                // done_ is set by killNow or by a finished checked run, and it ends the loop.
                if (std::optional<std::string> problem = mark(event.line); problem || done_)
                    return problem;
                break;
            }
        }
    }

    // Acts on a transcript mark: times the steps, arms a kill planned after it, checks a start.
    std::optional<std::string> mark(const std::string& line)
    {
        done_ = false;
        int index = -1;
        if (line == kStartingMark) {
            index = 0;
            markedStart_ = true;
            startedAt_ = Clock::now();
        } else if (line == kStartedMark) {
            index = 1;
            // The start's length is measured from the starting mark to the started mark.
            learn(pace_.startUp, std::chrono::duration_cast<microseconds>(Clock::now() - startedAt_));
        } else {
            // Only the marks of this run's burst count; any other line is ignored here.
            for (std::size_t i = 0; i < run_->burst.size() && index < 0; ++i)
                if (line == operationMark(i))
                    index = 2 + static_cast<int>(i);
            if (index < 0)
                return std::nullopt;
            // Operation 0 is not timed, because the time since the started mark includes the file
            // checks in started().
            if (index > 2)
                learn(pace_.operation, std::chrono::duration_cast<microseconds>(Clock::now() - lastMarkAt_));
        }
        lastMarkAt_ = Clock::now();
        // A plan tied to this mark sets its deadline now; follow kills the process when the
        // deadline passes.
        if (run_->kill && run_->kill->afterChanges == 0 && run_->kill->afterMark == index)
            deadline_ = Clock::now() + run_->kill->delay;
        if (index == 1)
            return started();
        // The last operation's mark arrived without the planned kill, so the process is killed
        // with the whole burst done.
        if (index == 1 + static_cast<int>(run_->burst.size()))
            return killNow(true);
        return std::nullopt;
    }

    // The start has ended and the program waits: the files must be sound now.
    std::optional<std::string> started()
    {
        started_ = true;
        const DataOnDisk data = readDataOnDisk(folders_);
        // settle comes first: it allows for the change that a kill left open and makes the disk's
        // records the expected ones.
        if (std::optional<std::string> lost = expected_.settle(data.live))
            return lost;
        const std::vector<std::string> problems = problemsAfterStart(folders_, data, run_->day);
        if (!problems.empty())
            return problems.front();
        if (!run_->kill) {
            done_ = true;
            // The checked run has no burst, so the runner is finished and its exit status checked.
            const int status = runner_->finish();
            return status == 0 ? std::nullopt : std::optional<std::string>("the runner ended with status " + std::to_string(status));
        }
        if (!runner_->send(burstScript(run_->burst)))
            return "the runner did not take the burst";
        // An empty burst has no marks, so the kill comes at once.
        if (run_->burst.empty())
            return killNow(true);
        return std::nullopt;
    }

    std::optional<std::string> killNow(bool atRest)
    {
        done_ = true;
        runner_->kill();
        ++tally_.kills;
        // A kill before the started mark falls during the start.
        tally_.killsDuringStartUp += started_ ? 0 : 1;
        tally_.killsAtRest += atRest ? 1 : 0;
        return std::nullopt;
    }

    std::optional<std::string> afterKill()
    {
        // Marks that reached the pipe before the kill still confirm their operations.
        for (const std::string& line : runner_->remainingLines())
            if (std::optional<std::string> problem = expected_.read(line))
                return problem;
        // The first operation without a mark becomes the open change that the next start's settle
        // allows for.
        expected_.runEnded();
        const DataOnDisk data = readDataOnDisk(folders_);
        // A kill may leave mirrors or counts off. Here they are only counted; the next start's
        // checks must find them repaired.
        tally_.mirrorsLeftBehind += data.mirrorsLevel ? 0 : 1;
        tally_.countsLeftOff += data.storedCount == static_cast<std::int32_t>(data.live.size()) ? 0 : 1;
        return std::nullopt;
    }

    const CrashSettings& settings_;
    const DataFolders& folders_;
    const std::string errorLog_;
    Pace& pace_;
    Tally& tally_;
    ExpectedLedger& expected_;
    const Run* run_ = nullptr;
    RunnerProcess* runner_ = nullptr;
    bool started_ = false;
    // Set at the starting mark; it keeps setup file writes out of the change count.
    bool markedStart_ = false;
    bool done_ = false;
    int changes_ = 0;
    // Empty until a kill delay is armed; while empty, follow waits up to the silence limit.
    std::optional<Clock::time_point> deadline_;
    Clock::time_point startedAt_;
    Clock::time_point lastMarkAt_;
};

} // namespace

std::optional<std::string> runRound(const CrashSettings& settings, std::uint64_t seed, Pace& pace, Tally& tally)
{
    const std::filesystem::path root = std::filesystem::path(settings.work) / ("round-" + std::to_string(seed));
    // A folder left by an earlier failure of the same seed is removed first.
    std::filesystem::remove_all(root);
    const DataFolders folders{(root / "program").string(), (root / "mirror").string()};
    std::filesystem::create_directories(folders.program);
    std::filesystem::create_directories(folders.mirror);

    std::mt19937_64 random(seed);
    RecordSet live;
    // The fresh files go into the first run's setup only; the later runs start on the files that
    // the kills left.
    std::string setup = freshFilesScript(random, live);
    ExpectedLedger expected(live);
    RoundDriver driver(settings, folders, (root / "runner-errors.txt").string(), pace, tally, expected);
    for (int index = 0; index <= kKilledRuns; ++index) {
        // Each start sees a new day, 2025-01-01 onwards, so each one makes its own day's backup.
        Run run{dayFromCivil(2025, 1, 1) + index, setup, {}, std::nullopt};
        if (index < kKilledRuns) {
            // The bursts fall on 2024-01-01 plus the run index, so their keys never meet those of
            // the other burst or of the fresh records on 2023-06-01.
            run.burst = randomBurst(random, dayFromCivil(2024, 1, 1) + index);
            run.kill = randomPlan(random, run.burst.size(), pace);
        }
        setup.clear();
        if (std::optional<std::string> problem = driver.play(run))
            return "run " + std::to_string(index + 1) + ": " + *problem + " (folders kept in " + root.string() + ")";
    }
    std::filesystem::remove_all(root);
    return std::nullopt;
}

} // namespace qinghe::crash
