// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import QtQuick.Window 2.2
import Orva.Arrangement 1.0
import Qt.Quick.RV480Data 1.0
import "profile.js" as Profile
import "."
import "focuschain.js" as FocusChain

// The layout editor: a view of the arrangement model (`gridModel`) and of
// the upload (`uploader`), both given by the main window when it loads the
// editor into its loader `setQml`. The grid with its ports, resolutions and
// orientations, the side panel with the status list, the zoom and the save
// buttons, the title strip with the "File" and "Settings" menus, and the
// file commands. The state and the editing rules are the model's; the
// functions below keep the names the other screens call and forward to it.
Rectangle {
    id: mainlist
    objectName: "mainlist"
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 687
    color: Style.paper
    border.width: 1
    border.color: Style.blue

    property ArrangementModel gridModel
    property Uploader uploader

    // The model's state under the names the screens know.
    readonly property int matrix_Row: gridModel.matrix_Row
    readonly property int matrix_Column: gridModel.matrix_Column
    readonly property int maxPort: gridModel.maxPort
    readonly property int device_ports: Arrangement.portsPerUnit
    readonly property int curmonitornum: gridModel.curmonitornum
    readonly property int m_index: gridModel.m_index
    readonly property string s_orientation: gridModel.s_orientation
    readonly property int status_port: gridModel.status_port
    readonly property var monitor_list: gridModel.monitor_list

    // Zoom: the value of the "Ratio" controls and the scale it gives.
    property int zoom_value: 100
    readonly property real zoom: 0.597 + 0.403 * zoom_value / 100

    // Name shown in the file-name strip.
    property string file_name: qsTr("New Object")
    // The title-strip button whose menu is open.
    property Item menu_button: null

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
    Keys.onPressed: function (event) {
        var step = FocusChain.tabStep(event)
        if (step !== 0 && mainlist.Window.activeFocusItem === mainlist) {
            FocusChain.moveFrom(mainlist, step > 0)
            event.accepted = true
        }
    }

    // ---------------------------------------------------------------
    // The editing rules, forwarded to the model
    // ---------------------------------------------------------------

    function cellId(row, col) {
        return gridModel.cellId(row, col)
    }

    function getProtName(p_num) {
        return gridModel.portName(p_num)
    }

    function selectMonitor(port) {
        gridModel.selectPort(port)
    }

    function delMonitor(index) {
        gridModel.remove(index)
    }

    function choosePort(p) {
        layout_grid.choosePort(p)
    }

    // Validation; its dialogs are shown by onValidationFailed below.
    function checkDataValid(saveMode) {
        return gridModel.checkDataValid(saveMode)
    }

    function reCalculationPosition() {
        gridModel.reCalculationPosition()
    }

    function loadResolutionResource() {
        gridModel.loadResolutionResource()
    }

    // Rebuilds the grid, the ports and the resolution list from
    // `main.filedata` (the document the model was last built from, or "").
    function initAllUI() {
        hiddenPortlistDialog()
        hiddenDelDialog()
        path_tip.visible = false
        if (gridModel.load(gridModel.filedata)) {
            var fp = main.filePath.toString()
            if (fp !== "") {
                var decoded = Profile.decode(fp)
                file_name = decoded.substring(decoded.lastIndexOf("/") + 1)
                updateFilelist(fp)
            } else {
                file_name = qsTr("Template")
            }
        } else {
            file_name = qsTr("New Object")
        }
        setZoomValue(100)
    }

    Connections {
        target: gridModel
        function onValidationFailed(fault, saveMode) {
            if (fault === ArrangementModel.NoMonitors)
                dialog_Qml.showAlert(saveMode === 1 ? qsTr("No data to be upload.") : qsTr("No data to be saved."),
                                     DialogHost.Failure)
            else
                dialog_Qml.showSelect(fault)
        }
    }

    // ---------------------------------------------------------------
    // Profiles
    // ---------------------------------------------------------------

    function saveTolocal(path) {
        path = path.toString()
        var target = main.urlToPath(path)
        var ok = gridModel.save(path) === ArrangementModel.Ok
        var msg
        if (ok) {
            msg = qsTr("Save successfully.")
            file_name = target.substring(target.lastIndexOf("/") + 1)
            main.filePath = path
            updateFilelist(path)
        } else {
            msg = qsTr("Failed to save data.")
        }
        dialog_Qml.showAlert(msg + " \r\n" + target, ok ? DialogHost.Success : DialogHost.Failure)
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
        case EditorMenu.NewProfile: newProfile(); break
        case EditorMenu.LoadFile: loadFileDialog(); break
        case EditorMenu.SaveAs: saveFileDialog(0); break
        case EditorMenu.Quit: main.showExitWindow(); break
        case EditorMenu.MouseAcceleration: show_mouse_setting_Dialog(0); break
        case EditorMenu.MousePosition: show_mouse_setting_Dialog(1); break
        default: break
        }
    }

    function closeMenuBar() {
        var hadFocus = layout_grid.focusInside(menu_loader)
        menu_loader.visible = false
        // A command that opened a dialog has given the keyboard to it;
        // otherwise it goes back to the menu's button.
        if (hadFocus && menu_button && !layout_grid.focusInside(dialog_Qml) && !layout_grid.focusInside(upload_Qml))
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
            FocusChain.moveFrom(button, step > 0)
    }

    function hiddenPortlistDialog() {
        layout_grid.hidePortList()
        closeMenuBar()
    }

    function hiddenDelDialog() {
        layout_grid.hideDeletePopup()
    }

    // Runs `action` at once, or, when unsaved monitors would go, once the
    // user has answered `question` with `answer` (the other answer cancels).
    function unlessDiscarding(question, answer, action) {
        if (main.is_saved === 0 && curmonitornum > 0)
            dialog_Qml.showConfirm({ "msg": question, "dobtn": answer, "cancelbtn": qsTr("Cancel"), "dofunc": action },
                                   DialogHost.NoIcon)
        else
            action()
    }

    function startNewProfile() {
        main.filePath = ""
        main.filedata = ""
        initAllUI()
    }

    function newProfile() {
        unlessDiscarding(qsTr("Are you sure you want to create a new list without saving?"), qsTr("Create"),
                         startNewProfile)
    }

    function loadFileDialog() {
        unlessDiscarding(qsTr("Are you sure you want to load a file without saving?"), qsTr("Load"),
                         function () { main.openFileDialog() })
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
            dialog_Qml.showConfirm({ "msg": qsTr("Save Profle"), "dobtn": qsTr("Save as"), "cancelbtn": qsTr("Save"),
                                     "dofunc": select_file, "cancelfunc": saveToCurrentFile },
                                   DialogHost.NoIcon)
    }

    function select_file() {
        var fp = main.filePath.toString()
        Profile.openDialogIn(save_file_Dialog, Profile.dialogFolder(fp, encrypt.get_userdocument_path()))
    }

    function show_mouse_setting_Dialog(index) {
        dialog_Qml.show(index === 0 ? "mouse_speed_setting.qml" : "mouse_position_setting.qml", DialogHost.Fresh)
    }

    function setZoomValue(v) {
        v = Math.max(1, Math.min(150, Math.round(v)))
        if (ratio_panel.slider.value !== v)
            ratio_panel.slider.value = v
        if (ratio_panel.field.value !== v)
            ratio_panel.field.value = v
        if (zoom_value !== v) {
            zoom_value = v
            layout_grid.forgetPointer()
            hiddenDelDialog()
        }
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

    // ---------------------------------------------------------------
    // Upload: the popup shows the uploader; the uploader does the rest
    // ---------------------------------------------------------------

    function saveDeviceDialog() {
        if (!checkDataValid(1))
            return
        uploader.reset()
        upload_Qml.source = ""
        upload_Qml.setSource("uploadKvm.qml", { "uploader": uploader })
        upload_Qml.visible = true
    }

    function closeUpload() {
        upload_Qml.source = ""
        upload_Qml.visible = false
    }

    function checkDeviceNum() {
        uploader.checkDeviceNum()
    }

    function saveTodevice(p_count) {
        uploader.saveTodevice(p_count)
    }

    Connections {
        target: uploader
        // Some monitors are on ports the switch does not have.
        function onConfirmRequested() {
            mainlist.closeUpload()
            dialog_Qml.showConfirm({ "msg": uploader.message, "dobtn": qsTr("Cancel"), "cancelbtn": qsTr("Continue"),
                                     "dofunc": function () { uploader.cancel() },
                                     "cancelfunc": function () { uploader.saveTodevice(uploader.portLimit) } },
                                   DialogHost.Caution)
        }
        function onFinished(ok, step) {
            mainlist.closeUpload()
            // A validation shows its own dialog; "Cancel" shows nothing.
            if (step !== Uploader.Validation && step !== Uploader.Cancelled)
                dialog_Qml.showAlert(uploader.message, ok ? DialogHost.Success : DialogHost.Failure)
        }
    }

    // The switch is being written to.
    readonly property bool deviceBusy: rv480.busy || uploader.busy
    // Ctrl+S, Ctrl+Shift+S, Ctrl+O and Ctrl+N, while nothing covers the
    // editor.
    readonly property bool shortcutsOpen: !dialog_Qml.visible && !upload_Qml.visible && !deviceBusy
    // The upload popup is open (its wait and the sending included) or the
    // switch is being written to.
    readonly property bool uploadUnderWay: upload_Qml.visible || deviceBusy

    Shortcut {
        sequence: "Ctrl+S"
        enabled: mainlist.shortcutsOpen
        onActivated: mainlist.saveLocalPressed()
    }
    Shortcut {
        sequence: "Ctrl+Shift+S"
        enabled: mainlist.shortcutsOpen
        onActivated: { mainlist.doMenuEvent(EditorMenu.SaveAs); mainlist.closeMenuBar() }
    }
    Shortcut {
        sequence: "Ctrl+O"
        enabled: mainlist.shortcutsOpen
        onActivated: { mainlist.doMenuEvent(EditorMenu.LoadFile); mainlist.closeMenuBar() }
    }
    Shortcut {
        sequence: "Ctrl+N"
        enabled: mainlist.shortcutsOpen
        onActivated: { mainlist.doMenuEvent(EditorMenu.NewProfile); mainlist.closeMenuBar() }
    }

    // ---------------------------------------------------------------
    // The view
    // ---------------------------------------------------------------

    // Window dragging: presses on parts that no control takes.
    MouseArea {
        id: drag_area
        anchors.fill: parent
        onPressed: function (mouse) {
            mainlist.closeMenuBar()
            windowFrame.beginDrag(drag_area, mouse.x, mouse.y)
        }
        onPositionChanged: function (mouse) { windowFrame.dragTo(mouse.x, mouse.y) }
        onReleased: windowFrame.endDrag()
        onCanceled: windowFrame.endDrag()
        onWheel: function (wheel) { wheel.accepted = true }
    }

    // Over the left end of the main window's head bar.
    TitleStrip {
        id: title_strip
        x: 0
        y: -33
        z: 2
        onLogoClicked: main.show_About()
        onMenuRequested: function (button, file, menuWidth, byKey) { mainlist.showMenu(button, file, menuWidth, byKey) }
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
    Connections {
        target: menu_loader.item
        function onCommandChosen(command) { mainlist.doMenuEvent(command) }
        function onCloseRequested() { mainlist.closeMenuBar() }
        function onCloseByKey(step) { mainlist.closeMenuByKey(step) }
    }

    NameStrip {
        id: name_strip
        x: 1
        y: 1
        width: layout_grid.width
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
        maxWidth: layout_grid.width
        x: layout_grid.x + (layout_grid.width - width) / 2
    }

    LayoutGrid {
        id: layout_grid
        x: 1
        y: name_strip.y + name_strip.height
        width: side_panel.x - x
        height: mainlist.height - y - 1
        model: mainlist.gridModel
        zoom: mainlist.zoom
        onBodyPressed: mainlist.closeMenuBar()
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
            litPort: mainlist.status_port
            twoUnits: main.phase !== "R0"
            onPortActivated: function (port) { mainlist.selectMonitor(port) }
        }

        Separator { y: 168 }

        ResolutionPanel {
            y: 182
            model: mainlist.gridModel.resModel
            currentIndex: mainlist.gridModel.resolutionIndex
            orientation: mainlist.s_orientation
            onEntryActivated: function (entry) { mainlist.gridModel.chooseResolution(entry) }
            onOrientationChosen: function (arrange) { mainlist.gridModel.setOrientation(arrange) }
        }

        Separator { y: 347 }

        RatioPanel {
            id: ratio_panel
            y: 361
            onValueMoved: function (value) { mainlist.setZoomValue(value) }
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

    ProfileFileDialog {
        id: save_file_Dialog
        title: qsTr("Input the file name")
        selectExisting: false
        defaultSuffix: "dl"
        onAccepted: mainlist.saveTolocal(Profile.withProfileExtension(fileUrl.toString()))
    }

    // While the switch is written to, the editor takes no input, so that
    // nothing changes under an upload. The header's minimise and close (its
    // right end) stay usable; the popup (declared after it, same z) stays
    // above it.
    MouseArea {
        objectName: "busyShield"
        x: 0
        y: -33
        width: parent.width - 80
        height: parent.height + 33
        z: 2
        visible: mainlist.deviceBusy
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: function (wheel) { wheel.accepted = true }
    }

    // Hosts the upload popup; covers the main window's head row as well.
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
    Connections {
        target: upload_Qml.item
        function onNextPressed() { uploader.connectDevice(main.vid, main.pid) }
        function onCloseRequested() { upload_Qml.visible = false }
    }
}
