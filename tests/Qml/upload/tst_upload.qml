import QtQuick 2.7
import QtTest 1.2

// "Save to device" beyond the shared upload cases (tst_upload_cases.qml):
// the popup closed while the upload waits, and the popup without a device.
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

        // The runs of the shared upload cases (tst_upload_cases.qml) run
        // nothing here.
        function runsHere(mode) {
            if (testSupport.environment("ORVA_UPLOAD_CASE") !== "")
                skip("a run of the shared upload cases")
            if (testSupport.switchMode !== mode)
                skip("needs the switch run \"" + mode + "\"")
        }

        function test_popup_closed_while_waiting_still_uploads() {
            runsHere("units1")
            openArrangement([[2, 3, 1, 1920, 1080]])
            var before = receivedCount()
            compare(upload(true), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, "Save to device successfully.")
            compare(receivedSince(before).length, 5)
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
    }
}
