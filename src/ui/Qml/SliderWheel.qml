// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Templates 2.15 as T

// The wheel over a slider: a notch moves the handle by twenty pixels'
// worth of value, and by one step at least; the vertical wheel up and the
// horizontal wheel left raise the value. Put one inside the slider.
MouseArea {
    property T.Slider slider: parent

    anchors.fill: parent
    acceptedButtons: Qt.NoButton
    onWheel: function (wheel) {
        var track = slider.availableWidth - (slider.handle ? slider.handle.width : 0)
        var perPixel = track > 0 ? (slider.to - slider.from) / track : 0
        // A notch (120 eighths of a degree) counts as twenty pixels.
        var notches = wheel.angleDelta.y !== 0 ? wheel.angleDelta.y / 120 : -wheel.angleDelta.x / 120
        if (notches === 0)
            return
        var pixels = notches * 20
        var delta = Math.abs(pixels) * perPixel > slider.stepSize ? pixels * perPixel
                                                                  : (pixels > 0 ? 1 : -1) * slider.stepSize
        var v = slider.value + delta
        if (slider.stepSize > 0)
            v = slider.from + Math.round((v - slider.from) / slider.stepSize) * slider.stepSize
        slider.value = Math.max(slider.from, Math.min(slider.to, v))
        slider.moved()
    }
}
