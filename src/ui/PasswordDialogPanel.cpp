#include "ui/PasswordDialogPanel.h"

#include "access/AccessTexts.h"
#include "access/PasswordRules.h"
#include "access/SettingsTextStore.h"
#include "session/Messages.h"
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
    QObject::connect(dialog_.Check1, &QCheckBox::toggled, [this] { identityToggled(); });
    QObject::connect(dialog_.Command1, &QPushButton::clicked, [this] { confirmClicked(); });
    QObject::connect(dialog_.Command2, &QPushButton::clicked, [this] { session_.platform.endProcess(); });
    QObject::connect(dialog_.Command3, &QPushButton::clicked, [this] { setPasswordClicked(); });
    QObject::connect(dialog_.Command4, &QPushButton::clicked, [this] { cancelClicked(); });
    QObject::connect(dialog_.Command5, &QPushButton::clicked, [this] { confirmDeleteClicked(); });
    // Enter in a password box presses whichever button holds the confirm place, so the keyboard
    // goes through the same check as the mouse.
    for (QLineEdit* box : {dialog_.Text1, dialog_.Text2})
        onEnterKey(box, [this] { dialog_.confirmPlaceButton()->click(); });
}

void PasswordDialogPanel::showAtStart()
{
    if (session_.dialog.AdminCopy == kPasswordNotSet)
        dialog_.switchToFirstRun();
    dialog_.show();
    // Typing the password and pressing Enter is all a start needs.
    dialog_.Text1->setFocus();
}

void PasswordDialogPanel::openForAdministrator()
{
    links_.setMainWindowEnabled(false);
    dialog_.show();
    // Over the main window, which it holds still, whatever the window manager does.
    dialog_.raise();
    dialog_.activateWindow();
    dialog_.Command4->show();
    dialog_.Command4->raise();
    dialog_.Check1->setChecked(true);
    identityToggled();
    dialog_.Check1->setEnabled(false);
}

void PasswordDialogPanel::ShowAdminCheck()
{
    openForAdministrator();
    dialog_.Text1->setFocus();
}

void PasswordDialogPanel::showDeleteConfirmation()
{
    openForAdministrator();
    dialog_.Command5->show();
    dialog_.Command5->raise();
}

void PasswordDialogPanel::identityToggled()
{
    const PasswordPrompt prompt = promptFor(dialog_.Check1->isChecked(), session_.dialog.AccessCopy);
    dialog_.Label1->setText(qtText(promptText(prompt)));
    dialog_.Text1->setVisible(prompt != PasswordPrompt::NoAccessPassword);
    // After a click on "我是管理员" the password goes straight into the box, where there is one.
    if (prompt == PasswordPrompt::NoAccessPassword)
        dialog_.Command1->setFocus();
    else
        dialog_.Text1->setFocus();
}

void PasswordDialogPanel::refuseTypedPassword()
{
    showStop(session_.platform, texts::kWrongPassword);
    dialog_.Text1->clear();
    dialog_.Text1->setFocus();
}

void PasswordDialogPanel::confirmClicked()
{
    const std::string typed = dialog_.Text1->text().toStdString();
    const PasswordDialogState& copies = session_.dialog;
    const ConfirmOutcome outcome = confirmIdentity(
        {dialog_.Check1->isChecked(), !dialog_.Text1->isHidden(), typed, copies.AdminCopy, copies.AccessCopy});
    if (outcome == ConfirmOutcome::WrongPassword) {
        refuseTypedPassword();
        return;
    }
    switch (admissionFor(copies.Mode, outcome)) {
    case Admission::AdministratorVerified:
        session_.access.AdministratorVerified = true;
        links_.administratorVerified();
        break;
    case Admission::CatalogueEditing:
        links_.openCatalogueEditor();
        break;
    case Admission::Plain:
        break;
    }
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
    const std::string first = dialog_.Text1->text().toStdString();
    const std::string second = dialog_.Text2->text().toStdString();
    if (const std::optional<std::string_view> problem = newAdminPasswordProblem(first, second)) {
        showStop(session_.platform, *problem);
        return;
    }
    if (reportWrite(session_.platform, setpas(session_.store, session_.access, first)))
        return;
    session_.dialog.AdminCopy = first;
    links_.openMainWindow();
    dialog_.hide();
    session_.access.AdministratorVerified = true;
    links_.administratorVerified();
    dialog_.switchToVerification();
    dialog_.Text1->clear();
}

void PasswordDialogPanel::cancelClicked()
{
    links_.setMainWindowEnabled(true);
    dialog_.hide();
    dialog_.Command5->hide();
    dialog_.Text1->clear();
}

void PasswordDialogPanel::confirmDeleteClicked()
{
    const std::string typed = dialog_.Text1->text().toStdString();
    if (confirmIdentity({true, true, typed, session_.dialog.AdminCopy, {}}) == ConfirmOutcome::WrongPassword) {
        refuseTypedPassword();
        return;
    }
    dialog_.Text1->clear();
    dialog_.hide();
    links_.setMainWindowEnabled(true);
    // Clearing the whole ledger is not offered: the confirmation ends here and every record stays.
    dialog_.Command5->hide();
}

} // namespace qinghe
