// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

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

    width: 300
    height: 33

    // A head bar button: light under the pointer.
    component StripButton: Pressable {
        id: button
        property alias text: label.text
        signal clicked(bool byKey)
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        role: Accessible.ButtonMenu
        name: text
        pressKeys: [Qt.Key_Down]
        hoverEnabled: true
        onActivated: function (byKey) { button.clicked(byKey) }
        color: button.hovered ? Style.paper : Style.blue
        Text {
            id: label
            anchors.centerIn: parent
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            color: button.hovered ? Style.blue : Style.paper
            Accessible.ignored: true
        }
    }

    Pressable {
        x: 15
        anchors.verticalCenter: parent.verticalCenter
        width: 55
        height: 16
        objectName: "about_logo"
        name: qsTranslate("mainWidget", "About")
        onActivated: strip.logoClicked()
        Image {
            id: logo
            anchors.fill: parent
            source: "../logo_s.png"
            fillMode: Image.PreserveAspectFit
        }
    }

    StripButton {
        id: file_button
        objectName: "file_button"
        x: 85
        width: 80
        text: qsTranslate("mainWidget", "File")
        onClicked: function (byKey) { strip.menuRequested(file_button, "menu.qml", 130, byKey) }
    }

    StripButton {
        id: settings_button
        objectName: "settings_button"
        x: file_button.x + file_button.width + 5
        width: 90
        text: qsTranslate("mainWidget", "Settings")
        onClicked: function (byKey) { strip.menuRequested(settings_button, "mouse_menu.qml", 160, byKey) }
    }
}
