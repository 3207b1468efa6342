// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "."
import "focuschain.js" as FocusChain

// The mouse acceleration dialog: acceleration on or off and its level.
// The values reach `main` only through "OK".
Item {
    id: speed_dialog
    anchors.fill: parent

    // Closes the dialog (DialogHost.qml).
    signal answered(int button)

    function apply() {
        var acceleration = accel_check.checked ? 1 : 0
        var level = Math.round(speed_slider.value)
        if (level !== main.mouse_speed || acceleration !== main.acceleration_flag)
            main.is_saved = 0
        main.mouse_speed = level
        main.acceleration_flag = acceleration
        speed_dialog.answered(DialogHost.OkButton)
    }

    Component.onCompleted: {
        speed_slider.value = main.mouse_speed
        speed_slider.enabled = main.mouse_speed > 0
        accel_check.checked = main.acceleration_flag !== 0
        if (accel_check.checked)
            speed_slider.enabled = true
    }

    // Takes every press outside the panel.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: function (wheel) { wheel.accepted = true }
    }
    Mask {}

    DialogFrame {
        id: panel
        objectName: "speed_panel"
        width: 382
        height: 156
        closeName: "speed_close"
        closeReach: 4
        accessibleName: accel_check.text
        defaultButton: okButton
        onCloseClicked: speed_dialog.answered(DialogHost.CloseMark)

        T.CheckBox {
            id: accel_check
            objectName: "accel_check"
            x: 25
            y: 15
            // The box is a square one line of the default font high, a
            // quarter of that line away from its text.
            readonly property int box: Math.round(defaultLine.implicitHeight)
            readonly property Text defaultLine: Text {}
            padding: 0
            spacing: Math.round(defaultLine.implicitHeight / 4)
            implicitWidth: box + spacing + label.implicitWidth
            implicitHeight: Math.max(box, label.implicitHeight)
            // The keyboard comes by Tab only, as before.
            focusPolicy: Qt.TabFocus
            text: qsTr("Mouse Acceleration")
            Accessible.role: Accessible.CheckBox
            Accessible.name: text
            Accessible.checkable: true
            Accessible.checked: checked
            Keys.onTabPressed: FocusChain.step(accel_check, true)
            Keys.onBacktabPressed: FocusChain.step(accel_check, false)
            FocusMark {}
            onCheckedChanged: {
                if (checked) {
                    speed_slider.enabled = true
                } else {
                    speed_slider.enabled = false
                    speed_slider.value = 0
                }
            }
            indicator: CheckMark {
                y: Math.round((accel_check.height - height) / 2)
                width: accel_check.box
                height: accel_check.box
                control: accel_check
            }
            contentItem: Item {
                Text {
                    id: label
                    x: accel_check.box + accel_check.spacing
                    y: Math.round((accel_check.height - height) / 2)
                    text: accel_check.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontNormal
                    color: Style.blue
                }
            }
        }

        Text {
            id: slow_label
            x: 25
            y: 52
            text: qsTr("Slow")
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
        }

        T.Slider {
            id: speed_slider
            objectName: "speed_slider"
            anchors.left: slow_label.right
            anchors.leftMargin: 12
            anchors.verticalCenter: slow_label.verticalCenter
            width: 200
            height: 36
            padding: 0
            from: 0
            to: 10
            stepSize: 1
            snapMode: T.Slider.SnapAlways
            focusPolicy: Qt.TabFocus
            // Assistive technology reads the range by these names.
            readonly property real minimumValue: from
            readonly property real maximumValue: to
            Accessible.role: Accessible.Slider
            Accessible.name: qsTr("Acceleration level")
            Accessible.description: slow_label.text + " 0 - " + fast_label.text + " 10"
            Keys.onTabPressed: FocusChain.step(speed_slider, true)
            Keys.onBacktabPressed: FocusChain.step(speed_slider, false)
            FocusMark {}
            SliderWheel { slider: speed_slider }
            background: Item {
                // The groove, with its filled part up to the handle's middle.
                Item {
                    y: Math.round((speed_slider.height - height) / 2)
                    width: speed_slider.width
                    height: 6
                    Rectangle {
                        anchors.fill: parent
                        radius: 3
                        color: Style.grey
                    }
                    Rectangle {
                        width: 20 * speed_slider.value
                        height: parent.height
                        radius: 3
                        color: speed_slider.enabled ? Style.blue : Style.disabledGrey
                    }
                }
                // A tick under every level.
                Repeater {
                    model: 11
                    Rectangle {
                        color: Style.blue
                        width: 1
                        height: 4
                        y: speed_slider.height - 6
                        x: speed_slider.handle.width / 2 + index * (speed_slider.width - speed_slider.handle.width) / 10
                    }
                }
            }
            handle: Rectangle {
                x: Math.round(speed_slider.visualPosition * (speed_slider.width - width))
                y: Math.round(speed_slider.height / 2) - height / 2
                implicitWidth: 20
                implicitHeight: 20
                radius: 10
                color: speed_slider.enabled ? Style.blue : Style.disabledGrey
                border.width: 1
                border.color: Style.white
                Text {
                    anchors.centerIn: parent
                    text: Math.round(speed_slider.value)
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontFoot
                    color: Style.white
                }
            }
        }

        Text {
            id: fast_label
            anchors.left: speed_slider.right
            anchors.leftMargin: 12
            anchors.verticalCenter: slow_label.verticalCenter
            text: qsTr("Fast")
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: Style.blue
        }

        DialogButton {
            id: okButton
            objectName: "speed_ok"
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            text: qsTr("OK")
            onClicked: speed_dialog.apply()
        }
    }
}
