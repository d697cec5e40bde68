/*
 * Connects the settings panel's boxes and buttons to session functions for permissions, passwords
 * and the window title, and to links_ for the administrator check, locking and the other panels.
 * The two permission boxes stay covered by Command14 until unlockPermissions accepts the password
 * typed in Text4[0]; opening the panel and locking cover them again. A refused permission change
 * puts its box back with signals blocked, so the handler does not run a second time. Command10 and
 * Command19 are enabled opposite each other, following whether the administrator has been
 * verified.
 */
#include "ui/SettingsPanel.h"

#include "access/AccessTexts.h"
#include "session/Messages.h"
#include "session/SettingsChanges.h"
#include "ui/ControlNames.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace qinghe {

SettingsPanel::SettingsPanel(Session& session, SettingsWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    // toggled also fires on setChecked from code, which is why every programmatic change to these
    // boxes blocks their signals.
    QObject::connect(widgets_.Check1, &QCheckBox::toggled, widgets_.Check1,
                     [this](bool ticked) { permissionClicked(widgets_.Check1, Permission::OthersMayRecord, ticked); });
    QObject::connect(widgets_.Check2, &QCheckBox::toggled, widgets_.Check2,
                     [this](bool ticked) { permissionClicked(widgets_.Check2, Permission::OthersMayDelete, ticked); });
    QObject::connect(widgets_.Command14, &QPushButton::clicked, widgets_.Command14, [this] { unlockClicked(); });
    QObject::connect(widgets_.Command7, &QPushButton::clicked, widgets_.Command7, [this] { changeAdminPasswordClicked(); });
    QObject::connect(widgets_.Command8, &QPushButton::clicked, widgets_.Command8, [this] { changeAccessPasswordClicked(); });
    QObject::connect(widgets_.Command10, &QPushButton::clicked, widgets_.Command10, [this] { links_.askForAdministrator(); });
    QObject::connect(widgets_.Command12, &QPushButton::clicked, widgets_.Command12, [this] { windowTitleClicked(); });
    QObject::connect(widgets_.Command9, &QPushButton::clicked, widgets_.Command9, [this] { clearAllClicked(); });
    QObject::connect(widgets_.Command13, &QPushButton::clicked, widgets_.Command13, [this] { close(); });
    QObject::connect(widgets_.Command19, &QPushButton::clicked, widgets_.Command19, [this] { links_.lock(); });
    // The lock button stays disabled until showAdministratorVerified enables it.
    widgets_.Command19->setEnabled(false);
    setPermissionsCovered(true);
}

void SettingsPanel::showPermissions()
{
    // Start-up moves the panel over the list panel, where it opens.
    widgets_.Picture4->move(8, widgets_.Picture4->y());
    // The boxes take the session's stored flags with signals blocked, so loading them calls no
    // changePermission.
    for (auto [box, ticked] : {std::pair{widgets_.Check1, session_.access.AllowOthersToRecord},
                               std::pair{widgets_.Check2, session_.access.AllowOthersToDelete}}) {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
}

void SettingsPanel::open()
{
    widgets_.Picture4->show();
    widgets_.Picture4->raise();
    session_.view.SettingsOpen = true;
    links_.setSettingsOpen(true);
    // The current-password box is emptied on each opening, and the boxes covered, so the
    // permissions need the password again.
    widgets_.Text4[0]->clear();
    setPermissionsCovered(true);
}

void SettingsPanel::close()
{
    widgets_.Picture4->hide();
    session_.view.SettingsOpen = false;
    links_.setSettingsOpen(false);
    // Focus goes back to the main window's resting place once the panel is gone.
    links_.restFocus();
}

void SettingsPanel::setPermissionsCovered(bool covered)
{
    widgets_.Command14->setVisible(covered);
    widgets_.Check1->setVisible(!covered);
    widgets_.Check2->setVisible(!covered);
}

void SettingsPanel::unlockClicked()
{
    if (unlockPermissions(session_, widgets_.Text4[0]->text().toStdString()))
        setPermissionsCovered(false);
}

void SettingsPanel::permissionClicked(QCheckBox* box, Permission permission, bool ticked)
{
    if (changePermission(session_, permission, ticked))
        return;
    // The flag stayed as it was on disk, so the box shows it so too.
    const QSignalBlocker quiet(box);
    // For example, an unticked box clicked gives ticked true; if the change is refused, the box is
    // set back to unticked silently.
    box->setChecked(!ticked);
}

void SettingsPanel::emptyPasswordBoxes(std::size_t first, std::size_t second)
{
    // Called only after a change succeeds; the current-password box is always emptied along with
    // the pair.
    for (const std::size_t box : {std::size_t{0}, first, second})
        widgets_.Text4[box]->clear();
}

void SettingsPanel::changeAdminPasswordClicked()
{
    const std::string current = widgets_.Text4[0]->text().toStdString();
    const std::string first = widgets_.Text4[1]->text().toStdString();
    const std::string second = widgets_.Text4[2]->text().toStdString();
    // Text4[1] and Text4[2] hold the new administrator password twice; on failure all three boxes
    // keep what was typed.
    if (changeAdminPassword(session_, {current, first, second}))
        emptyPasswordBoxes(1, 2);
}

void SettingsPanel::changeAccessPasswordClicked()
{
    const std::string current = widgets_.Text4[0]->text().toStdString();
    const std::string first = widgets_.Text4[3]->text().toStdString();
    const std::string second = widgets_.Text4[4]->text().toStdString();
    // The access password uses Text4[3] and Text4[4] for its new value, with the same current
    // password in Text4[0].
    if (changeAccessPassword(session_, {current, first, second}))
        emptyPasswordBoxes(3, 4);
}

void SettingsPanel::windowTitleClicked()
{
    if (askWindowTitle(session_))
        links_.showWindowTitle();
}

void SettingsPanel::clearAllClicked()
{
    showStop(session_.platform, texts::kNotSupported);
    links_.askToConfirmDeleteAll();
}

void SettingsPanel::showAdministratorVerified()
{
    // Once verified, asking for the administrator again is disabled and locking becomes possible.
    widgets_.Command10->setEnabled(false);
    widgets_.Command19->setEnabled(true);
}

void SettingsPanel::showLocked()
{
    widgets_.Command10->setEnabled(true);
    widgets_.Command19->setEnabled(false);
    // The boxes were uncovered for whoever typed the password; the next person must type it too.
    setPermissionsCovered(true);
    widgets_.Text4[0]->clear();
}

} // namespace qinghe
