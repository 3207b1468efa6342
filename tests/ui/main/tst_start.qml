// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// Start actions of the main window, with and without a switch.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "MainWindowStart"
        width: 1280
        height: 720
        when: windowShown

        Component { id: mainComponent; MainLoader {} }

        function init() {
            testSupport.clearSettings()
        }

        function test_first_start_stores_english() {
            var main = createTemporaryObject(mainComponent, root).main
            compare(testSupport.setting("language"), "0")
            compare(findChild(main, "language_list").currentIndex, 0)
            compare(main.first, 0)
            compare(main.ismain, 1)
        }

        function test_stored_language_data() {
            return [
                { tag: "japanese", stored: "3", index: 3, last: 3 },
                { tag: "portuguese", stored: "9", index: 9, last: 9 },
                { tag: "not a number", stored: "abc", index: 0, last: 0 },
                { tag: "out of range", stored: "12", index: 0, last: 0 },
            ]
        }

        function test_stored_language(data) {
            testSupport.setSetting("language", data.stored)
            var main = createTemporaryObject(mainComponent, root).main
            compare(findChild(main, "language_list").currentIndex, data.index)
            compare(main.lastLanguage, data.last)
            // Nothing is written until the user confirms a change, and the
            // start opens no dialog about the language.
            compare(testSupport.setting("language"), data.stored)
        }

        function test_firmware_query() {
            var main = createTemporaryObject(mainComponent, root).main
            var host = findChild(main, "dialog_Qml")
            var mode = testSupport.switchMode
            // The question does not hold the window up: the answer comes
            // from the event loop.
            var firmware = findChild(main, "firmware")
            verify(firmware !== null)
            tryVerify(function () { return !firmware.busy }, 5000, "the switch answered")
            if (mode === "none") {
                compare(main.fw_version, 1061)
                verify(!host.visible, "no dialog without a switch")
            } else if (mode === "1060") {
                compare(main.fw_version, 1060)
                verify(host.visible)
                compare(String(host.source).split("/").pop(), "alert_dialog_control.qml")
                compare(main.alert_dialog_info.msg, "The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded.")
                compare(main.alert_dialog_info.showicon, 0)
                verify(findChild(host.item, "message").text.indexOf("firmware is lower") > 0)
            } else {
                compare(main.fw_version, Number(mode))
                verify(!host.visible, "no dialog at equal firmware")
            }
            // The device stays open after the query.
            if (mode !== "none")
                verify(findChild(main, "rv480").getFWAPProtocolVersion())
        }

        // The start makes no dialog it does not show: the overlay host and
        // the "Open" dialog are made when first asked for, and the host keeps
        // the dialog it has made.
        function test_dialogs_made_when_first_shown() {
            var main = createTemporaryObject(mainComponent, root).main
            var host = findChild(main, "dialog_Qml")
            compare(main.open_file_Dialog, null)
            if (testSupport.switchMode === "1060") {
                tryVerify(function () { return host.item !== null }, 5000, "the older firmware's alert is made")
                mouseClick(findChild(host.item, "okButton"))
            } else {
                compare(host.item, null)
            }
            main.showExitWindow()
            verify(host.visible)
            compare(findChild(host.item, "message").text, "Do you want to quit?")
            var confirm = host.item
            host.visible = false
            compare(host.item, confirm)

            main.openFileDialog()
            var dialog = main.open_file_Dialog
            verify(dialog !== null)
            compare(dialog.title, "Select a file")
            compare(dialog.nameFilters, ["List Files (*.dl)"])
            // The desktop's dialog gives the folder without the "/" it was set with.
            compare(dialog.folder.toString().replace(/([^/])$/, "$1/"), encrypt.get_userdocument_path())
            tryVerify(function () { return dialog.visible })
            dialog.close()
            main.openFileDialog()
            compare(main.open_file_Dialog, dialog, "made once")
            dialog.close()
        }
    }
}
