// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// Quitting, the language exchange, dragging and the header controls.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "MainWindowFrame"
        width: 1280
        height: 720
        when: windowShown

        Component { id: mainComponent; MainLoader {} }

        property var main
        property var host

        function init() {
            testSupport.clearSettings()
            mainwindow.reset()
            main = createTemporaryObject(mainComponent, root).main
            // The start's firmware question has ended before a test goes on
            // (an older firmware's alert would come in its middle).
            tryVerify(function () { return !findChild(main, "firmware").busy }, 5000, "the firmware question ended")
            host = findChild(main, "dialog_Qml")
            host.visible = false
            host.source = ""
        }

        function test_quit_question_data() {
            return [
                { tag: "home page", ismain: 1, msg: "Do you want to quit?", dobtn: "OK", cancelbtn: "Cancel" },
                { tag: "editor", ismain: 0,
                  msg: "Do you want to save the change? If yes, please save the configuration before leaving.",
                  dobtn: "Quit", cancelbtn: "OK" },
            ]
        }

        function test_quit_question(data) {
            main.ismain = data.ismain
            main.showExitWindow()
            verify(host.visible)
            compare(main.comfirm_dialog_info.msg, data.msg)
            compare(main.comfirm_dialog_info.dobtn, data.dobtn)
            compare(main.comfirm_dialog_info.cancelbtn, data.cancelbtn)
            // The right button only closes; the left one quits.
            mouseClick(findChild(host.item, "cancelButton"))
            compare(mainwindow.closeCount, 0)
            main.showExitWindow()
            mouseClick(findChild(host.item, "doButton"))
            compare(mainwindow.closeCount, 1)
        }

        function test_close_control_asks() {
            var head = findChild(main, "head_part").item
            mouseClick(head, 1280 - 20 - 5, 16)
            verify(host.visible)
            compare(main.comfirm_dialog_info.msg, "Do you want to quit?")
        }

        function test_minimise_control() {
            var head = findChild(main, "head_part").item
            // 11 x 10 area whose right edge is 35 px left of the close image.
            mouseClick(head, 1280 - 20 - 10 - 35 - 5, 16)
            compare(mainwindow.visibility, 3)
        }

        function test_language_cancel_and_close_restore_data() {
            return [
                { tag: "cancel", button: "cancelButton" },
                { tag: "close control", button: "closeControl" },
            ]
        }

        function test_language_cancel_and_close_restore(data) {
            var list = findChild(main, "language_list")
            list.currentIndex = 3
            verify(host.visible)
            compare(main.comfirm_dialog_info.msg, "Language setting\uFF1A日本語")
            compare(main.lastLanguage, 0)
            mouseClick(findChild(host.item, data.button))
            compare(list.currentIndex, 0)
            compare(testSupport.setting("language"), "0")
            verify(!host.visible, "restoring opens no second dialog")
        }

        function test_language_confirm() {
            var list = findChild(main, "language_list")
            var title = findChild(main, "title")
            var newButton = findChild(main, "newButton")
            compare(title.text, "RV480DL Driftway Switching Utility")
            list.currentIndex = 3
            mouseClick(findChild(host.item, "doButton"))
            compare(testSupport.setting("language"), "3")
            compare(list.currentIndex, 3)
            verify(!host.visible)
            // The home page's texts take the new language at once.
            verify(title.text !== "RV480DL Driftway Switching Utility", title.text)
            verify(newButton.text !== "New", newButton.text)
            // Then back to English through the same exchange.
            list.currentIndex = 0
            compare(main.lastLanguage, 3)
            verify(main.comfirm_dialog_info.msg.indexOf("\uFF1AEnglish") > 0, main.comfirm_dialog_info.msg)
            mouseClick(findChild(host.item, "doButton"))
            compare(testSupport.setting("language"), "0")
            compare(title.text, "RV480DL Driftway Switching Utility")
            compare(newButton.text, "New")
        }

        function textsBelow(item, found) {
            if (item.hasOwnProperty("text") && item.hasOwnProperty("elide"))
                found.push(item.text)
            for (var i = 0; i < item.children.length; i++)
                textsBelow(item.children[i], found)
            return found
        }

        // The editor's view lives in components of their own files; their
        // texts are still the editor's and take the chosen language.
        function test_editor_texts_take_the_language_data() {
            return [
                { tag: "file menu button", en: "File", jp: "\u30d5\u30a1\u30a4\u30eb" },
                { tag: "settings menu button", en: "Settings", jp: "\u8a2d\u5b9a" },
                { tag: "status list", en: "Status List", jp: "\u30b9\u30c6\u30fc\u30bf\u30b9\u4e00\u89a7" },
                { tag: "primary unit", en: "Primary", jp: "\u30d7\u30e9\u30a4\u30de\u30ea" },
                { tag: "secondary unit", en: "Secondary", jp: "\u30bb\u30ab\u30f3\u30c0\u30ea" },
                { tag: "resolution", en: "Resolution", jp: "\u89e3\u50cf\u5ea6" },
                { tag: "orientation", en: "Screen Orientation", jp: "\u753b\u9762\u306e\u5411\u304d" },
                { tag: "ratio", en: "Ratio", jp: "\u8868\u793a\u500d\u7387" },
                { tag: "delete question", en: "Delete this setting.", jp: "\u524a\u9664\u3057\u307e\u3059\u304b\uff1f" },
                { tag: "delete cancel", en: "Cancel", jp: "\u30ad\u30e3\u30f3\u30bb\u30eb" },
                { tag: "save to local", en: "Save to local", jp: "\u30ed\u30fc\u30ab\u30eb\u306b\u4fdd\u5b58" },
            ]
        }

        function test_editor_texts_take_the_language(data) {
            findChild(main, "language_list").currentIndex = 3
            mouseClick(findChild(host.item, "doButton"))
            compare(testSupport.setting("language"), "3")
            main.newArrangement()
            var content = findChild(main, "setQml")
            tryVerify(function () { return content.item !== null && content.item.objectName === "mainlist" })
            var texts = textsBelow(content.item, [])
            verify(texts.indexOf(data.jp) >= 0, data.jp + " not among " + JSON.stringify(texts))
            verify(texts.indexOf(data.en) < 0, data.en + " left in English")
        }

        function test_same_language_opens_nothing() {
            var list = findChild(main, "language_list")
            list.currentIndex = 0
            verify(!host.visible)
        }

        function test_wheel_never_changes_language() {
            var list = findChild(main, "language_list")
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            mouseWheel(list, list.width / 2, list.height / 2, 0, 120)
            compare(list.currentIndex, 0)
            verify(!host.visible)
        }

        function test_background_drag_moves_window() {
            var pressed = 0
            main.hiddenPortDialog.connect(function () { pressed++ })
            // An empty part of the header is background too.
            mousePress(main, 600, 10)
            compare(pressed, 1)
            mouseMove(main, 650, 40)
            mouseRelease(main, 650, 40)
            compare(mainwindow.x, 50)
            compare(mainwindow.y, 30)
            mouseClick(main, 100, 650)
            compare(pressed, 2)
        }

        function test_background_drag_handed_to_the_platform() {
            // Where the window manager or the Wayland compositor moves the
            // window, the press asks it to and the motion moves nothing more.
            mainwindow.systemMoves = true
            var pressed = 0
            main.hiddenPortDialog.connect(function () { pressed++ })
            mousePress(main, 600, 10)
            compare(mainwindow.systemMoveCount, 1)
            compare(pressed, 1)
            mouseMove(main, 650, 40)
            mouseRelease(main, 650, 40)
            compare(Qt.point(mainwindow.x, mainwindow.y), Qt.point(0, 0))
            // A press on a control is no drag.
            var head = findChild(main, "head_part").item
            mouseClick(head, 1280 - 20 - 10 - 35 - 5, 16)
            compare(mainwindow.systemMoveCount, 1)
            // Refused again (X11 without a window manager): by hand.
            mainwindow.systemMoves = false
            mousePress(main, 100, 650)
            mouseMove(main, 120, 640)
            mouseRelease(main, 120, 640)
            compare(Qt.point(mainwindow.x, mainwindow.y), Qt.point(20, -10))
        }

        function test_first_click_after_a_platform_move_counts() {
            // The window manager or compositor takes the release of a move
            // it runs; the next click must still reach its control.
            mainwindow.systemMoves = true
            mousePress(main, 600, 10)
            compare(mainwindow.systemMoveCount, 1)
            wait(50) // the move runs
            var head = findChild(main, "head_part").item
            mouseClick(head, 1280 - 20 - 10 - 35 - 5, 16)
            compare(mainwindow.visibility, 3)
        }

        function test_new_hands_over_an_empty_arrangement() {
            main.filePath = "file:///tmp/old.dl"
            main.filedata = [{}]
            mouseClick(findChild(main, "newButton"))
            compare(String(main.filePath), "")
            compare(main.filedata, "")
            var content = findChild(main, "setQml")
            compare(String(content.source).split("/").pop(), "mainWidget.qml")
            verify(content.visible)
            compare(content.z, 1)
        }
    }
}
