// The layout of the personal-settings panel.
#include "ui/Form1.h"

#include "ui/ControlNames.h"
#include "ui/FormLayout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace qinghe {

namespace {

// A masked password box that says what goes in it.
QLineEdit* passwordBox(QWidget* parent, int index, const char* hint, QRect place)
{
    // Each box is named "Text4" with its index, so all five share one array name.
    auto* box = named(new QLineEdit(parent), elementName("Text4", index));
    box->setEchoMode(QLineEdit::Password);
    box->setPlaceholderText(QString::fromUtf8(hint));
    box->setGeometry(place);
    return box;
}

} // namespace

void Form1::layOutSettings()
{
    // The settings panel covers the list panel while open; start-up moves it to the panel's left.
    QFrame* panel = settings.Picture4 = named(new QFrame(this), QStringLiteral("Picture4"));
    // The left edge is one margin past the list panel's right edge (kPanelLeft plus kPanelWidth),
    // so in this position the panel does not cover the list.
    panel->setGeometry(kPanelWidth + 2 * kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    panel->hide();

    // The controls below are placed relative to this group box, not to the panel.
    QGroupBox* frame = settings.Frame1 = named(new QGroupBox(QStringLiteral("密码设置"), panel), QStringLiteral("Frame1"));
    frame->setGeometry(16, 12, 330, 340);
    settings.Label3 = named(new QLabel(QStringLiteral("请输入当前管理密码"), frame), QStringLiteral("Label3"));
    settings.Label3->setGeometry(16, 24, 200, 20);
    settings.Text4[0] = passwordBox(frame, 0, "当前管理密码", {16, 46, 200, 26});
    settings.Text4[1] = passwordBox(frame, 1, "新管理密码", {16, 90, 200, 26});
    settings.Text4[2] = passwordBox(frame, 2, "再输入一次新管理密码", {16, 120, 200, 26});
    // Centred between the two new-password boxes: 104 + 30/2 = 119, and those boxes span 90 to
    // 146, whose middle is 118.
    settings.Command7 = button(frame, "Command7", "修改管理密码", {224, 104, 96, 30});
    // The hint tells the operator that an empty access password means none is set.
    settings.Text4[3] = passwordBox(frame, 3, "新访问密码（空为不设）", {16, 164, 200, 26});
    settings.Text4[4] = passwordBox(frame, 4, "再输入一次新访问密码", {16, 194, 200, 26});
    // Centred in the same way: 178 + 15 = 193, against boxes spanning 164 to 220.
    settings.Command8 = button(frame, "Command8", "修改访问密码", {224, 178, 96, 30});
    settings.Check1 = named(new QCheckBox(QStringLiteral("允许其它人登记"), frame), QStringLiteral("Check1"));
    settings.Check1->setGeometry(16, 250, 180, 24);
    settings.Check2 = named(new QCheckBox(QStringLiteral("允许其它人删除"), frame), QStringLiteral("Check2"));
    settings.Check2->setGeometry(16, 280, 180, 24);
    // Laid over both boxes; while it shows they are also hidden, so no key reaches them.
    settings.Command14 = button(frame, "Command14", "权限设置", {12, 246, 200, 62});
    // Its rectangle, 12 to 212 across and 246 to 308 down, covers both check boxes at 250 and 280;
    // raising it keeps it drawn above them.
    settings.Command14->raise();

    settings.Command10 = button(panel, "Command10", "管理员验证", {16, 368, 104, 30});
    // Sits in the settings panel but belongs to the catalogue group, since that controller opens
    // the product panel.
    catalogue.Command16 = button(panel, "Command16", "商品数据", {128, 368, 104, 30});
    settings.Command12 = button(panel, "Command12", "自定义名称", {240, 368, 104, 30});
    settings.Command9 = button(panel, "Command9", "清除所有记录", {16, 408, 104, 30});
    settings.Command19 = button(panel, "Command19", "锁定", {128, 408, 104, 30});
    settings.Command19->setToolTip(QStringLiteral("结束本次管理员验证（Ctrl+L）；10分钟无人操作时自动锁定"));
    settings.Command13 = button(panel, "Command13", "关闭", {560, 456, 100, 30});

    // The product panel is laid out last, inside the settings panel and to the right of the
    // password frame (16 to 346 across).
    layOutCatalogue(panel);
}

void Form1::layOutCatalogue(QWidget* settingsPanel)
{
    // Spans 360 to 660 inside the panel and stays hidden until the product button opens it.
    QGroupBox* frame = catalogue.Frame2 = named(new QGroupBox(QStringLiteral("商品数据"), settingsPanel), QStringLiteral("Frame2"));
    frame->setGeometry(360, 12, 300, 436);
    frame->hide();
    catalogue.List1 = named(new QListWidget(frame), QStringLiteral("List1"));
    catalogue.List1->setGeometry(8, 24, 284, 216);
    catalogue.NameCaption = named(new QLabel(QStringLiteral("名称："), frame), elementName("Labgx", 3));
    catalogue.NameCaption->setGeometry(8, 254, 44, 22);
    catalogue.Text3 = named(new QLineEdit(frame), QStringLiteral("Text3"));
    catalogue.Text3->setGeometry(52, 250, 240, 26);
    catalogue.PriceCaption = named(new QLabel(QStringLiteral("价格："), frame), elementName("Labgx", 4));
    catalogue.PriceCaption->setGeometry(8, 288, 44, 22);
    catalogue.Text5 = named(new QLineEdit(frame), QStringLiteral("Text5"));
    catalogue.Text5->setGeometry(52, 284, 120, 26);
    catalogue.Command15 = button(frame, "Command15", "修改", {180, 282, 54, 30});
    catalogue.Command17 = button(frame, "Command17", "关闭", {238, 282, 54, 30});
    // Where a price is typed, what a negative one means: nothing else on screen says so.
    const QString negativePrice = QStringLiteral("价格填负数（如 -1500）的商品是支出，例如房租；它的记录计入“总支出”和“其它”。");
    // The same text serves as the price box's tooltip and as the visible note below it, so the
    // meaning shows without hovering.
    catalogue.Text5->setToolTip(negativePrice);
    catalogue.NegativePriceNote = new QLabel(negativePrice, frame);
    catalogue.NegativePriceNote->setGeometry(8, 352, 284, 36);
    catalogue.NegativePriceNote->setWordWrap(true);
    catalogue.NextStartNote =
        new QLabel(QStringLiteral("改动立即存入商品文件。还没有记录的商品立即可以登记；已有记录的商品在下次启动本程序后生效。"), frame);
    catalogue.NextStartNote->setGeometry(8, 394, 284, 36);
    catalogue.BarcodeCaption = named(new QLabel(QStringLiteral("条码："), frame), elementName("Labgx", 5));
    // The barcode row, 318 to 344 down, fits between the price row at 284 and the note at 352.
    catalogue.BarcodeCaption->setGeometry(8, 322, 44, 22);
    catalogue.Text8 = named(new QLineEdit(frame), QStringLiteral("Text8"));
    catalogue.Text8->setGeometry(52, 318, 240, 26);
    catalogue.Text8->setPlaceholderText(QStringLiteral("扫描商品条码或手工输入，可不填"));
    catalogue.NextStartNote->setWordWrap(true);
}

} // namespace qinghe
