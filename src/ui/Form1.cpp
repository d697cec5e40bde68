#include "ui/Form1.h"

#include "ui/ControlNames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace qinghe {

namespace {

// 10380 twips at 15 twips a pixel.
constexpr int kFormWidth = 692;
constexpr int kFormHeight = 592;
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 8;
constexpr int kPanelWidth = 676;
constexpr int kPanelHeight = 500;
constexpr int kButtonRowTop = 516;
constexpr int kTotalsTop = 560;

template <typename Widget>
Widget* named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect place)
{
    auto* created = named(new QPushButton(QString::fromUtf8(caption), parent), QLatin1String(name));
    created->setGeometry(place);
    return created;
}

} // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("青禾账簿商业版"));
    setFixedSize(kFormWidth, kFormHeight);

    Picture1 = named(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: white; }"));
    Picture1->setFocusPolicy(Qt::ClickFocus);

    VScroll1 = named(new QScrollBar(Qt::Vertical, Picture1), QStringLiteral("VScroll1"));
    VScroll1->setGeometry(343, 0, 16, 497);
    VScroll1->setRange(0, 0);
    VScroll1->setPageStep(1);

    // The settings panel covers the list panel while open; start-up moves it to the panel's left.
    Picture4 = named(new QFrame(this), QStringLiteral("Picture4"));
    Picture4->setGeometry(kPanelWidth + 2 * kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Picture4->setFrameShape(QFrame::Box);
    Picture4->setAutoFillBackground(true);
    Picture4->hide();
    Check1 = named(new QCheckBox(QStringLiteral("允许其它人登记"), Picture4), QStringLiteral("Check1"));
    Check1->setGeometry(16, 200, 140, 22);
    Check2 = named(new QCheckBox(QStringLiteral("允许其它人删除"), Picture4), QStringLiteral("Check2"));
    Check2->setGeometry(16, 226, 140, 22);
    Command10 = button(Picture4, "Command10", "管理员验证", {16, 300, 120, 28});
    List1 = named(new QListWidget(Picture4), QStringLiteral("List1"));
    List1->setGeometry(360, 16, 300, 300);

    // The entry panel lies over the button row while a transaction is entered.
    Combo3 = named(new QComboBox(this), QStringLiteral("Combo3"));
    Combo3->setGeometry(360, kButtonRowTop, 200, 30);
    Command4 = button(this, "Command4", "登  记", {kPanelLeft, kButtonRowTop, 80, 30});
    Command1 = button(this, "Command1", "删  除", {96, kButtonRowTop, 80, 30});
    Command2 = button(this, "Command2", "个人设置", {184, kButtonRowTop, 90, 30});
    Command3 = button(this, "Command3", "退  出", {604, kButtonRowTop, 80, 30});

    Picture2 = named(new QFrame(this), QStringLiteral("Picture2"));
    Picture2->setGeometry(kPanelLeft, kButtonRowTop - 4, kPanelWidth, 38);
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setAutoFillBackground(true);
    Picture2->hide();
    Combo2 = named(new QComboBox(Picture2), QStringLiteral("Combo2"));
    Combo2->setGeometry(48, 4, 220, 30);

    Tkey = named(new QLineEdit(this), QStringLiteral("Tkey"));
    Tkey->setGeometry(-2000, kButtonRowTop, 40, 20);

    const char* const designCaptions[] = {"总收入：0.00", "总支出：0.00", "合计：0.00", "交易量：0", "销售量：0", "其它：0"};
    int left = kPanelLeft;
    for (int i = 0; i < 6; ++i) {
        QLabel* label = named(new QLabel(QString::fromUtf8(designCaptions[i]), this), elementName("Label6", i));
        label->setStyleSheet(QStringLiteral("background: #ffffe0; padding: 2px 4px;"));
        label->move(left, kTotalsTop);
        label->adjustSize();
        left += 112;
        Label6[static_cast<std::size_t>(i)] = label;
    }
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (onCloseRequested && !onCloseRequested())
        event->ignore();
    else
        event->accept();
}

} // namespace qinghe
