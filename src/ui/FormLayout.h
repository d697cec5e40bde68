#pragma once

#include "ui/ControlNames.h"

#include <QPushButton>
#include <QRect>

namespace qinghe {

// The list-and-report panel of the main window; the settings panel takes the same place.
inline constexpr int kPanelLeft = 8;
inline constexpr int kPanelTop = 8;
inline constexpr int kPanelWidth = 676;
inline constexpr int kPanelHeight = 500;

// A button with its designed name and caption at its place in `parent`.
inline QPushButton* button(QWidget* parent, const char* name, const char* caption, QRect place)
{
    auto* created = named(new QPushButton(QString::fromUtf8(caption), parent), QLatin1String(name));
    created->setGeometry(place);
    return created;
}

} // namespace qinghe
