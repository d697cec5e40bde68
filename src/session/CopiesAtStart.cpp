/*
 * Makes the day's backup at start-up, telling the operator of a failure but going on, then levels
 * the mirrors, keeping old ones in that day's folder.
 */
#include "session/CopiesAtStart.h"

#include "session/Messages.h"
#include "storage/DailyBackup.h"
#include "storage/StartupTexts.h"

namespace qinghe {

void keepCopiesAtStart(Session& session)
{
    const DataFolders& folders = session.store.folders();
    const DayNumber today = session.platform.now().day;
    if (makeDailyBackup(session.platform, folders, today) == BackupOutcome::Failed)
        showStop(session.platform, texts::dailyBackupFailedMessage(backupFolderName(today)));
    session.store.levelMirrors(backupFolderOf(folders, today));
}

} // namespace qinghe
