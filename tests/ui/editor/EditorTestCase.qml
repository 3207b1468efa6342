// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtTest 1.2

// Shared steps of the editor suites: the real main window with the real
// editor loaded into it, and pointer input on the grid's cells.
TestCase {
    id: testCase
    when: windowShown

    property Item host: parent
    property var main: null
    property var editor: null
    readonly property var mainComponent: Qt.createComponent("qrc:/Qml/main.qml")

    function init() {
        testSupport.clearSettings()
        compare(mainComponent.status, Component.Ready, mainComponent.errorString())
        main = createTemporaryObject(mainComponent, host)
        verify(main !== null)
        editor = null
    }

    function cleanup() {
        editor = null
        main = null
    }

    function loaderOfMain(test) {
        for (var i = 0; i < main.children.length; i++) {
            var c = main.children[i]
            if (c.hasOwnProperty("sourceComponent") && test(c))
                return c
        }
        return null
    }

    // The overlay host of the main window.
    function dialogHost() {
        return loaderOfMain(function (l) { return l.z === 3 })
    }

    function dialogFile() {
        var host = dialogHost()
        if (!host.visible)
            return ""
        var s = host.source.toString()
        return s.substring(s.lastIndexOf("/") + 1)
    }

    function dialogItem() {
        return dialogHost().item
    }

    function closeDialog() {
        var host = dialogHost()
        host.visible = false
        host.source = ""
    }

    function currentEditor() {
        var loader = loaderOfMain(function (l) { return l.item && l.item.objectName === "mainlist" })
        return loader ? loader.item : null
    }

    function waitEditor() {
        tryVerify(function () { return currentEditor() !== null && currentEditor() !== editor })
        editor = currentEditor()
        waitForRendering(editor)
        return editor
    }

    // A new arrangement through the main window's "New".
    function openNewEditor() {
        main.newArrangement()
        return waitEditor()
    }

    function openTemplate(k) {
        main.loadModel(k)
        return waitEditor()
    }

    // Protects `document` into a profile file and opens it through the
    // main window; returns the file URL.
    function openDocument(relative, document) {
        var url = testSupport.writeProfile(relative, document)
        verify(url !== "", "profile written")
        main.loadFile(url)
        waitEditor()
        return url
    }

    function child(name, from) {
        var found = findChild(from || editor, name)
        verify(found !== null, "no item named " + name)
        return found
    }

    function cellItem(row, col) {
        return child("cell_" + ((row - 1) * 11 + col - 1))
    }

    function cellOf(row, col) {
        return editor.gridModel.get((row - 1) * 11 + col - 1)
    }

    function setZoom(v) {
        editor.setZoomValue(v)
        compare(editor.zoom_value, v)
    }

    // Scrolls the grid so that the point (gx, gy) of the unscaled grid is
    // in the middle of the visible area.
    function reveal(gx, gy) {
        var area = child("grid_area")
        var flick = area.flickableItem
        var z = editor.zoom
        var vw = area.viewport.width, vh = area.viewport.height
        flick.contentX = Math.max(0, Math.min(flick.contentWidth - vw, gx * z - vw / 2))
        flick.contentY = Math.max(0, Math.min(flick.contentHeight - vh, gy * z - vh / 2))
        waitForRendering(editor)
    }

    // Presses and releases at a point of cell (row, col), in unscaled
    // offsets from the cell's top-left (default: its middle low part, clear
    // of the port button and the delete icon).
    function clickCell(row, col, dx, dy) {
        if (dx === undefined) dx = 40
        if (dy === undefined) dy = 130
        var gx = (col - 1) * 155 + dx, gy = (row - 1) * 155 + dy
        reveal(gx, gy)
        mouseClick(child("grid"), gx, gy)
    }

    function clickPortButton(row, col) {
        clickCell(row, col, 76, 99)
    }

    function clickDeleteIcon(row, col) {
        // The delete icon is 30 x 30 at the picture's top-right corner.
        clickCell(row, col, 10 + 133 - 15, 10 + 15)
    }

    // Clicks the port list's row for port p.
    function clickPortRow(p) {
        var list = child("port_list")
        verify(list.visible)
        mouseClick(child("grid"), list.x + 50, list.y + 28 * p + 14)
    }

    function entryIndex(text) {
        var box = child("resolution_box")
        for (var i = 0; i < box.count; i++)
            if (box.textAt(i) === text)
                return i
        fail("no resolution entry " + text)
        return -1
    }

    // The user picks an entry of the resolution list: the control makes
    // it current and then reports the choice.
    function chooseResolution(text) {
        var box = child("resolution_box")
        var i = entryIndex(text)
        if (box.currentIndex !== i) {
            box.currentIndex = i
            box.activated(i)
        }
    }

    // Places a monitor with the given resolution at (row, col) by a click.
    function place(row, col, resolution) {
        if (resolution !== undefined)
            chooseResolution(resolution)
        var before = editor.curmonitornum
        clickCell(row, col)
        compare(editor.curmonitornum, before + 1, "placed at " + row + "," + col)
        if (resolution !== undefined)
            chooseResolution(resolution)
    }

    function placedCells() {
        var out = []
        for (var i = 0; i < 121; i++) {
            var c = editor.gridModel.get(i)
            if (c.display)
                out.push(c)
        }
        return out
    }

    // A file dialog of the main window or the editor, by its title.
    // The main window makes its "Open" dialog when first asked for.
    function fileDialog(title) {
        if (main.open_file_Dialog && main.open_file_Dialog.title === title)
            return main.open_file_Dialog
        var owners = [main, editor]
        for (var o = 0; o < owners.length; o++) {
            var list = owners[o].data
            for (var i = 0; i < list.length; i++)
                if (list[i].hasOwnProperty("nameFilters") && list[i].title === title)
                    return list[i]
        }
        fail("no file dialog " + title)
        return null
    }

    // The folder a file dialog shows, as a folder URL ending in "/" (the
    // desktop's dialog gives it without the "/" it was set with).
    function dialogFolder(dialog) {
        var folder = dialog.folder.toString()
        return folder.endsWith("/") ? folder : folder + "/"
    }

    // The plain document inside a profile file.
    function readProfile(url) {
        verify(encrypt.decrypt_file(main.urlToPath(url)), "decrypts " + url)
        io.source = encrypt.get_userappdata_path()
        io.read()
        var text = io.text
        encrypt.delete_tempfile()
        return text
    }

    // Opens a menu of the title strip and presses one of its entries.
    function menuCommand(button, command) {
        mouseClick(child(button))
        var loader = child("menu_loader")
        verify(loader.visible)
        var entry = findChild(loader.item, "menuEntry" + command)
        verify(entry !== null, "menu entry " + command)
        mouseClick(entry)
    }

    function confirmButton(name) {
        compare(dialogFile(), "confirm_dialog_control.qml")
        var button = findChild(dialogItem(), name)
        verify(button !== null)
        return button
    }

    function dialogMessage() {
        return findChild(dialogItem(), "message").text
    }

    function recentPaths() {
        var stored = testSupport.setting("file-recent")
        if (stored === "")
            return []
        return JSON.parse(stored).filelist.map(function (e) { return e.path })
    }
}
