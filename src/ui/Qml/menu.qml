// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."

// The editor's "File" menu.
EditorMenu {
    width: 130
    Accessible.role: Accessible.PopupMenu
    Keys.onEscapePressed: closeRequested()
    Accessible.name: qsTr("File")
    entryColor: Style.paper
    entries: [
        { "text": qsTr("New"), "command": EditorMenu.NewProfile },
        { "text": qsTr("Load File"), "command": EditorMenu.LoadFile },
        { "text": qsTr("Save as"), "command": EditorMenu.SaveAs },
        { "text": qsTr("Quit"), "command": EditorMenu.Quit }
    ]
}
