// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2
import "qrc:/Qml/profile.js" as Profile

// Templates, opening profile files and the recent-files list.
Item {
    id: root
    width: 1280
    height: 720

    TestCase {
        id: testCase
        name: "Profiles"
        width: 1280
        height: 720
        when: windowShown

        Component { id: mainComponent; MainLoader {} }

        property var main
        property var host

        readonly property string example:
            '[{"acceleration":"1","speed":"5","position":"4","monitorlist":[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]'

        function init() {
            testSupport.clearSettings()
            main = createTemporaryObject(mainComponent, root).main
            // The start's firmware question has ended before a test goes on
            // (an older firmware's alert would come in its middle).
            tryVerify(function () { return !findChild(main, "firmware").busy }, 5000, "the firmware question ended")
            host = findChild(main, "dialog_Qml")
            host.visible = false
            host.source = ""
        }

        function editorSource() {
            return String(findChild(main, "setQml").source).split("/").pop()
        }

        // ---- templates ----

        function test_template_data() {
            return [
                { tag: "1", k: 1, m: [[2, 3, 1], [2, 4, 2], [2, 5, 3], [2, 6, 4]] },
                { tag: "2", k: 2, m: [[2, 3, 1], [3, 3, 2], [3, 4, 3], [3, 5, 4]] },
                { tag: "3", k: 3, m: [[2, 4, 1], [3, 3, 2], [3, 4, 3], [3, 5, 4]] },
                { tag: "4", k: 4, m: [[2, 5, 1], [3, 3, 2], [3, 4, 3], [3, 5, 4]] },
                { tag: "5", k: 5, m: [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 3, 4]] },
                { tag: "6", k: 6, m: [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 4, 4]] },
                { tag: "7", k: 7, m: [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 5, 4]] },
                { tag: "8", k: 8, m: [[2, 3, 1], [2, 4, 2], [3, 3, 3], [3, 4, 4]] },
                { tag: "9", k: 9, m: [[1, 4, 1], [2, 4, 2], [3, 4, 3], [4, 4, 4]] },
                { tag: "10", k: 10, m: [[2, 3, 1], [2, 4, 2], [2, 5, 3], [2, 6, 4], [3, 3, 5], [3, 4, 6], [3, 5, 7], [3, 6, 8]] },
                { tag: "11", k: 11, m: [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 2, 4], [3, 3, 5], [3, 4, 6], [3, 5, 7], [3, 6, 8]] },
                { tag: "12", k: 12, m: [[1, 3, 1], [1, 4, 5], [2, 3, 2], [2, 4, 6], [3, 3, 3], [3, 4, 7], [4, 3, 4], [4, 4, 8]] },
            ]
        }

        function test_template(data) {
            main.filePath = "file:///tmp/previous.dl"
            main.loadModel(data.k)
            var expected = [{ "acceleration": "0", "speed": "0", "position": "0", "monitorlist": data.m.map(function (m) {
                return { "row": String(m[0]), "col": String(m[1]), "width": "0", "height": "0", "portnum": String(m[2]) }
            }) }]
            compare(main.filedata, expected)
            compare(String(main.filePath), "")
            compare(editorSource(), "mainWidget.qml")
        }

        function test_template_picture_press() {
            // Third row, second picture: template 10.
            mouseClick(main, 340 + 60 + 220 + 75, 110 + 90 + 2 * 140 + 60)
            compare(main.filedata[0].monitorlist.length, 8)
            compare(main.filedata[0].monitorlist[4].portnum, "5")
        }

        // ---- opening files ----

        function test_open_valid_profile() {
            var url = testSupport.writeProfile("profiles/my layout.dl", example)
            verify(url !== "")
            main.loadFile(url)
            verify(!host.visible, "no alert for a valid file")
            compare(String(main.filePath), url)
            compare(main.filedata, JSON.parse(example))
            compare(editorSource(), "mainWidget.qml")
            // No plain or encrypted work file is left in the data folder.
            var left = testSupport.fileNames(testSupport.dataFolder)
                .filter(function (name) { return /\.temp$|^temp.*\.dl$/.test(name) })
            compare(left.length, 0, "work files left: " + left.join(", "))
        }

        // The table of documents shared with the rv480dl tool's document
        // rules: what opens, what is refused, and the text the editor then
        // writes for what it opened.
        function test_open_document_data() {
            var path = testSupport.environment("ORVA_DOCUMENTS")
            verify(path !== "", "ORVA_DOCUMENTS names the table of documents")
            return JSON.parse(testSupport.readAbsolute(path)).documents.map(function (d) {
                return { tag: d.title, text: d.text, encoding: d.encoding || "", valid: d.valid, canonical: d.canonical }
            })
        }

        function test_open_document(data) {
            var url = testSupport.writeProfile("document.dl", data.text, data.encoding)
            verify(url !== "")
            main.filePath = "file:///tmp/current.dl"
            main.filedata = ""
            main.loadFile(url)
            if (data.valid) {
                verify(!host.visible, "no alert for a document the table calls valid")
                compare(String(main.filePath), url)
                compare(editorSource(), "mainWidget.qml")
                compare(findChild(main, "setQml").item.gridModel.document(), data.canonical)
                return
            }
            verify(host.visible)
            compare(main.alert_dialog_info.msg, "The file is invalid.")
            compare(main.alert_dialog_info.showicon, 1)
            compare(main.alert_dialog_info.icon, 0)
            compare(String(main.filePath), "file:///tmp/current.dl")
            compare(main.filedata, "")
            compare(editorSource(), "")
        }

        function test_open_accepts_numbers_and_unselected_ports() {
            var text = '[{"acceleration":0,"speed":0,"position":0,"monitorlist":[{"row":2,"col":3,"width":0,"height":0,"portnum":0},{"row":2,"col":4,"width":0,"height":0,"portnum":0}]}]'
            main.loadFile(testSupport.writeProfile("numbers.dl", text))
            verify(!host.visible)
            compare(main.filedata[0].monitorlist.length, 2)
        }

        function test_open_missing_or_plain_file_data() {
            return [
                { tag: "missing file", plain: null },
                { tag: "plain text, not protected", plain: example },
            ]
        }

        function test_open_missing_or_plain_file(data) {
            var url = testSupport.fileUrl("unprotected.dl")
            if (data.plain !== null)
                verify(testSupport.writeText("unprotected.dl", data.plain))
            main.loadFile(url)
            verify(host.visible)
            compare(main.alert_dialog_info.msg, "The file is invalid.")
            compare(editorSource(), "")
        }

        // ---- recent files ----

        function recentUrls(count) {
            var list = []
            for (var i = 0; i < count; ++i)
                list.push(testSupport.fileUrl("p/file " + i + ".dl"))
            return list
        }

        function storeRecent(urls) {
            testSupport.setSetting("file-recent", JSON.stringify({ "filelist": urls.map(function (u) { return { "path": u } }) }))
        }

        function test_recent_list_shows_stored_order() {
            var urls = recentUrls(3)
            storeRecent(urls)
            main.loadFilelist()
            var list = findChild(main, "recentList")
            compare(list.count, 3)
            compare(list.currentIndex, -1)
            for (var i = 0; i < 3; ++i) {
                compare(list.model.get(i).file, "file " + i + ".dl")
                compare(list.model.get(i).path, decodeURIComponent(urls[i]))
            }
        }

        function test_recent_invalid_value_is_reset_data() {
            return [
                { tag: "not json", stored: "{{{" },
                { tag: "array", stored: "[1,2]" },
                { tag: "no filelist", stored: '{"files":[]}' },
                { tag: "path not text", stored: '{"filelist":[{"path":3}]}' },
                { tag: "entry not object", stored: '{"filelist":["a.dl"]}' },
            ]
        }

        function test_recent_invalid_value_is_reset(data) {
            testSupport.setSetting("file-recent", data.stored)
            main.loadFilelist()
            compare(findChild(main, "recentList").count, 0)
            compare(testSupport.setting("file-recent"), "")
        }

        function test_recent_update_rules() {
            var urls = recentUrls(11)
            var stored = ""
            for (var i = 0; i < 10; ++i)
                stored = Profile.updatedRecentList(stored, urls[i])
            var list = JSON.parse(stored).filelist
            compare(list.length, 10)
            compare(list[0].path, urls[9])
            // Using a listed file moves it to the front without shortening.
            stored = Profile.updatedRecentList(stored, urls[4])
            list = JSON.parse(stored).filelist
            compare(list.length, 10)
            compare(list[0].path, urls[4])
            compare(list.filter(function (e) { return e.path === urls[4] }).length, 1)
            // An eleventh different file drops the oldest.
            stored = Profile.updatedRecentList(stored, urls[10])
            list = JSON.parse(stored).filelist
            compare(list.length, 10)
            compare(list[0].path, urls[10])
            verify(list.every(function (e) { return e.path !== urls[0] }))
            // Written compactly.
            verify(stored.indexOf(" ") < 0 || stored.indexOf("file ") >= 0)
            compare(stored.indexOf('{"filelist":[{"path":'), 0)
            // An invalid stored value becomes a one-entry list.
            compare(Profile.updatedRecentList("garbage", urls[0]), JSON.stringify({ "filelist": [{ "path": urls[0] }] }))
        }

        function test_recent_row_opens_file() {
            var url = testSupport.writeProfile("p/recent one.dl", example)
            storeRecent([url])
            main.loadFilelist()
            var list = findChild(main, "recentList")
            // Rows are made when the list lays itself out.
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            var row = list.itemAtIndex(0)
            mouseClick(row, 20, 10)
            compare(list.currentIndex, 0)
            mouseDoubleClickSequence(row, 20, 10)
            compare(editorSource(), "mainWidget.qml")
            compare(main.filedata, JSON.parse(example))
        }

        // The stored URL is decoded once: "%41" in a name stays "%41", and
        // "#" is part of the name rather than the start of a fragment, so
        // the file opens and keeps its single entry.
        function test_recent_odd_names_data() {
            return [
                { tag: "percent", name: "x%41.dl" },
                { tag: "hash", name: "a#b.dl" },
                { tag: "percent sign and space", name: "100% sure #2.dl" },
            ]
        }

        function test_recent_odd_names(data) {
            var url = testSupport.writeProfile("odd/" + data.name, example)
            verify(url !== "")
            storeRecent([url])
            main.loadFilelist()
            var list = findChild(main, "recentList")
            compare(list.model.get(0).file, data.name)
            tryVerify(function () { return list.itemAtIndex(0) !== null })
            mouseClick(list.itemAtIndex(0), 20, 10)
            mouseDoubleClickSequence(list.itemAtIndex(0), 20, 10)
            verify(!host.visible, "no alert: " + main.alert_dialog_info.msg)
            compare(editorSource(), "mainWidget.qml")
            compare(main.filedata, JSON.parse(example))
            // The editor moved the file to the top of the list: one entry.
            compare(JSON.parse(testSupport.setting("file-recent")).filelist.map(function (e) { return e.path }), [url])
            compare(String(main.filePath), url)
            compare(findChild(findChild(main, "setQml").item, "name_text").text, data.name)
            main.goHome()
            compare(list.count, 1)
            compare(list.model.get(0).file, data.name)
        }

        function test_url_to_path_data() {
            return [
                { tag: "linux", url: "file:///home/u/a.dl", path: "/home/u/a.dl" },
                { tag: "encoded", url: "file:///home/u/my%20layout%25.dl", path: "/home/u/my layout%.dl" },
                { tag: "pretty", url: "file:///home/ü/my layout.dl", path: "/home/ü/my layout.dl" },
                { tag: "windows drive", url: "file:///C:/Users/u/a.dl", path: "C:/Users/u/a.dl" },
                { tag: "lone percent", url: "file:///home/u/100%.dl", path: "/home/u/100%.dl" },
            ]
        }

        function test_url_to_path(data) {
            compare(main.urlToPath(data.url), data.path)
        }
    }
}
