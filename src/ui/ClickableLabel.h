#pragma once

#include <QLabel>

namespace qinghe {

// A label that reports clicks and double-clicks, as the list headers, rows and sort arrows need.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// An 11 x 11 sort arrow: pointing up for ascending, down for descending.
ClickableLabel* makeSortArrow(QWidget* parent, const QString& name, bool pointsUp);

} // namespace qinghe
