// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// Profiles: the exact document text, saving and opening again, a failed
// save, the recent-files list and building the grid from documents.
Item {
    id: root
    width: 1280
    height: 720

    EditorTestCase {
        name: "Profile"

        function monitor(row, col, w, h, port) {
            return { "row": String(row), "col": String(col), "width": String(w), "height": String(h), "portnum": String(port) }
        }

        function document(acc, speed, pos, monitors) {
            return JSON.stringify([{ "acceleration": String(acc), "speed": String(speed), "position": String(pos),
                                     "monitorlist": monitors }])
        }

        function test_exact_text() {
            openNewEditor()
            place(2, 3, "1920 * 1080")
            main.acceleration_flag = 1
            main.mouse_speed = 5
            main.mouse_position = 4
            verify(editor.checkDataValid(0))
            var url = testSupport.fileUrl("profiles/example.dl")
            verify(editor.saveTolocal(url))
            compare(readProfile(url),
                    '[{"acceleration":"1","speed":"5","position":"4","monitorlist":[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
        }

        function test_grid_order_data() {
            return [
                { tag: "row 1 placed after row 3", cells: [[3, 2], [1, 4]],
                  text: '{"row":"1","col":"4","width":"800","height":"600","portnum":"2"},{"row":"3","col":"2","width":"800","height":"600","portnum":"1"}' },
                { tag: "right to left in one row", cells: [[2, 6], [2, 5], [2, 2]],
                  text: '{"row":"2","col":"2","width":"800","height":"600","portnum":"3"},{"row":"2","col":"5","width":"800","height":"600","portnum":"2"},{"row":"2","col":"6","width":"800","height":"600","portnum":"1"}' }
            ]
        }

        function test_grid_order(data) {
            openNewEditor()
            chooseResolution("800 * 600")
            for (var i = 0; i < data.cells.length; i++)
                place(data.cells[i][0], data.cells[i][1])
            var url = testSupport.fileUrl("profiles/order.dl")
            editor.saveFileDialog(0)
            fileDialog("Input the file name").close()
            verify(editor.saveTolocal(url))
            compare(readProfile(url),
                    '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[' + data.text + ']}]')
        }

        function test_save_then_open_data() {
            return [
                { tag: "landscape, defaults", build: function (t) { t.place(3, 3, "1920 * 1080") },
                  acc: 0, speed: 0, pos: 4 },
                { tag: "portrait and ports", acc: 1, speed: 10, pos: 5,
                  build: function (t) {
                      t.place(4, 2, "1920 * 1200")
                      t.mouseClick(t.child("vertical_button"))
                      t.place(4, 3)
                      t.clickPortButton(4, 3)
                      t.clickPortRow(8)
                  } },
                { tag: "eight monitors from a template", acc: 1, speed: 0, pos: 1, template: 12,
                  build: function (t) { t.chooseResolution("2560 * 1440") } }
            ]
        }

        function snapshot() {
            return placedCells().map(function (c) {
                return [c.row, c.col, c.width, c.height, c.portnum, c.orientation].join(",")
            })
        }

        function test_save_then_open(data) {
            if (data.template)
                openTemplate(data.template)
            else
                openNewEditor()
            data.build(this)
            main.acceleration_flag = data.acc
            main.mouse_speed = data.speed
            main.mouse_position = data.pos
            var before = snapshot()
            var url = testSupport.fileUrl("profiles/round trip.dl")
            verify(editor.checkDataValid(0))
            verify(editor.saveTolocal(url))
            compare(main.alert_dialog_info.msg, "Save successfully. \r\n" + main.urlToPath(url))
            compare(main.alert_dialog_info.icon, 1)
            compare(main.is_saved, 1)
            compare(main.filePath.toString(), url)
            compare(child("name_text").text, "round trip.dl")
            compare(recentPaths()[0], url)
            closeDialog()
            // Something else in between, then open the file again.
            main.acceleration_flag = 0
            main.mouse_speed = 3
            main.mouse_position = 2
            openNewEditor()
            main.loadFile(url)
            waitEditor()
            compare(snapshot(), before)
            compare([main.acceleration_flag, main.mouse_speed, main.mouse_position], [data.acc, data.speed, data.pos])
            compare(main.is_saved, 1)
            compare(child("name_text").text, "round trip.dl")
            compare(editor.curmonitornum, before.length)
            var first = placedCells()[0]
            compare(editor.m_index, (first.row - 1) * 11 + first.col - 1)
        }

        // "Save as" with a name typed into the desktop's save dialog: ".dl"
        // is added when the name has no extension, so the Open dialog's
        // filter shows the file.
        function test_save_as_extension_data() {
            return [
                { tag: "no extension", typed: "layout", file: "layout.dl" },
                { tag: ".dl typed", typed: "desk.dl", file: "desk.dl" },
                { tag: "another extension is kept", typed: "desk.bak", file: "desk.bak" },
                { tag: "a dot only in the folder", typed: "v1.0/layout", file: "v1.0/layout.dl" },
                { tag: "hash and percent", typed: "a#b 100%", file: "a#b 100%.dl" },
            ]
        }

        function test_save_as_extension(data) {
            openNewEditor()
            place(2, 3, "1920 * 1080")
            verify(testSupport.writeText("saveas/v1.0/.keep", ""))
            menuCommand("file_button", 3)
            var dialog = fileDialog("Input the file name")
            verify(dialog.visible)
            compare(dialog.nameFilters, ["List Files (*.dl)"])
            // The desktop's dialog, a window of its own.
            compare(testSupport.widgetFileDialogFilter(), "List Files (*.dl)")
            verify(testSupport.acceptWidgetFileDialog(testSupport.home + "/saveas/" + data.typed),
                   "the save dialog's window")
            verify(!dialog.visible)
            var url = testSupport.fileUrl("saveas/" + data.file)
            compare(main.alert_dialog_info.msg, "Save successfully. \r\n" + main.urlToPath(url))
            compare(main.filePath.toString(), url)
            compare(child("name_text").text, data.file.split("/").pop())
            compare(recentPaths(), [url])
            compare(readProfile(url),
                    '[{"acceleration":"0","speed":"0","position":"4","monitorlist":[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
            if (data.typed !== data.file)
                verify(!testSupport.exists("saveas/" + data.typed), "no file without the extension")
            verify(testSupport.remove("saveas/" + data.file))
        }

        function test_failed_save_changes_nothing() {
            var url = openDocument("profiles/kept.dl", document(0, 0, 4, [monitor(2, 2, 800, 600, 1)]))
            place(2, 3, "800 * 600")
            var recent = testSupport.setting("file-recent")
            var target = testSupport.fileUrl("missing folder/x.dl")
            verify(editor.checkDataValid(0))
            verify(!editor.saveTolocal(target))
            compare(dialogFile(), "alert_dialog_control.qml")
            compare(main.alert_dialog_info.msg, "Failed to save data. \r\n" + main.urlToPath(target))
            compare(main.alert_dialog_info.icon, 0)
            compare(main.alert_dialog_info.showicon, 1)
            compare(main.is_saved, 0)
            compare(main.filePath.toString(), url)
            compare(child("name_text").text, "kept.dl")
            compare(testSupport.setting("file-recent"), recent)
            verify(!testSupport.exists("missing folder/x.dl"))
        }

        function test_recent_list_data() {
            return [
                { tag: "known file moves to the front", stored: 10, save: 4, count: 10 },
                { tag: "eleventh file drops the oldest", stored: 10, save: -1, count: 10 },
                { tag: "unparsable value", stored: -1, save: -1, count: 1 }
            ]
        }

        function test_recent_list(data) {
            var paths = []
            for (var i = 0; i < 10; i++)
                paths.push(testSupport.fileUrl("profiles/r" + i + ".dl"))
            if (data.stored > 0)
                testSupport.setSetting("file-recent", JSON.stringify({ "filelist": paths.map(function (p) { return { "path": p } }) }))
            else
                testSupport.setSetting("file-recent", "{not json")
            openNewEditor()
            place(2, 2, "800 * 600")
            var url = data.save >= 0 ? paths[data.save] : testSupport.fileUrl("profiles/new.dl")
            verify(editor.checkDataValid(0))
            verify(editor.saveTolocal(url))
            var now = recentPaths()
            compare(now.length, data.count)
            compare(now[0], url)
            if (data.stored > 0 && data.save >= 0)
                compare(now.slice(1), paths.filter(function (p) { return p !== url }))
            else if (data.stored > 0)
                compare(now.slice(1), paths.slice(0, 9))
        }

        function test_building_from_documents_data() {
            return [
                { tag: "portrait and landscape without resolution",
                  monitors: [monitor(2, 3, 1080, 1920, 1), monitor(2, 4, 0, 0, 2)],
                  expect: [[2, 3, 1080, 1920, 1, "v"], [2, 4, 0, 0, 2, "h"]], free: [0, 3, 4, 5, 6, 7, 8] },
                { tag: "port 0 keeps Unselected enabled",
                  monitors: [monitor(5, 5, 800, 600, 0), monitor(5, 6, 800, 600, 0), monitor(6, 5, 800, 600, 3)],
                  expect: [[5, 5, 800, 600, 0, "h"], [5, 6, 800, 600, 0, "h"], [6, 5, 800, 600, 3, "h"]],
                  free: [0, 1, 2, 4, 5, 6, 7, 8] }
            ]
        }

        function test_building_from_documents(data) {
            openDocument("profiles/build.dl", document(1, 2, 3, data.monitors))
            var got = placedCells().map(function (c) { return [c.row, c.col, c.width, c.height, c.portnum, c.orientation] })
            compare(got, data.expect)
            compare(editor.curmonitornum, data.expect.length)
            for (var p = 0; p <= 8; p++)
                compare(editor.gridModel.portModel.get(p).enable, data.free.indexOf(p) >= 0, "port " + p)
            compare([main.acceleration_flag, main.mouse_speed, main.mouse_position], [1, 2, 3])
            // The first listed monitor is selected; the range follows the monitors.
            var first = data.expect[0]
            compare(editor.m_index, (first[0] - 1) * 11 + first[1] - 1)
            compare(editor.status_port, first[4])
            // A monitor without a port can be given one, and the port list
            // still offers "Unselected" for the others.
            if (first[4] === 0) {
                clickPortButton(first[0], first[1])
                clickPortRow(1)
                compare(cellOf(first[0], first[1]).portnum, 1)
                clickPortButton(5, 6)
                verify(child("port_row_0").children[1].enabled)
                clickPortRow(0)
                compare(cellOf(5, 6).portnum, 0)
                verify(editor.gridModel.portModel.get(0).enable)
            }
        }

        // Documents that a saved file never holds but a hand-made one
        // might: the grid stays consistent.
        function test_unsound_documents_data() {
            return [
                { tag: "outside the grid", monitors: [monitor(12, 1, 800, 600, 1), monitor(2, 2, 800, 600, 2)],
                  expect: [[2, 2, 2]] },
                { tag: "two on one port", monitors: [monitor(2, 2, 800, 600, 1), monitor(2, 3, 800, 600, 1)],
                  expect: [[2, 2, 1], [2, 3, 0]] },
                { tag: "two on one cell", monitors: [monitor(2, 2, 800, 600, 1), monitor(2, 2, 800, 600, 2)],
                  expect: [[2, 2, 1]] },
                { tag: "port beyond 8", monitors: [monitor(2, 2, 800, 600, 9)], expect: [[2, 2, 0]] }
            ]
        }

        function test_unsound_documents(data) {
            openNewEditor()
            main.filedata = JSON.parse(document(0, 0, 4, data.monitors))
            editor.initAllUI()
            var got = placedCells().map(function (c) { return [c.row, c.col, c.portnum] })
            compare(got, data.expect)
            compare(editor.curmonitornum, data.expect.length)
            verify(editor.gridModel.portModel.get(0).enable)
            for (var i = 0; i < data.expect.length; i++)
                if (data.expect[i][2] !== 0)
                    verify(!editor.gridModel.portModel.get(data.expect[i][2]).enable)
        }

        function test_template_opening() {
            openTemplate(12)
            compare(child("name_text").text, "Template")
            compare(main.filePath.toString(), "")
            compare(main.mouse_position, 0)
            compare(main.is_saved, 1)
            compare(editor.m_index, 2)
            compare(cellOf(1, 3).portnum, 1)
            compare(editor.status_port, 1)
            compare(recentPaths(), [])
            compare(placedCells().map(function (c) { return c.portnum }), [1, 5, 2, 6, 3, 7, 4, 8])
        }
    }
}
