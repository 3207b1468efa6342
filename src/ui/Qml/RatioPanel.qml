// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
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

    Slider {
        id: ratio_slider
        objectName: "ratio_slider"
        x: 20
        y: 29
        width: 120
        minimumValue: 1
        maximumValue: 150
        stepSize: 1
        value: 100
        Accessible.name: heading.text
        onValueChanged: panel.valueMoved(value)
        FocusMark {}
    }

    SpinBox {
        id: ratio_box
        objectName: "ratio_box"
        x: 155
        y: 25
        width: 50
        minimumValue: 1
        maximumValue: 150
        stepSize: 1
        value: 100
        font.family: Style.fontFamily
        font.pixelSize: Style.fontSmall
        horizontalAlignment: Qt.AlignHCenter
        style: SpinBoxStyle {
            padding.left: 2
            padding.right: 13
            textColor: Style.blue
            background: Rectangle {
                implicitWidth: 50
                implicitHeight: 24
                color: Style.white
                border.width: 1
                border.color: Style.grey
            }
        }
        Accessible.name: heading.text
        onValueChanged: panel.valueMoved(value)
        FocusMark {}
    }
}
