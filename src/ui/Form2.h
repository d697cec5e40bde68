#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qinghe {

// The password dialog "管理员验证". The confirm place (right) and the cancel place (left) each hold
// a standard button with the special buttons laid exactly over it.
class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2();

    // Start-up with no administrator password yet: the dialog asks for a new one, twice.
    void switchToFirstRun();
    // Once the first password is set: the dialog asks for a password, under its own title.
    void switchToVerification();
    // Shows `button` in its place and hides the others there. A button lying under another is
    // hidden, not merely covered, so that Tab and Space cannot reach it.
    void showInConfirmPlace(QPushButton* button);
    void showInCancelPlace(QPushButton* button);

    QCheckBox* Check1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command5;

public slots:
    // Escape would reject a dialog: during a check it presses "取  消", which only closes the
    // dialog; at start-up, where "取消" ends the program, it does nothing.
    void reject() override;

protected:
    // Closing by the frame or by Alt+F4 is always refused.
    void closeEvent(QCloseEvent* event) override;
};

} // namespace qinghe
