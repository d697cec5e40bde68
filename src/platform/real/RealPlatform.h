#pragma once

#include "platform/Platform.h"
#include "platform/posix/PosixFiles.h"

#include <string>

namespace qinghe {

// The platform of the running program: POSIX files, the system clock, Qt's message and input
// boxes and event loop.
class RealPlatform final : public Platform, public PosixFileSystem {
public:
    LocalDateTime now() override;
    std::int64_t steadyMilliseconds() override;
    MessageAnswer showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                       const std::string& initial) override;
    // Starts in the folder of the last file saved in this run, at first in the documents folder.
    std::optional<std::string> askSavePath(const std::string& title, const std::string& suggestedName,
                                           const std::string& filter) override;
    void beep() override;
    void letEventsRun() override;
    [[noreturn]] void endProcess() override;
    [[noreturn]] void restartProcess() override;
    [[noreturn]] void refuseStart() override;
    bool processEnded() const override { return false; }

private:
    std::string saveFolder_;
};

} // namespace qinghe
