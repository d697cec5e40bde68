/*
 * Builds the administrator password dialog with fixed geometry and creates every control up front;
 * the two modes only swap which controls are visible. switchToFirstRun shows the second password
 * box and the setup prompt, and switchToVerification restores the check box and the prompt.
 * Command1, Command3 and Command5 share one button place, Command2 and Command4 share another, and
 * the showIn helpers keep one button of a group visible. Closing by the frame is refused, and Esc
 * acts only through Command4.
 */
#include "ui/Form2.h"

#include "ui/ControlNames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qinghe {

namespace {

// The title of every opening but a first run's.
constexpr auto kVerificationTitle = "管理员验证";
// Both places are 96 wide, so the cancel place spans 24 to 120 and the confirm place 128 to 224,
// leaving an 8-pixel gap.
constexpr int kConfirmPlaceLeft = 128;
constexpr int kCancelPlaceLeft = 24;
constexpr int kButtonTop = 128;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 28;

QLineEdit* passwordBox(QWidget* parent, const char* name, int top)
{
    auto* box = named(new QLineEdit(parent), QLatin1String(name));
    box->setEchoMode(QLineEdit::Password);
    // Every typed character shows as "*".
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    box->setGeometry(24, top, 248, 26);
    return box;
}

QPushButton* placedButton(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* created = named(new QPushButton(QString::fromUtf8(caption), parent), QLatin1String(name));
    created->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    // With auto-default off, a button does not become the dialog's default just by taking focus.
    created->setAutoDefault(false);
    return created;
}

} // namespace

Form2::Form2()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString::fromUtf8(kVerificationTitle));
    setFixedSize(296, 172);

    Check1 = named(new QCheckBox(QStringLiteral("我是管理员"), this), QLatin1String("Check1"));
    Check1->setGeometry(24, 10, 200, 22);
    Check1->setChecked(true);
    Label1 = named(new QLabel(QStringLiteral("请输入管理密码"), this), QLatin1String("Label1"));
    Label1->setGeometry(24, 36, 248, 20);
    Label2 = named(new QLabel(QStringLiteral("您是第一次运行本程序请设定您的管理密码"), this), QLatin1String("Label2"));
    // Its rectangle, 8 to 56 down, overlaps the check box (10 to 32) and Label1 (36 to 56), which
    // is why the mode switches hide one when showing the other.
    Label2->setGeometry(24, 8, 248, 48);
    Label2->setWordWrap(true);
    Label2->hide();
    Text1 = passwordBox(this, "Text1", 60);
    Text2 = passwordBox(this, "Text2", 92);
    Text2->hide();

    Command1 = placedButton(this, "Command1", "确认", kConfirmPlaceLeft);
    Command2 = placedButton(this, "Command2", "取消", kCancelPlaceLeft);
    Command3 = placedButton(this, "Command3", "确定设置", kConfirmPlaceLeft);
    Command4 = placedButton(this, "Command4", "取  消", kCancelPlaceLeft);
    Command5 = placedButton(this, "Command5", "确认删除", kConfirmPlaceLeft);
    Command3->hide();
    Command4->hide();
    // The dialog starts in the verification layout, with Command1 and Command2 showing.
    Command5->hide();
}

void Form2::switchToFirstRun()
{
    setWindowTitle(QStringLiteral("设定管理密码"));
    Check1->hide();
    Label1->hide();
    Text2->show();
    Label2->show();
    showInConfirmPlace(Command3);
}

void Form2::showInConfirmPlace(QPushButton* button)
{
    // A button outside the three hides all of them.
    for (QPushButton* placed : {Command1, Command3, Command5})
        placed->setVisible(placed == button);
}

void Form2::showInCancelPlace(QPushButton* button)
{
    for (QPushButton* placed : {Command2, Command4})
        placed->setVisible(placed == button);
}

void Form2::switchToVerification()
{
    setWindowTitle(QString::fromUtf8(kVerificationTitle));
    showInConfirmPlace(Command1);
    Text2->hide();
    Label2->hide();
    Label1->show();
    Check1->show();
}

void Form2::reject()
{
    // isHidden reflects explicit hiding, so the check works before the dialog is shown; while
    // Command4 is hidden, Esc leaves the dialog open.
    if (!Command4->isHidden())
        Command4->click();
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The frame's close button never closes this window.
    event->ignore();
}

} // namespace qinghe
