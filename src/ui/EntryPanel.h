#pragma once

#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

#include <cstdint>
#include <string>

namespace qinghe {

// The entry panel: opening it, recording a transaction, cancelling.
class EntryPanel {
public:
    EntryPanel(Session& session, EntryWidgets& widgets, PanelLinks& links);

    // The product chooser: every named product of the catalogue in memory, again after a new
    // product joined it.
    void fillProducts();
    // Enter in the key box, with what was typed there before it. Nothing typed: the panel opens
    // with the product chooser in focus. A code: at idle one unit of its product is recorded now;
    // with the panel open its product is chosen and confirmed.
    void keyBoxEnter(const std::string& typed);
    // Enter in the key box: the panel opens with the product chooser in focus.
    void openFromKeyboard();
    // Esc anywhere in the main window: an open panel closes as with "取  消".
    void cancelFromKeyboard();
    // "登  记" takes no clicks while another panel covers the list.
    void setButtonEnabled(bool enabled);
    // The panel closes without recording.
    void close();

private:
    // Enter in the product chooser: what the keys typed there formed decides.
    void chooserEnter();
    void chooseProduct(std::int16_t product);
    void open();
    void confirm();
    void toggleCalendar();
    void dayPicked();

    Session& session_;
    EntryWidgets& widgets_;
    PanelLinks& links_;
    // The picker row the operator chose in this run; -1 until one is chosen.
    int chosenRow_ = -1;
    // The characters typed into the product chooser since the panel opened, Enter was last pressed
    // there or a product was picked from its list.
    std::string chooserKeys_;
};

} // namespace qinghe
