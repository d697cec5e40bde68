#include "offline/DryRunStart.h"

#include "session/Startup.h"

#include <algorithm>

namespace qinghe {

namespace {

// Two writes of one change follow each other within a moment; a handful of attempts outlasts a
// burst of entries.
constexpr int kReadAttempts = 5;

// The windows are not there: start-up shows nothing as it goes.
class NoScreen final : public StartupScreen {
public:
    void showSettings() override {}
    void showCatalogue() override {}
    void showPageRanges() override {}
    void showReady(ReportKind) override {}
};

} // namespace

bool DryRunStart::asks() const
{
    return std::ranges::any_of(platform->messages(), &DryRunPlatform::NotedMessage::question);
}

DryRunStart dryRunStart(FileSystem& disk, const DataFolders& folders, LocalDateTime now)
{
    DryRunStart run;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        run.session.reset();
        run.platform = std::make_unique<DryRunPlatform>(disk, now);
        run.session = std::make_unique<Session>(*run.platform, folders);
        NoScreen screen;
        startUp(*run.session, screen);
        if (!run.platform->diskChangedSinceRead())
            break;
    }
    return run;
}

} // namespace qinghe
