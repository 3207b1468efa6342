// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>
#include <QPointF>

namespace orva {

// Where a mouse event found the pointer, with the fraction of a pixel the
// display server reported: in the receiver's coordinates and on the desktop.
// The accessors were renamed between Qt 5 and Qt 6; the values are the same.
inline QPointF localPointerPos(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position();
#else
    return event->localPos();
#endif
}

inline QPointF globalPointerPos(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition();
#else
    return event->screenPos();
#endif
}

} // namespace orva
