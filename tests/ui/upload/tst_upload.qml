// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Window 2.2
import QtTest 1.2
import Qt.Quick.RV480Data 1.0

// "Save to device" beyond the shared upload cases (tst_upload_cases.qml):
// the popup closed while the upload waits, the popup without a device, and
// a switch that stops answering (start-up and mid-upload).
Item {
    id: root
    width: 1280
    height: 720

    // Changed by the probe every 100 ms: the time until the next frame is the
    // window's repaint latency.
    Rectangle {
        id: ticker
        width: 4
        height: 4
        z: 100
        color: "red"
    }

    // A timer on the GUI thread while a stalled switch is waited for: the
    // longest gap between its ticks and between frames is how long the
    // window was frozen. It also plays the user: it clicks while the
    // bridge waits (the test function itself is suspended under the wait).
    Timer {
        id: probe
        interval: 10
        repeat: true
        property int tick: 0
        property real repaintAsked: 0
        property real longestRepaint: 0
        property real last: 0
        property real longest: 0
        property real lastFrame: 0
        property real longestFrame: 0
        // The same, counted only while a command waits for the switch.
        property real longestWaiting: 0
        property real longestFrameWaiting: 0
        property real busySince: 0
        property real stallStart: 0
        property real longestBusy: 0
        property real busyStartedAt: 0
        property real longestBusySpan: 0
        property int stage: 0
        property real popupClosedAt: 0
        property real quitAt: 0
        property bool quitWhileBusy: false
        property bool menuWhileBusy: true
        property real alertAt: 0
        property int closesBefore: 0
        // The tick before clicked: the next gap holds the click's own work
        // (a dialog loaded), which is the user's doing, not the switch's.
        property bool acted: false
        property real actedAt: 0
        onTriggered: {
            var now = Date.now()
            var gap = last > 0 ? now - last : 0
            longest = Math.max(longest, gap)
            last = now
            if (++tick % 10 === 0 && repaintAsked === 0 && testCase.waitingSince(now)) {
                ticker.opacity = ticker.opacity > 0.5 ? 0.4 : 1
                repaintAsked = now
            }
            if (testCase.waitingSince(now - gap) && !acted)
                longestWaiting = Math.max(longestWaiting, gap)
            acted = false
            testCase.probeStep(now)
        }
        function begin() {
            last = 0; longest = 0; lastFrame = 0; longestFrame = 0; busySince = 0; stallStart = 0
            longestWaiting = 0; longestFrameWaiting = 0; tick = 0; repaintAsked = 0; longestRepaint = 0
            menuWhileBusy = true
            longestBusy = 0; busyStartedAt = 0; longestBusySpan = 0; stage = 0; popupClosedAt = 0; quitAt = 0; quitWhileBusy = false; alertAt = 0
            testCase.bridge = testCase.findChild(testCase.main, "rv480")
            start()
        }
    }

    // How long the switch was waited for, from the bridge's own signals
    // (the probe's samples would miss the ends of a wait on a busy machine).
    Connections {
        target: probe.running ? testCase.bridge : null
        function onBusyChanged() {
            var now = Date.now()
            if (testCase.bridge.busy)
                probe.busyStartedAt = now
            else if (probe.busyStartedAt > 0)
                probe.longestBusySpan = Math.max(probe.longestBusySpan, now - probe.busyStartedAt)
        }
    }

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (!probe.running)
                return
            var now = Date.now()
            var gap = probe.lastFrame > 0 ? now - probe.lastFrame : 0
            probe.longestFrame = Math.max(probe.longestFrame, gap)
            if (testCase.waitingSince(now - gap) && probe.actedAt < now - gap)
                probe.longestFrameWaiting = Math.max(probe.longestFrameWaiting, gap)
            probe.lastFrame = now
            if (probe.repaintAsked > 0) {
                if (probe.actedAt < probe.repaintAsked)
                    probe.longestRepaint = Math.max(probe.longestRepaint, now - probe.repaintAsked)
                probe.repaintAsked = 0
            }
        }
    }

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
            compare(editor.uploader.state, Uploader.Waiting, "the upload waits")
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
            // The start's firmware question has ended before a test goes on
            // (an older firmware's alert would come in its middle).
            tryVerify(function () { return !findChild(main, "firmware").busy }, 5000, "the firmware question ended")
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

        // Called by the probe's ticks, also while a command waits for the switch.
        property bool clickWhileWaiting: false
        // Whether a command has waited for the switch since the time t.
        // The bridge of the main window under test, looked up once: a tree
        // walk on every tick would be the probe's own load.
        property var bridge: null
        function waitingSince(t) {
            return bridge !== null && bridge.busy && probe.busySince > 0 && probe.busySince <= t
        }
        function probeStep(now) {
            if (bridge === null)
                return
            var rv480 = bridge
            if (rv480.busy) {
                if (probe.busySince === 0)
                    probe.busySince = now
                if (now - probe.busySince > probe.longestBusy) {
                    probe.longestBusy = now - probe.busySince
                    probe.stallStart = probe.busySince
                }
            } else {
                probe.busySince = 0
            }
            if (clickWhileWaiting) {
                if (probe.stage === 0 && rv480.busy && now - probe.busySince > 300) {
                    // The popup's close mark, then the header's.
                    mouseClick(findChild(popup(), "closeControl"))
                    probe.acted = true
                    probe.actedAt = Date.now()
                    probe.popupClosedAt = now
                    probe.stage = 1
                } else if (probe.stage === 1) {
                    // The editor's "File" button takes no input meanwhile.
                    mouseClick(main, 125, 16)
                    probe.menuWhileBusy = findChild(editor, "menu_loader").visible
                    mouseClick(main, 1255, 16)
                    probe.acted = true
                    probe.actedAt = Date.now()
                    probe.stage = 2
                } else if (probe.stage === 2 && host.visible
                           && String(host.source).indexOf("confirm_dialog_control.qml") >= 0) {
                    probe.quitWhileBusy = rv480.busy
                    mouseClick(findChild(host.item, "doButton"))    // "Quit"
                    probe.acted = true
                    probe.actedAt = Date.now()
                    probe.quitAt = now
                    probe.stage = 3
                }
            }
            if (probe.alertAt === 0 && host.visible && main.alert_dialog_info.msg === "Failed to upload data."
                    && String(host.source).indexOf("alert_dialog_control.qml") >= 0)
                probe.alertAt = now
        }

        function eightMonitors() {
            var monitors = []
            for (var i = 0; i < 8; ++i)
                monitors.push([2 + Math.floor(i / 4), 3 + i % 4, i + 1, 1920, 1080])
            return monitors
        }

        // Launcher: --units 2 --stall-after 12 --stall-ms forever: after the
        // start-up and upload version queries, the list open and three
        // records, the fourth record's write is never answered.
        function test_stalled_upload_keeps_window_alive() {
            runsHere("stall")
            openArrangement(eightMonitors())
            var before = receivedCount()
            probe.closesBefore = mainwindow.closeCount
            clickWhileWaiting = true
            probe.begin()
            host.visible = false
            host.source = ""
            editor.saveDeviceDialog()
            mouseClick(findChild(popup(), "nextButton"))
            tryVerify(function () { return probe.alertAt > 0 }, 8000, "the failure ends the upload")
            probe.stop()
            bridge = null
            clickWhileWaiting = false
            var deadline = probe.stallStart + 1000
            console.log("stalled upload: while waiting for the switch the longest GUI-thread gap was "
                        + probe.longestWaiting + " ms, the longest repaint " + probe.longestRepaint
                        + " ms, the longest gap between frames " + probe.longestFrameWaiting
                        + " ms (whole upload, screens loading included: " + probe.longest + " ms, "
                        + probe.longestFrame + " ms); \"Failed to upload data.\" " + (probe.alertAt - deadline)
                        + " ms after the deadline; the switch was waited for " + probe.longestBusySpan + " ms")
            // Repaints and input went on throughout the wait. The timer's gaps
            // also count time the process waited for a CPU on a busy machine;
            // a frozen window shows as the whole deadline (1000 ms) or more,
            // so half of it is the bound.
            verify(probe.longestWaiting < 500, "the GUI thread was blocked for " + probe.longestWaiting + " ms")
            verify(probe.longestRepaint < 500, "a repaint took " + probe.longestRepaint + " ms")
            // The whole deadline (1000 ms; the two clocks differ by a millisecond).
            verify(probe.longestBusySpan >= 999, "waited " + probe.longestBusySpan + " ms")
            verify(probe.popupClosedAt > probe.stallStart, "the popup's close mark worked during the wait")
            verify(!findChild(editor, "upload_Qml").visible)
            verify(!probe.menuWhileBusy, "the editor's menu opened while the switch was waited for")
            verify(probe.quitAt > 0 && probe.quitWhileBusy, "the header's close asked and quit during the wait")
            compare(mainwindow.closeCount, probe.closesBefore + 1, "quitting did not wait for the switch")
            verify(probe.quitAt < deadline, "quit before the deadline")
            verify(probe.alertAt - deadline < 2000, "the failure came " + (probe.alertAt - deadline) + " ms late")
            // Nothing after the stalled record: no resend, no mouse record,
            // and the list close could not go out while the switch held it.
            var reports = receivedSince(before)
            compare(reports.length, 6, "version query, list open, four records: " + reports.join(" | "))
            compare(reports[5].substring(0, 5), "43 03")
        }

        // Launcher: --stall-after 0 --stall-ms forever: even the start-up
        // version query is never answered.
        function test_stalled_start() {
            runsHere("stall-start")
            var started = Date.now()
            startMain()
            var took = Date.now() - started
            verify(took < 2500, "the main window took " + took + " ms")
            compare(main.fw_version, 1061, "no version was read")
            // The window is alive: an upload tries again (a fresh link) and
            // fails at its own deadline.
            openArrangement([[2, 3, 1, 1920, 1080]])
            probe.begin()
            compare(upload(false), "alert_dialog_control.qml")
            probe.stop()
            bridge = null
            compare(main.alert_dialog_info.msg, "Failed to upload data.")
            console.log("stalled start: the main window took " + took + " ms; during the upload's wait the longest "
                        + "GUI-thread gap was " + probe.longestWaiting + " ms, the longest repaint "
                        + probe.longestRepaint + " ms")
            verify(probe.longestRepaint < 100, "a repaint took " + probe.longestRepaint + " ms")
            verify(probe.longestBusy >= 900, "the upload waited " + probe.longestBusy + " ms for the switch")
            verify(probe.longestWaiting < 250, "the GUI thread was blocked for " + probe.longestWaiting + " ms")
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
                compare(editor.uploader.state, Uploader.NotReady)
            }
        }
    }
}
