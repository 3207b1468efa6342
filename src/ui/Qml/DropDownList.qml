// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtQuick.Window 2.15
import "."

// A drop-down list: a white field with a frame, the current entry and a
// down arrow; pressed, it opens its entries below it, inside the window.
// Every row of the open list is as high (rowHeight), whatever font a
// script falls back to; the lit row (the current entry on opening, then
// the row under the pointer or the keyboard) is drawn in the frame's
// colour with white text. Choosing an entry makes it current and reports
// it (activated).
// Keys: Return, Enter and Space open the closed list; the up and down
// arrows open it too (arrowsOpen) or step to the entry above or below,
// reporting it at once. In the open list the arrows move the lit row,
// Return, Enter or Space choose it, Escape closes the list, Tab closes it
// and goes on. Opened by the pointer, the list has the keyboard while it
// is open and gives it back as it closes; a press outside it only closes
// it.
// Assistive technology reaches the open list's entries as its menu items:
// pressing one chooses it.
T.ComboBox {
    id: box

    property color frameColor: Style.blue
    property int fieldFontSize: Style.fontSmall
    property int fieldAlignment: Text.AlignLeft
    property int entryFontSize: Style.fontSmall
    property int entryAlignment: Text.AlignLeft
    property int rowHeight: 19
    property int maxListHeight: 200
    property bool arrowsOpen: false
    // What assistive technology calls the open list.
    property string listName
    // The lit row of the open list.
    property int litIndex: -1
    readonly property alias entryList: entry_list

    // Makes entry i current and reports it, as a press on it does.
    function choose(i) {
        popup.close()
        // Before the choice is reported, which may open a dialog that
        // gives the keyboard back to where it found it.
        popup.giveBackKeyboard()
        if (i < 0 || i >= count)
            return
        currentIndex = i
        activated(i)
    }

    function light(i) {
        litIndex = Math.max(0, Math.min(count - 1, i))
        entry_list.positionViewAtIndex(litIndex, ListView.Contain)
    }

    Accessible.role: Accessible.ComboBox
    Accessible.name: currentText
    Accessible.focusable: true
    focusPolicy: Qt.TabFocus
    wheelEnabled: false
    leftPadding: 6
    rightPadding: 6
    topPadding: 4
    bottomPadding: 4

    // The control's own key handling would choose an entry again as a key
    // is let go; every key it would take is taken here instead.
    Keys.onPressed: function (event) {
        if (popup.visible) {
            switch (event.key) {
            case Qt.Key_Up:
                light(litIndex - 1)
                break
            case Qt.Key_Down:
                light(litIndex + 1)
                break
            case Qt.Key_Return:
            case Qt.Key_Enter:
            case Qt.Key_Space:
                choose(litIndex)
                break
            case Qt.Key_Escape:
                popup.close()
                break
            case Qt.Key_Tab:
            case Qt.Key_Backtab:
                popup.close()
                event.accepted = false
                return
            }
            event.accepted = true
            return
        }
        switch (event.key) {
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
        case Qt.Key_Escape:
            event.accepted = false
            return
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            popup.open()
            break
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (arrowsOpen) {
                popup.open()
            } else {
                var next = currentIndex + (event.key === Qt.Key_Up ? -1 : 1)
                if (next >= 0 && next < count && next !== currentIndex) {
                    currentIndex = next
                    activated(next)
                }
            }
            break
        }
        event.accepted = true
    }
    Keys.onReleased: function (event) {
        event.accepted = event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab
    }

    // A row of the open list.
    delegate: Rectangle {
        id: entry
        readonly property bool lit: index === box.litIndex
        readonly property string text: box.textRole !== "" ? model[box.textRole] : modelData
        objectName: box.objectName + "_entry_" + index
        width: ListView.view.width
        height: box.rowHeight
        color: lit ? box.frameColor : Style.white

        Accessible.role: Accessible.MenuItem
        Accessible.name: entry.text
        Accessible.selectable: true
        Accessible.selected: index === box.currentIndex
        Accessible.onPressAction: box.choose(index)

        Text {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            horizontalAlignment: box.entryAlignment
            verticalAlignment: Text.AlignVCenter
            font.family: Style.fontFamily
            font.pixelSize: box.entryFontSize
            color: entry.lit ? Style.white : box.frameColor
            text: entry.text
            Accessible.ignored: true
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onEntered: box.litIndex = index
            onClicked: box.choose(index)
        }
    }

    background: Rectangle {
        color: Style.white
        border.width: 1
        border.color: box.frameColor
        DropDownArrow { color: box.frameColor }
    }

    contentItem: Text {
        text: box.currentText
        horizontalAlignment: box.fieldAlignment
        verticalAlignment: Text.AlignVCenter
        font.family: Style.fontFamily
        font.pixelSize: box.fieldFontSize
        color: box.frameColor
        Accessible.ignored: true
    }

    popup: T.Popup {
        objectName: box.objectName + "_popup"
        y: box.height
        width: box.width
        height: Math.min(box.count * box.rowHeight, box.maxListHeight - 2) + 2
        padding: 1
        // A press outside the open list only closes it, as a press on the
        // field does.
        modal: true
        dim: false
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        // The field keeps the keyboard while the list is open; opened by
        // the pointer, it takes it and gives it back on closing.
        property bool tookKeyboard: false
        property Item opener: null
        onAboutToShow: {
            box.litIndex = box.currentIndex
            if (!box.activeFocus) {
                tookKeyboard = true
                opener = box.Window.activeFocusItem
                box.forceActiveFocus(Qt.PopupFocusReason)
            }
        }
        onOpened: entry_list.positionViewAtIndex(Math.max(0, box.litIndex), ListView.Contain)
        onClosed: giveBackKeyboard()
        function giveBackKeyboard() {
            if (!tookKeyboard)
                return
            var back = opener
            tookKeyboard = false
            opener = null
            if (back && back.visible)
                back.forceActiveFocus(Qt.PopupFocusReason)
            // Nothing to go back to (or nothing that can take it): the
            // field lets it go all the same.
            if (box.activeFocus)
                box.focus = false
        }

        background: Rectangle {
            color: Style.white
            border.width: 1
            border.color: box.frameColor
        }

        contentItem: ListView {
            id: entry_list
            objectName: box.objectName + "_entries"
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.litIndex
            keyNavigationEnabled: false
            highlightMoveDuration: 0
            Accessible.role: Accessible.List
            Accessible.name: box.listName

        }
    }

    // Not while the list is open: its lit row shows where the keyboard is.
    FocusMark {
        visible: box.activeFocus && !box.popup.visible
    }
}
