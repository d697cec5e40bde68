/*
 * Carries the password dialog's state in Session::dialog: the place decides which button confirms,
 * the purpose decides what a right password admits, and EntryShown records whether a password box
 * was offered. Each confirming path checks the typed text with confirmIdentity and puts the place
 * back to Identity once it succeeds.
 */
#include "session/PasswordDialog.h"

#include "access/AccessTexts.h"
#include "access/SettingsTextStore.h"
#include "session/Messages.h"

namespace qinghe {

bool openDialogAtStart(Session& session)
{
    // A first run is recognised only by the administrator copy being kPasswordNotSet.
    const bool firstRun = session.dialog.AdminCopy == kPasswordNotSet;
    if (firstRun)
        session.dialog.Place = ConfirmPlace::NewPassword;
    return firstRun;
}

void openAdministratorCheck(Session& session, DialogPurpose purpose)
{
    session.dialog.Purpose = purpose;
}

void openDeleteConfirmation(Session& session)
{
    session.dialog.Place = ConfirmPlace::Deletion;
}

PasswordPrompt chooseIdentity(Session& session, bool administrator)
{
    const PasswordPrompt prompt = promptFor(administrator, session.dialog.AccessCopy);
    // The box is hidden only when there is no access password to type.
    session.dialog.EntryShown = prompt != PasswordPrompt::NoAccessPassword;
    return prompt;
}

DialogAnswer confirmDialogPassword(Session& session, bool administrator, std::string_view typed)
{
    const PasswordDialogState& dialog = session.dialog;
    // Whether the box was shown is passed on, so a hidden box counts as nothing to type.
    const ConfirmOutcome outcome =
        confirmIdentity({administrator, dialog.EntryShown, typed, dialog.AdminCopy, dialog.AccessCopy});
    if (outcome == ConfirmOutcome::WrongPassword) {
        showStop(session.platform, texts::kWrongPassword);
        return DialogAnswer::Refused;
    }
    switch (admissionFor(dialog.Purpose, outcome)) {
    case Admission::AdministratorVerified:
        session.access.AdministratorVerified = true;
        return DialogAnswer::AdministratorVerified;
    case Admission::CatalogueEditing:
        return DialogAnswer::CatalogueEditing;
    case Admission::Plain:
        break;
    }
    return DialogAnswer::Admitted;
}

bool setAdministratorPasswordInDialog(Session& session, std::string_view first, std::string_view second)
{
    if (const std::optional<std::string_view> problem = newAdminPasswordProblem(first, second)) {
        showStop(session.platform, *problem);
        return false;
    }
    // A failed write to the settings file leaves the dialog and the verification unchanged; a
    // failed mirror write still stores the password.
    if (reportWrite(session.platform, storeAdministratorPassword(session.store, session.access, first)))
        return false;
    session.dialog.AdminCopy = std::string(first);
    session.dialog.Place = ConfirmPlace::Identity;
    session.access.AdministratorVerified = true;
    return true;
}

bool confirmDeletionInDialog(Session& session, std::string_view typed)
{
    // Only the administrator password is checked here: administrator is set, the box counts as
    // shown, and the access copy is empty.
    if (confirmIdentity({true, true, typed, session.dialog.AdminCopy, {}}) == ConfirmOutcome::WrongPassword) {
        showStop(session.platform, texts::kWrongPassword);
        return false;
    }
    session.dialog.Place = ConfirmPlace::Identity;
    return true;
}

void closeAdministratorCheck(Session& session)
{
    session.dialog.Place = ConfirmPlace::Identity;
}

} // namespace qinghe
