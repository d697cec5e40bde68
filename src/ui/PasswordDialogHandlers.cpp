// The password dialog's handlers and the main window's operations it calls back.
#include "ui/LedgerApp.h"

#include "access/AccessTexts.h"
#include "access/PasswordRules.h"
#include "storage/WriteTexts.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qinghe {

namespace {

std::string stdText(const QString& text)
{
    return text.toStdString();
}

// A widget without a Tag gives an empty string, which the callers treat as no value.
std::string tagOf(const QWidget* widget)
{
    return stdText(widget->property("Tag").toString());
}

} // namespace

void LedgerApp::connectPasswordDialog()
{
    QObject::connect(form2_.Check1, &QCheckBox::toggled, [this] { dialogIdentityToggled(); });
    QObject::connect(form2_.Command1, &QPushButton::clicked, [this] { dialogConfirmClicked(); });
    QObject::connect(form2_.Command2, &QPushButton::clicked, [this] { dialogQuitClicked(); });
    QObject::connect(form2_.Command3, &QPushButton::clicked, [this] { dialogSetPasswordClicked(); });
    QObject::connect(form2_.Command4, &QPushButton::clicked, [this] { dialogCancelClicked(); });
    QObject::connect(form2_.Command5, &QPushButton::clicked, [this] { dialogConfirmDeleteClicked(); });
    QObject::connect(form1_.Command10, &QPushButton::clicked, [this] { adminCheckClicked(); });
    // Enter in a password box presses whichever button holds the confirm place, so the keyboard
    // goes through the same check as the mouse.
    for (QLineEdit* box : {form2_.Text1, form2_.Text2})
        onEnterKey(box, [this] { form2_.confirmPlaceButton()->click(); });
}

bool LedgerApp::reportWrite(WriteResult result)
{
    // Both failures show a stop message, but only a failed primary write counts as failure for the
    // caller; after a mirror failure it goes on.
    if (result == WriteResult::PrimaryFailed)
        showStop(session_.platform, texts::kWriteFailed);
    else if (result == WriteResult::MirrorFailed)
        showStop(session_.platform, texts::kMirrorWriteFailed);
    return result == WriteResult::PrimaryFailed;
}

WriteResult LedgerApp::setpas()
{
    const std::string password = stdText(form2_.Text1->text());
    const std::optional<SettingsRecordBytes> bytes = encodeSettingsText(password);
    // A password that cannot be encoded is never written and is reported as a primary failure.
    if (!bytes)
        return WriteResult::PrimaryFailed;
    const WriteResult result = session_.store.writeSettingsText(kAdminPasswordRecord, *bytes);
    // The in-memory password is replaced whenever the primary write succeeded, even if the mirror
    // write failed.
    if (result != WriteResult::PrimaryFailed)
        session_.state.AdminPassword = password;
    return result;
}

void LedgerApp::DeleteAll()
{
    // Clearing the whole ledger is not offered: the confirmation ends here and every record stays.
}

void LedgerApp::markAdministratorVerified()
{
    session_.state.AdministratorVerified = true;
    // Disabling Command10 keeps a verified operator from starting another administrator check.
    form1_.Command10->setEnabled(false);
}

void LedgerApp::adminCheckClicked()
{
    // An empty Tag on the dialog marks a plain administrator check; only then does
    // dialogConfirmClicked mark the operator verified.
    form2_.setProperty("Tag", QString());
    ShowAdminCheck();
}

void LedgerApp::ShowAdminCheck()
{
    form1_.setEnabled(false);
    form2_.show();
    form2_.Command4->show();
    form2_.Command4->raise();
    // Check1 is set and the prompt refreshed before Check1 is disabled, so this check cannot be
    // switched to the other identity.
    form2_.Check1->setChecked(true);
    dialogIdentityToggled();
    form2_.Check1->setEnabled(false);
    form2_.Text1->setFocus();
}

