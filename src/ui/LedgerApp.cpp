/*
 * Builds one run of the program and carries out what the panels ask of each other through
 * PanelLinks. The constructor hands every panel controller the shared Session and its part of the
 * main window (form1_) or the password dialog (form2_). It then wires the main window's buttons,
 * keys, till shortcuts and a 15-second idle timer. Each PanelLinks override fans out to the panels
 * that must follow; ledgerChanged, for instance, redraws the list's page range and rows, the
 * report's ranges and selection, and the totals.
 */
#include "ui/LedgerApp.h"

#include "access/PasswordRules.h"
#include "session/Entry.h"
#include "session/Exit.h"
#include "session/Lock.h"
#include "session/Undo.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"
#include "ui/EventHooks.h"

#include <QAction>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace qinghe {

// Members are built in declaration order, so session_, form1_ and form2_ already exist when the
// panels below take references to them.
LedgerApp::LedgerApp(Platform& platform, DataFolders folders)
    : session_(platform, std::move(folders)),
      dialog_(session_, form2_, *this),
      list_(session_, form1_.list, *this),
      entry_(session_, form1_.entry, *this),
      report_(session_, form1_.report, *this),
      settings_(session_, form1_.settings, *this),
      catalogue_(session_, form1_.catalogue, *this),
      totals_(session_, form1_.totals),
      output_(session_, form1_),
      find_(session_, form1_.find, *this),
      paging_(form1_)
{
    QObject::connect(form1_.Command3, &QPushButton::clicked, form1_.Command3, [this] { exitRequested(); });
    // The frame's close hook gets the same check as Command3, and exitRequested's result goes back
    // to it.
    form1_.onCloseRequested = [this] { return exitRequested(); };
    // What a scanner or a person typed into the key box counts from the moment it has the focus.
    onFocusIn(form1_.Tkey, [this] { form1_.Tkey->clear(); });
    // The text is read before the box is cleared, so what was scanned or typed reaches the entry
    // panel as one string.
    onEnterKey(form1_.Tkey, [this] {
        const std::string typed = form1_.Tkey->text().toStdString();
        form1_.Tkey->clear();
        entry_.keyBoxEnter(typed);
    });
    // Esc, from whichever control of the main window has the focus, never ends the run.
    onKeys(&form1_, {Qt::Key_Escape}, [this](int) { entry_.cancelFromKeyboard(); });
    QObject::connect(form1_.Command2, &QPushButton::clicked, form1_.Command2, [this] { settings_.open(); });
    // The keyboard rests on the off-screen key box whenever no field needs it.
    for (QPushButton* button : {form1_.Command1, form1_.Command2, form1_.Command3})
        QObject::connect(button, &QPushButton::released, button, [this] { restFocus(); });
    onFocusIn(form1_.Picture1, [this] { restFocus(); });

    // The marked row is worked on only while the list is in sight, as a double-click on it is.
    const auto onList = [this](auto work) {
        // ledgerInSight is checked when the key or click arrives, not when it is wrapped, so while
        // settings or an entry cover the list these keys do nothing.
        return [this, work] {
            if (ledgerInSight())
                work();
        };
    };
    QObject::connect(form1_.Command1, &QPushButton::clicked, &form1_, onList([this] { list_.deleteMarked(); }));
    onKey(form1_.Tkey, Qt::Key_Delete, onList([this] { list_.deleteMarked(); }));
    onKey(form1_.Tkey, Qt::Key_Up, onList([this] { list_.moveMark(-1); }));
    onKey(form1_.Tkey, Qt::Key_Down, onList([this] { list_.moveMark(1); }));
    // value(0) yields an empty sequence when the platform binds nothing to Undo, where at(0) would
    // fail.
    passShortcutOn(form1_.Tkey, QKeySequence::keyBindings(QKeySequence::Undo).value(0));
    addTillCommands();
    // Input anywhere in the main window refreshes the session's record of activity, which
    // lockWhenIdle checks on each tick.
    onOperatorInput(&form1_, [this] { noteOperatorInput(session_); });
    // Parented to form1_, the timer lives as long as the window; with a 15-second period, an idle
    // lock can come up to 15 seconds after the limit has passed.
    auto* idle = new QTimer(&form1_);
    QObject::connect(idle, &QTimer::timeout, &form1_, [this] { idleTick(); });
    idle->start(std::chrono::seconds(15));
}

