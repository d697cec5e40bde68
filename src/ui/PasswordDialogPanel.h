#pragma once

#include "session/Session.h"
#include "ui/Form2.h"
#include "ui/PanelLinks.h"

namespace qinghe {

// The password dialog: first run, verification at start, and administrator checks later on.
class PasswordDialogPanel {
public:
    PasswordDialogPanel(Session& session, Form2& dialog, PanelLinks& links);

    // Start-up: the dialog asks for a new administrator password on a first run, otherwise for a
    // password to enter.
    void showAtStart();
    // Opens the dialog for an administrator check while the program runs.
    void showAdminCheck(DialogPurpose purpose);
    // "清除所有记录": the same check, confirmed with "确认删除".
    void showDeleteConfirmation();

private:
    void identityToggled();
    void confirmClicked();
    void setPasswordClicked();
    void cancelClicked();
    void confirmDeleteClicked();
    void refuseTypedPassword();
    void admit();
    // The dialog over the disabled main window, asking for the administrator password.
    void openForAdministrator();
    // The button Enter in a password box presses.
    QPushButton* confirmPlaceButton() const;

    Session& session_;
    Form2& dialog_;
    PanelLinks& links_;
};

} // namespace qinghe
