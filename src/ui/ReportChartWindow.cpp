#include "ui/ReportChartWindow.h"

#include "ui/ControlNames.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QScrollArea>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace qinghe {

namespace {

// Room for one bar and its caption, and for the title and the amount axis.
constexpr int kBarPitch = 26;
constexpr int kChartFrame = 140;

QValueAxis* amountAxis(const std::vector<ChartBar>& bars)
{
    double low = 0;
    double high = 0;
    for (const ChartBar& bar : bars) {
        low = std::min(low, bar.amount);
        high = std::max(high, bar.amount);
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
    resize(760, 560);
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
        amounts->append(bar->amount);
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

} // namespace qinghe
