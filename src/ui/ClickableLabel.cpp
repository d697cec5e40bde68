/*
 * Turns a plain label into a source of click and double-click signals, and draws the small
 * sort-arrow labels. A release counts as a click only for the left button, and only while the
 * pointer is still inside the label. Both mouse handlers pass the event on to QLabel afterwards.
 */
#include "ui/ClickableLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace qinghe {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Pressing inside and releasing outside the label is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

ClickableLabel* makeSortArrow(QWidget* parent, const QString& name, bool pointsUp)
{
    constexpr int kSize = 11;
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    // Both triangles span x 1 to 10 and y 2 to 9 inside the 11-pixel square, with the apex centred
    // at x 5.5.
    const QPolygonF triangle = pointsUp ? QPolygonF{{1.0, 9.0}, {10.0, 9.0}, {5.5, 2.0}}
                                        : QPolygonF{{1.0, 2.0}, {10.0, 2.0}, {5.5, 9.0}};
    painter.drawPolygon(triangle);
    painter.end();
    auto* arrow = new ClickableLabel(parent);
    arrow->setObjectName(name);
    arrow->setPixmap(picture);
    arrow->setFixedSize(kSize, kSize);
    return arrow;
}

} // namespace qinghe
