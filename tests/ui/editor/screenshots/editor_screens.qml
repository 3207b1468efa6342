// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import ".."

// Pictures of the editor's states for review; run by
// tools/screenshots/editor.sh, which sets ORVA_SCREENSHOT_DIR. Not a tst_
// file, so the editor suite does not pick it up.
Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "EditorScreens"

        function initTestCase() {
            verify(testSupport.environment("ORVA_SCREENSHOT_DIR") !== "", "ORVA_SCREENSHOT_DIR is set")
        }

        function shot(name, keepPointer) {
            if (!keepPointer)
                mouseMove(root, 1150, 560)
            wait(100)
            waitForRendering(root)
            var image = grabImage(root)
            image.save(testSupport.environment("ORVA_SCREENSHOT_DIR") + "/" + name + ".png")
        }

        function eightMonitors() {
            place(3, 3, "1920 * 1080")
            place(3, 4)
            place(3, 5)
            place(3, 6)
            place(4, 3)
            place(4, 4)
            place(4, 5)
            place(4, 6)
            setZoom(60)
            reveal(0, 0)
            clickCell(4, 4)
        }

        function test_1_empty() {
            openNewEditor()
            shot("editor-empty")
            // The add tile under the pointer.
            reveal(0, 0)
            mouseMove(child("grid"), 2 * 155 + 70, 155 + 70)
            shot("editor-add-hint", true)
        }

        function test_2_eight() {
            openNewEditor()
            eightMonitors()
            shot("editor-eight-selected")
        }

        function test_3_portlist() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            place(3, 4)
            clickPortButton(3, 4)
            shot("editor-portlist", true)
        }

        function test_4_delete() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            place(3, 4)
            clickDeleteIcon(3, 4)
            shot("editor-delete-popup", true)
        }

        function test_5_mouse_dialogs() {
            openNewEditor()
            main.acceleration_flag = 1
            main.mouse_speed = 6
            editor.show_mouse_setting_Dialog(0)
            shot("editor-mouse-acceleration")
            editor.show_mouse_setting_Dialog(1)
            shot("editor-mouse-position")
        }

        function test_6_validation() {
            openTemplate(1)
            editor.saveFileDialog(1)
            shot("editor-validation")
        }

        // The keyboard's focus mark: on a cell, on the lit row of a port
        // list opened by Enter, on a menu entry and on a side panel control.
        function test_8_focus_mark() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            place(3, 4)
            reveal(0, 0)
            child("layout_grid").key_index = (3 - 1) * 11 + 5 - 1
            child("grid").forceActiveFocus()
            shot("editor-focus-cell")
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Return)
            shot("editor-focus-portlist")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Delete)
            shot("editor-focus-delete")
            keyClick(Qt.Key_Escape)
            child("file_button").forceActiveFocus()
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Down)
            shot("editor-focus-menu")
            keyClick(Qt.Key_Escape)
            child("status_marker_2").forceActiveFocus()
            shot("editor-focus-marker")
            child("vertical_button").forceActiveFocus()
            shot("editor-focus-orientation")
        }

        function test_7_menus() {
            openNewEditor()
            mouseClick(child("settings_button"))
            shot("editor-settings-menu")
            mouseClick(child("file_button"))
            shot("editor-file-menu")
        }
    }
}
