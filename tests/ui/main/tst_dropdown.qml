// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2

// The language list opened: its entries drawn inside the window, rows of
// one height with centred names, chosen by the pointer, the keyboard or a
// screen reader, and offered to assistive technology once.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "LanguageDropDown"
        width: 1280
        height: 720
        when: windowShown

        Component { id: mainComponent; MainLoader {} }

        property var main
        property var host
        property var list

        readonly property var languages: ["English", "\u4e2d\u6587(\u7e41\u9ad4)", "\u4e2d\u6587(\u7b80\u4f53)",
            "\u65e5\u672c\u8a9e", "Deutsch", "\u0440\u0443\u0441\u0441\u043a\u0438\u0439",
            "\ud55c\uad6d\uc5b4", "fran\u00e7ais", "Espa\u00f1ol", "Portugu\u00eas"]

        function init() {
            testSupport.clearSettings()
            mainwindow.reset()
            main = createTemporaryObject(mainComponent, root).main
            tryVerify(function () { return !findChild(main, "firmware").busy }, 5000, "the firmware question ended")
            host = findChild(main, "dialog_Qml")
            host.visible = false
            host.source = ""
            list = findChild(main, "language_list")
        }

        function openByPointer() {
            mouseClick(list)
            tryVerify(function () { return list.popup.opened }, 2000, "the list opened")
        }

        function row(i) {
            var item = list.entryList.itemAtIndex(i)
            verify(item !== null, "row " + i + " exists")
            return item
        }

        function labelOf(item) {
            for (var i = 0; i < item.children.length; i++)
                if (item.children[i].hasOwnProperty("horizontalAlignment"))
                    return item.children[i]
            return null
        }

        // Every item below `item` whose accessible role and name are given.
        function accessibleBelow(item, role, name, found) {
            if (item.visible && item.Accessible.role === role && item.Accessible.name === name)
                found.push(item)
            for (var i = 0; i < item.children.length; i++)
                accessibleBelow(item.children[i], role, name, found)
            return found
        }

        // The list is drawn in the main window, right under the field and
        // as wide, holding all ten entries without scrolling.
        function test_opens_inside_the_window() {
            openByPointer()
            var view = list.entryList
            compare(view.Window.window, list.Window.window)
            var field = list.mapToItem(null, 0, 0)
            var frame = list.popup.background.mapToItem(null, 0, 0)
            compare([frame.x, frame.y], [field.x, field.y + list.height])
            compare(list.popup.width, list.width)
            compare(view.count, 10)
            compare(view.contentHeight, view.height)
            compare(list.popup.height, 10 * 19 + 2)
            var shown = []
            for (var i = 0; i < view.count; i++)
                shown.push(row(i).text)
            compare(shown, languages)
            // The current entry is lit on opening.
            compare(row(0).color, list.frameColor)
        }

        function test_rows_data() {
            var rows = []
            for (var i = 0; i < 10; i++)
                rows.push({ tag: languages[i], index: i })
            return rows
        }

        // Whatever font a script takes, every row is 19 pixels high and its
        // name is centred on the field's middle and on the row.
        function test_rows(data) {
            openByPointer()
            var item = row(data.index)
            compare(item.height, 19)
            compare(item.y, data.index * 19)
            var label = labelOf(item)
            verify(label !== null)
            var middle = label.mapToItem(list, label.width / 2, 0).x
            fuzzyCompare(middle, list.width / 2, 0.5)
            fuzzyCompare(label.y + label.height / 2, item.height / 2, 0.5)
            compare(label.horizontalAlignment, Text.AlignHCenter)
        }

        function test_pointer_choice() {
            openByPointer()
            mouseClick(row(3))
            verify(!list.popup.visible, "the list closed")
            compare(list.currentIndex, 3)
            verify(host.visible)
            compare(main.comfirm_dialog_info.msg, "Language setting\uFF1A" + languages[3])
        }

        function test_press_outside_data() {
            return [
                { tag: "on the field", item: "language_list" },
                { tag: "on New", item: "newButton" },
                { tag: "on a template", item: "template1" },
            ]
        }

        // A press outside the open list closes it and does nothing else.
        function test_press_outside(data) {
            openByPointer()
            mouseClick(findChild(main, data.item))
            tryVerify(function () { return !list.popup.visible }, 2000, "the list closed")
            compare(String(findChild(main, "setQml").source), "")
            compare(list.currentIndex, 0)
            verify(!host.visible, "nothing asked")
            verify(!list.popup.visible, "the list stays closed")
        }

        function test_keys_data() {
            return [
                { tag: "Down opens, Down Down Return asks for entry 2", open: Qt.Key_Down,
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], chosen: 2 },
                { tag: "Space opens, Down Space asks for entry 1", open: Qt.Key_Space,
                  keys: [Qt.Key_Down, Qt.Key_Space], chosen: 1 },
                { tag: "Return opens, Up stays on the first entry", open: Qt.Key_Return,
                  keys: [Qt.Key_Up, Qt.Key_Return], chosen: 0 },
                { tag: "Up opens, Escape closes", open: Qt.Key_Up, keys: [Qt.Key_Down, Qt.Key_Escape], chosen: -1 },
                { tag: "Enter opens, nine steps reach the last entry", open: Qt.Key_Enter,
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down,
                         Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], chosen: 9 },
                { tag: "the pointer opens, Down Down Down Return asks for entry 3", open: 0,
                  keys: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], chosen: 3 },
                { tag: "the pointer opens, Escape closes", open: 0, keys: [Qt.Key_Down, Qt.Key_Escape], chosen: -1 },
            ]
        }

        // The keys open the list without changing the language; in the open
        // list, opened by the keyboard or by the pointer, the arrows move the
        // lit row and Return, Enter or Space choose it. The keyboard comes
        // back to where it was: the field, or the window for the pointer.
        function test_keys(data) {
            var before = list.Window.activeFocusItem
            if (data.open === 0) {
                verify(!list.activeFocus)
                openByPointer()
            } else {
                list.forceActiveFocus(Qt.TabFocusReason)
                before = list
                keyClick(data.open)
                tryVerify(function () { return list.popup.opened }, 2000, "the list opened")
            }
            compare(list.currentIndex, 0)
            verify(!host.visible, "opening asks nothing")
            for (var i = 0; i < data.keys.length; i++)
                keyClick(data.keys[i])
            verify(!list.popup.visible, "the list closed")
            if (data.chosen > 0) {
                compare(list.currentIndex, data.chosen)
                verify(host.visible)
                compare(main.comfirm_dialog_info.msg, "Language setting\uFF1A" + languages[data.chosen])
                // Answered, the keyboard is back where it was.
                mouseClick(findChild(host.item, "doButton"))
                verify(!host.visible)
                compare(list.Window.activeFocusItem, before, "the keyboard is back where it was")
            } else {
                compare(list.currentIndex, 0)
                verify(!host.visible, "nothing asked")
                compare(list.Window.activeFocusItem, before, "the keyboard is back where it was")
            }
        }

        // Assistive technology finds the entries of the open list once, as
        // menu items of a list named "Language", the current one selected;
        // pressing one asks for it as a click does.
        function test_accessible_entries() {
            var top = list.Window.window.contentItem
            compare(accessibleBelow(top, Accessible.MenuItem, "Deutsch", []).length, 0)
            openByPointer()
            compare(list.entryList.Accessible.role, Accessible.List)
            compare(list.entryList.Accessible.name, "Language")
            for (var i = 0; i < 10; i++) {
                var item = row(i)
                compare(item.Accessible.role, Accessible.MenuItem)
                compare(item.Accessible.name, languages[i])
                compare(item.Accessible.selected, i === 0)
                compare(accessibleBelow(top, Accessible.MenuItem, languages[i], []), [item])
            }
            row(4).Accessible.pressAction()
            verify(!list.popup.visible, "the list closed")
            compare(main.comfirm_dialog_info.msg, "Language setting\uFF1ADeutsch")
        }
    }
}
