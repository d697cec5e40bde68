/*
 * Drives the password dialog for three uses: setting the first administrator password, checking
 * identity at start-up or for an administrator check, and confirming the deletion of all records.
 * Session functions decide each answer and record in session_.dialog.Place which button holds the
 * confirm place. The panel shows and hides controls to match and reports results through
 * PanelLinks. While an administrator check is open the main window is disabled, and admitting,
 * cancelling or a confirmed deletion each enable it again.
 */
#include "ui/PasswordDialogPanel.h"

#include "session/PasswordDialog.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qinghe {

PasswordDialogPanel::PasswordDialogPanel(Session& session, Form2& dialog, PanelLinks& links)
    : session_(session), dialog_(dialog), links_(links)
{
    QObject::connect(dialog_.Check1, &QCheckBox::toggled, &dialog_, [this] { identityToggled(); });
    QObject::connect(dialog_.Command1, &QPushButton::clicked, &dialog_, [this] { confirmClicked(); });
    // Command2 ends the process at once; the start-up dialog has no main window to go back to.
    QObject::connect(dialog_.Command2, &QPushButton::clicked, &dialog_, [this] { session_.platform.endProcess(); });
    QObject::connect(dialog_.Command3, &QPushButton::clicked, &dialog_, [this] { setPasswordClicked(); });
    QObject::connect(dialog_.Command4, &QPushButton::clicked, &dialog_, [this] { cancelClicked(); });
    QObject::connect(dialog_.Command5, &QPushButton::clicked, &dialog_, [this] { confirmDeleteClicked(); });
    // Enter in a password box presses whichever button holds the confirm place, so the keyboard
    // goes through the same check as the mouse.
    for (QLineEdit* box : {dialog_.Text1, dialog_.Text2})
        onEnterKey(box, [this] { confirmPlaceButton()->click(); });
}

QPushButton* PasswordDialogPanel::confirmPlaceButton() const
{
    // Identity leaves the switch and gets Command1, the default confirm button.
    switch (session_.dialog.Place) {
    case ConfirmPlace::NewPassword: return dialog_.Command3;
    case ConfirmPlace::Deletion: return dialog_.Command5;
    case ConfirmPlace::Identity: break;
    }
    return dialog_.Command1;
}

void PasswordDialogPanel::showAtStart()
{
    // The layout turns to first run only when openDialogAtStart returns true; otherwise it stays
    // as built.
    if (openDialogAtStart(session_))
        dialog_.switchToFirstRun();
    dialog_.show();
    // Typing starts in the password box, not on "我是管理员" first in the tab order.
    dialog_.Text1->setFocus();
}

void PasswordDialogPanel::openForAdministrator()
{
    // The main window is disabled first, so no input reaches it while the check waits for an
    // answer.
    links_.setMainWindowEnabled(false);
    dialog_.show();
    // Over the main window, which it holds still, whatever the window manager does.
    dialog_.raise();
    dialog_.activateWindow();
    // Command4 takes the cancel place and Command2 is hidden, so cancelling returns to the main
    // window instead of ending the process.
    dialog_.showInCancelPlace(dialog_.Command4);
    dialog_.Check1->setChecked(true);
    // setChecked emits toggled only on a change, so this call refreshes the prompt even when
    // Check1 was already checked.
    identityToggled();
    dialog_.Check1->setEnabled(false);
}

void PasswordDialogPanel::showAdminCheck(DialogPurpose purpose)
{
    // The session learns the purpose before the dialog opens, so confirmClicked can answer
    // CatalogueEditing or AdministratorVerified.
    openAdministratorCheck(session_, purpose);
    openForAdministrator();
    // This is set last, after identityToggled may have put the focus on Command1.
    dialog_.Text1->setFocus();
}

void PasswordDialogPanel::showDeleteConfirmation()
{
    openForAdministrator();
    openDeleteConfirmation(session_);
    // Command5 takes the confirm place, so Enter in the box reaches confirmDeleteClicked.
    dialog_.showInConfirmPlace(dialog_.Command5);
}

void PasswordDialogPanel::identityToggled()
{
    const PasswordPrompt prompt = chooseIdentity(session_, dialog_.Check1->isChecked());
    dialog_.Label1->setText(qtText(promptText(prompt)));
    dialog_.Text1->setVisible(session_.dialog.EntryShown);
    // After a click on "我是管理员" the password goes straight into the box, where there is one.
    if (!session_.dialog.EntryShown)
        dialog_.Command1->setFocus();
    else
        dialog_.Text1->setFocus();
}

void PasswordDialogPanel::refuseTypedPassword()
{
    dialog_.Text1->clear();
    dialog_.Text1->setFocus();
}

void PasswordDialogPanel::confirmClicked()
{
    switch (confirmDialogPassword(session_, dialog_.Check1->isChecked(), dialog_.Text1->text().toStdString())) {
    case DialogAnswer::Refused:
        // On a refusal the dialog stays open with the box emptied for another try.
        refuseTypedPassword();
        return;
    case DialogAnswer::AdministratorVerified:
        links_.administratorVerified();
        break;
    case DialogAnswer::CatalogueEditing:
        links_.openCatalogueEditor();
        break;
    case DialogAnswer::Admitted:
        break;
    }
    // Every answer except a refusal ends in admit, which opens and enables the main window.
    admit();
}

void PasswordDialogPanel::admit()
{
    dialog_.Text1->clear();
    dialog_.hide();
    links_.openMainWindow();
}

void PasswordDialogPanel::setPasswordClicked()
{
    // When the session function returns false, nothing in the dialog changes.
    if (!setAdministratorPasswordInDialog(session_, dialog_.Text1->text().toStdString(), dialog_.Text2->text().toStdString()))
        return;
    links_.openMainWindow();
    dialog_.hide();
    links_.administratorVerified();
    // The dialog leaves its first-run layout, so the next opening asks for a password rather than
    // a new one.
    dialog_.switchToVerification();
    dialog_.Text1->clear();
}

void PasswordDialogPanel::cancelClicked()
{
    // The session forgets the check first, and then the main window takes input again.
    closeAdministratorCheck(session_);
    links_.setMainWindowEnabled(true);
    dialog_.hide();
    // The confirm place goes back to Command1, undoing showDeleteConfirmation, ready for the next
    // opening.
    dialog_.showInConfirmPlace(dialog_.Command1);
    dialog_.Text1->clear();
}

void PasswordDialogPanel::confirmDeleteClicked()
{
    // A wrong password leaves the dialog open with the box emptied.
    if (!confirmDeletionInDialog(session_, dialog_.Text1->text().toStdString())) {
        refuseTypedPassword();
        return;
    }
    dialog_.Text1->clear();
    dialog_.hide();
    links_.setMainWindowEnabled(true);
    // Clearing the whole ledger is not offered: the confirmation ends here and every record stays.
    dialog_.showInConfirmPlace(dialog_.Command1);
}

} // namespace qinghe
