// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Orva.WidgetStyle 1.0
import "."

// The zoom of the editor's grid: a slider and a number field, 1 to 150.
// The slider is drawn by the desktop's widget style, as in the desktop's
// own programs; the field is the project's.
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

    T.Slider {
        id: ratio_slider
        objectName: "ratio_slider"
        x: 20
        y: 29
        width: 120
        implicitHeight: groove.extent
        from: 1
        to: 150
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        value: 100
        // A notch moves the handle by twenty pixels (SliderWheel).
        wheelEnabled: false
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Slider
        Accessible.name: heading.text
        onValueChanged: panel.valueMoved(value)

        background: WidgetStyleItem {
            id: groove
            element: WidgetStyleItem.Slider
            // The style counts in hundredths of the value.
            minimum: ratio_slider.from * 100
            maximum: ratio_slider.to * 100
            step: ratio_slider.stepSize * 100
            value: (ratio_slider.from + (ratio_slider.to - ratio_slider.from) * ratio_slider.visualPosition) * 100
            sunken: ratio_slider.pressed
            // The style lights the handle under the pointer.
            hover: handle_hover.hovered
            hasFocus: ratio_slider.activeFocus
            keyboardFocus: ratio_slider.visualFocus
        }
        // Where the style draws the handle: it is what the pointer takes.
        handle: Item {
            readonly property rect part: groove.subControlRect("handle")
            x: ratio_slider.visualPosition * (ratio_slider.availableWidth - width)
            y: part.y
            width: part.width
            height: part.height
            HoverHandler { id: handle_hover }
        }

        SliderWheel {}
        FocusMark {}
    }

    ZoomBox {
        id: ratio_box
        objectName: "ratio_box"
        x: 155
        y: 25
        width: 50
        from: 1
        to: 150
        value: 100
        Accessible.name: heading.text
        onValueChanged: panel.valueMoved(value)
        FocusMark {}
    }
}
