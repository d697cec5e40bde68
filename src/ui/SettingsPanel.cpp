#include "ui/SettingsPanel.h"

#include "catalogue/PickerItems.h"
#include "ui/ControlNames.h"

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace qinghe {

SettingsPanel::SettingsPanel(Session& session, SettingsWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    QObject::connect(widgets_.Check1, &QCheckBox::toggled,
                     [this](bool ticked) { permissionClicked(widgets_.Check1, Permission::OthersMayRecord, ticked); });
    QObject::connect(widgets_.Check2, &QCheckBox::toggled,
                     [this](bool ticked) { permissionClicked(widgets_.Check2, Permission::OthersMayDelete, ticked); });
    QObject::connect(widgets_.Command10, &QPushButton::clicked, [this] { links_.askForAdministrator(); });
}

void SettingsPanel::showPermissions()
{
    // Start-up moves the panel over the list panel, where it opens.
    widgets_.Picture4->move(8, widgets_.Picture4->y());
    widgets_.Check1->setChecked(session_.access.AllowOthersToRecord);
    widgets_.Check2->setChecked(session_.access.AllowOthersToDelete);
}

void SettingsPanel::permissionClicked(QCheckBox* box, Permission permission, bool ticked)
{
    if (changePermission(session_, permission, ticked))
        return;
    // The flag stayed as it was on disk, so the box shows it so too.
    const QSignalBlocker quiet(box);
    box->setChecked(!ticked);
}

void SettingsPanel::fillCatalogueList()
{
    for (int slot = 1; slot <= kCatalogueSlots; ++slot)
        widgets_.List1->addItem(qtText(catalogueListItem(session_.Products[static_cast<std::size_t>(slot)])));
}

void SettingsPanel::showAdministratorVerified()
{
    widgets_.Command10->setEnabled(false);
}

} // namespace qinghe
