// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import "qrc:/Qml" as Screens

// Profiles named from outside the window: the command line of the start or
// a later start hands a path to `profileRequests`; the main window opens it
// as "Open" does, once its home page has been drawn.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "OutsideProfiles"
        width: 1280
        height: 720
        when: windowShown

        Component { id: mainComponent; MainLoader {} }

        property var main
        property var host

        readonly property string first:
            '[{"acceleration":"1","speed":"5","position":"4","monitorlist":[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]'
        readonly property string second:
            '[{"acceleration":"0","speed":"2","position":"3","monitorlist":[{"row":"4","col":"5","width":"1280","height":"1024","portnum":"2"},{"row":"4","col":"6","width":"1280","height":"1024","portnum":"3"}]}]'

        function init() {
            testSupport.clearSettings()
            profileRequests.take()
            main = createTemporaryObject(mainComponent, root).main
            // The start's firmware question has ended before a test goes on
            // (an older firmware's alert would come in its middle).
            tryVerify(function () { return !findChild(main, "firmware").busy }, 5000, "the firmware question ended")
            host = findChild(main, "dialog_Qml")
            host.visible = false
            host.source = ""
        }

        function cleanup() {
            profileRequests.take()
        }

        function editor() {
            return findChild(main, "setQml").item
        }

        function pathOf(url) {
            return decodeURIComponent(String(url).substring(7))
        }

        // Requests `url` (a file URL) from outside and lets the window draw.
        function requestFromOutside(url) {
            profileRequests.request(pathOf(url))
            profileRequests.frameShown()
        }

        function test_opens_once_the_home_page_is_drawn() {
            var url = testSupport.writeProfile("profiles/my layout é.dl", first)
            verify(url !== "")
            profileRequests.request(pathOf(url))
            // Nothing opens before a frame of the loaded home page.
            wait(50)
            compare(main.ismain, 1)
            compare(String(findChild(main, "setQml").source), "")
            profileRequests.frameShown()
            tryCompare(main, "ismain", 0)
            compare(String(main.filePath), url)
            compare(main.filedata, JSON.parse(first))
            verify(!host.visible)
            // As "Open": the file heads the recent list.
            compare(JSON.parse(testSupport.setting("file-recent")).filelist[0].path, url)
            compare(profileRequests.take(), "")
        }

        // A name the system's encoding cannot hold (an ISO 8859-1 "é" in a
        // UTF-8 system, carried as U+DC00 + its byte) still names its file:
        // the window opens it, and keeps its URL with the byte encoded.
        function test_name_not_in_the_system_encoding() {
            var url = testSupport.writeProfile("profiles/caf\uDCE9.dl", first)
            compare(url, "file://" + encodeURI(testSupport.home) + "/profiles/caf%E9.dl")
            profileRequests.request(testSupport.home + "/profiles/caf\uDCE9.dl")
            profileRequests.frameShown()
            tryCompare(main, "ismain", 0)
            verify(!host.visible, "no alert: " + main.alert_dialog_info.msg)
            compare(String(main.filePath), url)
            compare(main.filedata, JSON.parse(first))
        }

        function test_refused_file_gives_the_alert_of_open_data() {
            return [
                { tag: "missing", plain: null },
                { tag: "not protected", plain: first },
            ]
        }

        function test_refused_file_gives_the_alert_of_open(data) {
            if (data.plain !== null)
                verify(testSupport.writeText("plain.dl", data.plain))
            requestFromOutside(testSupport.fileUrl("plain.dl"))
            tryCompare(host, "visible", true)
            compare(main.alert_dialog_info.msg, "The file is invalid.")
            compare(main.alert_dialog_info.showicon, 1)
            compare(main.alert_dialog_info.icon, 0)
            compare(main.ismain, 1)
            compare(String(findChild(main, "setQml").source), "")
        }

        // With the editor open: asks as "Load File" does when unsaved
        // monitors would go; otherwise opens at once.
        function test_editor_asks_before_unsaved_monitors_go_data() {
            return [
                { tag: "unsaved monitors, Load", start: "file", unsaved: true, asks: true, answer: "doButton" },
                { tag: "unsaved monitors, Cancel", start: "file", unsaved: true, asks: true, answer: "cancelButton" },
                { tag: "saved", start: "file", unsaved: false, asks: false },
                { tag: "unsaved, no monitor", start: "new", unsaved: true, asks: false },
            ]
        }

        function test_editor_asks_before_unsaved_monitors_go(data) {
            var before = testSupport.writeProfile("before.dl", first)
            var after = testSupport.writeProfile("after.dl", second)
            if (data.start === "file")
                main.loadFile(before)
            else
                main.newArrangement()
            compare(main.ismain, 0)
            var oldEditor = editor()
            if (data.unsaved)
                main.is_saved = 0

            requestFromOutside(after)
            if (data.asks) {
                tryCompare(host, "visible", true)
                compare(main.comfirm_dialog_info.msg, "Are you sure you want to load a file without saving?")
                compare(main.comfirm_dialog_info.dobtn, "Load")
                compare(main.comfirm_dialog_info.cancelbtn, "Cancel")
                compare(editor(), oldEditor, "nothing changes before the answer")
                mouseClick(findChild(host.item, data.answer))
            }
            if (data.answer === "cancelButton") {
                compare(editor(), oldEditor)
                compare(String(main.filePath), before)
                compare(main.is_saved, 0)
                return
            }
            tryVerify(function () { return String(main.filePath) === after })
            compare(main.filedata, JSON.parse(second))
            verify(editor() !== oldEditor, "a new editor is built from the file")
            compare(editor().gridModel.document(), second)
            compare(main.is_saved, 1)
        }

        // An upload is not cut off: a profile from outside waits while the
        // upload popup is open (its wait, the sending) and then while the
        // upload's outcome is on the screen, and opens after that.
        function test_waits_for_the_upload_data() {
            return [
                { tag: "popup closed", outcome: false },
                { tag: "popup, then its alert", outcome: true },
            ]
        }

        function test_waits_for_the_upload(data) {
            var before = testSupport.writeProfile("before.dl", first)
            var after = testSupport.writeProfile("after.dl", second)
            main.loadFile(before)
            compare(main.ismain, 0)
            var oldEditor = editor()
            oldEditor.saveDeviceDialog()
            var upload = findChild(oldEditor, "upload_Qml")
            tryCompare(upload, "visible", true)

            requestFromOutside(after)
            wait(100)
            compare(editor(), oldEditor, "the editor stays while it uploads")
            compare(String(main.filePath), before)
            verify(upload.visible)
            verify(!host.visible)

            // As the upload ends: the popup closes, and its outcome may come
            // in the same turn.
            oldEditor.closeUpload()
            if (data.outcome) {
                host.showAlert("Save to device successfully.", Screens.DialogHost.Success)
                wait(100)
                compare(editor(), oldEditor, "the outcome is read first")
                verify(host.visible)
                compare(main.alert_dialog_info.msg, "Save to device successfully.")
                mouseClick(findChild(host.item, "okButton"))
            }
            tryVerify(function () { return String(main.filePath) === after })
            verify(editor() !== oldEditor)
            compare(editor().gridModel.document(), second)
            compare(profileRequests.take(), "")
        }

        // Nor does it replace what is under an open dialog, on either page:
        // it opens once the dialog has been closed.
        function test_waits_for_an_open_dialog_data() {
            return [
                { tag: "home page, quit question", page: "home", show: "quit", close: "cancelButton" },
                { tag: "home page, about box", page: "home", show: "about", close: "okButton" },
                { tag: "editor, alert", page: "editor", show: "alert", close: "okButton" },
            ]
        }

        function test_waits_for_an_open_dialog(data) {
            var before = testSupport.writeProfile("before.dl", first)
            var after = testSupport.writeProfile("after.dl", second)
            if (data.page === "editor")
                main.loadFile(before)
            var oldEditor = editor()
            if (data.show === "quit")
                main.showExitWindow()
            else if (data.show === "about")
                main.show_About()
            else
                host.showAlert("Save to local successfully.", Screens.DialogHost.Success)
            tryCompare(host, "visible", true)
            var dialog = host.item

            requestFromOutside(after)
            wait(100)
            compare(main.ismain, data.page === "home" ? 1 : 0)
            compare(editor(), oldEditor, "nothing changes under the dialog")
            compare(host.item, dialog)
            verify(host.visible)

            mouseClick(findChild(host.item, data.close))
            tryVerify(function () { return String(main.filePath) === after })
            compare(main.ismain, 0)
            compare(editor().gridModel.document(), second)
            verify(!host.visible)
        }

        // A dialog closed before the home page has been drawn does not let a
        // waiting profile in early.
        function test_closed_dialog_keeps_the_first_frame_rule() {
            var after = testSupport.writeProfile("after.dl", second)
            main.show_About()
            tryCompare(host, "visible", true)
            profileRequests.request(pathOf(after))
            mouseClick(findChild(host.item, "okButton"))
            wait(100)
            compare(main.ismain, 1)
            profileRequests.frameShown()
            tryCompare(main, "ismain", 0)
            compare(String(main.filePath), after)
        }

        function test_later_request_replaces_one_not_taken() {
            var a = testSupport.writeProfile("a.dl", first)
            var b = testSupport.writeProfile("b.dl", second)
            profileRequests.request(pathOf(a))
            profileRequests.request(pathOf(b))
            profileRequests.frameShown()
            tryCompare(main, "ismain", 0)
            compare(String(main.filePath), b)
        }
    }
}
