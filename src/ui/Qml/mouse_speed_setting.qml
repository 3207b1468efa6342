// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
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
        onWheel: wheel.accepted = true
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

        CheckBox {
            id: accel_check
            objectName: "accel_check"
            x: 25
            y: 15
            text: qsTr("Mouse Acceleration")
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
            style: CheckBoxStyle {
                label: Text {
                    text: control.text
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

        Slider {
            id: speed_slider
            objectName: "speed_slider"
            anchors.left: slow_label.right
            anchors.leftMargin: 12
            anchors.verticalCenter: slow_label.verticalCenter
            width: 200
            height: 36
            minimumValue: 0
            maximumValue: 10
            stepSize: 1
            tickmarksEnabled: true
            updateValueWhileDragging: true
            Accessible.name: qsTr("Acceleration level")
            Accessible.description: slow_label.text + " 0 - " + fast_label.text + " 10"
            Keys.onTabPressed: FocusChain.step(speed_slider, true)
            Keys.onBacktabPressed: FocusChain.step(speed_slider, false)
            FocusMark {}
            style: SliderStyle {
                groove: Item {
                    implicitWidth: 200
                    implicitHeight: 6
                    Rectangle {
                        anchors.fill: parent
                        radius: 3
                        color: Style.grey
                    }
                    Rectangle {
                        width: 20 * control.value
                        height: parent.height
                        radius: 3
                        color: control.enabled ? Style.blue : Style.disabledGrey
                    }
                }
                handle: Rectangle {
                    implicitWidth: 20
                    implicitHeight: 20
                    radius: 10
                    color: control.enabled ? Style.blue : Style.disabledGrey
                    border.width: 1
                    border.color: Style.white
                    Text {
                        anchors.centerIn: parent
                        text: Math.round(control.value)
                        font.family: Style.fontFamily
                        font.pixelSize: Style.fontFoot
                        color: Style.white
                    }
                }
                tickmarks: Repeater {
                    model: 11
                    Rectangle {
                        color: Style.blue
                        width: 1
                        height: 4
                        y: control.height - 6
                        x: styleData.handleWidth / 2 + index * (control.width - styleData.handleWidth) / 10
                    }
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
