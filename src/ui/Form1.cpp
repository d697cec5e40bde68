#include "ui/Form1.h"

#include "ledger/LedgerColumns.h"
#include "reports/ReportKinds.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"
#include "ui/FormLayout.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace qinghe {

namespace {

// 10380 twips at 15 twips a pixel.
constexpr int kFormWidth = 692;
constexpr int kButtonRowTop = 516;
constexpr int kTotalsTop = 554;
constexpr int kTotalsGap = 4;

} // namespace

Form1::Form1()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("青禾账簿商业版"));

    Picture1 = named(new QFrame(this), QStringLiteral("Picture1"));
    Picture1->setGeometry(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    Picture1->setAutoFillBackground(true);
    Picture1->setStyleSheet(QStringLiteral("QFrame#Picture1 { background: white; }"));
    Picture1->setFocusPolicy(Qt::ClickFocus);

    layOutLedgerList();
    layOutReport();

    layOutSettings();

    report.Combo3 = named(new QComboBox(this), QStringLiteral("Combo3"));
    report.Combo3->setGeometry(360, kButtonRowTop, 200, 30);
    entry.Command4 = button(this, "Command4", "登  记", {kPanelLeft, kButtonRowTop, 80, 30});
    Command1 = button(this, "Command1", "删  除", {96, kButtonRowTop, 80, 30});
    Command2 = button(this, "Command2", "个人设置", {184, kButtonRowTop, 90, 30});
    Command3 = button(this, "Command3", "退  出", {604, kButtonRowTop, 80, 30});

    // The entry panel lies over the button row while a transaction is entered.
    layOutEntryPanel();
    layOutFindBox();

    Tkey = named(new QLineEdit(this), QStringLiteral("Tkey"));
    Tkey->setGeometry(-2000, kButtonRowTop, 40, 20);
    // Tab walks the button row from left to right, as it stands on screen; the key box, which
    // cannot be seen, is left out of the round and Tab starts from it at "登  记".
    Tkey->setFocusPolicy(Qt::ClickFocus);
    for (const auto& [before, after] : std::initializer_list<std::pair<QWidget*, QWidget*>>{
             {Tkey, entry.Command4}, {entry.Command4, Command1}, {Command1, Command2}, {Command2, report.Combo3}, {report.Combo3, Command3}})
        setTabOrder(before, after);

    layOutTotals();
    // The window ends below the totals, which take two rows.
    setFixedSize(kFormWidth, totals.Label6.back()->geometry().bottom() + 1 + kPanelTop);
    // Centred on the screen, as no window manager may be there to place it; on a screen smaller
    // than the window its top left corner stays in sight.
    const QRect screenArea = screen()->availableGeometry();
    const QPoint centred = screenArea.center() - rect().center();
    move(std::max(centred.x(), screenArea.left()), std::max(centred.y(), screenArea.top()));
}

