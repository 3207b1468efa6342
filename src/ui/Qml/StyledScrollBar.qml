// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import Orva.WidgetStyle 1.0
import "."

// A scroll bar drawn by the desktop's widget style, worked as the
// desktop's own: the arrows step by `singleStep`, a press beside the handle
// pages by the bar's length, both repeating while held; the handle drags;
// the wheel over the bar steps (pages with Ctrl or Shift). The bar shows
// `value` in `minimumValue`..`maximumValue` and asks for a new one with
// `moved`; its owner moves what it scrolls.
Item {
    id: bar

    property int orientation: Qt.Horizontal
    readonly property bool horizontal: orientation === Qt.Horizontal
    property real minimumValue: 0
    property real maximumValue: 0
    property real value: 0
    property int singleStep: 20
    // What a screen reader calls the bar.
    property string name

    // Where the style puts the bar's parts (subControlRect).
    readonly property alias styleItem: panel

    // The bar asks for `value` (within the range).
    signal moved(real value)

    readonly property bool upPressed: input.part === "up" && input.containsMouse
    readonly property bool downPressed: input.part === "down" && input.containsMouse
    readonly property bool handlePressed: input.part === "handle"

    implicitWidth: horizontal ? 200 : panel.extent
    implicitHeight: horizontal ? panel.extent : 200
    activeFocusOnTab: false
    Accessible.role: Accessible.ScrollBar
    Accessible.name: name

    function moveTo(v) {
        v = Math.min(Math.max(v, minimumValue), maximumValue)
        if (v !== value)
            moved(v)
    }

    WidgetStyleItem {
        id: panel
        anchors.fill: parent
        element: WidgetStyleItem.ScrollBar
        horizontal: bar.horizontal
        minimum: bar.minimumValue
        maximum: bar.maximumValue
        value: bar.value
        activeControl: input.lit
        hover: input.lit !== "none"
        sunken: bar.upPressed || bar.downPressed || bar.handlePressed
    }

    MouseArea {
        id: input
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true

        // The part pressed ("none" when not pressed) and the part the style
        // lights: under the pointer, or pressed.
        property string part: "none"
        property string lit: "none"
        property real pressPoint: 0
        property real pressValue: 0
        // The handle's travel, in pixels, while it is dragged.
        property real travel: 0
        property bool repeating: false
        readonly property int pageStep: bar.horizontal ? bar.width : bar.height

        function along(mouse) {
            return bar.horizontal ? mouse.x : mouse.y
        }
        function light(mouse) {
            lit = panel.hitTest(mouse.x, mouse.y)
        }
        function step() {
            if (part === "up" && containsMouse)
                bar.moveTo(bar.value - bar.singleStep)
            else if (part === "down" && containsMouse)
                bar.moveTo(bar.value + bar.singleStep)
            else if (part === "upPage")
                bar.moveTo(bar.value - pageStep)
            else if (part === "downPage")
                bar.moveTo(bar.value + pageStep)
        }

        onEntered: if (!pressed) lit = panel.hitTest(mouseX, mouseY)
        onExited: if (!pressed) lit = "none"
        onPositionChanged: function (mouse) {
            if (part === "handle") {
                var range = bar.maximumValue - bar.minimumValue
                if (travel > 0)
                    bar.moveTo(pressValue + (along(mouse) - pressPoint) * range / travel)
            } else if (!pressed) {
                light(mouse)
            }
        }
        onPressed: function (mouse) {
            light(mouse)
            part = lit
            if (part === "handle") {
                var handle = panel.subControlRect("handle")
                var groove = panel.subControlRect("groove")
                travel = bar.horizontal ? groove.width - handle.width : groove.height - handle.height
                pressPoint = along(mouse)
                pressValue = bar.value
            } else {
                step()
            }
        }
        onReleased: function (mouse) {
            light(mouse)
            part = "none"
            repeating = false
        }
        onCanceled: {
            part = "none"
            repeating = false
        }
        onWheel: function (wheel) {
            var notches = -(wheel.angleDelta.x ? wheel.angleDelta.x : wheel.angleDelta.y) / 120
            if (notches === 0)
                return
            var paging = wheel.modifiers & (Qt.ControlModifier | Qt.ShiftModifier)
            bar.moveTo(bar.value + notches * (paging ? pageStep : bar.singleStep))
        }

        // Held, an arrow or the groove repeats after a pause.
        Timer {
            running: input.part !== "none" && input.part !== "handle"
            interval: 350
            onTriggered: input.repeating = true
        }
        Timer {
            running: input.repeating
            interval: 60
            repeat: true
            onTriggered: input.step()
        }
    }
}
