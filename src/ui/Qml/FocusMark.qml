// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The keyboard focus mark: a thin orange ring just outside the item it sits
// in, edged outside with a thin white line, shown while that item has the
// active focus. The white edge keeps the mark visible where the control
// itself is orange (a selected monitor or orientation, a lit port, a
// button under the pointer); the orange ring keeps it visible on white
// and light grey. Put one inside every control that takes focus:
// FocusMark {}  (or FocusMark { target: other } when the control's focus
// lives on another item).
Rectangle {
    property Item target: parent
    // Follows the corners of round buttons.
    property real targetRadius: target && target.radius !== undefined ? target.radius : 0

    anchors.fill: target
    anchors.margins: -Style.focusMarkGap
    radius: targetRadius > 0 ? targetRadius + Style.focusMarkGap : 0
    color: "transparent"
    border.width: Style.focusMarkWidth
    border.color: Style.focusMark
    visible: target !== null && target.activeFocus
    z: 100

    Rectangle {
        anchors.fill: parent
        anchors.margins: -Style.focusMarkEdgeWidth
        radius: parent.radius > 0 ? parent.radius + Style.focusMarkEdgeWidth : 0
        color: "transparent"
        border.width: Style.focusMarkEdgeWidth
        border.color: Style.focusMarkEdge
    }
}
