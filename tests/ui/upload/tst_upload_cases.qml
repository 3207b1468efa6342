// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import Qt.Quick.RV480Data 1.0

// The upload cases shared with the command-line tool
// (tests/fixtures/upload-cases.json), run against the real "Save to device".
// Each case has its own run, set up as the case's "switch" says; the run
// names the case in ORVA_UPLOAD_CASE and the table in ORVA_UPLOAD_CASES.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "UploadCases"
        when: windowShown

        Component {
            id: mainComponent
            Loader { width: 1280; height: 720; source: "qrc:/Qml/main.qml" }
        }

        property var main
        property var editor
        property var host

        readonly property string confirmText: "Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?"
        readonly property var outcomes: ["uploaded", "does-not-fit", "refused", "invalid-file", "no-switch"]

        function switchState() {
            var path = testSupport.environment("VIRTUAL_SWITCH_JSON")
            if (path === "")
                return null
            var text = testSupport.readAbsolute(path)
            verify(text !== "", "the virtual switch wrote " + path)
            return JSON.parse(text)
        }

        function dialogName() {
            return host.visible ? String(host.source).split("/").pop() : ""
        }

        // The case this run was made for; skips in the suite's other runs.
        function selectedCase() {
            var name = testSupport.environment("ORVA_UPLOAD_CASE")
            if (name === "")
                skip("only in the runs of the shared upload cases (ORVA_UPLOAD_CASE)")
            var path = testSupport.environment("ORVA_UPLOAD_CASES")
            var text = testSupport.readAbsolute(path)
            verify(text !== "", "the case table \"" + path + "\" can be read")
            var found = JSON.parse(text).cases.filter(function (c) { return c.name === name })
            compare(found.length, 1, "exactly one case is named \"" + name + "\"")
            return found[0]
        }

        // What a case's user does while the upload waits ("duringWait"):
        // the close mark only hides the popup, so the grid can be used
        // before the wait ends.
        function changeWhileWaiting(during, context) {
            var loader = findChild(editor, "upload_Qml")
            mouseClick(findChild(loader.item, "closeControl"))
            verify(!loader.visible, context + "the close mark hides the popup")
            if (during["do"] === "new") {
                mouseClick(findChild(editor, "file_button"))
                mouseClick(findChild(findChild(editor, "menu_loader").item, "menuEntry1"))
                // Unsaved monitors: "Create", on the left, goes on.
                compare(dialogName(), "confirm_dialog_control.qml", context + "New asks first")
                mouseClick(findChild(host.item, "doButton"))
                compare(editor.curmonitornum, 0, context + "New empties the grid")
            } else {
                var id = editor.cellId(during.row, during.col)
                verify(editor.gridModel.get(id).display, context + "a monitor at row " + during.row + ", column " + during.col)
                findChild(editor, "layout_grid").cellPressed(id, 10, 10)
                if (during["do"] === "delete") {
                    // What the delete popup's "OK" runs.
                    editor.delMonitor(id)
                    verify(!editor.gridModel.get(id).display)
                } else if (during["do"] === "port") {
                    // What a row of the port list runs.
                    editor.choosePort(during.port)
                    compare(editor.gridModel.get(id).portnum, during.port)
                } else {
                    fail(context + "unknown change while waiting \"" + during["do"] + "\"")
                }
            }
            verify(!host.visible, context + "no dialog is left by the change")
            compare(editor.uploader.state, Uploader.Waiting, context + "the change is made while the upload waits")
        }

        function init() {
            testSupport.clearSettings()
            main = null
        }

        function test_case() {
            var c = selectedCase()
            verify(outcomes.indexOf(c.outcome) >= 0, "known outcome \"" + c.outcome + "\"")
            var context = c.name + " (" + c.title + "): "
            var state = switchState()
            if (c["switch"] === null) {
                verify(state === null, context + "no switch is attached in this run")
                compare(c.received, [], context + "nothing can be received without a switch")
            } else {
                verify(state !== null, context + "the virtual switch runs with --json")
            }

            // The main window asks the switch for its version as it starts.
            main = createTemporaryObject(mainComponent, root).item
            // The start's firmware question has ended before a test goes on
            // (an older firmware's alert would come in its middle).
            tryVerify(function () { return !findChild(main, "firmware").busy }, 5000, "the firmware question ended")
            host = findChild(main, "dialog_Qml")
            main.loadFile(testSupport.writeProfile("upload-case.dl", JSON.stringify(c.document)))
            editor = findChild(main, "setQml").item
            verify(editor !== null, context + "the editor is loaded")
            compare(editor.curmonitornum, c.document[0].monitorlist.length, context + "every monitor is placed")
            main.is_saved = 0
            host.visible = false
            host.source = ""

            var before = state === null ? 0 : switchState().received.length
            editor.saveDeviceDialog()
            var loader = findChild(editor, "upload_Qml")
            var savedBeforeSending = 0
            if (c.outcome === "invalid-file" && c.duringWait === undefined) {
                // The arrangement is checked before the popup opens.
                verify(!loader.visible, context + "no popup")
                verify(host.visible, context + "a dialog at once")
            } else {
                verify(loader.visible, context + "the popup opens")
                verify(!host.visible)
                var popup = loader.item
                mouseClick(findChild(popup, "nextButton"))
                if (c.outcome === "no-switch") {
                    compare(findChild(popup, "message").text, c.message, context + "the popup's message")
                    compare(editor.uploader.state, Uploader.NotReady, context + "no upload is started")
                    verify(findChild(popup, "nextButton").visible, context + "the button stays for another try")
                    verify(loader.visible)
                    verify(!host.visible)
                } else {
                    verify(findChild(popup, "waiting").visible)
                    compare(editor.uploader.state, Uploader.Waiting, context + "the upload waits")
                    if (c.duringWait !== undefined) {
                        changeWhileWaiting(c.duringWait, context)
                        // "New" builds a grid, which counts as saved.
                        savedBeforeSending = main.is_saved
                    }
                    tryVerify(function () { return host.visible }, 6000, context + "a dialog ends the upload")
                    verify(!loader.visible, context + "the popup is closed")
                    compare(String(loader.source), "")
                }
            }

            if (c.confirm === true) {
                compare(dialogName(), "confirm_dialog_control.qml", context + "the port limit is asked")
                compare(main.comfirm_dialog_info.msg, confirmText)
                compare(findChild(host.item, "message").text, confirmText)
                compare(main.comfirm_dialog_info.showicon, 1)
                // "Cancel" on the left, "Continue" on the right.
                compare(findChild(host.item, "doButton").text, "Cancel")
                compare(findChild(host.item, "cancelButton").text, "Continue")
                if (c.answer === "continue") {
                    mouseClick(findChild(host.item, "cancelButton"))
                    // The list is sent after the question has closed; the
                    // result alert follows it.
                    tryVerify(function () { return host.visible }, 6000, context + "a dialog ends the upload")
                } else if (c.answer === "cancel") {
                    compare(main.comfirm_dialog_info.msg, c.message, context + "the last message shown is the question")
                    mouseClick(findChild(host.item, "doButton"))
                    verify(!host.visible, context + "cancelling closes the question")
                } else {
                    fail(context + "unknown answer \"" + c.answer + "\"")
                }
            } else {
                verify(c.answer === undefined, context + "an answer without a question")
            }

            if (c.select !== undefined) {
                compare(dialogName(), "selectDialog.qml", context + "the select dialog")
                compare(main.select_dialog_type, c.select, context + "the select dialog's kind")
                compare(findChild(host.item, "message").text, c.message, context + "the select dialog's message")
            } else if (c.icon !== undefined) {
                compare(dialogName(), "alert_dialog_control.qml", context + "an alert ends the upload")
                compare(main.alert_dialog_info.msg, c.message, context + "the alert's message")
                compare(findChild(host.item, "message").text, c.message, context + "the alert's text")
                compare(main.alert_dialog_info.icon, c.icon, context + "the alert's icon")
            } else {
                compare(dialogName(), "", context + "no dialog is left")
            }

            compare(main.is_saved, c.outcome === "uploaded" ? 1 : savedBeforeSending,
                    context + "saved only after a successful upload")

            if (state !== null) {
                var after = switchState()
                var received = after.received.slice(before).map(function (r) { return r.report })
                compare(received, c.received, context + "the reports the switch received")
                // A list close the switch received must have closed the
                // list: its count is the records the switch accepted.
                var closes = received.filter(function (r) { return r.indexOf("45 ") === 0 }).length
                if (closes > 0 || c.outcome === "uploaded") {
                    verify(closes > 0, context + "an upload ends with a list close")
                    verify(after.lists.length > 0)
                    verify(after.lists[after.lists.length - 1].closed, context + "the switch accepted the list close")
                    verify(!after.listOpen, context + "no list is left open")
                }
            }

            compare(editor.curmonitornum, c.monitorsAfter, context + "monitors left in the editor")
        }
    }
}
