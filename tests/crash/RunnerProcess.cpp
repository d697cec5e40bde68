/*
 * Starts the runner as a forked child whose standard input and output are joined to pipes. The
 * data folders are put under inotify before the fork, so no change the child makes can be missed.
 * `send` writes script lines into the child's input. `next` polls the inotify descriptor and the
 * output pipe together, gathers output bytes into whole lines in `buffered_`, counts folder
 * changes in `pendingChanges_`, and hands out one event per call. `kill` or `finish` reaps the
 * child and records its exit status, and `remainingLines` drains what the pipe still holds once
 * the writer is gone.
 */
#include "RunnerProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qinghe::crash {

namespace {

// A write to a file, a new file or folder, a copy renamed into place.
constexpr std::uint32_t kCountedChanges = IN_MODIFY | IN_CREATE | IN_MOVED_TO;

// A watch is added only for a folder that exists at this moment. A missing folder is skipped
// rather than treated as an error, and it is never watched later by this object.
void watch(int changes, const std::string& folder)
{
    if (std::filesystem::is_directory(folder) && ::inotify_add_watch(changes, folder.c_str(), kCountedChanges) < 0)
        throw std::runtime_error("cannot watch " + folder);
}

} // namespace

RunnerProcess::RunnerProcess(const std::string& runner, const DataFolders& folders, const std::string& errorLog)
{
    // Non-blocking, so that `readChanges` can read until the queue is empty and stop on the failed
    // read instead of hanging. Close-on-exec keeps this descriptor out of the runner.
    changes_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (changes_ < 0)
        throw std::runtime_error("cannot watch the data folders");
    for (const std::string& folder : {folders.program, folders.mirror, folders.mirrorFile("backups")})
        watch(changes_, folder);

    std::array<int, 2> toRunner{};
    std::array<int, 2> fromRunner{};
    // Close-on-exec is set on all four ends. The dup2 copies made in the child survive the exec
    // while the originals close, so the child holds no write end of its own output pipe and the
    // parent sees end of file once it exits.
    if (::pipe2(toRunner.data(), O_CLOEXEC) != 0 || ::pipe2(fromRunner.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot start the runner");
    if (pid_ == 0) {
        // Only the child runs this block. Standard error is opened for appending to the error log,
        // so earlier contents are kept. Exit status 127 is what the parent sees when the exec
        // fails.
        const int errors = ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        ::dup2(toRunner[0], STDIN_FILENO);
        ::dup2(fromRunner[1], STDOUT_FILENO);
        ::dup2(errors, STDERR_FILENO);
        ::execl(runner.c_str(), runner.c_str(), "--dir", folders.program.c_str(), "--mirror", folders.mirror.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toRunner[0]);
    ::close(fromRunner[1]);
    // The parent keeps only the write end of the input pipe, wrapped in a stdio stream for `send`,
    // and the read end of the output pipe.
    input_ = ::fdopen(toRunner[1], "w");
    output_ = fromRunner[0];
}

RunnerProcess::~RunnerProcess()
{
    // An `exitStatus_` below zero means the child has not been reaped yet. A child still running
    // is therefore killed and reaped before the descriptors close.
    if (pid_ > 0 && exitStatus_ < 0)
        kill();
    if (input_ != nullptr)
        std::fclose(input_);
    for (const int fd : {output_, changes_})
        if (fd >= 0)
            ::close(fd);
}

bool RunnerProcess::send(const std::string& lines)
{
    // Returns false if either the write or the flush fails, as when the runner is gone and SIGPIPE
    // is ignored. Flushing on every call makes the lines reach the runner at once.
    return std::fputs(lines.c_str(), input_) >= 0 && std::fflush(input_) == 0;
}

bool RunnerProcess::takeLine(std::string& line)
{
    // Cuts the first complete line out of the buffer and drops its newline; a partial tail waits
    // for more bytes. With "a\nb" buffered, it returns "a" and leaves "b".
    const std::string::size_type end = buffered_.find('\n');
    if (end == std::string::npos)
        return false;
    line = buffered_.substr(0, end);
    buffered_.erase(0, end + 1);
    return true;
}

void RunnerProcess::readOutput()
{
    std::array<char, 4096> chunk{};
    // Makes one read of at most 4096 bytes, which can block. End of file, or any error other than
    // EINTR, marks the output closed; EINTR simply returns so the caller tries again.
    const ssize_t got = ::read(output_, chunk.data(), chunk.size());
    if (got > 0)
        buffered_.append(chunk.data(), static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR)
        outputClosed_ = true;
}

void RunnerProcess::readChanges()
{
    alignas(inotify_event) std::array<char, 4096> events{};
    for (;;) {
        // Reads until the non-blocking descriptor has nothing left. Each event is a header
        // followed by `len` name bytes, so the offset steps over both. Every event carrying a
        // counted change adds one to `pendingChanges_`.
        const ssize_t got = ::read(changes_, events.data(), events.size());
        if (got <= 0)
            return;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            if ((event->mask & kCountedChanges) != 0)
                ++pendingChanges_;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

RunnerProcess::Event RunnerProcess::next(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // A change is answered first: a kill meant to follow one must not wait behind lines.
        if (pendingChanges_ > 0) {
            --pendingChanges_;
            return {Event::Kind::FileChange, {}};
        }
        std::string line;
        if (takeLine(line))
            return {Event::Kind::Line, line};
        // Ended is reported only after every complete buffered line has been handed out.
        if (outputClosed_)
            return {Event::Kind::Ended, {}};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {Event::Kind::TimedOut, {}};
        std::array<pollfd, 2> ready{{{changes_, POLLIN, 0}, {output_, POLLIN, 0}}};
        // The remaining time was truncated to whole milliseconds, so one is added to keep the wait
        // from ending short of the deadline. EINTR only leads to another pass, with the time left
        // worked out again.
        if (::poll(ready.data(), ready.size(), static_cast<int>(left.count()) + 1) < 0 && errno != EINTR)
            throw std::runtime_error("poll failed");
        if (ready[0].revents != 0)
            readChanges();
        if (ready[1].revents != 0)
            readOutput();
    }
}

void RunnerProcess::waitForExit()
{
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // A normal exit is stored as its code, and a death by signal as 128 plus the signal number:
    // SIGKILL (9) gives 137.
    exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void RunnerProcess::kill()
{
    ::kill(pid_, SIGKILL);
    waitForExit();
}

int RunnerProcess::finish()
{
    // Closing the input gives the runner end of file on its script. The output is then drained to
    // end of file before waiting, so a runner blocked on a full pipe can still exit.
    std::fclose(input_);
    input_ = nullptr;
    while (!outputClosed_)
        readOutput();
    waitForExit();
    return exitStatus_;
}

std::vector<std::string> RunnerProcess::remainingLines()
{
    // Reads to end of file first, blocking while a writer still holds the pipe. It then returns
    // every complete buffered line, in order.
    while (!outputClosed_)
        readOutput();
    std::vector<std::string> lines;
    std::string line;
    while (takeLine(line))
        lines.push_back(line);
    return lines;
}

} // namespace qinghe::crash
