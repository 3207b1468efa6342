// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "."

// The zoom's number field: digits typed within the range are taken at
// once, a number below it is taken as the bottom; Enter or leaving the field
// writes the value taken. Up and Down, the arrows (held, they repeat) and a
// notch of the wheel step by one. Focus chooses the number whole, and so
// does each step while the field has the focus.
T.SpinBox {
    id: box

    implicitWidth: 50
    implicitHeight: 24
    leftPadding: 2
    topPadding: 1
    rightPadding: 13
    bottomPadding: 0
    editable: true
    stepSize: 1
    wheelEnabled: false
    Accessible.role: Accessible.SpinBox
    Accessible.editable: true

    onValueChanged: if (!field.typing) field.show()
    onValueModified: if (activeFocus) field.selectAll()

    // A pattern of the digit strings of 0 to `top` (top >= 0).
    function numbersUpTo(top) {
        var digits = String(Math.floor(top))
        var n = digits.length
        // Fewer digits, then as many: a smaller digit after top's first
        // ones, then top itself.
        var choices = n > 1 ? ["\\d{1," + (n - 1) + "}"] : []
        for (var i = 0; i < n; i++) {
            var d = Number(digits[i])
            if (d > 0)
                choices.push(digits.substring(0, i) + "[0-" + (d - 1) + "]" + (i < n - 1 ? "\\d{" + (n - 1 - i) + "}" : ""))
        }
        choices.push(digits)
        return choices.join("|")
    }

    SystemPalette { id: palette }

    background: Rectangle {
        implicitWidth: 50
        implicitHeight: 24
        color: Style.white
        border.width: 1
        border.color: Style.grey
    }

    contentItem: TextInput {
        id: field
        // While typing: the value follows the text, the text stays as typed.
        property bool typing: false
        function show() {
            text = box.textFromValue(box.value, box.locale)
        }

        focus: true
        clip: contentWidth > width
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
        color: Style.blue
        selectionColor: palette.highlight
        selectedTextColor: palette.highlightedText
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        renderType: Text.NativeRendering
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        // Numbers below the range are taken, as its bottom; none above it.
        validator: RegularExpressionValidator { regularExpression: new RegExp("^(" + box.numbersUpTo(box.to) + ")$") }
        Component.onCompleted: show()
        onActiveFocusChanged: if (activeFocus) selectAll()
        onTextEdited: {
            var typed = parseInt(text, 10)
            if (isNaN(typed))
                return
            typing = true
            box.value = Math.max(box.from, Math.min(box.to, typed))
            typing = false
        }
        onAccepted: {
            show()
            selectAll()
        }
        onEditingFinished: show()
    }

    up.indicator: Item {
        x: box.width - width
        y: 0
        width: box.rightPadding
        height: box.height / 2 + 1
        Image {
            source: "../Images/controls/arrow-up.png"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            opacity: box.enabled ? (box.up.pressed ? 1 : 0.6) : 0.5
        }
    }

    down.indicator: Item {
        x: box.width - width
        y: box.height / 2
        width: box.rightPadding
        height: box.height / 2
        Image {
            source: "../Images/controls/arrow-down.png"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            opacity: box.enabled ? (box.down.pressed ? 1 : 0.6) : 0.5
        }
    }

    // A notch of either wheel steps by one, however small the turn.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: function (wheel) {
            var turn = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y : -wheel.angleDelta.x
            if (turn > 0)
                box.increase()
            else if (turn < 0)
                box.decrease()
            else
                return
            box.valueModified()
        }
    }
}
