// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The editor's "Settings" menu: the two mouse dialogs.
EditorMenu {
    width: 160
    Accessible.role: Accessible.PopupMenu
    Keys.onEscapePressed: closeRequested()
    Accessible.name: qsTr("Settings")
    entries: [
        { "text": qsTr("Mouse Acceleration"), "command": EditorMenu.MouseAcceleration },
        { "text": qsTr("Mouse Position"), "command": EditorMenu.MousePosition }
    ]
}
