#pragma once

#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

#include <QString>

namespace qinghe {

// The find box (Ctrl+F): a date or the start of a product name; Enter finds the first matching
// record, Enter again the next, Esc closes the box.
class FindPanel {
public:
    FindPanel(Session& session, FindWidgets& widgets, PanelLinks& links);

    // Ctrl+F, while the list is in sight.
    void open();

private:
    void findTyped();
    void close();

    Session& session_;
    FindWidgets& widgets_;
    PanelLinks& links_;
    // The text last found, so that Enter again finds the next record.
    QString lastFound_;
};

} // namespace qinghe
