#include "ui/ReportPanel.h"

#include "reports/ReportFamilies.h"
#include "session/ReportSelection.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"

#include <QComboBox>
#include <QScrollBar>

namespace qinghe {

ReportPanel::ReportPanel(Session& session, ReportWidgets& widgets, PanelLinks& links)
    : session_(session), widgets_(widgets), links_(links)
{
    QObject::connect(widgets_.Combo3, &QComboBox::activated, [this] { reportSelected(); });
}

void ReportPanel::fillKinds()
{
    for (const std::string_view kind : kReportKindCaptions)
        widgets_.Combo3->addItem(qtText(kind));
    widgets_.Combo3->setCurrentIndex(static_cast<int>(kFirstReportKind));
}

void ReportPanel::showPageRanges()
{
    for (std::size_t k = 0; k < widgets_.VScroll3.size(); ++k)
        widgets_.VScroll3[k]->setMaximum(pageMaxOf(session_.index, static_cast<ReportFamily>(k)));
}

void ReportPanel::reportSelected()
{
    if (!session_.view.ViewReady)
        return;
    links_.restFocus();
    const std::optional<ReportKind> kind = selectReport(session_, widgets_.Combo3->currentIndex());
    if (!kind)
        return;
    widgets_.Labgx[0]->setText(qtText(firstColumnHeader(*kind)));
    for (QScrollBar* bar : widgets_.VScroll3)
        bar->hide();
    widgets_.VScroll3[static_cast<std::size_t>(familyOf(*kind))]->show();
}

} // namespace qinghe
