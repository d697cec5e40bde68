/*
 * Declares the runner that plays a script against the ledger's real windows, with the transcript
 * going to a caller-owned stream. `run` reads a stream line by line and hands each split line to
 * `execute`, which dispatches to one private method per script command. The runner keeps what the
 * commands share: the running instances, the lines queued for the next yield, an error caught
 * while events ran, the data files it holds locked, and the outcomes of the last `check` and
 * `export-sqlite`. Failures leave through the `[[noreturn]]` `fail`.
 */
#pragma once

#include "ScriptLine.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "offline/FolderCheck.h"
#include "storage/DataFolders.h"
#include "ui/LedgerApp.h"

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// A forward declaration is enough here because `form` and `control` only return pointers to
// widgets.
class QWidget;

namespace qinghe::scenario {

// Plays an operator at the real windows, line by line, against the scripted platform.
class ScenarioRunner {
public:
    // Only a reference to the transcript is kept, so the stream must outlive the runner.
    ScenarioRunner(DataFolders folders, std::ostream& transcript);
    ~ScenarioRunner();

    // Runs the whole script; the exit status (0 passed, 1 an expectation failed, 2 unreadable).
    int run(std::istream& script);

private:
    // The app is declared after its platform, so it is destroyed first and can still use the
    // platform while it is being torn down.
    struct Instance {
        std::unique_ptr<ScriptedPlatform> platform;
        std::unique_ptr<LedgerApp> app;
    };

    using Words = std::vector<std::string>;
    void execute(const Words& words);
    void runQueuedEvents();
    void retireEndedInstance();

    // The commands of a script, one each.
    void setClock(const Words& words);
    void install(const Words& words);
    void start(const Words& words);
    void end(const Words& words);
    void queueAnswer(const Words& words);
    void queueAtYield(const Words& words);
    void failWrites(const Words& words);
    void lock(const Words& words);
    void remove(const Words& words);
    void writeFile(const Words& words);
    void makeFolder(const Words& words);
    void makePipe(const Words& words);
    void makeLink(const Words& words);
    void setMode(const Words& words);
    void truncate(const Words& words);
    void makeReadOnly(const Words& words);
    void expect(const Words& words);
    void expectFile(const Words& words);
    // The optional bytes let one routine serve a check that has file contents and one that has
    // none.
    void expectFileLines(const Words& words, const std::optional<std::vector<unsigned char>>& bytes);
    void dump(const Words& words);
    void echo(const Words& words);
    void scan(const Words& words);
    void idleCheck(const Words& words);
    void check(const Words& words);
    void exportSqlite(const Words& words);
    void expectExportedReport(const Words& words);
    void writeCatalogueRecord(const Words& words);
    void writeLedgerRecord(const Words& words);
    // Writes raw bytes into a file at a byte offset; the record-writing commands go through it.
    void writeBytes(const std::string& file, std::uint64_t offset, const std::vector<unsigned char>& bytes);
    void act(const Words& words);

    LedgerApp& currentApp();
    QWidget* form(LedgerApp& app, const std::string& name);
    QWidget* control(const std::string& qualified);
    std::string readValue(const std::string& name);
    std::string path(const std::string& scriptPath) const;
    // Never returns, so a caller can put it on any failing branch without a fallback value.
    [[noreturn]] void fail(const std::string& name, const std::string& expected, const std::string& got);

    DataFolders folders_;
    std::ostream& transcript_;
    ScriptWorld world_;
    PosixFileSystem files_;
    // Each started instance owns its platform and app, and the vector keeps them in start order.
    std::vector<Instance> instances_;
    // Whole command lines, already split, that are held until the next yield.
    std::vector<Words> atYield_;
    // Holds an error raised while queued events ran, so it can be reported after the event loop
    // returns rather than thrown through it.
    std::optional<ScriptError> failureDuringEvents_;
    // Owns the files taken by `lock`, so they stay open after that command returns.
    std::vector<std::unique_ptr<DataFile>> heldLocks_;
    // What the last `check` found and the status the last `export-sqlite` ended with.
    std::optional<FolderCheck> lastCheck_;
    std::optional<int> lastExportStatus_;
    // Starts at 0 and counts script lines, so that messages can name where they happened.
    int lineNumber_ = 0;
};

} // namespace qinghe::scenario
