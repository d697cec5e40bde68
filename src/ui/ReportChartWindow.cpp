#include "ui/ReportChartWindow.h"

#include "ui/ControlNames.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QScreen>
#include <QScrollArea>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace qinghe {

namespace {

// Room for one bar and its caption, and for the title and the amount axis.
constexpr int kBarPitch = 26;
constexpr int kChartFrame = 140;
// Widths that leave the bars room beside their captions.
constexpr int kPreferredWidth = 760;
constexpr int kNarrowestWidth = 480;
constexpr int kWindowGap = 8;

QValueAxis* amountAxis(const std::vector<ChartBar>& bars)
{
    double low = 0;
    double high = 0;
    for (const ChartBar& bar : bars) {
        low = std::min(low, bar.length);
        high = std::max(high, bar.length);
    }
    auto* axis = new QValueAxis;
    // Zero stays on the axis so that a bar's length is its amount; an empty or all-zero report
    // still gets a scale.
    axis->setRange(low, high > low ? high : low + 1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%.2f"));
    return axis;
}

} // namespace

ReportChartWindow::ReportChartWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), chart_(new QChart), view_(new QChartView(chart_))
{
    setObjectName(QStringLiteral("ReportChart"));
    resize(kPreferredWidth, 560);
    chart_->legend()->hide();
    view_->setRenderHint(QPainter::Antialiasing);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void ReportChartWindow::draw(const ReportChart& chart)
{
    setWindowTitle(qtText(chart.title));
    chart_->setTitle(qtText(chart.title));
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }

    // A category axis on the left counts from the bottom up: the bars go in from the last row,
    // so that the report's first row stands on top, as in its table.
    auto* amounts = new QBarSet(qtText(kAmountColumnHeader));
    QStringList categories;
    for (auto bar = chart.bars.rbegin(); bar != chart.bars.rend(); ++bar) {
        amounts->append(bar->length);
        categories.append(qtText(bar->category));
    }
    auto* series = new QHorizontalBarSeries;
    series->append(amounts);
    chart_->addSeries(series);

    auto* names = new QBarCategoryAxis;
    names->append(categories);
    chart_->addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    // On top, where a long report that scrolls still shows it.
    QValueAxis* scale = amountAxis(chart.bars);
    chart_->addAxis(scale, Qt::AlignTop);
    series->attachAxis(scale);

    view_->setMinimumHeight(kChartFrame + kBarPitch * static_cast<int>(chart.bars.size()));
}

void ReportChartWindow::showBeside(QWidget& mainWindow)
{
    if (!isVisible())
        placeBeside(mainWindow);
    show();
    raise();
    activateWindow();
}

void ReportChartWindow::placeBeside(QWidget& mainWindow)
{
    const QRect screenArea = mainWindow.screen()->availableGeometry();
    // The window manager's frame, taken to be the same around both windows.
    const QSize frame = mainWindow.frameGeometry().size() - mainWindow.size();
    const auto roomRight = [&] { return screenArea.right() - mainWindow.frameGeometry().right() - kWindowGap - frame.width(); };
    const auto roomLeft = [&] { return mainWindow.frameGeometry().left() - screenArea.left() - kWindowGap - frame.width(); };
    // A main window in the middle of a small screen leaves too little room on either side; it
    // moves to the left edge, so that the report and its chart are seen side by side.
    if (std::max(roomRight(), roomLeft()) < kNarrowestWidth &&
        screenArea.width() - mainWindow.frameGeometry().width() - kWindowGap - frame.width() >= kNarrowestWidth)
        mainWindow.move(screenArea.left(), mainWindow.y());
    // On the right, where the eye goes on from the report, unless the left has clearly more room.
    const bool onTheRight = roomRight() >= std::min(roomLeft(), kPreferredWidth) - kWindowGap;
    const int width = std::clamp(onTheRight ? roomRight() : roomLeft(), kNarrowestWidth, kPreferredWidth);
    const QRect main = mainWindow.frameGeometry();
    const int left = onTheRight ? main.right() + 1 + kWindowGap : main.left() - kWindowGap - frame.width() - width;
    const int lastLeft = std::max(screenArea.left(), screenArea.right() + 1 - frame.width() - width);
    resize(width, mainWindow.height());
    move(std::clamp(left, screenArea.left(), lastLeft), main.top());
}

} // namespace qinghe
