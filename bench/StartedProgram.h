#pragma once

#include "GeneratedFolders.h"

#include "platform/scripted/ScriptedPlatform.h"
#include "session/DataExport.h"
#include "ui/ClickableLabel.h"
#include "ui/LedgerApp.h"

#include <QComboBox>
#include <QPushButton>

#include <sstream>
#include <string>

namespace qinghe::bench {

// The whole program started on a generated ledger, with recording and deleting allowed and every
// question answered as the operator of a benchmark would.
struct StartedProgram {
    explicit StartedProgram(const GeneratedFolders& generated) : world(transcript), platform(world), app(platform, generated.folders())
    {
        app.start();
        app.session().access.AllowOthersToRecord = true;
        app.session().access.AllowOthersToDelete = true;
    }

    bool ready() { return app.session().view.ViewReady; }
    std::int32_t liveCount() { return app.session().ledger.LiveCount(); }

    // A double-click on the first row of the list, answered Yes; false when nothing was deleted.
    bool deleteFirstRow()
    {
        const std::int32_t before = liveCount();
        world.answers.push_back({"yes", {}});
        app.form1().list.Labrq[0]->doubleClicked();
        transcript.str({});
        return liveCount() == before - 1;
    }

    // "登  记", the first product, "确  定"; false when nothing was recorded.
    bool enterFirstProduct()
    {
        const std::int32_t before = liveCount();
        EntryWidgets& entry = app.form1().entry;
        entry.Command4->click();
        // Chosen as the operator chooses; a picker moved any other way books nothing.
        entry.Combo2->setCurrentIndex(0);
        emit entry.Combo2->activated(0);
        entry.Command5->click();
        transcript.str({});
        return liveCount() == before + 1;
    }

    // "导出全部账目" into `path`; false when the file was not written.
    bool exportLedgerTo(const std::string& path)
    {
        world.answers.push_back({"ok", path});
        exportLedger(app.session());
        const bool exported = transcript.str().find("已导出") != std::string::npos;
        transcript.str({});
        return exported;
    }

    std::ostringstream transcript;
    ScriptWorld world;
    ScriptedPlatform platform;
    LedgerApp app;
};

} // namespace qinghe::bench
