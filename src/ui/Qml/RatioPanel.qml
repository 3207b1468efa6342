// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "."

// The zoom of the editor's grid: a slider and a number field, 1 to 150.
Item {
    id: panel
    readonly property alias slider: ratio_slider
    readonly property alias field: ratio_box
    // Either control was moved to `value`.
    signal valueMoved(real value)

    width: 239
    height: 54

    Text {
        id: heading
        x: 20
        Accessible.ignored: true
        text: qsTranslate("mainWidget", "Ratio")
        font.family: Style.fontFamily
        font.pixelSize: Style.fontNormal
        font.bold: true
        color: Style.white
    }

    // The height of a line of the default font sets the handle's size.
    readonly property Text defaultLine: Text {}

    T.Slider {
        id: ratio_slider
        objectName: "ratio_slider"
        x: 20
        y: 29
        width: 120
        implicitHeight: Math.floor(Math.max(handle.implicitHeight, groove.height))
        padding: 0
        from: 1
        to: 150
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        value: 100
        focusPolicy: Qt.TabFocus
        // Assistive technology reads the range by these names.
        readonly property real minimumValue: from
        readonly property real maximumValue: to
        Accessible.role: Accessible.Slider
        Accessible.name: heading.text
        onValueChanged: panel.valueMoved(value)
        FocusMark {}
        SliderWheel { slider: ratio_slider }

        // A rounded grey groove, filled blue up to the handle's middle.
        background: Item {
            id: groove
            y: Math.round((ratio_slider.height - height) / 2)
            width: ratio_slider.width
            height: Math.max(6, Math.round(panel.defaultLine.implicitHeight * 0.3))
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                border.width: 1
                border.color: "#888"
                gradient: Gradient {
                    GradientStop { color: "#bbb"; position: 0 }
                    GradientStop { color: "#ccc"; position: 0.6 }
                    GradientStop { color: "#ccc"; position: 1 }
                }
            }
            Item {
                clip: true
                width: Math.floor(ratio_slider.handle.x + ratio_slider.handle.width / 2)
                height: parent.height
                Rectangle {
                    readonly property color fillColor: "#49d"
                    width: groove.width
                    height: groove.height
                    border.color: Qt.darker(fillColor, 1.2)
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { color: Qt.lighter("#49d", 1.3); position: 0 }
                        GradientStop { color: "#49d"; position: 1.4 }
                    }
                }
            }
        }

        // A white knob, edged blue while the slider has the keyboard.
        handle: Rectangle {
            x: Math.round(ratio_slider.visualPosition * (ratio_slider.width - width))
            y: groove.y + groove.height / 2 - height / 2
            implicitWidth: implicitHeight
            implicitHeight: panel.defaultLine.implicitHeight * 1.2
            radius: width / 2
            border.color: ratio_slider.activeFocus ? "#47b" : "#777"
            gradient: Gradient {
                GradientStop { color: ratio_slider.pressed ? "#e0e0e0" : "#fff"; position: 1 }
                GradientStop { color: "#eee"; position: 0 }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                radius: width / 2
                border.color: "#99ffffff"
                color: ratio_slider.activeFocus ? "#224f7fbf" : "transparent"
            }
        }
    }

    T.SpinBox {
        id: ratio_box
        objectName: "ratio_box"
        x: 155
        y: 25
        width: 50
        height: 24
        from: 1
        to: 150
        stepSize: 1
        value: 100
        editable: true
        // The wheel is taken below, a step a turn whatever its size.
        wheelEnabled: false
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
        leftPadding: 2
        rightPadding: 13
        topPadding: 1
        bottomPadding: 0
        validator: IntValidator { bottom: ratio_box.from; top: ratio_box.to }
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        // Assistive technology reads the range by these names.
        readonly property real minimumValue: from
        readonly property real maximumValue: to
        Accessible.role: Accessible.SpinBox
        Accessible.name: heading.text
        Accessible.editable: true
        onValueChanged: panel.valueMoved(value)
        // The number is chosen whole whenever it changes by a step and
        // when the box takes the keyboard, so that typing replaces it.
        onActiveFocusChanged: if (activeFocus) contentItem.selectAll()
        onValueModified: if (activeFocus) contentItem.selectAll()
        FocusMark {}

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            onWheel: function (wheel) {
                if (wheel.angleDelta.y > 0)
                    ratio_box.increase()
                else
                    ratio_box.decrease()
                ratio_box.valueModified()
            }
        }

        SystemPalette { id: systemPalette }

        // Every number typed within the range is taken at once.
        contentItem: TextInput {
            focus: true
            text: ratio_box.displayText
            font: ratio_box.font
            color: Style.blue
            selectionColor: systemPalette.highlight
            selectedTextColor: systemPalette.highlightedText
            horizontalAlignment: Qt.AlignHCenter
            verticalAlignment: Qt.AlignVCenter
            renderType: Text.NativeRendering
            selectByMouse: true
            clip: contentWidth > width
            validator: ratio_box.validator
            inputMethodHints: ratio_box.inputMethodHints
            onTextChanged: if (acceptableInput) ratio_box.value = ratio_box.valueFromText(text, ratio_box.locale)
        }

        background: Rectangle {
            color: Style.white
            border.width: 1
            border.color: Style.grey
        }

        up.indicator: SpinArrow {
            x: ratio_box.width - width
            width: ratio_box.rightPadding
            height: ratio_box.height / 2 + 1
            source: "../Images/controls/arrow-up.png"
            offset: 1
            pressed: ratio_box.up.pressed
        }
        down.indicator: SpinArrow {
            x: ratio_box.width - width
            y: ratio_box.height / 2
            width: ratio_box.rightPadding
            height: ratio_box.height / 2
            source: "../Images/controls/arrow-down.png"
            offset: -2
            pressed: ratio_box.down.pressed
        }
    }
}
