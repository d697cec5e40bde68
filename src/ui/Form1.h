#pragma once

#include "storage/PageRows.h"

#include <QWidget>

#include <array>
#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qinghe {

class ClickableLabel;

using TableColumnLabels = std::array<ClickableLabel*, kRowsPerPage>;

// The ledger list: three headers, 30 rows of date, name and price, two sort arrows, a page bar.
struct LedgerListWidgets {
    std::array<ClickableLabel*, 3> Label1;
    TableColumnLabels Labrq;
    TableColumnLabels Labspm;
    TableColumnLabels Labjg;
    std::array<ClickableLabel*, 2> Image1;
    QScrollBar* VScroll1;
};

// The report: the kind selector, headers, 30 rows, two sort markers, and one page bar per family.
struct ReportWidgets {
    QComboBox* Combo3;
    std::array<ClickableLabel*, 3> Labgx;
    TableColumnLabels Labjysj;
    TableColumnLabels Labsr;
    TableColumnLabels Laxsl;
    std::array<ClickableLabel*, 2> Image2;
    std::array<QScrollBar*, 4> VScroll3;
};

// Both sort markers of a table move to `header`; the one of the direction shows.
void placeSortMarkers(const std::array<ClickableLabel*, 2>& markers, const QWidget* header, bool descending);

// The entry panel and the button that opens it: product, quantity, date with its calendar
// button, time, "确  定" and "取  消"; the calendar drops down under the date box.
struct EntryWidgets {
    QPushButton* Command4;
    QFrame* Picture2;
    QComboBox* Combo2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text6;
    std::array<QLabel*, 3> Label2;
    QPushButton* Command5;
    QPushButton* Command6;
    QPushButton* Command18;
    QCalendarWidget* Calendar1;
};

// The find box that Ctrl+F opens over the button row: a caption and the text to find.
struct FindWidgets {
    QFrame* Picture5;
    QLabel* Label7;
    QLineEdit* Text7;
};

// The personal-settings panel: the password panel "密码设置" with the permission boxes and their
// cover, and the buttons beside it.
struct SettingsWidgets {
    QFrame* Picture4;
    QGroupBox* Frame1;
    QLabel* Label3;
    std::array<QLineEdit*, 5> Text4;
    QPushButton* Command7;
    QPushButton* Command8;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command14;
    QPushButton* Command10;
    QPushButton* Command19;
    QPushButton* Command12;
    QPushButton* Command9;
    QPushButton* Command13;
};

// The product panel "商品数据" inside the settings panel, and the button that opens it.
struct CatalogueWidgets {
    QPushButton* Command16;
    QGroupBox* Frame2;
    QListWidget* List1;
    QLabel* NameCaption;  // Labgx(3) "名称："
    QLineEdit* Text3;
    QLabel* PriceCaption; // Labgx(4) "价格："
    QLineEdit* Text5;
    QLabel* BarcodeCaption; // Labgx(5) "条码："
    QLineEdit* Text8;       // the barcode
    QPushButton* Command15;
    QPushButton* Command17;
    QLabel* NegativePriceNote;
    QLabel* NextStartNote;
};

// The totals line along the bottom edge.
struct TotalsWidgets {
    std::array<QLabel*, 6> Label6;
};

// Sizes the totals labels to their texts and sets them out in two rows of three, the amounts
// above the counts, so that the largest totals stay inside the window.
void layOutTotalsLine(TotalsWidgets& totals);

// The main window. Its child controls carry their designed names, grouped by the panel whose
// controller alone touches them; the main window keeps the list panel, the key box and the
// buttons that belong to no panel.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();

    // Asked when the operator closes the window by its frame; true lets the close go ahead.
    std::function<bool()> onCloseRequested;

    QFrame* Picture1;
    QLineEdit* Tkey;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

    LedgerListWidgets list;
    ReportWidgets report;
    EntryWidgets entry;
    SettingsWidgets settings;
    CatalogueWidgets catalogue;
    TotalsWidgets totals;
    FindWidgets find;

private:
    void layOutLedgerList();
    void layOutReport();
    void layOutSettings();
    void layOutCatalogue(QWidget* settingsPanel);
    void layOutTotals();
    void layOutEntryPanel();
    void layOutFindBox();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace qinghe
