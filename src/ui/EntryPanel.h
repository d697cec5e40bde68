#pragma once

#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

namespace qinghe {

// The entry panel: opening it, recording a transaction, cancelling.
class EntryPanel {
public:
    EntryPanel(Session& session, EntryWidgets& widgets, PanelLinks& links);

    // The product chooser: every named product of the catalogue in memory, again after a new
    // product joined it.
    void fillProducts();
    // Enter in the key box: the panel opens with the product chooser in focus.
    void openFromKeyboard();
    // Esc anywhere in the main window: an open panel closes as with "取  消".
    void cancelFromKeyboard();
    // "登  记" takes no clicks while another panel covers the list.
    void setButtonEnabled(bool enabled);
    // The panel closes without recording.
    void close();

private:
    void open();
    void confirm();
    void toggleCalendar();
    void dayPicked();

    Session& session_;
    EntryWidgets& widgets_;
    PanelLinks& links_;
    // The picker row the operator chose in this run; -1 until one is chosen.
    int chosenRow_ = -1;
};

} // namespace qinghe
