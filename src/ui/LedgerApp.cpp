#include "ui/LedgerApp.h"

#include "access/PasswordRules.h"
#include "session/Exit.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace qinghe {

LedgerApp::LedgerApp(Platform& platform, DataFolders folders)
    : session_(platform, std::move(folders)),
      dialog_(session_, form2_, *this),
      list_(session_, form1_.list, *this),
      entry_(session_, form1_.entry, *this),
      report_(session_, form1_.report, *this),
      settings_(session_, form1_.settings, *this),
      catalogue_(session_, form1_.catalogue, *this),
      totals_(session_, form1_.totals),
      output_(session_, form1_)
{
    QObject::connect(form1_.Command3, &QPushButton::clicked, form1_.Command3, [this] { exitRequested(); });
    form1_.onCloseRequested = [this] { return exitRequested(); };
    // What a scanner or a person typed into the key box counts from the moment it has the focus.
    onFocusIn(form1_.Tkey, [this] { form1_.Tkey->clear(); });
    onEnterKey(form1_.Tkey, [this] {
        const std::string typed = form1_.Tkey->text().toStdString();
        form1_.Tkey->clear();
        entry_.keyBoxEnter(typed);
    });
    QObject::connect(form1_.Command2, &QPushButton::clicked, form1_.Command2, [this] { settings_.open(); });
    // The keyboard rests on the off-screen key box whenever no field needs it.
    for (QPushButton* button : {form1_.Command1, form1_.Command2, form1_.Command3})
        QObject::connect(button, &QPushButton::released, button, [this] { restFocus(); });
    onFocusIn(form1_.Picture1, [this] { restFocus(); });
}

void LedgerApp::start()
{
    startUp(session_, *this);
}

void LedgerApp::showSettings()
{
    settings_.showPermissions();
    showWindowTitle();
    form1_.hide();
    dialog_.showAtStart();
}

void LedgerApp::showCatalogue()
{
    catalogue_.fillList();
    entry_.fillProducts();
    form1_.Tkey->move(-2000, form1_.Tkey->y());
    report_.fillKinds();
}

void LedgerApp::showPageRanges()
{
    list_.showPageRange();
    report_.showPageRanges();
}

void LedgerApp::showReady(ReportKind kind)
{
    list_.showPageRange();
    list_.showRestored();
    report_.showPageRanges();
    report_.showRestored(kind);
    totals_.showTotals();
}

bool LedgerApp::exitRequested()
{
    if (requestExit(session_))
        return true;
    form1_.hide();
    return false;
}

void LedgerApp::ledgerChanged()
{
    list_.showPageRange();
    list_.showPage();
    report_.showPageRanges();
    report_.reportSelected();
    totals_.showTotals();
}

void LedgerApp::exitAfterDeletion()
{
    exitRequested();
}

void LedgerApp::restFocus()
{
    form1_.Tkey->setFocus();
}

void LedgerApp::setEntryOpen(bool open)
{
    form1_.Picture1->setEnabled(!open);
    form1_.Command2->setEnabled(!open);
}

void LedgerApp::openMainWindow()
{
    form1_.setEnabled(true);
    form1_.show();
    form1_.activateWindow();
    // Enter starts an entry from the first moment the window is open.
    restFocus();
}

void LedgerApp::setMainWindowEnabled(bool enabled)
{
    form1_.setEnabled(enabled);
}

void LedgerApp::administratorVerified()
{
    settings_.showAdministratorVerified();
}

void LedgerApp::askForAdministrator()
{
    dialog_.showAdminCheck(DialogPurpose::Verification);
}

void LedgerApp::setSettingsOpen(bool open)
{
    form1_.Command2->setEnabled(!open);
    entry_.setButtonEnabled(!open);
    if (!open)
        catalogue_.close();
}

void LedgerApp::askToConfirmDeleteAll()
{
    dialog_.showDeleteConfirmation();
}

void LedgerApp::askForCatalogueEditing()
{
    dialog_.showAdminCheck(DialogPurpose::CatalogueEditing);
}

void LedgerApp::openCatalogueEditor()
{
    catalogue_.open();
}

void LedgerApp::reportRebuilt()
{
    output_.reportRebuilt();
}

void LedgerApp::showWindowTitle()
{
    form1_.setWindowTitle(qtText(session_.access.WindowTitle));
}

} // namespace qinghe
