#pragma once

#include "storage/DataFolders.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

namespace qinghe::crash {

// The scenario runner in a child process: fed through its standard input, read through its
// transcript, with every change to the data folders seen as it happens, so that the process can
// be killed right after one.
class RunnerProcess {
public:
    RunnerProcess(const std::string& runner, const DataFolders& folders, const std::string& errorLog);
    ~RunnerProcess();
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    struct Event {
        enum class Kind { Line, FileChange, Ended, TimedOut } kind;
        std::string line;
    };

    // Script lines for the runner; false when it no longer reads them.
    bool send(const std::string& lines);
    // The next transcript line or change of a file, whichever came first; waits up to `limit`.
    Event next(std::chrono::milliseconds limit);
    // SIGKILL, as a power switch would end it. The lines it wrote before are still returned by
    // `remainingLines`.
    void kill();
    // Ends the script and waits for the runner to exit; its exit status.
    int finish();
    // The transcript lines not yet returned by `next`, once the process is gone.
    std::vector<std::string> remainingLines();

private:
    bool takeLine(std::string& line);
    void readOutput();
    void readChanges();
    void waitForExit();

    pid_t pid_ = -1;
    std::FILE* input_ = nullptr;
    int output_ = -1;
    int changes_ = -1;
    int pendingChanges_ = 0;
    bool outputClosed_ = false;
    int exitStatus_ = -1;
    std::string buffered_;
};

} // namespace qinghe::crash
