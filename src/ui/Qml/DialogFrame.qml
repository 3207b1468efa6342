// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Window 2.2
import "."
import "focuschain.js" as FocusChain

// The frame of every dialog: a dark blue title bar with the close mark and
// a light body with a thin frame, centred on the dialog's host. What is
// declared inside a DialogFrame goes into its body. Presses on the frame
// stop here.
//
// Keyboard: when the dialog shows, its default button takes the focus
// (with its mark, so that Return is seen to press it); Tab and Shift+Tab
// then go round the close mark and the dialog's controls only; Return and
// Enter press the default button wherever the keyboard is in the dialog,
// unless the control there takes the key itself; Escape does what the
// close mark does. When the dialog hides or goes, the focus returns to the
// control that opened it.
Rectangle {
    id: frame
    default property alias content: body.data
    // False: no close mark (the small-screen notice).
    property bool closable: true
    // How far around the mark a press still counts.
    property real closeReach: 5
    property alias closeName: closeMark.areaName
    // What assistive technology announces: the dialog's name, its message,
    // and whether it is an alert rather than a question or a settings panel.
    property string accessibleName
    property string description
    property bool alert: false
    // The button a dialog's "yes" belongs to: it has the keyboard when the
    // dialog shows, and Return presses it. It has a clicked() signal. Null:
    // the frame itself takes the keyboard.
    property Item defaultButton: null
    signal closeClicked()

    readonly property bool trapsFocus: true
    // The item that had the focus before the dialog took it.
    property Item returnFocus: null

    anchors.centerIn: parent
    z: 5
    color: "transparent"

    Accessible.role: alert ? Accessible.AlertMessage : Accessible.Dialog
    Accessible.name: accessibleName
    Accessible.description: description
    Accessible.focusable: true

    Keys.onEscapePressed: {
        if (frame.closable)
            frame.closeClicked()
    }
    Keys.onTabPressed: FocusChain.step(frame, true)
    Keys.onBacktabPressed: FocusChain.step(frame, false)
    Keys.onReturnPressed: function (event) { frame.pressDefault(event) }
    Keys.onEnterPressed: function (event) { frame.pressDefault(event) }

    function pressDefault(event) {
        if (defaultButton && defaultButton.visible && defaultButton.enabled)
            defaultButton.clicked()
        else
            event.accepted = false
    }

    function takeFocus() {
        var current = Window.activeFocusItem
        if (current && !FocusChain.isInside(current, frame))
            returnFocus = FocusChain.returnTarget(current)
        if (defaultButton && defaultButton.visible)
            defaultButton.forceActiveFocus(Qt.OtherFocusReason)
        else
            frame.forceActiveFocus()
    }

    // Gives the focus back only while nothing else took it: a dialog that
    // replaced this one keeps it.
    function giveBack() {
        var current = Window.activeFocusItem
        var ours = !current || FocusChain.isInside(current, frame) || FocusChain.isInside(frame, current)
        var back = returnFocus
        returnFocus = null
        if (ours && back && back.visible)
            back.forceActiveFocus()
    }

    onVisibleChanged: visible ? takeFocus() : giveBack()
    Component.onCompleted: {
        if (visible)
            takeFocus()
    }
    Component.onDestruction: giveBack()

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: Style.titleBarHeight
        color: Style.blue

        Pressable {
            id: closeMark
            visible: frame.closable
            width: Style.closeMarkSize
            height: Style.closeMarkSize
            y: 7
            anchors.right: parent.right
            anchors.rightMargin: 10
            activeFocusOnTab: frame.closable
            name: qsTr("Close")
            reach: frame.closeReach
            areaName: "closeControl"
            onActivated: frame.closeClicked()

            Image {
                anchors.fill: parent
                source: "../Images/close.png"
            }
        }
    }

    Rectangle {
        id: body
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
        color: Style.paper
        border.width: 1
        border.color: Style.blue
    }
}
