// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick 2.7
import "."
import "focuschain.js" as FocusChain

// A control that is pressed: by the pointer, by Return, Enter or Space
// while it has the keyboard (it is a stop of the Tab chain, with the focus
// mark), and by assistive technology's press action. All three end in
// activated(). Inside a dialog, Tab and Shift+Tab go round the dialog's
// controls only. What it shows is declared inside it; it draws nothing
// itself unless given a colour.
Rectangle {
    id: control
    // What assistive technology calls it and says of it.
    property int role: Accessible.Button
    property string name
    property string description
    // Keys that press it besides Return, Enter and Space.
    property var pressKeys: []
    // The pointer presses it as the button goes down rather than on a click.
    property bool pressOnPress: false
    // How far around the control the pointer still reaches it.
    property real reach: 0
    readonly property alias hovered: area.containsMouse
    property alias hoverEnabled: area.hoverEnabled
    property alias areaName: area.objectName
    // Where the focus mark lies: just outside the control, or inside it
    // for rows drawn edge to edge.
    property real markInset: -Style.focusMarkGap
    // byKey: pressed from the keyboard or by assistive technology.
    signal activated(bool byKey)
    // A key it does not take itself (the arrows of a group of markers).
    signal otherKey(var event)

    color: "transparent"
    activeFocusOnTab: true
    Accessible.role: role
    Accessible.name: name
    Accessible.description: description
    Accessible.focusable: true
    Accessible.onPressAction: control.activated(true)
    Keys.onPressed: function (event) {
        FocusChain.press(event, function () { control.activated(true) }, control.pressKeys)
        if (!event.accepted)
            control.otherKey(event)
    }
    Keys.onTabPressed: function (event) { event.accepted = FocusChain.step(control, true) }
    Keys.onBacktabPressed: function (event) { event.accepted = FocusChain.step(control, false) }

    MouseArea {
        id: area
        anchors.fill: parent
        anchors.margins: -control.reach
        cursorShape: Qt.PointingHandCursor
        onPressed: if (control.pressOnPress) control.activated(false)
        onClicked: if (!control.pressOnPress) control.activated(false)
    }

    FocusMark {
        anchors.margins: control.markInset
    }
}
