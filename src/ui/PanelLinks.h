#pragma once

namespace qinghe {

// What one panel asks of the others; the main window carries it out, so that no panel touches
// another panel's controls.
class PanelLinks {
public:
    virtual ~PanelLinks() = default;
    // The ledger changed: the list page, the current report and the totals are drawn afresh.
    virtual void ledgerChanged() = 0;
    // An exit that waited for a deletion is carried out: the view is saved and the run ends.
    virtual void exitAfterDeletion() = 0;
    // The keyboard goes back to the off-screen key box.
    virtual void restFocus() = 0;
    // While the entry panel is open, the list panel and "个人设置" take no input.
    virtual void setEntryOpen(bool open) = 0;
    // The password dialog admitted the operator: the main window opens, enabled.
    virtual void openMainWindow() = 0;
    // An administrator check holds the main window still until it is answered.
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // The administrator password was verified or set.
    virtual void administratorVerified() = 0;
    // "管理员验证": the password dialog asks for the administrator password.
    virtual void askForAdministrator() = 0;
    // While the settings panel is open, "个人设置" and "登  记" take no input.
    virtual void setSettingsOpen(bool open) = 0;
    // "清除所有记录": the password dialog asks the administrator to confirm.
    virtual void askToConfirmDeleteAll() = 0;
    // The window title changed.
    virtual void showWindowTitle() = 0;
    // "商品数据": the password dialog asks for the administrator password before the product panel.
    virtual void askForCatalogueEditing() = 0;
    // The administrator password was given for the product panel.
    virtual void openCatalogueEditor() = 0;
    // The report on screen was built again: whatever shows it outside the window follows.
    virtual void reportRebuilt() = 0;
    // A product without records changed in the catalogue: the product chooser follows at once.
    virtual void productsChanged() = 0;
    // "锁定": the administrator verification of this run ends.
    virtual void lock() = 0;
    // No panel covers the ledger list and no entry is under way.
    virtual bool ledgerInSight() const = 0;
    // The list's order, page or mark changed: its markers, page bar and rows are drawn afresh.
    virtual void ledgerReordered() = 0;
};

} // namespace qinghe