void LedgerApp::dialogIdentityToggled()
{
    // The prompt depends on the checkbox and on the access copy kept in Command2's Tag.
    const PasswordPrompt prompt = promptFor(form2_.Check1->isChecked(), tagOf(form2_.Command2));
    form2_.Label1->setText(qtText(promptText(prompt)));
    // With no access password there is nothing to type, so the box hides and the focus goes to
    // Command1, where Enter or Space admits at once.
    form2_.Text1->setVisible(prompt != PasswordPrompt::NoAccessPassword);
    if (prompt == PasswordPrompt::NoAccessPassword)
        form2_.Command1->setFocus();
}

void LedgerApp::refuseTypedPassword()
{
    showStop(session_.platform, texts::kWrongPassword);
    form2_.Text1->clear();
    form2_.Text1->setFocus();
}

void LedgerApp::dialogConfirmClicked()
{
    const std::string typed = stdText(form2_.Text1->text());
    // The administrator and access passwords are read from the Tag properties of Command1 and
    // Command2.
    const std::string adminCopy = tagOf(form2_.Command1);
    const std::string accessCopy = tagOf(form2_.Command2);
    const ConfirmOutcome outcome = confirmIdentity(
        {form2_.Check1->isChecked(), !form2_.Text1->isHidden(), typed, adminCopy, accessCopy});
    if (outcome == ConfirmOutcome::WrongPassword) {
        refuseTypedPassword();
        return;
    }
    // The catalogue editor, opened for the mode value "xgsp", is not part of this window yet.
    if (tagOf(&form2_).empty() && outcome == ConfirmOutcome::AdmittedAsAdministrator)
        markAdministratorVerified();
    admitToMainWindow();
}

void LedgerApp::admitToMainWindow()
{
    form2_.Text1->clear();
    form2_.hide();
    showMainWindow();
}

void LedgerApp::showMainWindow()
{
    form1_.setEnabled(true);
    form1_.show();
    form1_.activateWindow();
    // Enter starts an entry from the first moment the window is open.
    form1_.Tkey->setFocus();
}

void LedgerApp::dialogSetPasswordClicked()
{
    const std::string first = stdText(form2_.Text1->text());
    const std::string second = stdText(form2_.Text2->text());
    if (const std::optional<std::string_view> problem = newAdminPasswordProblem(first, second)) {
        showStop(session_.platform, *problem);
        return;
    }
    // A failed primary write leaves the dialog open with what was typed, for another try; a mirror
    // failure only warns.
    if (reportWrite(setpas()))
        return;
    // Command1's Tag takes the new password, so later checks in this run compare against it.
    form2_.Command1->setProperty("Tag", qtText(first));
    showMainWindow();
    form2_.hide();
    markAdministratorVerified();
    // The dialog turns from first-run to verification: Command3, Text2 and Label2 go, and Label1
    // and Check1 come back.
    form2_.Command3->hide();
    form2_.Text2->hide();
    form2_.Label2->hide();
    form2_.Text1->clear();
    form2_.Label1->show();
    form2_.Check1->show();
}

void LedgerApp::dialogQuitClicked()
{
    session_.platform.endProcess();
}

void LedgerApp::dialogCancelClicked()
{
    form1_.setEnabled(true);
    form2_.hide();
    // Command5 is hidden as well, because cancelling also ends a delete confirmation.
    form2_.Command5->hide();
    form2_.Text1->clear();
}

void LedgerApp::dialogConfirmDeleteClicked()
{
    const std::string typed = stdText(form2_.Text1->text());
    const std::string adminCopy = tagOf(form2_.Command1);
    // A deletion always checks as administrator against the administrator copy only; the access
    // copy is passed empty.
    if (confirmIdentity({true, true, typed, adminCopy, {}}) == ConfirmOutcome::WrongPassword) {
        refuseTypedPassword();
        return;
    }
    form2_.Text1->clear();
    form2_.hide();
    form1_.setEnabled(true);
    DeleteAll();
    form2_.Command5->hide();
}

} // namespace qinghe
