// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "."
import "focuschain.js" as FocusChain

// A drop-down menu of the editor's head bar: a column of entries, each
// asking for an editor command (commandChosen) when pressed; any press on
// the menu then asks for it to close (closeRequested).
// Keys (once the menu has the focus, see focusEntry): the up and down
// arrows move between the entries, Enter or Space runs one, Escape closes
// the menu and Tab closes it and goes on from its button (closeByKey).
Rectangle {
    id: menu

    // The editor's commands, as the entries of its two menus send them.
    enum Command { NewProfile = 1, LoadFile = 2, SaveAs = 3, Quit = 4, MouseAcceleration = 5, MousePosition = 6 }

    // [{ "text": ..., "command": EditorMenu.Command }, ...]
    property var entries: []
    signal commandChosen(int command)
    signal closeRequested()
    // Escape (step 0), Tab (1) or Shift+Tab (-1) in the menu.
    signal closeByKey(int step)
    // Fill of an entry not under the pointer.
    property color entryColor: "transparent"

    height: 2 + entries.length * 28 + (entries.length - 1) + 2
    radius: 5
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    Accessible.role: Accessible.PopupMenu

    // Gives the keyboard to entry i.
    function focusEntry(i) {
        var item = entry_items.itemAt((i + entry_items.count) % entry_items.count)
        if (item)
            item.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Runs entry i's command and closes the menu, as a press on it does.
    function runEntry(i) {
        menu.commandChosen(menu.entries[i].command)
        menu.closeRequested()
    }

    // Any press on the menu closes it; an entry's press runs its command
    // and closes it too.
    MouseArea {
        anchors.fill: parent
        onPressed: menu.closeRequested()
    }

    Column {
        x: 1
        y: 2
        spacing: 1
        Repeater {
            id: entry_items
            model: menu.entries
            delegate: Pressable {
                id: entry
                // Under the pointer or holding the keyboard.
                readonly property bool lit: entry.hovered || entry.activeFocus
                width: menu.width - 2
                height: 28
                radius: 5
                color: lit ? Style.blue : menu.entryColor
                objectName: "menuItem" + modelData.command
                areaName: "menuEntry" + modelData.command
                // The entries are reached by the arrow keys, not by Tab.
                activeFocusOnTab: false
                role: Accessible.MenuItem
                name: modelData.text
                hoverEnabled: true
                pressOnPress: true
                markInset: 2
                onActivated: menu.runEntry(index)
                onOtherKey: function (event) {
                    switch (event.key) {
                    case Qt.Key_Up:
                        menu.focusEntry(index - 1)
                        break
                    case Qt.Key_Down:
                        menu.focusEntry(index + 1)
                        break
                    case Qt.Key_Escape:
                        menu.closeByKey(0)
                        break
                    case Qt.Key_Tab:
                    case Qt.Key_Backtab:
                        menu.closeByKey(FocusChain.tabStep(event))
                        break
                    default:
                        return
                    }
                    event.accepted = true
                }

                Text {
                    anchors.centerIn: parent
                    text: modelData.text
                    font.family: Style.fontFamily
                    font.pixelSize: Style.fontNormal
                    font.weight: Font.Thin
                    color: entry.lit ? Style.paper : Style.blue
                    Accessible.ignored: true
                }
            }
        }
    }
}
