/*
 * Ends the run on request, but only once the view is ready; before that the exit is only noted in
 * ExitPending, so the build's end can finish it.
 */
#include "session/Exit.h"

#include "session/Messages.h"
#include "session/ViewStateFile.h"
#include "storage/StartupTexts.h"

namespace qinghe {

bool requestExit(Session& session)
{
    if (!session.view.ViewReady) {
        showStop(session.platform, texts::kTryLater);
        session.view.ExitPending = true;
        return false;
    }
    // The view is saved before the process ends.
    saveViewState(session);
    session.platform.endProcess();
    return true;
}

} // namespace qinghe
