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
    QLineEdit* Tkey;
    QCheckBox* Check1;
    QCheckBox* Check2;
    QPushButton* Command10;
    QListWidget* List1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    std::array<QLabel*, 6> Label6;

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace qinghe
