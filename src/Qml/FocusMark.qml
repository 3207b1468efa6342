import QtQuick 2.7
import "."

// The keyboard focus mark: a thin orange ring just outside the item it sits
// in, shown while that item has the active focus. Put one inside every
// control that takes focus:  FocusMark {}  (or FocusMark { target: other }
// when the control's focus lives on another item).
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
}
