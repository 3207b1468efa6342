// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."
import "focuschain.js" as FocusChain

// The editor's part of the window's head bar: the small logo (the about
// box) and the "File" and "Settings" menu buttons. All three are stops of
// the Tab chain; Enter or Space presses them, and the down arrow opens a
// menu as well.
Item {
    id: strip
    // A menu button was clicked (byKey: from the keyboard, which then goes
    // into the menu): the editor opens `file`, `menuWidth` wide, under
    // `button`.
    signal menuRequested(Item button, string file, int menuWidth, bool byKey)
    signal logoClicked()

    // For the inline component below, which does not see this file's script
    // imports (Qt 5.15).
    function press(event, action, more) {
        FocusChain.press(event, action, more)
    }

    width: 300
    height: 33

    // A head bar button: light under the pointer.
    component StripButton: Rectangle {
        id: button
        property alias text: label.text
        signal clicked(bool byKey)
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        activeFocusOnTab: true
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: text
        Accessible.focusable: true
        Accessible.onPressAction: button.clicked(true)
        Keys.onPressed: strip.press(event, function () { button.clicked(true) }, [Qt.Key_Down])
        color: area.containsMouse ? Style.paper : Style.blue
        Text {
            id: label
            anchors.centerIn: parent
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: area.containsMouse ? Style.blue : Style.paper
            Accessible.ignored: true
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked(false)
        }
        FocusMark {}
    }

    Image {
        id: logo
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        width: 55
        height: 16
        source: "../logo_s.png"
        fillMode: Image.PreserveAspectFit
        objectName: "about_logo"
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("mainWidget", "About")
        Accessible.focusable: true
        Accessible.onPressAction: strip.logoClicked()
        Keys.onPressed: FocusChain.press(event, strip.logoClicked)
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: strip.logoClicked()
        }
        FocusMark {}
    }

    StripButton {
        id: file_button
        objectName: "file_button"
        x: 85
        width: 80
        text: qsTranslate("mainWidget", "File")
        onClicked: strip.menuRequested(file_button, "menu.qml", 130, byKey)
    }

    StripButton {
        id: settings_button
        objectName: "settings_button"
        x: file_button.x + file_button.width + 5
        width: 90
        text: qsTranslate("mainWidget", "Settings")
        onClicked: strip.menuRequested(settings_button, "mouse_menu.qml", 160, byKey)
    }
}
