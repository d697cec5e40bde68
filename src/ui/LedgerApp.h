#pragma once

#include "storage/Session.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

#include <optional>
#include <string>

namespace qinghe {

// One run of the program: its state, its files and its two windows.
class LedgerApp {
public:
    LedgerApp(Platform& platform, DataFolders folders);

    // The load handler of the main window: from the single-copy check to the open mirrors.
    void start();

    Session& session() { return session_; }
    Form1& form1() { return form1_; }
    Form2& form2() { return form2_; }

private:
    // Shows the message and ends the run; true when there was one.
    bool endWith(const std::optional<std::string>& message);
    void connectHandlers();
    void applyPermissions();
    void showPasswordDialog();
    void fillCataloguePickers();
    void fillReportKinds();
    void buildIndex();

    void exitClicked();
    bool closeRequested();
    void deferExit();
    void permissionToggled(std::size_t flagOffset, bool ticked);

    Session session_;
    Form1 form1_;
    Form2 form2_;
};

} // namespace qinghe
