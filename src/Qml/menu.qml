// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The editor's "File" menu.
EditorMenu {
    width: 130
    Accessible.role: Accessible.PopupMenu
    Keys.onEscapePressed: mainlist.closeMenuBar()
    Accessible.name: qsTr("File")
    entryColor: Style.paper
    entries: [
        { "text": qsTr("New"), "command": 1 },
        { "text": qsTr("Load File"), "command": 2 },
        { "text": qsTr("Save as"), "command": 3 },
        { "text": qsTr("Quit"), "command": 4 }
    ]
}