void LedgerApp::addTillCommands()
{
    // Adding the action to form1_ makes its shortcut work from any control in the window, and the
    // member pointer picks the handler.
    const auto command = [this](const char* text, QKeySequence keys, void (LedgerApp::*run)()) {
        auto* action = new QAction(QString::fromUtf8(text), &form1_);
        action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, &form1_, [this, run] { (this->*run)(); });
        form1_.addAction(action);
        return action;
    };
    // The undo action is kept so the same object also appears in the row cells' context menus,
    // giving the shortcut and the menu item one handler.
    QAction* undo = command("撤销", QKeySequence::Undo, &LedgerApp::undoClicked);
    command("锁定", QKeySequence(Qt::CTRL | Qt::Key_L), &LedgerApp::lock);
    command("查找", QKeySequence::Find, &LedgerApp::findClicked);
    for (auto* column : {&form1_.list.Labrq, &form1_.list.Labspm, &form1_.list.Labjg})
        for (ClickableLabel* cell : *column) {
            // ActionsContextMenu lists the widget's own actions, so each cell's right-click menu
            // shows 撤销.
            cell->setContextMenuPolicy(Qt::ActionsContextMenu);
            cell->addAction(undo);
        }
}

bool LedgerApp::ledgerInSight() const
{
    // All four must hold: the window is enabled (no administrator check holds it), visible,
    // Picture1 is enabled (setEntryOpen disables it during an entry), and settings are closed.
    return form1_.isEnabled() && !form1_.isHidden() && form1_.Picture1->isEnabled() && !session_.view.SettingsOpen;
}

void LedgerApp::ledgerReordered()
{
    // The markers go first, then the page bar's range and value, then the rows for the new order
    // and page.
    list_.placeMarkers();
    list_.showPageRange();
    list_.showPage();
}

void LedgerApp::undoClicked()
{
    if (!ledgerInSight())
        return;
    const DeletionResult result = undoNewest(session_);
    // Deleted and ExitWaits both changed the ledger; ExitWaits also means an exit waited for this
    // deletion, so it is carried out after the redraw.
    if (result == DeletionResult::Deleted || result == DeletionResult::ExitWaits)
        ledgerChanged();
    if (result == DeletionResult::ExitWaits)
        exitAfterDeletion();
}

void LedgerApp::findClicked()
{
    if (ledgerInSight())
        find_.open();
}

void LedgerApp::lock()
{
    // The panels change only when lockAdministrator returns true.
    if (lockAdministrator(session_))
        showLocked();
}

void LedgerApp::idleTick()
{
    if (lockWhenIdle(session_))
        showLocked();
}

void LedgerApp::showLocked()
{
    settings_.showLocked();
    catalogue_.close();
    // An open entry closes only when the session no longer allows one without the verification.
    if (session_.view.EntryOpen && !mayOpenEntry(session_))
        entry_.close();
}

void LedgerApp::productsChanged()
{
    entry_.fillProducts();
}

void LedgerApp::start()
{
    // startUp loads the run and calls back through showSettings, showCatalogue, showPageRanges and
    // showReady as it goes.
    startUp(session_, *this);
}

void LedgerApp::showSettings()
{
    settings_.showPermissions();
    showWindowTitle();
    // The main window stays hidden while the dialog asks for access or a first password;
    // openMainWindow shows it once the operator is admitted.
    form1_.hide();
    dialog_.showAtStart();
}

void LedgerApp::showCatalogue()
{
    catalogue_.fillList();
    entry_.fillProducts();
    // The key box moves 2000 pixels to the left, out of sight, so it can hold the keyboard focus
    // unseen.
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
    // When requestExit returns false, the window hides and false goes back to the close hook.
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
    // With Picture1 disabled, ledgerInSight is false, so list keys and undo are ignored during an
    // entry.
    form1_.Picture1->setEnabled(!open);
    form1_.Command2->setEnabled(!open);
}

void LedgerApp::openMainWindow()
{
    form1_.setEnabled(true);
    form1_.show();
    form1_.activateWindow();
    // Opening counts as input, so the idle limit is counted from now and not from the last input
    // before the dialog.
    noteOperatorInput(session_);
    // Enter starts an entry from the first moment the window is open.
    restFocus();
}

void LedgerApp::setMainWindowEnabled(bool enabled)
{
    form1_.setEnabled(enabled);
}

void LedgerApp::administratorVerified()
{
    noteOperatorInput(session_);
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
    // Closing settings also closes the catalogue panel.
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
