#pragma once

#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

namespace qinghe {

// The product panel: the catalogue list, the name and price boxes, "修改" and "关闭". Changes go
// to the catalogue file only; the rest of the program keeps the catalogue it started with.
class CataloguePanel {
public:
    CataloguePanel(Session& session, CatalogueWidgets& widgets, PanelLinks& links);

    // The list as loaded at start-up: all 511 slots, empty ones included.
    void fillList();
    // After the administrator password: the file opens for editing and the panel shows, with no
    // row selected.
    void open();
    // "关闭", or the settings panel closing: the panel hides and the file closes.
    void close();

private:
    void rowSelected(int row);
    // "修改": true when the row was stored.
    bool store();
    void storeAndMoveOn();

    Session& session_;
    CatalogueWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
