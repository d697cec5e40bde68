#pragma once

#include "session/Permissions.h"
#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

class QCheckBox;

namespace qinghe {

// The personal-settings panel: password changes, the permission boxes under their cover,
// "管理员验证", the window title and "清除所有记录".
class SettingsPanel {
public:
    SettingsPanel(Session& session, SettingsWidgets& widgets, PanelLinks& links);

    // The boxes as the settings file has them, without writing: start-up writes them back itself.
    void showPermissions();
    // "管理员验证" stays disabled until the verification ends; "锁定" ends it.
    void showAdministratorVerified();
    // The verification ended: "管理员验证" is offered again and the permission boxes covered.
    void showLocked();
    // "个人设置": the panel opens with the current-password box empty and the permissions covered.
    void open();

private:
    void close();
    void setPermissionsCovered(bool covered);
    void unlockClicked();
    void permissionClicked(QCheckBox* box, Permission permission, bool ticked);
    void changeAdminPasswordClicked();
    void changeAccessPasswordClicked();
    void windowTitleClicked();
    void clearAllClicked();
    // Empties the current-password box and the two given boxes.
    void emptyPasswordBoxes(std::size_t first, std::size_t second);

    Session& session_;
    SettingsWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
