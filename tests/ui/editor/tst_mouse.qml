// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// The "Settings" menu and the two mouse dialogs: what they show on
// opening, and when "OK" or the close mark change the stored values.
Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "Mouse"

        function dialogChild(name) {
            var found = findChild(dialogItem(), name)
            verify(found !== null, "no " + name + " in the dialog")
            return found
        }

        function test_settings_menu_opens_dialogs_data() {
            return [
                { tag: "Mouse Acceleration", command: 5, file: "mouse_speed_setting.qml", panel: "speed_panel", w: 382, h: 156 },
                { tag: "Mouse Position", command: 6, file: "mouse_position_setting.qml", panel: "position_panel", w: 402, h: 240 }
            ]
        }

        function test_settings_menu_opens_dialogs(data) {
            openNewEditor()
            menuCommand("settings_button", data.command)
            verify(!child("menu_loader").visible)
            compare(dialogFile(), data.file)
            var panel = dialogChild(data.panel)
            compare([panel.width, panel.height], [data.w, data.h])
            // Centred in the window.
            var p = panel.mapToItem(main, 0, 0)
            compare([p.x, p.y], [(1280 - data.w) / 2, (720 - data.h) / 2])
            // Presses outside the panel reach nothing below.
            var before = editor.curmonitornum
            mouseClick(main, 300, 300)
            compare(editor.curmonitornum, before)
            compare(dialogFile(), data.file)
        }

        function test_acceleration_opening_data() {
            return [
                { tag: "on at level 0", acc: 1, speed: 0, checked: true, enabled: true, value: 0 },
                { tag: "off", acc: 0, speed: 0, checked: false, enabled: false, value: 0 },
                { tag: "on at level 7", acc: 1, speed: 7, checked: true, enabled: true, value: 7 }
            ]
        }

        function test_acceleration_opening(data) {
            openNewEditor()
            main.acceleration_flag = data.acc
            main.mouse_speed = data.speed
            editor.show_mouse_setting_Dialog(0)
            compare(dialogChild("accel_check").checked, data.checked)
            compare(dialogChild("speed_slider").enabled, data.enabled)
            compare(dialogChild("speed_slider").value, data.value)
        }

        // The dialog's keys, wheel and pointer: the level steps by one with
        // the arrows and a notch of the wheel and holds at its ends; Space
        // on the box and a click on its text turn acceleration off; a click
        // leaves the keyboard where it was.
        function test_acceleration_controls_data() {
            return [
                { tag: "Right on the level", level: 3, key: Qt.Key_Right, value: 4, checked: true },
                { tag: "Left on the level", level: 3, key: Qt.Key_Left, value: 2, checked: true },
                { tag: "Right at the top", level: 10, key: Qt.Key_Right, value: 10, checked: true },
                { tag: "Left at the bottom", level: 0, key: Qt.Key_Left, value: 0, checked: true },
                { tag: "wheel up", level: 3, wheel: 120, value: 4, checked: true },
                { tag: "wheel down", level: 3, wheel: -120, value: 2, checked: true },
                { tag: "Space on the box", level: 6, boxKey: Qt.Key_Space, value: 0, checked: false },
                { tag: "a click on the box's text", level: 6, clickText: true, value: 0, checked: false }
            ]
        }

        function test_acceleration_controls(data) {
            openNewEditor()
            main.acceleration_flag = 1
            main.mouse_speed = data.level
            menuCommand("settings_button", 5)
            var check = dialogChild("accel_check"), slider = dialogChild("speed_slider")
            compare(slider.value, data.level)
            if (data.key) {
                slider.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.key)
            } else if (data.wheel) {
                mouseWheel(slider, slider.width / 2, slider.height / 2, 0, data.wheel)
            } else if (data.boxKey) {
                check.forceActiveFocus(Qt.TabFocusReason)
                keyClick(data.boxKey)
            } else if (data.clickText) {
                mouseClick(check, check.width - 10, check.height / 2)
                verify(!check.activeFocus)
            }
            compare(check.checked, data.checked)
            compare(slider.enabled, data.checked)
            compare(slider.value, data.value)
            mouseClick(dialogChild("speed_ok"))
            compare([main.acceleration_flag, main.mouse_speed], [data.checked ? 1 : 0, data.value])
        }

        function test_acceleration_ok_data() {
            return [
                { tag: "clear the box", acc: 1, speed: 5, act: "uncheck", ok: true, expect: [0, 0], modified: true },
                { tag: "OK without change", acc: 1, speed: 5, act: "none", ok: true, expect: [1, 5], modified: false },
                { tag: "tick and choose a level", acc: 0, speed: 0, act: "check+8", ok: true, expect: [1, 8], modified: true },
                { tag: "tick only", acc: 0, speed: 0, act: "check", ok: true, expect: [1, 0], modified: true },
                { tag: "close mark discards", acc: 1, speed: 5, act: "uncheck", ok: false, expect: [1, 5], modified: false }
            ]
        }

        function test_acceleration_ok(data) {
            openNewEditor()
            main.acceleration_flag = data.acc
            main.mouse_speed = data.speed
            compare(main.is_saved, 1)
            menuCommand("settings_button", 5)
            var check = dialogChild("accel_check"), slider = dialogChild("speed_slider")
            if (data.act.indexOf("check") === 0 || data.act === "uncheck")
                mouseClick(check, 8, check.height / 2)
            if (data.act === "uncheck") {
                verify(!check.checked)
                verify(!slider.enabled)
                compare(slider.value, 0)
            }
            if (data.act.indexOf("check") === 0) {
                verify(check.checked)
                verify(slider.enabled)
            }
            if (data.act === "check+8")
                slider.value = 8
            mouseClick(dialogChild(data.ok ? "speed_ok" : "speed_close"))
            compare(dialogFile(), "")
            compare([main.acceleration_flag, main.mouse_speed], data.expect)
            compare(main.is_saved, data.modified ? 0 : 1)
        }

        function test_position_data() {
            return [
                { tag: "template 0, OK", template: true, stored: 0, click: 0, ok: true, shown: 4, expect: 0, modified: false },
                { tag: "template 0, Lower right clicked", template: true, stored: 0, click: 4, ok: true, shown: 4, expect: 4, modified: true },
                { tag: "Upper left chosen", stored: 2, click: 1, ok: true, shown: 2, expect: 1, modified: true },
                { tag: "same button again", stored: 3, click: 3, ok: true, shown: 3, expect: 3, modified: false },
                { tag: "Middle, closed", stored: 4, click: 5, ok: false, shown: 4, expect: 4, modified: false },
                { tag: "Upper right", stored: 5, click: 2, ok: true, shown: 5, expect: 2, modified: true }
            ]
        }

        function test_position(data) {
            if (data.template)
                openTemplate(2)
            else {
                openNewEditor()
                main.mouse_position = data.stored
            }
            compare(main.mouse_position, data.stored)
            compare(main.is_saved, 1)
            menuCommand("settings_button", 6)
            var names = ["", "img-upperleft", "img-upperright", "img-lowerleft", "img-lowerright", "img-middle"]
            verify(dialogChild("position_" + data.shown).checked)
            for (var k = 1; k <= 5; k++)
                if (k !== data.shown)
                    verify(!dialogChild("position_" + k).checked)
            verify(dialogChild("position_picture").source.toString().indexOf(names[data.shown] + ".png") > 0)
            if (data.click) {
                var button = dialogChild("position_" + data.click)
                mouseClick(button, 8, button.height / 2)
                verify(button.checked)
                verify(dialogChild("position_picture").source.toString().indexOf(names[data.click] + ".png") > 0)
            }
            mouseClick(dialogChild(data.ok ? "position_ok" : "position_close"))
            compare(dialogFile(), "")
            compare(main.mouse_position, data.expect)
            compare(main.is_saved, data.modified ? 0 : 1)
        }

        function test_dialog_opens_afresh() {
            openNewEditor()
            main.mouse_position = 2
            editor.show_mouse_setting_Dialog(1)
            mouseClick(dialogChild("position_5"), 8, 8)
            mouseClick(dialogChild("position_close"))
            editor.show_mouse_setting_Dialog(1)
            verify(dialogChild("position_2").checked)
            verify(!dialogChild("position_5").checked)
        }
    }
}
