import QtQuick 2.7
import QtTest 1.2

// "Save to device": the popup, the port limit from the version text, the
// span test, the list transaction byte for byte, the result alerts.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "Upload"
        when: windowShown

        Component {
            id: mainComponent
            Loader { width: 1280; height: 720; source: "qrc:/Qml/main.qml" }
        }

        property var main
        property var editor
        property var host

        // Report as the switch sees it: the bytes, then the additive checksum.
        function report(bytes) {
            var sum = 0
            var text = []
            for (var i = 0; i < bytes.length; ++i) {
                sum = (sum + bytes[i]) & 0xFF
                text.push(("0" + bytes[i].toString(16)).slice(-2))
            }
            text.push(("0" + sum.toString(16)).slice(-2))
            return text.join(" ")
        }
        function versionQuery() { return report([0x41, 0, 0, 0, 0, 0, 0]) }
        function listOpen(n) { return report([0x42, n, 0, 0, 0, 0, 0]) }
        function portRecord(serial, port, row, col, w, h) {
            return report([0x43, serial, port, row, col, w & 0xFF, w >> 8, h & 0xFF, h >> 8])
        }
        function mouseRecord(serial, acc, speed, pos) { return report([0x44, serial, acc, speed, pos, 0, 0, 0, 0]) }
        function listClose(n) { return report([0x45, n, 0, 0, 0, 0, 0]) }

        function switchState() {
            var path = testSupport.environment("VIRTUAL_SWITCH_JSON")
            return path === "" ? null : JSON.parse(testSupport.readAbsolute(path))
        }
        function receivedCount() {
            var state = switchState()
            return state === null ? 0 : state.received.length
        }
        function receivedSince(count) {
            return switchState().received.slice(count).map(function (r) { return r.report })
        }

        // Opens a profile with monitors [row, col, port, width, height].
        function openArrangement(monitors, mouse) {
            mouse = mouse || [1, 5, 4]
            startMain()
            var text = '[{"acceleration":"' + mouse[0] + '","speed":"' + mouse[1] + '","position":"' + mouse[2]
                    + '","monitorlist":[' + monitors.map(function (m) {
                        return '{"row":"' + m[0] + '","col":"' + m[1] + '","width":"' + m[3] + '","height":"'
                                + m[4] + '","portnum":"' + m[2] + '"}'
                    }).join(",") + "]}]"
            main.loadFile(testSupport.writeProfile("upload.dl", text))
            editor = findChild(main, "setQml").item
            verify(editor !== null, "the editor is loaded")
            main.is_saved = 0
        }

        function popup() { return findChild(editor, "upload_Qml").item }

        // Presses "Save to device" and the popup's next button, then waits
        // for the dialog that ends the upload.
        function upload(closePopupWhileWaiting) {
            host.visible = false
            host.source = ""
            editor.saveDeviceDialog()
            var loader = findChild(editor, "upload_Qml")
            verify(loader.visible)
            mouseClick(findChild(popup(), "nextButton"))
            verify(findChild(popup(), "waiting").visible)
            verify(findChild(popup(), "waitTimer").running)
            if (closePopupWhileWaiting) {
                mouseClick(findChild(popup(), "closeControl"))
                verify(!loader.visible)
            }
            tryVerify(function () { return host.visible }, 6000, "a dialog ends the upload")
            verify(!loader.visible)
            compare(String(loader.source), "")
            return String(host.source).split("/").pop()
        }

        function init() {
            testSupport.clearSettings()
            main = null
        }

        // The main window asks the switch for its version when it starts,
        // so it is made only once a test knows that it runs here: the
        // unplugging switch counts every transfer.
        function startMain() {
            main = createTemporaryObject(mainComponent, root).item
            host = findChild(main, "dialog_Qml")
            host.visible = false
            host.source = ""
        }

        function runsHere(mode) {
            if (testSupport.switchMode !== mode)
                skip("needs the switch run \"" + mode + "\"")
        }

        readonly property string spanText: "Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4."
        readonly property string portText: "Only one RV480DL is connected. Please set port number between P1 to P4."
        readonly property string confirmText: "Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?"

        function test_transaction_data() {
            return [
                { tag: "four in a row, one unit", mode: "units1",
                  monitors: [[2, 1, 1, 1920, 1080], [2, 2, 2, 1920, 1080], [2, 3, 3, 1280, 1024], [2, 4, 4, 1024, 768]],
                  expect: function (t) { return [t.versionQuery(), t.listOpen(5),
                      t.portRecord(0, 1, 1, 1, 1920, 1080), t.portRecord(1, 2, 1, 2, 1920, 1080),
                      t.portRecord(2, 3, 1, 3, 1280, 1024), t.portRecord(3, 4, 1, 4, 1024, 768),
                      t.mouseRecord(4, 1, 5, 4), t.listClose(5)] } },
                { tag: "relative positions and grid order", mode: "units1",
                  monitors: [[5, 2, 2, 1080, 1920], [3, 4, 1, 1920, 1080]],
                  expect: function (t) { return [t.versionQuery(), t.listOpen(3),
                      t.portRecord(0, 1, 1, 3, 1920, 1080), t.portRecord(1, 2, 3, 1, 1080, 1920),
                      t.mouseRecord(2, 1, 5, 4), t.listClose(3)] } },
                { tag: "five columns, two units", mode: "units2",
                  monitors: [[1, 1, 1, 1920, 1080], [1, 2, 2, 1920, 1080], [1, 3, 3, 1920, 1080],
                             [1, 4, 4, 1920, 1080], [1, 5, 5, 2560, 1440]],
                  expect: function (t) { return [t.versionQuery(), t.listOpen(6),
                      t.portRecord(0, 1, 1, 1, 1920, 1080), t.portRecord(1, 2, 1, 2, 1920, 1080),
                      t.portRecord(2, 3, 1, 3, 1920, 1080), t.portRecord(3, 4, 1, 4, 1920, 1080),
                      t.portRecord(4, 5, 1, 5, 2560, 1440), t.mouseRecord(5, 1, 5, 4), t.listClose(6)] } },
                { tag: "eight monitors, two units", mode: "units2",
                  monitors: [[2, 3, 1, 1920, 1080], [2, 4, 2, 1920, 1080], [2, 5, 3, 1920, 1080], [2, 6, 4, 1920, 1080],
                             [3, 3, 5, 1280, 1024], [3, 4, 6, 1280, 1024], [3, 5, 7, 3840, 2160], [3, 6, 8, 1080, 1920]],
                  expect: function (t) { return [t.versionQuery(), t.listOpen(9),
                      t.portRecord(0, 1, 1, 1, 1920, 1080), t.portRecord(1, 2, 1, 2, 1920, 1080),
                      t.portRecord(2, 3, 1, 3, 1920, 1080), t.portRecord(3, 4, 1, 4, 1920, 1080),
                      t.portRecord(4, 5, 2, 1, 1280, 1024), t.portRecord(5, 6, 2, 2, 1280, 1024),
                      t.portRecord(6, 7, 2, 3, 3840, 2160), t.portRecord(7, 8, 2, 4, 1080, 1920),
                      t.mouseRecord(8, 1, 5, 4), t.listClose(9)] } },
                { tag: "a record refused twice, then accepted", mode: "refusetwice",
                  monitors: [[2, 3, 1, 1920, 1080]],
                  expect: function (t) { var r = t.portRecord(0, 1, 1, 1, 1920, 1080)
                      return [t.versionQuery(), t.listOpen(2), r, r, r, t.mouseRecord(1, 1, 5, 4), t.listClose(2)] } },
            ]
        }

        function test_transaction(data) {
            runsHere(data.mode)
            openArrangement(data.monitors)
            var before = receivedCount()
            compare(upload(false), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, "Save to device successfully.")
            compare(main.alert_dialog_info.icon, 1)
            compare(main.is_saved, 1)
            compare(receivedSince(before), data.expect(testCase))
            var last = switchState().lists.slice(-1)[0]
            verify(last.closed)
        }

        function test_refused_by_limit_data() {
            return [
                { tag: "fifth column with one unit", mode: "units1", text: spanText,
                  monitors: [[2, 1, 1, 1920, 1080], [2, 2, 2, 1920, 1080], [2, 3, 3, 1920, 1080], [2, 5, 4, 1920, 1080]] },
                { tag: "fifth row with one unit", mode: "units1", text: spanText,
                  monitors: [[1, 3, 1, 1920, 1080], [5, 3, 2, 1920, 1080]] },
                { tag: "only secondary ports with one unit", mode: "units1", text: portText,
                  monitors: [[2, 3, 5, 1920, 1080], [2, 4, 6, 1920, 1080]] },
                { tag: "no unit answers", mode: "units0", text: spanText,
                  monitors: [[2, 3, 1, 1920, 1080]] },
            ]
        }

        function test_refused_by_limit(data) {
            runsHere(data.mode)
            openArrangement(data.monitors)
            var before = receivedCount()
            compare(upload(false), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, data.text)
            compare(main.alert_dialog_info.icon, 0)
            compare(main.is_saved, 0)
            compare(receivedSince(before), [versionQuery()])
        }

        function test_secondary_ports_dropped_on_continue() {
            runsHere("units1")
            openArrangement([[2, 3, 1, 1920, 1080], [2, 4, 2, 1920, 1080], [3, 3, 6, 1920, 1080], [3, 4, 3, 1600, 900]])
            var before = receivedCount()
            compare(upload(false), "confirm_dialog_control.qml")
            compare(main.comfirm_dialog_info.msg, confirmText)
            compare(main.comfirm_dialog_info.dobtn, "Cancel")
            compare(main.comfirm_dialog_info.cancelbtn, "Continue")
            compare(main.comfirm_dialog_info.showicon, 1)
            mouseClick(findChild(host.item, "cancelButton"))      // "Continue", on the right
            // The result alert takes the confirmation's place and stays.
            verify(host.visible)
            compare(String(host.source).split("/").pop(), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, "Save to device successfully.")
            compare(receivedSince(before), [versionQuery(), listOpen(4),
                portRecord(0, 1, 1, 1, 1920, 1080), portRecord(1, 2, 1, 2, 1920, 1080),
                portRecord(2, 3, 2, 2, 1600, 900), mouseRecord(3, 1, 5, 4), listClose(4)])
            // The monitor on port 6 left the arrangement.
            compare(editor.curmonitornum, 3)
        }

        function test_cancel_sends_nothing_more() {
            runsHere("units1")
            openArrangement([[2, 3, 1, 1920, 1080], [2, 4, 6, 1920, 1080]])
            var before = receivedCount()
            compare(upload(false), "confirm_dialog_control.qml")
            mouseClick(findChild(host.item, "doButton"))          // "Cancel", on the left
            verify(!host.visible)
            compare(receivedSince(before), [versionQuery()])
            compare(editor.curmonitornum, 2)
        }

        function test_popup_closed_while_waiting_still_uploads() {
            runsHere("units1")
            openArrangement([[2, 3, 1, 1920, 1080]])
            var before = receivedCount()
            compare(upload(true), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, "Save to device successfully.")
            compare(receivedSince(before).length, 5)
        }

        function test_failures_data() {
            return [
                { tag: "version query fails", mode: "versionfail",
                  expect: function (t) { return [] } },
                { tag: "mouse record refused", mode: "mousefail",
                  expect: function (t) { return [t.versionQuery(), t.listOpen(2), t.portRecord(0, 1, 1, 1, 1920, 1080),
                      t.mouseRecord(1, 1, 5, 4), t.listClose(1)] } },
                { tag: "record refused for ever: bounded", mode: "refuseforever",
                  expect: function (t) { var r = t.portRecord(0, 1, 1, 1, 1920, 1080)
                      return [t.versionQuery(), t.listOpen(2), r, r, r, r, t.listClose(0)] } },
            ]
        }

        function test_failures(data) {
            runsHere(data.mode)
            openArrangement([[2, 3, 1, 1920, 1080]])
            var before = receivedCount()
            compare(upload(false), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, "Failed to upload data.")
            compare(main.alert_dialog_info.icon, 0)
            compare(main.is_saved, 0)
            compare(receivedSince(before), data.expect(testCase))
        }

        function test_no_device() {
            runsHere("none")
            openArrangement([[2, 3, 1, 1920, 1080]])
            editor.saveDeviceDialog()
            var box = popup()
            compare(findChild(box, "message").text, "Please check connection before saving to device.")
            for (var attempt = 0; attempt < 2; ++attempt) {
                mouseClick(findChild(box, "nextButton"))
                compare(findChild(box, "message").text, "Device connection is not ready, Please try again.")
                compare(String(findChild(box, "picture").source).split("/").pop(), "img-check-f.png")
                verify(findChild(box, "nextButton").visible)
                verify(!findChild(box, "waitTimer").running)
            }
        }

        function test_validation_comes_first() {
            runsHere("none")
            openArrangement([[2, 3, 1, 0, 0]])
            editor.saveDeviceDialog()
            verify(!findChild(editor, "upload_Qml").visible)
            compare(String(host.source).split("/").pop(), "selectDialog.qml")
            compare(main.select_dialog_type, 1)
        }
    }
}
