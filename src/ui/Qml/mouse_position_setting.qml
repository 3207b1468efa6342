// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "."
import "focuschain.js" as FocusChain

// The mouse position dialog: one of five places on the screen. The choice
// is pending until "OK".
Item {
    id: position_dialog
    anchors.fill: parent

    // The value "OK" stores: the stored value until a button is clicked.
    property int pending: main.mouse_position

    readonly property var pictures: [
        "../Images/img-lowerright.png",
        "../Images/img-upperleft.png",
        "../Images/img-upperright.png",
        "../Images/img-lowerleft.png",
        "../Images/img-lowerright.png",
        "../Images/img-middle.png"
    ]

    // The value whose button and picture are shown: anything outside 1-5
    // (templates carry 0) shows "Lower right".
    readonly property int shown: pending >= 1 && pending <= 5 ? pending : 4

    // Closes the dialog (DialogHost.qml).
    signal answered(int button)

    function choose(value) {
        pending = value
    }

    function apply() {
        if (pending !== main.mouse_position)
            main.is_saved = 0
        main.mouse_position = pending
        position_dialog.answered(DialogHost.OkButton)
    }

    // The five choices in reading order, which the arrow keys follow.
    readonly property var choices: [upper_left, upper_right, middle, lower_left, lower_right]

    Component.onCompleted: {
        pending = main.mouse_position
        var buttons = [null, upper_left, upper_right, lower_left, lower_right, middle]
        buttons[shown].checked = true
    }

    // Keys of a choice: Tab and Shift+Tab leave the group (which is one
    // stop: the chosen button); the arrows choose the next or the previous
    // one, going round. Return and Enter go on to the dialog ("OK").
    function choiceKey(button, event) {
        var step = 0
        switch (event.key) {
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            event.accepted = FocusChain.step(button, event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier))
            return
        case Qt.Key_Right:
        case Qt.Key_Down:
            step = 1
            break
        case Qt.Key_Left:
        case Qt.Key_Up:
            step = -1
            break
        default:
            return
        }
        var i = choices.indexOf(button)
        var next = choices[(i + step + choices.length) % choices.length]
        next.checked = true
        choose(next.value)
        next.forceActiveFocus(Qt.TabFocusReason)
        event.accepted = true
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: function (wheel) { wheel.accepted = true }
    }
    Mask {}

    T.ButtonGroup { id: position_group }

    // The height of a line of the default font: the size of a choice's
    // round mark.
    Text {
        id: default_line
        visible: false
    }

    // One of the five places: a round mark, filled while chosen, and its
    // name beside it. The pointer chooses without taking the keyboard.
    component Choice: T.RadioButton {
        id: choice
        property int value
        readonly property int mark: Math.round(default_line.implicitHeight)
        objectName: "position_" + value
        T.ButtonGroup.group: position_group
        // Only the chosen button is a stop of the Tab chain.
        focusPolicy: checked ? Qt.TabFocus : Qt.NoFocus
        spacing: Math.round(default_line.implicitHeight / 4)
        implicitWidth: mark + spacing + label.implicitWidth
        implicitHeight: Math.max(mark, label.implicitHeight)
        Accessible.role: Accessible.RadioButton
        Accessible.name: text
        Accessible.checkable: true
        Accessible.checked: checked
        Keys.onPressed: function (event) { position_dialog.choiceKey(choice, event) }
        onClicked: position_dialog.choose(value)

        indicator: Rectangle {
            width: choice.mark
            height: width
            gradient: Gradient {
                GradientStop { color: "#eee"; position: 0 }
                GradientStop { color: choice.pressed ? "#eee" : "#fff"; position: 0.4 }
                GradientStop { color: "#fff"; position: 1 }
            }
            border.color: choice.activeFocus ? "#16c" : "gray"
            antialiasing: true
            radius: height / 2
            Rectangle {
                anchors.centerIn: parent
                width: Math.round(parent.width * 0.5)
                height: width
                gradient: Gradient {
                    GradientStop { color: "#999"; position: 0 }
                    GradientStop { color: "#555"; position: 1 }
                }
                border.color: "#222"
                antialiasing: true
                radius: height / 2
                visible: choice.checked
            }
        }
        contentItem: Item {
            Text {
                id: label
                x: choice.mark + choice.spacing - choice.leftPadding
                text: choice.text
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                color: Style.blue
                Accessible.ignored: true
            }
        }
        FocusMark {}
    }

    DialogFrame {
        id: panel
        objectName: "position_panel"
        width: 402
        height: 240
        closeName: "position_close"
        closeReach: 4
        accessibleName: position_label.text
        defaultButton: okButton
        onCloseClicked: position_dialog.answered(DialogHost.CloseMark)

        Text {
            id: position_label
            x: 25
            y: 12
            text: qsTr("Mouse position")
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            font.bold: true
            color: Style.blue
        }

        Image {
            id: picture
            objectName: "position_picture"
            width: 155
            height: 90
            anchors.centerIn: parent
            source: position_dialog.pictures[position_dialog.shown]
        }

        Choice {
            id: upper_left
            value: 1
            text: qsTr("Upper left")
            anchors.right: picture.left
            anchors.rightMargin: 10
            y: picture.y
        }
        Choice {
            id: upper_right
            value: 2
            text: qsTr("Upper right")
            anchors.left: picture.right
            anchors.leftMargin: 10
            y: picture.y
        }
        Choice {
            id: lower_left
            value: 3
            text: qsTr("Lower left")
            anchors.right: picture.left
            anchors.rightMargin: 10
            y: picture.y + picture.height - height
        }
        Choice {
            id: lower_right
            value: 4
            text: qsTr("Lower right")
            anchors.left: picture.right
            anchors.leftMargin: 10
            y: picture.y + picture.height - height
        }
        Choice {
            id: middle
            value: 5
            text: qsTr("Middle")
            anchors.horizontalCenter: picture.horizontalCenter
            // On the picture's screen.
            y: 115
        }

        DialogButton {
            id: okButton
            objectName: "position_ok"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: position_dialog.apply()
        }
    }
}
