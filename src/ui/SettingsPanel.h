#pragma once

#include "session/Session.h"
#include "ui/Form1.h"
#include "session/Permissions.h"
#include "ui/PanelLinks.h"

class QCheckBox;

namespace qinghe {

// The personal-settings panel: the permission boxes, "管理员验证" and the catalogue list.
class SettingsPanel {
public:
    SettingsPanel(Session& session, SettingsWidgets& widgets, PanelLinks& links);

    // The boxes as the settings file has them; ticking a box writes its flag back, as a click does.
    void showPermissions();
    // The catalogue list: all 511 slots, empty ones included.
    void fillCatalogueList();
    // "管理员验证" stays disabled for the rest of the run.
    void showAdministratorVerified();

private:
    void permissionClicked(QCheckBox* box, Permission permission, bool ticked);

    Session& session_;
    SettingsWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
