// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// The editor's frame: menus, the questions before discarding changes, the
// file dialogs, the file-name strip and its path tip, window dragging.
Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "Frame"

        function test_new_asks_only_with_unsaved_monitors_data() {
            return [
                { tag: "nothing changed", setup: "none", asks: false },
                { tag: "only the mouse settings changed", setup: "mouse", asks: false },
                { tag: "monitor placed", setup: "place", asks: true },
                { tag: "template, unchanged", setup: "template", asks: false },
                { tag: "template, resolution chosen", setup: "template-edit", asks: true }
            ]
        }

        function test_new_asks_only_with_unsaved_monitors(data) {
            if (data.setup.indexOf("template") === 0)
                openTemplate(5)
            else
                openNewEditor()
            if (data.setup === "mouse") {
                editor.show_mouse_setting_Dialog(1)
                mouseClick(findChild(dialogItem(), "position_1"))
                mouseClick(findChild(dialogItem(), "position_ok"))
                compare(main.is_saved, 0)
                compare(main.mouse_position, 1)
            } else if (data.setup === "place") {
                place(4, 4, "1920 * 1080")
            } else if (data.setup === "template-edit") {
                chooseResolution("1920 * 1080")
            }
            var sameEditor = editor
            menuCommand("file_button", 1)
            verify(!child("menu_loader").visible)
            if (data.asks) {
                compare(dialogMessage(), "Are you sure you want to create a new list without saving?")
                compare(confirmButton("doButton").text, "Create")
                compare(confirmButton("cancelButton").text, "Cancel")
                // "Cancel" keeps everything.
                mouseClick(confirmButton("cancelButton"))
                compare(dialogFile(), "")
                verify(editor.curmonitornum > 0)
                menuCommand("file_button", 1)
                mouseClick(confirmButton("doButton"))
            } else {
                compare(dialogFile(), "")
            }
            compare(currentEditor(), sameEditor)
            compare(editor.curmonitornum, 0)
            compare(placedCells().length, 0)
            compare(child("name_text").text, "New Object")
            compare(main.filePath.toString(), "")
            compare([main.mouse_speed, main.acceleration_flag, main.mouse_position], [0, 0, 4])
            compare(main.is_saved, 1)
            compare(editor.m_index, -1)
        }

        function test_load_file_asks_only_with_unsaved_monitors_data() {
            return [
                { tag: "new arrangement", place: false, asks: false, opened: false },
                { tag: "monitor placed", place: true, asks: true, opened: false },
                { tag: "opened file", place: false, asks: false, opened: true }
            ]
        }

        function test_load_file_asks_only_with_unsaved_monitors(data) {
            var url = ""
            if (data.opened)
                url = openDocument("profiles/sub dir/a b.dl",
                                   '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[{"row":"2","col":"3","width":"800","height":"600","portnum":"1"}]}]')
            else
                openNewEditor()
            if (data.place)
                place(4, 4, "1920 * 1080")
            menuCommand("file_button", 2)
            if (data.asks) {
                compare(dialogMessage(), "Are you sure you want to load a file without saving?")
                compare(confirmButton("doButton").text, "Load")
                verify(!main.open_file_Dialog || !main.open_file_Dialog.visible, "no file dialog before the answer")
                mouseClick(confirmButton("doButton"))
            }
            var dialog = fileDialog("Select a file")
            tryVerify(function () { return dialog.visible })
            compare(dialog.nameFilters, ["List Files (*.dl)"])
            if (data.opened)
                compare(dialogFolder(dialog), url.substring(0, url.lastIndexOf("/") + 1))
            else
                compare(dialogFolder(dialog), encrypt.get_userdocument_path())
            dialog.close()
        }

        function test_save_to_local_data() {
            return [
                { tag: "opened file: Save writes it at once", from: "file", button: "cancelButton", writes: true },
                { tag: "opened file: Save as asks for a name", from: "file", button: "doButton", writes: false },
                { tag: "new arrangement: Save asks for a name", from: "new", button: "cancelButton", writes: false },
                { tag: "template: Save asks for a name", from: "template", button: "cancelButton", writes: false }
            ]
        }

        function test_save_to_local(data) {
            var url = ""
            if (data.from === "file")
                url = openDocument("profiles/local.dl",
                                   '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[{"row":"2","col":"3","width":"800","height":"600","portnum":"1"}]}]')
            else if (data.from === "template")
                openTemplate(9)
            else
                openNewEditor()
            if (data.from !== "file")
                chooseResolution("1280 * 720")
            place(5, 5, data.from === "file" ? undefined : "1280 * 720")
            var saveDialog = fileDialog("Input the file name")
            mouseClick(child("save_local_button"))
            compare(dialogMessage(), "Save Profle")
            compare(confirmButton("doButton").text, "Save as")
            compare(confirmButton("cancelButton").text, "Save")
            mouseClick(confirmButton(data.button))
            if (data.writes) {
                verify(!saveDialog.visible)
                compare(dialogFile(), "alert_dialog_control.qml")
                compare(main.alert_dialog_info.msg, "Save successfully. \r\n" + main.urlToPath(url))
                compare(main.is_saved, 1)
                verify(readProfile(url).indexOf('{"row":"5","col":"5","width":"800","height":"600","portnum":"2"}') > 0)
            } else {
                tryVerify(function () { return saveDialog.visible })
                compare(saveDialog.nameFilters, ["List Files (*.dl)"])
                verify(!saveDialog.selectExisting)
                compare(dialogFolder(saveDialog),
                        data.from === "file" ? url.substring(0, url.lastIndexOf("/") + 1)
                                             : encrypt.get_userdocument_path())
                saveDialog.close()
                compare(main.is_saved, 0)
            }
        }

        function test_save_as_never_asks_data() {
            return [
                { tag: "new arrangement", from: "new" },
                { tag: "opened file", from: "file" }
            ]
        }

        function test_save_as_never_asks(data) {
            if (data.from === "file")
                openDocument("profiles/saveas.dl",
                             '[{"acceleration":"1","speed":"3","position":"2","monitorlist":[{"row":"4","col":"4","width":"800","height":"600","portnum":"3"}]}]')
            else {
                openNewEditor()
                place(2, 2, "1920 * 1080")
            }
            var saveDialog = fileDialog("Input the file name")
            menuCommand("file_button", 3)
            compare(dialogFile(), "")
            tryVerify(function () { return saveDialog.visible })
            saveDialog.close()
        }

        function test_save_stops_at_validation_data() {
            return [
                { tag: "no monitor", template: 0, message: "No data to be saved.", file: "alert_dialog_control.qml" },
                { tag: "no resolution", template: 3, message: "Please select a resolution.", file: "selectDialog.qml" }
            ]
        }

        function test_save_stops_at_validation(data) {
            if (data.template)
                openTemplate(data.template)
            else
                openNewEditor()
            var saveDialog = fileDialog("Input the file name")
            menuCommand("file_button", 3)
            compare(dialogFile(), data.file)
            compare(dialogMessage(), data.message)
            verify(!saveDialog.visible)
            closeDialog()
            mouseClick(child("save_local_button"))
            compare(dialogFile(), data.file)
            verify(!saveDialog.visible)
        }

        function test_save_to_device_validates_first_data() {
            return [
                { tag: "no monitor", template: 0, file: "alert_dialog_control.qml", message: "No data to be upload." },
                { tag: "no resolution", template: 1, file: "selectDialog.qml", message: "Please select a resolution." }
            ]
        }

        function test_save_to_device_validates_first(data) {
            if (data.template)
                openTemplate(data.template)
            else
                openNewEditor()
            mouseClick(child("settings_button"))
            mouseClick(child("save_device_button"))
            verify(!child("menu_loader").visible)
            compare(dialogFile(), data.file)
            compare(dialogMessage(), data.message)
            verify(!child("upload_Qml").visible)
        }

        function test_menus_data() {
            return [
                { tag: "File", button: "file_button", file: "menu.qml", width: 130 },
                { tag: "Settings", button: "settings_button", file: "mouse_menu.qml", width: 160 }
            ]
        }

        function test_menus(data) {
            openNewEditor()
            var loader = child("menu_loader")
            var button = child(data.button)
            mouseClick(button)
            verify(loader.visible)
            // Qt 6 keeps the source as it was set (relative), Qt 5 resolved.
            compare(loader.source.toString().split("/").pop(), data.file)
            compare(loader.width, data.width)
            // Centred under its button.
            var buttonPos = button.mapToItem(editor, 0, 0)
            compare(loader.x, buttonPos.x - (data.width - button.width) / 2)
            compare(loader.y, buttonPos.y + button.height)
            // A second click leaves it open.
            mouseClick(button)
            verify(loader.visible)
            // A press on the grid closes it.
            clickCell(3, 3, 20, 20)
            verify(!loader.visible)
            // The main window's background press closes it as well.
            mouseClick(button)
            verify(loader.visible)
            main.hiddenPortDialog()
            verify(!loader.visible)
            // A press on the menu outside its entries closes it.
            mouseClick(button)
            mouseClick(loader.item, data.width / 2, 1)
            verify(!loader.visible)
        }

        function test_background_press_hides_port_list() {
            openNewEditor()
            place(3, 3, "1920 * 1080")
            clickPortButton(3, 3)
            verify(child("port_list").visible)
            main.hiddenPortDialog()
            verify(!child("port_list").visible)
        }

        function test_name_strip_and_path_tip() {
            openNewEditor()
            var strip = child("name_strip")
            var tip = child("path_tip")
            mouseMove(strip, strip.width / 2, 10)
            verify(!tip.visible)
            mouseMove(editor, 500, 300)
            var url = openDocument("profiles/deep folder/%25name.dl",
                                   '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[{"row":"2","col":"3","width":"800","height":"600","portnum":"1"}]}]')
            strip = child("name_strip")
            tip = child("path_tip")
            compare(child("name_text").text, "%25name.dl")
            mouseMove(strip, strip.width / 2, 10)
            tryVerify(function () { return tip.visible })
            var path = main.urlToPath(url)
            compare(findChild(tip, "path_tip_text").text, path.substring(0, path.lastIndexOf("/")))
            verify(tip.width <= child("grid_area").width)
            fuzzyCompare(tip.x + tip.width / 2, child("grid_area").x + child("grid_area").width / 2, 1)
            mouseMove(editor, 500, 300)
            tryVerify(function () { return !tip.visible })
        }

        // Presses on parts no control takes move the window, the
        // file-name strip (which only watches the pointer for its tip)
        // included.
        function test_drag_moves_window_data() {
            return [
                { tag: "side panel", item: "side_panel", x: 100, y: 470 },
                { tag: "file-name strip", item: "name_strip", x: 40, y: 12 },
                { tag: "file-name strip of a file", item: "name_strip", x: 300, y: 12, file: true }
            ]
        }

        function test_drag_moves_window(data) {
            if (data.file)
                openDocument("profiles/drag.dl",
                             '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[{"row":"2","col":"3","width":"800","height":"600","portnum":"1"}]}]')
            else
                openNewEditor()
            mainwindow.reset()
            var item = child(data.item)
            mousePress(item, data.x, data.y)
            mouseMove(item, data.x + 30, data.y - 20)
            mouseRelease(item, data.x + 30, data.y - 20)
            compare(mainwindow.x, 30)
            compare(mainwindow.y, -20)
            mainwindow.reset()
        }

        function test_drag_handed_to_the_platform() {
            openNewEditor()
            mainwindow.reset()
            mainwindow.systemMoves = true
            var panel = child("side_panel")
            mousePress(panel, 100, 470)
            compare(mainwindow.systemMoveCount, 1)
            mouseMove(panel, 130, 450)
            mouseRelease(panel, 130, 450)
            compare(Qt.point(mainwindow.x, mainwindow.y), Qt.point(0, 0))
            mainwindow.reset()
        }
    }
}