namespace {

// One column of a 30-row table in the list panel: a header on top, row i at 16 x (i + 1), each
// label 14 pixels high with its text centred.
struct TableColumn {
    const char* header;
    const char* headerArray;
    int headerIndex;
    const char* rowName;
    int left;
    int width;
};

// The left edge of the sort arrows: 18 pixels inside the header's right edge.
constexpr int sortArrowLeft(int headerLeft, int headerWidth)
{
    return headerLeft + headerWidth - 18;
}

ClickableLabel* tableLabel(QWidget* panel, const QString& name, const QString& text, QRect place)
{
    auto* label = named(new ClickableLabel(text, panel), name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    // Names are cut to a number of half-width cells, a full-width character counting two; the
    // column widths assume a font whose half-width characters are exactly half as wide.
    font.setFamilies({QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(12);
    label->setFont(font);
    return label;
}

ClickableLabel* addTableColumn(QWidget* panel, const TableColumn& column, TableColumnLabels& rows)
{
    ClickableLabel* header = tableLabel(panel, elementName(column.headerArray, column.headerIndex),
                                        QString::fromUtf8(column.header), {column.left, 0, column.width, 14});
    header->setStyleSheet(QStringLiteral("color: blue;"));
    // The caption centres in what the sort arrow leaves of the header, so that the two never touch.
    header->setContentsMargins(0, 0, column.width - sortArrowLeft(0, column.width), 0);
    for (int i = 0; i < kRowsPerPage; ++i)
        rows[static_cast<std::size_t>(i)] = tableLabel(panel, elementName(column.rowName, i), {}, {column.left, 16 * (i + 1), column.width, 14});
    return header;
}

// The two sort markers of a table, at its first column's header, the ascending one shown.
std::array<ClickableLabel*, 2> makeSortMarkers(QWidget* panel, const char* array, const QWidget* firstHeader)
{
    std::array<ClickableLabel*, 2> markers{};
    for (int j = 0; j < 2; ++j) {
        ClickableLabel* marker = makeSortArrow(panel, elementName(array, j), j == 0);
        marker->move(0, 2);
        markers[static_cast<std::size_t>(j)] = marker;
    }
    placeSortMarkers(markers, firstHeader, false);
    return markers;
}

} // namespace

void placeSortMarkers(const std::array<ClickableLabel*, 2>& markers, const QWidget* header, bool descending)
{
    for (ClickableLabel* marker : markers)
        marker->move(sortArrowLeft(header->x(), header->width()), marker->y());
    markers[0]->setVisible(!descending);
    markers[1]->setVisible(descending);
}

void Form1::layOutLedgerList()
{
    list.Label1[0] = addTableColumn(Picture1, {kLedgerDateHeader.data(), "Label1", 0, "Labrq", 0, 151}, list.Labrq);
    list.Label1[1] = addTableColumn(Picture1, {kLedgerNameHeader.data(), "Label1", 1, "Labspm", 152, 111}, list.Labspm);
    list.Label1[2] = addTableColumn(Picture1, {kLedgerPriceHeader.data(), "Label1", 2, "Labjg", 264, 79}, list.Labjg);
    list.Image1 = makeSortMarkers(Picture1, "Image1", list.Label1[0]);

    list.VScroll1 = named(new QScrollBar(Qt::Vertical, Picture1), QStringLiteral("VScroll1"));
    list.VScroll1->setGeometry(343, 0, 16, 497);
    list.VScroll1->setRange(0, 0);
    list.VScroll1->setPageStep(1);
}

void Form1::layOutReport()
{
    report.Labgx[0] = addTableColumn(Picture1, {"交易时间", "Labgx", 0, "Labjysj", 360, 111}, report.Labjysj);
    report.Labgx[1] = addTableColumn(Picture1, {kAmountColumnHeader.data(), "Labgx", 1, "Labsr", 472, 111}, report.Labsr);
    report.Labgx[2] = addTableColumn(Picture1, {kCountColumnHeader.data(), "Labgx", 2, "Laxsl", 584, 71}, report.Laxsl);
    report.Image2 = makeSortMarkers(Picture1, "Image2", report.Labgx[0]);
    // Four page bars on one spot; the day report's shows at first, as the selector starts on it.
    for (int k = 0; k < 4; ++k) {
        QScrollBar* bar = named(new QScrollBar(Qt::Vertical, Picture1), elementName("VScroll3", k));
        bar->setGeometry(656, 0, 17, 497);
        bar->setRange(0, 0);
        bar->setPageStep(1);
        bar->setVisible(k == 2);
        report.VScroll3[static_cast<std::size_t>(k)] = bar;
    }
}

void Form1::layOutEntryPanel()
{
    QFrame* panel = entry.Picture2 = named(new QFrame(this), QStringLiteral("Picture2"));
    panel->setGeometry(kPanelLeft, kButtonRowTop - 4, kPanelWidth, 38);
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    panel->hide();
    const char* const captions[] = {"品名", "日期", "数量"};
    const int captionLefts[] = {8, 318, 226};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = named(new QLabel(QString::fromUtf8(captions[i]), panel), elementName("Label2", i));
        label->setGeometry(captionLefts[i], 8, 32, 22);
        entry.Label2[static_cast<std::size_t>(i)] = label;
    }
    entry.Combo2 = named(new QComboBox(panel), QStringLiteral("Combo2"));
    entry.Combo2->setGeometry(42, 4, 178, 30);
    entry.Text6 = named(new QLineEdit(panel), QStringLiteral("Text6"));
    entry.Text6->setGeometry(258, 6, 52, 26);
    entry.Text6->setMaxLength(2);
    entry.Text1 = named(new QLineEdit(panel), QStringLiteral("Text1"));
    entry.Text1->setGeometry(350, 6, 118, 26);
    entry.Command18 = button(panel, "Command18", "…", {468, 6, 24, 26});
    entry.Command18->setToolTip(QStringLiteral("日历"));
    entry.Text2 = named(new QLineEdit(panel), QStringLiteral("Text2"));
    entry.Text2->setGeometry(496, 6, 52, 26);
    entry.Command5 = button(panel, "Command5", "确  定", {554, 4, 56, 30});
    entry.Command6 = button(panel, "Command6", "取  消", {612, 4, 56, 30});
    // Opens upward from the date box, as the panel lies along the window's lower edge.
    entry.Calendar1 = named(new QCalendarWidget(this), QStringLiteral("Calendar1"));
    entry.Calendar1->setGridVisible(true);
    entry.Calendar1->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    entry.Calendar1->resize(280, 200);
    entry.Calendar1->move(kPanelLeft + 350, kButtonRowTop - 4 - 200);
    entry.Calendar1->hide();
}

void Form1::layOutFindBox()
{
    // Over the right of the totals line, which it covers only while it is open, so that the
    // buttons stay in reach.
    QFrame* box = find.Picture5 = named(new QFrame(this), QStringLiteral("Picture5"));
    box->setGeometry(kPanelLeft + 356, kTotalsTop - 4, 320, 36);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    box->hide();
    find.Label7 = named(new QLabel(QStringLiteral("查找"), box), QStringLiteral("Label7"));
    find.Label7->setGeometry(8, 7, 32, 22);
    find.Text7 = named(new QLineEdit(box), QStringLiteral("Text7"));
    find.Text7->setGeometry(42, 5, 270, 26);
    find.Text7->setPlaceholderText(QStringLiteral("日期或商品名的开头，回车找下一条，Esc 关闭"));
}

void Form1::layOutTotals()
{
    const char* const designCaptions[] = {"总收入：0.00", "总支出：0.00", "合计：0.00", "交易量：0", "销售量：0", "其它：0"};
    for (int i = 0; i < 6; ++i) {
        QLabel* label = named(new QLabel(QString::fromUtf8(designCaptions[i]), this), elementName("Label6", i));
        label->setStyleSheet(QStringLiteral("background: #ffffe0; padding: 2px 4px;"));
        totals.Label6[static_cast<std::size_t>(i)] = label;
    }
    layOutTotalsLine(totals);
}

void layOutTotalsLine(TotalsWidgets& totals)
{
    // Income above transactions, expense above sales, net above other records. In one row the six
    // labels of a large ledger would run past the window's right edge.
    constexpr std::size_t kColumns = 3;
    std::array<int, kColumns> columnWidths{};
    int rowHeight = 0;
    for (std::size_t i = 0; i < totals.Label6.size(); ++i) {
        QLabel* label = totals.Label6[i];
        label->adjustSize();
        columnWidths[i % kColumns] = std::max(columnWidths[i % kColumns], label->width());
        rowHeight = std::max(rowHeight, label->height());
    }
    int left = kPanelLeft;
    for (std::size_t column = 0; column < kColumns; ++column) {
        for (std::size_t i = column; i < totals.Label6.size(); i += kColumns)
            totals.Label6[i]->move(left, kTotalsTop + static_cast<int>(i / kColumns) * (rowHeight + kTotalsGap));
        left += columnWidths[column] + kTotalsGap;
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
