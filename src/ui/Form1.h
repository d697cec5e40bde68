#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace qinghe {

class ClickableLabel;

inline constexpr int kLedgerRows = 30;

// The main window. Its child controls carry their designed names; the handlers live with the
// application that owns the state.
class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1();

    // Asked when the operator closes the window by its frame; true lets the close go ahead.
    std::function<bool()> onCloseRequested;

    QFrame* Picture1;
    QFrame* Picture2;
    QFrame* Picture4;
    QScrollBar* VScroll1;
    // The ledger list: three headers, 30 rows of date, name and price, and two sort arrows.
    std::array<ClickableLabel*, 3> Label1;
    std::array<ClickableLabel*, kLedgerRows> Labrq;
    std::array<ClickableLabel*, kLedgerRows> Labspm;
    std::array<ClickableLabel*, kLedgerRows> Labjg;
    std::array<ClickableLabel*, 2> Image1;
    // The report: headers "交易时间", "销售额", "销售量", 30 rows, and one page bar per family.
    std::array<ClickableLabel*, 3> Labgx;
    std::array<ClickableLabel*, kLedgerRows> Labjysj;
    std::array<ClickableLabel*, kLedgerRows> Labsr;
    std::array<ClickableLabel*, kLedgerRows> Laxsl;
    std::array<QScrollBar*, 4> VScroll3;
    QLineEdit* Tkey;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command10;
    QListWidget* List1;
    // The entry panel: product, date and time, "确  定" and "取  消".
    QComboBox* Combo2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    std::array<QLabel*, 2> Label2;
    QPushButton* Command5;
    QPushButton* Command6;
    QComboBox* Combo3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    std::array<QLabel*, 6> Label6;

    // Sets a totals caption; the labels size themselves to their text, left to right.
    void setTotalsCaption(int index, const QString& caption, const QString& toolTip);

private:
    void layOutLedgerList();
    void layOutReport();
    void layOutTotals();
    void layOutEntryPanel();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace qinghe
