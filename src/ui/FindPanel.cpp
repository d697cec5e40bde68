/*
 * Drives the find box: open shows and focuses it, Enter searches the ledger, and Esc hides it and
 * returns focus through the panel links. lastFound_ decides whether Enter continues from the last
 * match or starts again.
 */
#include "ui/FindPanel.h"

#include "session/Find.h"
#include "ui/EventHooks.h"

#include <QFrame>
#include <QLineEdit>

namespace qinghe {

FindPanel::FindPanel(Session& session, FindWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    onEnterKey(widgets_.Text7, [this] { findTyped(); });
    onKey(widgets_.Text7, Qt::Key_Escape, [this] { close(); });
}

void FindPanel::open()
{
    if (!session_.view.ViewReady)
        return;
    widgets_.Picture5->show();
    widgets_.Picture5->raise();
    widgets_.Text7->setFocus();
    widgets_.Text7->selectAll();
    // After reopening, the first Enter starts a fresh search even if the text is unchanged.
    lastFound_.clear();
}

void FindPanel::findTyped()
{
    if (!links_.ledgerInSight())
        return;
    const QString typed = widgets_.Text7->text();
    const bool found = findInLedger(session_, typed.toStdString(), typed == lastFound_);
    // A failed search empties lastFound_, so the next Enter with the same text starts over.
    lastFound_ = found ? typed : QString();
    links_.ledgerReordered();
    widgets_.Text7->setFocus();
}

void FindPanel::close()
{
    widgets_.Picture5->hide();
    links_.restFocus();
}

} // namespace qinghe
