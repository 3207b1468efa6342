// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import Orva.WidgetStyle 1.0
import "."

// A scroll area as the desktop's programs have it: its one content item
// in a clipped viewport, scroll bars drawn by the desktop's widget style
// where the content is larger than the viewport, the style's corner
// between them, and the wheel over the viewport scrolling by three lines
// of twenty pixels a notch. The content does not follow drags.
Item {
    id: view

    // What is scrolled; its size is the scrolled size.
    default property Item contentItem
    readonly property alias flickableItem: flick
    readonly property alias viewport: viewportItem
    readonly property alias horizontalScrollBar: hbar
    readonly property alias verticalScrollBar: vbar

    readonly property int extent: corner.extent
    readonly property int frameWidth: corner.frameWidth
    readonly property real contentWidth: contentItem ? contentItem.width : 0
    readonly property real contentHeight: contentItem ? contentItem.height : 0
    // Which bars are needed: one bar's thickness may make the other needed.
    readonly property bool verticalNeeded: contentHeight > height - (contentWidth > width ? extent : 0)
    readonly property bool horizontalNeeded: contentWidth > width - (verticalNeeded ? extent : 0)

    onContentItemChanged: if (contentItem) contentItem.parent = flick.contentItem

    Item {
        id: viewportItem
        width: view.width - (vbar.visible ? vbar.width : 0)
        height: view.height - (hbar.visible ? hbar.height : 0)
        clip: true

        // The wheel over the content (the content's own wheel areas first).
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: function (wheel) {
                var speed = 3 * 20 / 120
                var dx = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x * speed
                var dy = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y * speed
                if (dx !== 0)
                    hbar.moveTo(hbar.value - dx)
                if (dy !== 0)
                    vbar.moveTo(vbar.value - dy)
            }
        }

        Flickable {
            id: flick
            anchors.fill: parent
            interactive: false
            contentWidth: view.contentWidth
            contentHeight: view.contentHeight
        }
    }

    // Content that shrinks keeps the viewport within it.
    onContentWidthChanged: hbar.moveTo(flick.contentX)
    onContentHeightChanged: vbar.moveTo(flick.contentY)
    Connections {
        target: viewportItem
        function onWidthChanged() { hbar.moveTo(flick.contentX) }
        function onHeightChanged() { vbar.moveTo(flick.contentY) }
    }

    WidgetStyleItem {
        id: corner
        element: WidgetStyleItem.ScrollCorner
        visible: hbar.visible && vbar.visible
        x: view.width - view.frameWidth - width
        y: view.height - view.frameWidth - height
        width: visible ? vbar.width : 0
        height: visible ? hbar.height : 0
        z: 1
    }

    StyledScrollBar {
        id: hbar
        orientation: Qt.Horizontal
        visible: view.horizontalNeeded
        x: view.frameWidth
        y: view.height - view.frameWidth - height
        width: (corner.visible ? corner.x : view.width - view.frameWidth) - x
        height: visible ? implicitHeight : 0
        z: 1
        maximumValue: Math.max(0, view.contentWidth - viewportItem.width)
        value: flick.contentX
        onMoved: function (v) { flick.contentX = v }
    }

    StyledScrollBar {
        id: vbar
        orientation: Qt.Vertical
        visible: view.verticalNeeded
        x: view.width - view.frameWidth - width
        y: view.frameWidth
        width: visible ? implicitWidth : 0
        height: (corner.visible ? corner.y : view.height - view.frameWidth) - y
        z: 1
        maximumValue: Math.max(0, view.contentHeight - viewportItem.height)
        value: flick.contentY
        onMoved: function (v) { flick.contentY = v }
    }
}
