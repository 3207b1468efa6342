// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Window 2.2
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.2
import Orva.Arrangement 1.0
import "profile.js" as Profile
import "."

// The layout editor: the 11 x 11 grid of monitor cells with its ports,
// resolutions and orientations, the side panel with the status list, the
// zoom and the save buttons, and the title strip with the "File" and
// "Settings" menus. Loaded by the main window into its loader `setQml`.
Rectangle {
    id: mainlist
    objectName: "mainlist"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 687
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    // Fixed values of the grid.
    readonly property int matrix_Row: Arrangement.gridSize
    readonly property int matrix_Column: Arrangement.gridSize
    readonly property int gridview_cell_w: 155
    readonly property int gridview_cell_h: 155
    readonly property int monitor_w: 153
    readonly property int monitor_h: 153
    readonly property int maxPort: main.phase === "R0" ? Arrangement.portsPerUnit : Arrangement.maxMonitors
    readonly property int gridSize: matrix_Column * gridview_cell_w

    // Editor state.
    property int curmonitornum: 0
    property int m_index: -1
    property string s_orientation: "h"
    property string resolutionJson: ""
    property real mouse_x: 0
    property real mouse_y: 0

    // Zoom: the value of the "Ratio" controls and the scale it gives.
    property int zoom_value: 100
    readonly property real zoom: 0.597 + 0.403 * zoom_value / 100

    // Port highlighted in the status list (0: none).
    property int status_port: 0
    // Name shown in the file-name strip.
    property string file_name: qsTr("New Object")
    // True while the resolution list is being rebuilt or set by the
    // editor itself without meaning a user choice.
    property bool res_list_updating: false
    // Hides the add tile after a press until the pointer moves again.
    property bool add_hint_suppressed: false
    // The cell the pointer last entered or moved over (-1: none), the only
    // one that may show the add tile: a cell that the grid's scaling moved
    // away from under a resting pointer gets no leave event.
    property int hover_cell: -1
    // Row of the port list under the pointer or the keyboard cursor (on
    // opening: the monitor's own port).
    property int port_list_row: -1
    // The port of the monitor whose port list is open.
    property int port_list_current: -1
    onPort_list_rowChanged: if (focusInside(port_list)) focusPortRow()
    // The cell under the keyboard cursor; it follows the selection.
    property int key_index: 0
    onM_indexChanged: if (m_index >= 0) key_index = m_index
    // The title-strip button whose menu is open.
    property Item menu_button: null

    ListModel { id: gridModel }
    ListModel { id: portModel }
    ListModel { id: resModel }
    ListModel { id: monitor_list }

    Connections {
        target: main
        function onHiddenPortDialog() { mainlist.hiddenPortlistDialog() }
        function onDoEvent() { mainlist.saveDeviceDialog() }
    }

    Component.onCompleted: {
        main.ismain = 0
        loadResolutionResource()
        initAllUI()
        // The keyboard starts in the editor (on itself, where no mark
        // shows): the first Tab reaches its first control.
        forceActiveFocus(Qt.OtherFocusReason)
    }

    // The editor itself is no stop of the Tab chain; while it holds the
    // keyboard, Tab and Shift+Tab go on from it.
    Keys.onPressed: {
        var step = tabStep(event)
        if (step !== 0 && mainlist.Window.activeFocusItem === mainlist) {
            moveFocusFrom(mainlist, step > 0)
            event.accepted = true
        }
    }

    // ---------------------------------------------------------------
    // Small helpers
    // ---------------------------------------------------------------

    function cellId(row, col) {
        return (row - 1) * matrix_Column + col - 1
    }

    function markModified() {
        main.is_saved = 0
    }

    function localPath(url) {
        return main.urlToPath(url.toString())
    }

    function showConfirm(msg, dobtn, cancelbtn, dofunc, cancelfunc, showicon) {
        main.comfirm_dialog_info = {
            "msg": msg,
            "dobtn": dobtn,
            "cancelbtn": cancelbtn,
            "dofunc": dofunc,
            "cancelfunc": cancelfunc,
            "closefunc": null,
            "showicon": showicon,
            "icon": 0
        }
        dialog_Qml.source = ""
        dialog_Qml.source = "confirm_dialog_control.qml"
        dialog_Qml.visible = true
    }

    // Width and height of a resolution entry's text "W * H"; [0, 0] for
    // entry 0 or any text without the separator.
    function parseResolution(text) {
        var parts = String(text).split(" * ")
        if (parts.length !== 2)
            return [0, 0]
        var w = Number(parts[0])
        var h = Number(parts[1])
        if (isNaN(w) || isNaN(h))
            return [0, 0]
        return [w, h]
    }

    function currentResolution() {
        var i = resolution_box.currentIndex
        if (i <= 0 || i >= resModel.count)
            return [0, 0]
        return parseResolution(resModel.get(i).resolution)
    }

    // For the screens' tests only (no screen calls them): read access to
    // the cell and port models and to the list of monitors last validated.
    function testCellRecord(id) {
        return gridModel.get(id)
    }

    function testPortRecord(p) {
        return portModel.get(p)
    }

    function testMonitorIds() {
        var ids = []
        for (var i = 0; i < monitor_list.count; i++)
            ids.push(monitor_list.get(i).id)
        return ids
    }

    // A cell as the arrangement rules take a monitor.
    function monitorOf(cell) {
        return { "row": cell.row, "col": cell.col, "width": cell.width, "height": cell.height,
                 "portnum": cell.portnum }
    }

    // The monitors of monitor_list (the last validation), in its order.
    function listedMonitors() {
        var monitors = []
        for (var i = 0; i < monitor_list.count; i++)
            monitors.push(monitorOf(gridModel.get(monitor_list.get(i).id)))
        return monitors
    }

    function placedCount() {
        var n = 0
        for (var i = 0; i < gridModel.count; i++)
            if (gridModel.get(i).display)
                n++
        return n
    }

    // ---------------------------------------------------------------
    // Ports
    // ---------------------------------------------------------------

    function getProtName(p_num) {
        if (p_num === 0)
            return qsTr("Unselected")
        return Arrangement.portName(p_num)
    }

    function freePort() {
        for (var p = 1; p <= maxPort && p < portModel.count; p++)
            if (portModel.get(p).enable)
                return p
        return 0
    }

    function setPortColor(port) {
        status_port = (port >= 1 && port <= 8) ? port : 0
    }

    function selectMonitor(port) {
        for (var i = 0; i < gridModel.count; i++) {
            var cell = gridModel.get(i)
            if (cell.display && cell.portnum === port) {
                setMonitortStatus(i, m_index, 1)
                return
            }
        }
    }

    // ---------------------------------------------------------------
    // Effective range, placing and selecting
    // ---------------------------------------------------------------

    function cal_effective_range(index) {
        if (index >= 0 && !gridModel.get(index).enable)
            return false
        if (index >= 0 && curmonitornum >= maxPort)
            return true
        var placed = []
        for (var i = 0; i < gridModel.count; i++) {
            var cell = gridModel.get(i)
            if (cell.display)
                placed.push(monitorOf(cell))
        }
        if (index >= 0)
            placed.push(monitorOf(gridModel.get(index)))
        var area = Arrangement.placeableArea(placed, maxPort)
        for (var k = 0; k < gridModel.count; k++) {
            var c = gridModel.get(k)
            var en = c.row >= area.minRow && c.row <= area.maxRow && c.col >= area.minCol && c.col <= area.maxCol
            if (c.enable !== en)
                gridModel.setProperty(k, "enable", en)
        }
        return true
    }

    function setMonitortStatus(index, lastindex, border_color) {
        if (!cal_effective_range(index))
            return
        var port = freePort()
        var cell = gridModel.get(index)
        if (!cell.display) {
            if (curmonitornum >= maxPort)
                return
            if (placedCount() > 0 && !checkDataValid(0))
                return
            var wh = currentResolution()
            gridModel.setProperty(index, "display", true)
            gridModel.setProperty(index, "bgcolor", true)
            gridModel.setProperty(index, "bordercolor", border_color)
            gridModel.setProperty(index, "showborder", true)
            gridModel.setProperty(index, "width", wh[0])
            gridModel.setProperty(index, "height", wh[1])
            gridModel.setProperty(index, "orientation", s_orientation)
            gridModel.setProperty(index, "portnum", port)
            gridModel.setProperty(index, "portname", getProtName(port))
            if (port !== 0)
                portModel.setProperty(port, "enable", false)
            if (lastindex !== -1 && lastindex !== index)
                gridModel.setProperty(lastindex, "showborder", false)
            setPortColor(port)
            curmonitornum += 1
            m_index = index
            markModified()
        } else {
            gridModel.setProperty(index, "showborder", true)
            gridModel.setProperty(index, "bordercolor", border_color)
            if (lastindex !== -1 && lastindex !== index)
                gridModel.setProperty(lastindex, "showborder", false)
            setPortColor(cell.portnum)
            m_index = index
            updateResolutionUI(index)
            // Showing the monitor's resolution may reset its border to
            // orange; a selection by validation stays red.
            gridModel.setProperty(index, "bordercolor", border_color)
        }
    }

    function delMonitor(index) {
        var cell = gridModel.get(index)
        if (!cell.display)
            return
        portModel.setProperty(cell.portnum, "enable", true)
        gridModel.setProperty(index, "display", false)
        gridModel.setProperty(index, "showborder", false)
        gridModel.setProperty(index, "bgcolor", false)
        gridModel.setProperty(index, "portnum", 0)
        gridModel.setProperty(index, "portname", getProtName(0))
        setPortColor(0)
        cal_effective_range(-1)
        if (m_index === index)
            m_index = -1
        curmonitornum -= 1
        markModified()
    }

    // ---------------------------------------------------------------
    // Validation and relative positions
    // ---------------------------------------------------------------

    function checkDataValid(saveMode) {
        if (placedCount() === 0) {
            showAlert(saveMode === 1 ? qsTr("No data to be upload.") : qsTr("No data to be saved."), 1, 0)
            return false
        }
        monitor_list.clear()
        for (var i = 0; i < gridModel.count; i++) {
            if (gridModel.get(i).display)
                monitor_list.append({ "id": i })
        }
        var missing = Arrangement.firstIncomplete(listedMonitors())
        if (missing.index !== -1) {
            var faulty = monitor_list.get(missing.index).id
            monitor_list.clear()
            setMonitortStatus(faulty, m_index, 0)
            main.select_dialog_type = missing.kind
            dialog_Qml.source = ""
            dialog_Qml.source = "selectDialog.qml"
            dialog_Qml.visible = true
            return false
        }
        return true
    }

    function reCalculationPosition() {
        if (monitor_list.count === 0)
            return
        var relative = Arrangement.relativePositions(listedMonitors())
        for (var i = 0; i < monitor_list.count; i++) {
            var id = monitor_list.get(i).id
            gridModel.setProperty(id, "relative_row", relative[i].row)
            gridModel.setProperty(id, "relative_col", relative[i].col)
        }
    }

    // ---------------------------------------------------------------
    // Resolution list and orientation
    // ---------------------------------------------------------------

    function initResolutionList(arrange) {
        var list
        try {
            list = JSON.parse(resolutionJson)
        } catch (e) {
            list = undefined
        }
        if (!Array.isArray(list)) {
            console.log("parsing resource failed")
            return
        }
        var entries = [qsTr("Select Resolution")]
        for (var i = 0; i < list.length; i++) {
            var e = list[i]
            if (e === null || typeof e !== "object")
                continue
            var w = String(e.width), h = String(e.height)
            entries.push(arrange === "v" ? h + " * " + w : w + " * " + h)
        }
        // Entries are replaced in place so that the list keeps its
        // current position.
        var keep = resolution_box.currentIndex
        res_list_updating = true
        for (var k = 0; k < entries.length; k++) {
            if (k < resModel.count)
                resModel.setProperty(k, "resolution", entries[k])
            else
                resModel.append({ "resolution": entries[k] })
        }
        while (resModel.count > entries.length)
            resModel.remove(resModel.count - 1)
        if (keep >= 0 && keep < resModel.count && resolution_box.currentIndex !== keep)
            resolution_box.currentIndex = keep
        res_list_updating = false
    }

    function updateResolutionUI(index) {
        var cell = gridModel.get(index)
        s_orientation = cell.orientation
        initResolutionList(s_orientation)
        if (cell.width !== 0) {
            var text = cell.width + " * " + cell.height
            for (var i = 1; i < resModel.count; i++) {
                if (resModel.get(i).resolution === text) {
                    resolution_box.currentIndex = i
                    break
                }
            }
        } else if (resModel.count > 0) {
            resolution_box.currentIndex = 0
        }
    }

    // The user chose entry `entry` of the resolution list.
    function resolutionEntryChanged(entry) {
        if (res_list_updating || m_index === -1 || entry < 0 || entry >= resModel.count)
            return
        if (entry === 0) {
            gridModel.setProperty(m_index, "width", 0)
            gridModel.setProperty(m_index, "height", 0)
            markModified()
            return
        }
        var wh = parseResolution(resModel.get(entry).resolution)
        gridModel.setProperty(m_index, "width", wh[0])
        gridModel.setProperty(m_index, "height", wh[1])
        gridModel.setProperty(m_index, "bordercolor", 1)
        markModified()
        for (var i = 0; i < gridModel.count; i++) {
            var cell = gridModel.get(i)
            if (cell.display && (cell.width === 0 || cell.height === 0)) {
                gridModel.setProperty(i, "width", wh[0])
                gridModel.setProperty(i, "height", wh[1])
                gridModel.setProperty(i, "bordercolor", 1)
            }
        }
    }

    function setOrientation(arrange) {
        if (arrange === s_orientation)
            return
        initResolutionList(arrange)
        s_orientation = arrange
        if (m_index !== -1) {
            var wh = currentResolution()
            gridModel.setProperty(m_index, "width", wh[0])
            gridModel.setProperty(m_index, "height", wh[1])
            gridModel.setProperty(m_index, "orientation", arrange)
            markModified()
        }
    }

    // ---------------------------------------------------------------
    // Building the grid
    // ---------------------------------------------------------------

    function initialCell(i) {
        var row = Math.floor(i / matrix_Column) + 1
        var col = i % matrix_Column + 1
        return {
            "id": i, "row": row, "col": col, "width": 0, "height": 0,
            "orientation": "h", "portnum": 0, "portname": getProtName(0),
            "display": false, "bgcolor": false, "showborder": false,
            "bordercolor": 1, "enable": true,
            "relative_row": row, "relative_col": col
        }
    }

    function documentMonitors() {
        var doc = main.filedata
        if (typeof doc === "string") {
            try {
                doc = JSON.parse(doc)
            } catch (e) {
                return []
            }
        }
        if (!doc || !doc[0] || !Array.isArray(doc[0].monitorlist))
            return []
        return doc[0]
    }

    function initAllUI() {
        m_index = -1
        hiddenPortlistDialog()
        hiddenDelDialog()
        initResolutionList("h")
        setPortColor(0)
        s_orientation = "h"

        portModel.clear()
        for (var p = 0; p <= maxPort; p++)
            portModel.append({ "port": String(p), "name": getProtName(p), "enable": true })

        for (var i = 0; i < matrix_Row * matrix_Column; i++) {
            if (i < gridModel.count)
                gridModel.set(i, initialCell(i))
            else
                gridModel.append(initialCell(i))
        }
        monitor_list.clear()
        path_tip.visible = false

        var hasDocument = !(typeof main.filedata === "string" && main.filedata === "")
        if (hasDocument) {
            var doc = documentMonitors()
            var list = doc.monitorlist || []
            main.mouse_speed = Number(doc.speed) || 0
            main.acceleration_flag = Number(doc.acceleration) || 0
            main.mouse_position = Number(doc.position) || 0
            var first = -1
            for (var k = 0; k < list.length; k++) {
                var m = list[k] || {}
                var read = Arrangement.readMonitor(Number(m.row), Number(m.col), Number(m.portnum),
                                                   Number(m.width), Number(m.height), maxPort)
                // Entries that cannot stand on the grid are left out; a
                // port that does not exist or is already taken is read as
                // no port, so the port records stay consistent.
                if (!read.onGrid) {
                    console.log("monitor outside the grid left out:", JSON.stringify(m))
                    continue
                }
                var row = read.row, col = read.col
                var id = cellId(row, col)
                if (gridModel.get(id).display || curmonitornum >= maxPort) {
                    console.log("monitor left out:", JSON.stringify(m))
                    continue
                }
                var port = read.port
                if (port !== 0 && !portModel.get(port).enable)
                    port = 0
                var w = read.width, h = read.height
                gridModel.setProperty(id, "row", row)
                gridModel.setProperty(id, "col", col)
                gridModel.setProperty(id, "portnum", port)
                gridModel.setProperty(id, "width", w)
                gridModel.setProperty(id, "height", h)
                gridModel.setProperty(id, "display", true)
                gridModel.setProperty(id, "bgcolor", true)
                gridModel.setProperty(id, "portname", getProtName(port))
                gridModel.setProperty(id, "orientation", w >= h ? "h" : "v")
                if (port !== 0)
                    portModel.setProperty(port, "enable", false)
                curmonitornum += 1
                if (first === -1)
                    first = id
            }
            var fp = main.filePath.toString()
            if (fp !== "") {
                var decoded = Profile.decode(fp)
                file_name = decoded.substring(decoded.lastIndexOf("/") + 1)
                updateFilelist(fp)
            } else {
                file_name = qsTr("Template")
            }
            if (first !== -1)
                setMonitortStatus(first, 0, 1)
            cal_effective_range(-1)
        } else {
            file_name = qsTr("New Object")
            main.mouse_speed = 0
            main.acceleration_flag = 0
            main.mouse_position = 4
            m_index = -1
            if (resModel.count > 0)
                resolution_box.currentIndex = 0
            s_orientation = "h"
        }
        setZoomValue(100)
        main.is_saved = 1
    }

    function loadResolutionResource() {
        io.source = encrypt.get_userappdata_path()
        if (encrypt.decrypt_file(Profile.decode(appDirPath) + "/resolution.res")) {
            io.read()
            resolutionJson = io.text
            encrypt.delete_tempfile()
        }
    }

    // ---------------------------------------------------------------
    // Profiles
    // ---------------------------------------------------------------

    function documentText() {
        var monitors = []
        for (var i = 0; i < gridModel.count; i++) {
            var c = gridModel.get(i)
            if (c.display)
                monitors.push(monitorOf(c))
        }
        return Arrangement.documentText(main.acceleration_flag, main.mouse_speed, main.mouse_position, monitors)
    }

    function saveTolocal(path) {
        path = path.toString()
        reCalculationPosition()
        io.source = encrypt.get_userappdata_path()
        io.text = documentText()
        var target = localPath(path)
        // A document that did not reach the work file whole is not saved.
        var ok = io.write() && encrypt.encrypt_file(target)
        var msg
        if (ok) {
            msg = qsTr("Save successfully.")
            main.is_saved = 1
            file_name = target.substring(target.lastIndexOf("/") + 1)
            main.filePath = path
            updateFilelist(path)
        } else {
            msg = qsTr("Failed to save data.")
        }
        showAlert(msg + " \r\n" + target, 1, ok ? 1 : 0)
        return ok
    }

    function updateFilelist(path) {
        regedit.setRegedit("file-recent",
                           Profile.updatedRecentList(regedit.readRegedit("file-recent"), path.toString()))
    }

    // ---------------------------------------------------------------
    // Frame commands
    // ---------------------------------------------------------------

    function doMenuEvent(id) {
        switch (id) {
        case 1: newProfile(); break
        case 2: loadFileDialog(); break
        case 3: saveFileDialog(0); break
        case 4: main.showExitWindow(); break
        case 5: show_mouse_setting_Dialog(0); break
        case 6: show_mouse_setting_Dialog(1); break
        default: break
        }
    }

    function closeMenuBar() {
        var hadFocus = focusInside(menu_loader)
        menu_loader.visible = false
        // A command that opened a dialog has given the keyboard to it;
        // otherwise it goes back to the menu's button.
        if (hadFocus && menu_button && !focusInside(dialog_Qml) && !focusInside(upload_Qml))
            menu_button.forceActiveFocus(Qt.OtherFocusReason)
    }

    function showMenu(button, file, menuWidth, byKey) {
        hiddenPortlistDialog()
        hiddenDelDialog()
        menu_button = button
        menu_loader.source = file
        menu_loader.width = menuWidth
        menu_loader.x = title_strip.x + button.x - (menuWidth - button.width) / 2
        menu_loader.y = title_strip.y + button.y + button.height
        menu_loader.visible = true
        if (byKey && menu_loader.item)
            menu_loader.item.focusEntry(0)
    }

    // Escape (step 0) or Tab (1) and Shift+Tab (-1) in an open menu: close
    // it, back to its button, and for Tab on from there.
    function closeMenuByKey(step) {
        menu_loader.visible = false
        var button = menu_button
        if (!button)
            return
        button.forceActiveFocus(Qt.OtherFocusReason)
        if (step !== 0)
            moveFocusFrom(button, step > 0)
    }

    function hiddenPortlistDialog() {
        var hadFocus = focusInside(port_list)
        port_list.visible = false
        if (hadFocus)
            focusCell(key_index)
        closeMenuBar()
    }

    function hiddenDelDialog() {
        var hadFocus = focusInside(del_dialog)
        del_dialog.visible = false
        if (hadFocus)
            focusCell(key_index)
    }

    function hasUnsavedMonitors() {
        return main.is_saved === 0 && placedCount() > 0
    }

    // Runs `action` at once, or, when unsaved monitors would go, once the
    // user has answered `question` with `answer` (the other answer cancels).
    function unlessDiscarding(question, answer, action) {
        if (hasUnsavedMonitors())
            showConfirm(question, answer, qsTr("Cancel"), action, null, 0)
        else
            action()
    }

    function startNewProfile() {
        curmonitornum = 0
        main.filePath = ""
        main.filedata = ""
        initAllUI()
    }

    function newProfile() {
        unlessDiscarding(qsTr("Are you sure you want to create a new list without saving?"), qsTr("Create"),
                         startNewProfile)
    }

    function openLoadDialog() {
        main.openFileDialog()
    }

    function loadFileDialog() {
        unlessDiscarding(qsTr("Are you sure you want to load a file without saving?"), qsTr("Load"), openLoadDialog)
    }

    // A profile named from outside the window: the question of "Load
    // File" when unsaved monitors would go, then the file opens.
    function openProfile(url) {
        unlessDiscarding(qsTr("Are you sure you want to load a file without saving?"), qsTr("Load"),
                         function () { main.loadFile(url) })
    }

    function saveToCurrentFile() {
        if (main.filePath.toString() !== "")
            saveTolocal(main.filePath.toString())
        else
            select_file()
    }

    function saveFileDialog(mode) {
        if (!checkDataValid(0))
            return
        if (mode === 0)
            select_file()
        else
            showConfirm(qsTr("Save Profle"), qsTr("Save as"), qsTr("Save"),
                        select_file, saveToCurrentFile, 0)
    }

    function select_file() {
        var fp = main.filePath.toString()
        Profile.openDialogIn(save_file_Dialog, Profile.dialogFolder(fp, encrypt.get_userdocument_path()))
    }

    function show_mouse_setting_Dialog(index) {
        dialog_Qml.source = ""
        dialog_Qml.source = index === 0 ? "mouse_speed_setting.qml" : "mouse_position_setting.qml"
        dialog_Qml.visible = true
    }

    function setZoomValue(v) {
        v = Math.max(1, Math.min(150, Math.round(v)))
        if (ratio_slider.value !== v)
            ratio_slider.value = v
        if (ratio_box.value !== v)
            ratio_box.value = v
        if (zoom_value !== v) {
            zoom_value = v
            // The cells move under the pointer: no add tile until the
            // pointer moves over one again.
            hover_cell = -1
            hiddenDelDialog()
        }
    }

    // ---------------------------------------------------------------
    // Upload (the popup and the sending are in uploadKvm.qml and below)
    // ---------------------------------------------------------------

    function saveDeviceDialog() {
        if (!checkDataValid(1))
            return
        upload_Qml.source = ""
        upload_Qml.source = "uploadKvm.qml"
        upload_Qml.visible = true
    }

    function closeUpload() {
        upload_Qml.source = ""
        upload_Qml.visible = false
    }

    // Runs 2000 ms after the popup opened the device: learns from the
    // version text how many switch units answer, checks the arrangement
    // against their ports and sends it, or says why not.
    function checkDeviceNum() {
        // The close mark only hides the popup, so the grid may have changed
        // during the wait ("New", a monitor deleted, a port unselected):
        // validate it again and send what it shows now, or nothing.
        if (!checkDataValid(1)) {
            closeUpload()
            return
        }
        if (rv480.getFWAPProtocolVersion()) {
            var version = rv480.version
            console.log("device num:" + version.charAt(4))
            var limit = Arrangement.portLimit(version)
            if (limit >= 0) {
                var fit = Arrangement.uploadPlan(listedMonitors(), limit, main.acceleration_flag,
                                                 main.mouse_speed, main.mouse_position).fit
                if (fit === "tooWide") {
                    closeUpload()
                    showAlert(qsTr("Only one RV480DL is connected. Please confirm the respective row number or column number of the monitor layout is equal to or less than 4."), 1, 0)
                    return
                }
                if (fit === "partial") {
                    closeUpload()
                    showConfirm(qsTr("Only one RV480DL is connected. We save port 1-4 monitor layout only. Do you want to continue?"),
                                qsTr("Cancel"), qsTr("Continue"), null,
                                function () { mainlist.saveTodevice(limit) }, 1)
                    return
                }
                if (fit === "portsBeyond") {
                    closeUpload()
                    showAlert(qsTr("Only one RV480DL is connected. Please set port number between P1 to P4."), 1, 0)
                    return
                }
                saveTodevice(limit)
                return
            }
        }
        closeUpload()
        showAlert(qsTr("Failed to upload data."), 1, 0)
    }

    // One list transaction: list open, a port record per monitor on a port
    // up to p_count (positions relative to the arrangement's top-left
    // corner, resolutions split into low and high bytes), the mouse
    // record, list close. Monitors beyond p_count leave the arrangement.
    // A refused port record is sent again at once, but not forever: a
    // switch that keeps refusing (or was unplugged) ends the upload.
    function saveTodevice(p_count) {
        var i
        var plan = Arrangement.uploadPlan(listedMonitors(), p_count, main.acceleration_flag,
                                          main.mouse_speed, main.mouse_position)
        reCalculationPosition()

        var failed = false
        if (!rv480.sendListAmountOpen(plan.listCount)) {
            console.log("sendListAmountOpen fail.")
            failed = true
        } else {
            console.log("sendListAmountOpen ok.")
            var refused = false
            for (i = 0; i < plan.records.length && !refused; i++) {
                var r = plan.records[i]
                var sent = false
                for (var attempt = 0; attempt <= Arrangement.maxRecordResends && !sent; attempt++) {
                    sent = rv480.sendOneListOfPortNum(r.serial, r.port, r.row, r.col,
                                                      r.widthLow, r.widthHigh, r.heightLow, r.heightHigh)
                    console.log("sendOneListOfPortNum return:" + sent)
                    // Only a refusal is sent again; a failed transfer (no
                    // answer in time, the switch gone) ends the upload.
                    if (!sent && rv480.transferFailed)
                        break
                }
                if (!sent) {
                    console.log(rv480.transferFailed ? "sendOneListOfPortNum: no answer from the switch; giving up."
                                                     : "sendOneListOfPortNum refused " + (Arrangement.maxRecordResends + 1) + " times; giving up.")
                    refused = true
                    failed = true
                    break
                }
            }
            // However the walk ended, once the list is open every monitor
            // beyond p_count leaves the arrangement, not only those before
            // a record the switch kept refusing: the grid then shows ports
            // 1 to p_count only, as the user agreed to.
            for (i = 0; i < plan.dropped.length; i++)
                delMonitor(cellId(plan.dropped[i].row, plan.dropped[i].col))
            if (!refused) {
                var mouse = plan.mouse
                if (!rv480.sendOneListOfMouseData(mouse.serial, mouse.acceleration, mouse.speed, mouse.position)) {
                    console.log("sendOneListOfMouseData fail.")
                    failed = true
                } else {
                    console.log("sendOneListOfMouseData ok.")
                }
            }
            if (!rv480.sendListAmountClose()) {
                console.log("sendListAmountClose fail.")
                failed = true
            } else {
                console.log("sendListAmountClose ok.")
            }
        }
        closeUpload()
        if (failed) {
            showAlert(qsTr("Failed to upload data."), 1, 0)
        } else {
            showAlert(qsTr("Save to device successfully."), 1, 1)
            main.is_saved = 1
        }
    }

    // ---------------------------------------------------------------
    // Grid pointer handling
    // ---------------------------------------------------------------

    function cellPressed(index, gx, gy) {
        add_hint_suppressed = true
        // The pressed cell takes the keyboard, as any control does when
        // clicked (before a dialog of the placing takes it in turn); the
        // grid does not scroll under the pointer for it.
        var item = cells.itemAt(index)
        key_index = index
        if (item && !item.activeFocus)
            item.forceActiveFocus(Qt.MouseFocusReason)
        setMonitortStatus(index, m_index, 1)
        mouse_x = gx
        mouse_y = gy
    }

    function pointerOverCell(index) {
        hover_cell = index
        add_hint_suppressed = false
    }

    function gridBodyPressed() {
        hiddenDelDialog()
        hiddenPortlistDialog()
    }

    function openPortList(index) {
        hiddenDelDialog()
        var cell = gridModel.get(index)
        var r = cell.row - 1
        port_list.x = (cell.col - 1) * gridview_cell_w + 27
        port_list.y = (r + 2 >= matrix_Row) ? r * gridview_cell_h + 85 - port_list.height
                                            : r * gridview_cell_h + 85 + 28
        port_list_row = cell.portnum
        port_list_current = cell.portnum
        port_list.visible = true
    }

    function choosePort(p) {
        if (m_index === -1)
            return
        var cell = gridModel.get(m_index)
        portModel.setProperty(cell.portnum, "enable", true)
        gridModel.setProperty(m_index, "portnum", p)
        gridModel.setProperty(m_index, "portname", getProtName(p))
        if (p !== 0)
            portModel.setProperty(p, "enable", false)
        setPortColor(p)
        markModified()
        hideForKey(port_list)
    }

    function openDelDialog() {
        hideForKey(port_list)
        var z = zoom
        var left = (mouse_x - 5) * z
        if (mouse_x * z + 180 > gridSize * z)
            left = gridSize * z - 180 - 2
        del_dialog.x = left
        del_dialog.y = (mouse_y - 5) * z
        del_dialog.visible = true
    }

    // ---------------------------------------------------------------
    // Keyboard and screen readers
    // ---------------------------------------------------------------

    // True when the item with the keyboard is `item` or inside it.
    function focusInside(item) {
        for (var p = mainlist.Window.activeFocusItem; p; p = p.parent)
            if (p === item)
                return true
        return false
    }

    // Hides a popup of the grid; the keyboard it held goes back to the
    // cell it belongs to.
    function hideForKey(item) {
        var hadFocus = focusInside(item)
        item.visible = false
        if (hadFocus)
            focusCell(key_index)
    }

    // 1 for Tab, -1 for Shift+Tab (which may come as Backtab or as Tab
    // with Shift), 0 for any other key.
    function tabStep(event) {
        if (event.key === Qt.Key_Backtab)
            return -1
        if (event.key === Qt.Key_Tab)
            return (event.modifiers & Qt.ShiftModifier) ? -1 : 1
        return 0
    }

    // Tab (forward) or Shift+Tab from `item`, which stands for a group
    // (the grid, the port list) whose inner items are not in the chain.
    function moveFocusFrom(item, forward) {
        var next = item.nextItemInFocusChain(forward)
        if (next)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // What a monitor is, as a screen reader says it: "P1, 1920 × 1080,
    // landscape".
    function monitorDescription(portname, w, h, orientation) {
        var res = w > 0 && h > 0 ? w + " \u00d7 " + h : qsTr("no resolution")
        var orient = orientation === "v" ? qsTr("portrait") : qsTr("landscape")
        return portname + ", " + res + ", " + orient
    }

    // Gives the keyboard to cell i and scrolls it into view.
    function focusCell(i) {
        var item = cells.itemAt(i)
        if (!item)
            return
        key_index = i
        revealCell(i)
        item.forceActiveFocus(Qt.OtherFocusReason)
    }

    function revealCell(i) {
        var item = cells.itemAt(i)
        var flick = grid_area.flickableItem
        var z = zoom
        var vw = grid_area.viewport.width, vh = grid_area.viewport.height
        var left = item.x * z, top = item.y * z
        var right = (item.x + item.width) * z, bottom = (item.y + item.height) * z
        if (left < flick.contentX)
            flick.contentX = left
        else if (right > flick.contentX + vw)
            flick.contentX = Math.min(right - vw, Math.max(0, flick.contentWidth - vw))
        if (top < flick.contentY)
            flick.contentY = top
        else if (bottom > flick.contentY + vh)
            flick.contentY = Math.min(bottom - vh, Math.max(0, flick.contentHeight - vh))
    }

    // Enter or Space on cell i (and a screen reader's press): as a press
    // on an empty cell, a monitor is placed; on a monitor, it is selected
    // and its port list opens with the keyboard in it.
    function activateCell(i) {
        focusCell(i)
        var item = cells.itemAt(i)
        var filled = gridModel.get(i).display
        cellPressed(i, item.x + monitor_w / 2, item.y + monitor_h / 2)
        if (!filled) {
            gridBodyPressed()
        } else if (m_index === i) {
            openPortList(i)
            port_list.forceActiveFocus(Qt.OtherFocusReason)
        }
    }

    // Delete on cell i (and a screen reader's press of its delete mark):
    // as a press on the monitor's delete mark, with the keyboard in the
    // question.
    function askDeleteCell(i) {
        if (!gridModel.get(i).display)
            return
        focusCell(i)
        var item = cells.itemAt(i)
        // The middle of the delete mark.
        cellPressed(i, item.x + monitor_w - 25, item.y + 25)
        if (m_index !== i)
            return
        openDelDialog()
        del_dialog.takeFocus()
    }

    // Keys of the cell with the keyboard: the arrows move over the grid
    // (selecting the monitors they reach, as a press does, but placing
    // none), Enter or Space and Delete as above, Tab and Shift+Tab leave
    // the grid.
    function cellKey(i, event) {
        var row = Math.floor(i / matrix_Column), col = i % matrix_Column
        switch (event.key) {
        case Qt.Key_Left: col = Math.max(0, col - 1); break
        case Qt.Key_Right: col = Math.min(matrix_Column - 1, col + 1); break
        case Qt.Key_Up: row = Math.max(0, row - 1); break
        case Qt.Key_Down: row = Math.min(matrix_Row - 1, row + 1); break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            activateCell(i)
            event.accepted = true
            return
        case Qt.Key_Delete:
            askDeleteCell(i)
            event.accepted = true
            return
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            moveFocusFrom(grid, tabStep(event) > 0)
            event.accepted = true
            return
        default:
            return
        }
        event.accepted = true
        var next = row * matrix_Column + col
        if (next === i)
            return
        gridBodyPressed()
        focusCell(next)
        if (gridModel.get(next).display)
            setMonitortStatus(next, m_index, 1)
    }

    // The keyboard goes to the lit row of the open port list.
    function focusPortRow() {
        var row = port_list.rowItem(port_list_row)
        if (row)
            row.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Rows the keyboard can stop on: free ports and the monitor's own.
    function portRowOpen(p) {
        return p === port_list_current || portModel.get(p).enable
    }

    // Enter or Space on port row p (and a screen reader's press): as a
    // press on a free row; the monitor's own port closes the list.
    function choosePortByKey(p) {
        if (p === port_list_current)
            hideForKey(port_list)
        else if (portModel.get(p).enable)
            choosePort(p)
    }

    function portListKey(event) {
        var p = port_list_row
        switch (event.key) {
        case Qt.Key_Up:
            for (p = p - 1; p >= 0 && !portRowOpen(p); p--) {}
            if (p >= 0)
                port_list_row = p
            focusPortRow()
            break
        case Qt.Key_Down:
            for (p = p + 1; p < portModel.count && !portRowOpen(p); p++) {}
            if (p < portModel.count)
                port_list_row = p
            focusPortRow()
            break
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            choosePortByKey(p)
            break
        case Qt.Key_Escape:
            hideForKey(port_list)
            break
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            moveFocusFrom(port_list, tabStep(event) > 0)
            break
        default:
            return
        }
        event.accepted = true
    }

    // The side panel's buttons, and Ctrl+S.
    function saveLocalPressed() {
        closeMenuBar()
        saveFileDialog(1)
    }

    function saveDevicePressed() {
        closeMenuBar()
        saveDeviceDialog()
    }

    // Ctrl+S, Ctrl+Shift+S, Ctrl+O and Ctrl+N, while nothing covers the
    // editor.
    readonly property bool shortcutsOpen: !dialog_Qml.visible && !upload_Qml.visible && !rv480.busy
    // The upload popup is open (its wait and the sending included) or the
    // switch is being written to.
    readonly property bool uploadUnderWay: upload_Qml.visible || rv480.busy

    Shortcut {
        sequence: "Ctrl+S"
        enabled: mainlist.shortcutsOpen
        onActivated: mainlist.saveLocalPressed()
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        enabled: mainlist.shortcutsOpen
        onActivated: { mainlist.doMenuEvent(3); mainlist.closeMenuBar() }
    }
    Shortcut {
        sequence: "Ctrl+O"
        enabled: mainlist.shortcutsOpen
        onActivated: { mainlist.doMenuEvent(2); mainlist.closeMenuBar() }
    }
    Shortcut {
        sequence: "Ctrl+N"
        enabled: mainlist.shortcutsOpen
        onActivated: { mainlist.doMenuEvent(1); mainlist.closeMenuBar() }
    }

    // ---------------------------------------------------------------
    // The view: the components below, in their own files, show the state
    // above and call the functions above.
    // ---------------------------------------------------------------

    // The editor's functions reach these controls of the side panel by
    // these names.
    readonly property Item resolution_box: resolution_panel.resolutionBox
    readonly property Item ratio_slider: ratio_panel.slider
    readonly property Item ratio_box: ratio_panel.field

    // Window dragging: presses on parts that no control takes.
    MouseArea {
        id: drag_area
        anchors.fill: parent
        onPressed: {
            mainlist.closeMenuBar()
            windowFrame.beginDrag(drag_area, mouse.x, mouse.y)
        }
        onPositionChanged: windowFrame.dragTo(mouse.x, mouse.y)
        onReleased: windowFrame.endDrag()
        onCanceled: windowFrame.endDrag()
        onWheel: wheel.accepted = true
    }

    // Over the left end of the main window's head bar.
    TitleStrip {
        id: title_strip
        x: 0
        y: -33
        z: 2
        onLogoClicked: main.show_About()
        onMenuRequested: mainlist.showMenu(button, file, menuWidth, byKey)
    }

    Loader {
        id: menu_loader
        objectName: "menu_loader"
        // A dialog opened from an entry gives the keyboard back to the
        // menu's button: the entry has gone with the menu by then.
        property Item focusOpener: mainlist.menu_button
        z: 20
        visible: false
        height: item ? item.height : 0
    }

    NameStrip {
        id: name_strip
        x: 1
        y: 1
        width: grid_area.width
        text: mainlist.file_name
        folder: {
            var fp = main.filePath.toString()
            if (fp === "")
                return ""
            var path = main.urlToPath(fp)
            return path.substring(0, path.lastIndexOf("/"))
        }
        onEntered: {
            if (main.filePath.toString() === "")
                return
            path_tip.text = folder
            path_tip.visible = true
        }
        onExited: path_tip.visible = false
    }

    PathTip {
        id: path_tip
        visible: false
        z: 10
        y: name_strip.y + name_strip.height
        maxWidth: grid_area.width
        x: grid_area.x + (grid_area.width - width) / 2
    }

    // ---------------------------------------------------------------
    // Grid area
    // ---------------------------------------------------------------

    Image {
        anchors.fill: grid_area
        source: "../Images/img-line.png"
        fillMode: Image.Stretch
    }

    ScrollView {
        id: grid_area
        objectName: "grid_area"
        x: 1
        y: name_strip.y + name_strip.height
        width: side_panel.x - x
        height: mainlist.height - y - 1

        // The scroll bars come from the control; they are told of by name.
        Component.onCompleted: {
            __horizontalScrollBar.Accessible.name = qsTr("Horizontal scroll bar")
            __verticalScrollBar.Accessible.name = qsTr("Vertical scroll bar")
        }

        Item {
            id: grid_content
            objectName: "grid_content"
            width: mainlist.gridSize * mainlist.zoom
            height: mainlist.gridSize * mainlist.zoom

            Item {
                id: grid
                objectName: "grid"
                width: mainlist.gridSize
                height: mainlist.gridSize
                transformOrigin: Item.TopLeft
                scale: mainlist.zoom

                // One stop of the Tab chain: the keyboard goes on to the
                // cell under the cursor.
                activeFocusOnTab: true
                onActiveFocusChanged: if (activeFocus) mainlist.focusCell(mainlist.key_index)
                Accessible.role: Accessible.Grouping
                Accessible.name: qsTr("Monitor layout")

                Repeater {
                    id: cells
                    model: gridModel
                    delegate: GridCell { editor: mainlist }
                }

                // In grid coordinates.
                PortList {
                    id: port_list
                    visible: false
                    z: 10
                    editor: mainlist
                    model: portModel
                }
            }

            // In scaled (content) coordinates.
            DeletePopup {
                id: del_dialog
                visible: false
                z: 20
                onAccepted: {
                    if (mainlist.m_index !== -1)
                        mainlist.delMonitor(mainlist.m_index)
                    mainlist.hiddenDelDialog()
                }
                onDismissed: mainlist.hiddenDelDialog()
            }
        }
    }

    // ---------------------------------------------------------------
    // Side panel
    // ---------------------------------------------------------------

    Rectangle {
        id: side_panel
        objectName: "side_panel"
        width: 239
        height: mainlist.height
        x: mainlist.width - width
        y: 0
        color: Style.blue

        component Separator: Image {
            x: 15
            width: 209
            height: 2
            source: "../Images/application_line.png"
        }

        StatusList {
            editor: mainlist
            twoUnits: main.phase !== "R0"
        }

        Separator { y: 168 }

        ResolutionPanel {
            id: resolution_panel
            y: 182
            model: resModel
            orientation: mainlist.s_orientation
            onEntryActivated: mainlist.resolutionEntryChanged(entry)
            onOrientationChosen: mainlist.setOrientation(arrange)
        }

        Separator { y: 347 }

        RatioPanel {
            id: ratio_panel
            y: 361
            onValueMoved: mainlist.setZoomValue(value)
        }

        Separator { y: 430 }

        PanelButton {
            id: save_local_button
            objectName: "save_local_button"
            width: 190
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 80
            iconName: "icon-local"
            text: qsTr("Save to local")
            onClicked: mainlist.saveLocalPressed()
        }

        PanelButton {
            id: save_device_button
            objectName: "save_device_button"
            width: 190
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: save_local_button.bottom
            anchors.topMargin: 20
            iconName: "icon-device"
            text: qsTr("Save to device")
            onClicked: mainlist.saveDevicePressed()
        }
    }

    FileDialog {
        id: save_file_Dialog
        title: qsTr("Input the file name")
        selectExisting: false
        nameFilters: ["List Files (*.dl)"]
        selectedNameFilter: "List Files (*.dl)"
        defaultSuffix: "dl"
        onAccepted: mainlist.saveTolocal(Profile.withProfileExtension(fileUrl.toString()))
    }

    // Hosts the upload popup; covers the main window's head row as well.
    // While a command waits for the switch the window keeps running; the
    // editor takes no input meanwhile, so that nothing changes under an
    // upload. The header's minimise and close (its right end) stay usable;
    // the popup (declared after it, same z) stays above it.
    MouseArea {
        objectName: "busyShield"
        x: 0
        y: -33
        width: parent.width - 80
        height: parent.height + 33
        z: 2
        visible: rv480.busy
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    // The pointer tells why the editor does not answer meanwhile.
    Connections {
        target: rv480
        function onBusyChanged() { windowFrame.showBusy(rv480.busy) }
    }
    Component.onDestruction: windowFrame.showBusy(false)

    Loader {
        id: upload_Qml
        objectName: "upload_Qml"
        x: 0
        y: -33
        width: parent.width
        height: parent.height + 33
        z: 2
        visible: false
    }
}
