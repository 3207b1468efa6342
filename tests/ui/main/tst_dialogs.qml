// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import "qrc:/Qml" as Screens

// The dialog protocol: parameters by a new object, one dialog at a time,
// callbacks, and nothing below a dialog reacts.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "Dialogs"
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
            // A switch with older firmware greets with an alert; start clean.
            host.visible = false
            host.source = ""
        }

        function showAlert(info) {
            main.alert_dialog_info = info
            host.source = ""
            host.source = "qrc:/Qml/alert_dialog_control.qml"
            host.visible = true
            return host.item
        }

        function showConfirm(info) {
            main.comfirm_dialog_info = info
            host.source = "qrc:/Qml/confirm_dialog_control.qml"
            host.visible = true
            return host.item
        }

        function test_alert_icon_data() {
            return [
                { tag: "failure icon", showicon: 1, icon: 0, image: "img-fail.png", width: 250 },
                { tag: "success icon", showicon: 1, icon: 1, image: "img-successfully.png", width: 250 },
                { tag: "no icon", showicon: 0, icon: 0, image: "", width: 290 },
            ]
        }

        function test_alert_icon(data) {
            var alert = showAlert({ "msg": "Hello", "showicon": data.showicon, "icon": data.icon })
            var message = findChild(alert, "message")
            compare(message.text, "Hello")
            compare(message.width, data.width)
            var icon = null
            for (var i = 0; i < message.parent.children.length; ++i) {
                var child = message.parent.children[i]
                if (child.width === 45 && child.height === 45)
                    icon = child
            }
            verify(icon !== null)
            compare(icon.visible, data.showicon === 1)
            if (data.image !== "")
                compare(String(icon.source).split("/").pop(), data.image)
        }

        function test_alert_geometry() {
            var alert = showAlert({ "msg": "x" })
            var box = findChild(alert, "message").parent.parent
            compare(box.width, 380)
            compare(box.height, 200)
            var origin = box.mapToItem(main, 0, 0)
            compare(origin.x, (1280 - 380) / 2)
            compare(origin.y, (720 - 200) / 2)
            var ok = findChild(alert, "okButton")
            var okAt = ok.mapToItem(box, 0, 0)
            compare(okAt.x + ok.width, 380 - 20)
            compare(okAt.y + ok.height, 200 - 20)
        }

        function test_long_message_is_elided() {
            var text = ""
            for (var i = 0; i < 60; ++i)
                text += "arrangement "
            var alert = showAlert({ "msg": text, "showicon": 1, "icon": 0 })
            verify(findChild(alert, "message").truncated)
        }

        function test_buttons_run_callbacks_and_close_data() {
            return [
                { tag: "left button", button: "doButton", key: "dofunc" },
                { tag: "right button", button: "cancelButton", key: "cancelfunc" },
                { tag: "close control", button: "closeControl", key: "closefunc" },
            ]
        }

        function test_buttons_run_callbacks_and_close(data) {
            var calls = []
            var info = { "msg": "Sure?", "dobtn": "Yes", "cancelbtn": "No",
                         "dofunc": function () { calls.push("dofunc") },
                         "cancelfunc": function () { calls.push("cancelfunc") },
                         "closefunc": function () { calls.push("closefunc") } }
            var confirm = showConfirm(info)
            mouseClick(findChild(confirm, data.button))
            compare(calls, [data.key])
            verify(!host.visible)
            compare(String(host.source), "")
        }

        function test_null_callback_only_closes() {
            var confirm = showConfirm({ "msg": "Sure?", "dobtn": "Yes", "cancelbtn": "No",
                                        "dofunc": null, "cancelfunc": null, "closefunc": null })
            mouseClick(findChild(confirm, "cancelButton"))
            verify(!host.visible)
            compare(String(host.source), "")
        }

        function test_callback_that_loads_a_dialog_keeps_it() {
            var confirm = showConfirm({ "msg": "Save?", "dobtn": "Save", "cancelbtn": "Cancel",
                                        "dofunc": function () { host.showAlert("Saved", Screens.DialogHost.Success) } })
            mouseClick(findChild(confirm, "doButton"))
            verify(host.visible)
            compare(String(host.source).split("/").pop(), "alert_dialog_control.qml")
            tryVerify(function () { return host.item !== null && findChild(host.item, "message") !== null })
            compare(findChild(host.item, "message").text, "Saved")
        }

        function test_new_parameter_object_reaches_loaded_dialog() {
            var alert = showAlert({ "msg": "first" })
            main.alert_dialog_info = { "msg": "second" }
            compare(findChild(alert, "message").text, "second")
        }

        function test_alert_replaces_confirm() {
            showConfirm({ "msg": "Sure?" })
            var alert = showAlert({ "msg": "Replaced" })
            compare(host.item, alert)
            compare(findChild(alert, "message").text, "Replaced")
            verify(findChild(alert, "doButton") === null)
        }

        function test_nothing_below_reacts() {
            var language = findChild(main, "language_list")
            showAlert({ "msg": "Blocking" })
            // A press on "New", a wheel turn on the language list and a drag of
            // the background all stop at the dialog.
            var newButton = findChild(main, "newButton")
            mouseClick(newButton)
            compare(String(findChild(main, "setQml").source), "")
            mouseWheel(language, language.width / 2, language.height / 2, 0, -120)
            compare(language.currentIndex, 0)
            mouseDrag(main, 10, 200, 100, 50)
            compare(mainwindow.x, 0)
            compare(mainwindow.y, 0)
            verify(host.visible)
        }

        function test_about_box_is_new_each_time() {
            main.show_About()
            var first = host.item
            verify(host.visible)
            compare(String(host.source).split("/").pop(), "about_control.qml")
            compare(findChild(first, "company").text, "ORVA")
            mouseClick(findChild(first, "okButton"))
            verify(!host.visible)
            main.show_About()
            verify(host.visible)
            verify(host.item !== first, "a fresh about box")
        }

        function test_logo_opens_about_box() {
            mouseClick(findChild(main, "logo"))
            verify(host.visible)
            compare(String(host.source).split("/").pop(), "about_control.qml")
        }
    }
}
