// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import Qt.Quick.RV480Data 1.0
import Qt.Quick.LangSwitch 1.0
import Orva.Arrangement 1.0
import "deviceids.js" as DeviceIds
import "languages.js" as Languages
import "profile.js" as Profile
import "."
import "focuschain.js" as FocusChain

// The root screen: header, footer, home page, the editor's and the
// dialogs' hosts, and the state every screen shares.
Rectangle {
    id: main
    width: 1280
    height: 720
    color: "transparent"
    focus: true

    property url filePath: ""
    // The editor's state is the arrangement model's; these names forward to it.
    property alias is_saved: arrangement.is_saved
    property int first: 1
    property int lastLanguage: 0
    property var comfirm_dialog_info: {
        "msg": "", "dobtn": "OK", "cancelbtn": "Cancel", "dofunc": null, "cancelfunc": null,
        "closefunc": null, "showicon": 0, "icon": 0
    }
    property var alert_dialog_info: { "msg": "", "showicon": 0, "icon": 1, "okfunc": null, "closefunc": null }
    property alias mouse_speed: arrangement.mouse_speed
    property alias acceleration_flag: arrangement.acceleration_flag
    property alias mouse_position: arrangement.mouse_position
    property int ismain: 1
    property alias filedata: arrangement.filedata
    property int vid: DeviceIds.vid
    property int pid: DeviceIds.pid
    property alias fw_version: firmware.fw_version
    property alias ap_version: firmware.ap_version
    property string phase: "R1"
    property int select_dialog_type: 0
    // The "Open" dialog, made when first asked for (openFileDialog()).
    property QtObject open_file_Dialog: null
    // Counts the language changes; bindings of texts that are not shown
    // (accessible names) read it so that they follow a change at once.
    property int languageGeneration: 0

    signal hiddenPortDialog()
    signal doEvent()

    // ---- shared helpers -------------------------------------------------

    // Local path of a file URL given as text or url value: "file:///home/u/a.dl"
    // gives "/home/u/a.dl" here and "file:///C:/a.dl" gives "C:/a.dl" on
    // Windows; the result is URI-decoded.
    function urlToPath(url) {
        return Profile.urlToPath(String(url))
    }

    // A new editor on the arrangement model, as it now stands.
    function showEditor() {
        setQml.source = ""
        setQml.setSource("mainWidget.qml", { "gridModel": arrangement, "uploader": uploader })
        setQml.visible = true
        setQml.z = 1
    }

    // ---- start ----------------------------------------------------------

    Component.onCompleted: {
        var stored = regedit.readRegedit("language")
        if (stored === "")
            regedit.setRegedit("language", "0")
        else
            lastLanguage = Profile.languageIndex(stored)
        first = 0
        // At the program's start the window is not shown yet: start-up asks
        // the switch once the first frame is on the screen. Loaded into a
        // window already showing (after the small-screen notice), ask now.
        if (main.Window.window && main.Window.window.visible)
            getFwVersion()
        loadFilelist()
        forceActiveFocus()
    }

    // Asks the switch for its firmware version; the answer comes to
    // firmwareAnswered().
    function getFwVersion() {
        firmware.start()
    }

    function firmwareAnswered(read) {
        if (!read)
            return
        console.log("main.qml get fw version :" + rv480.version)
        if (ap_version > fw_version)
            dialog_Qml.showAlert(qsTr("The RV480DL firmware is lower than the Driftway Switching Utility firmware. Some functions may not be available until the device firmware is upgraded."),
                                 DialogHost.NoIcon, DialogHost.Kept)
    }

    // ---- quitting ---------------------------------------------------------

    function showExitWindow() {
        if (ismain === 1)
            dialog_Qml.showConfirm({ "msg": qsTr("Do you want to quit?"), "dobtn": qsTr("OK"),
                                     "cancelbtn": qsTr("Cancel"), "dofunc": quitAp },
                                   DialogHost.NoIcon, DialogHost.Kept)
        else
            dialog_Qml.showConfirm({ "msg": qsTr("Do you want to save the change? If yes, please save the configuration before leaving."),
                                     "dobtn": qsTr("Quit"), "cancelbtn": qsTr("OK"), "dofunc": quitAp },
                                   DialogHost.NoIcon, DialogHost.Kept)
    }

    function quitAp() {
        rv480.close()
        mainwindow.close()
    }

    function show_About() {
        dialog_Qml.show("about_control.qml", DialogHost.Fresh)
    }

    // ---- language -----------------------------------------------------------

    function changeLanguage() {
        var index = language_list.currentIndex
        regedit.setRegedit("language", String(index))
        lang.changeLang(index)
        title.text = qsTr("RV480DL Driftway Switching Utility")
        newButton.text = qsTr("New")
        openButton.text = qsTr("Open")
        recentLabel.text = qsTr("Open recent file")
        templateLabel.text = qsTr("Template")
        if (open_file_Dialog)
            open_file_Dialog.title = qsTr("Select a file")
        ++languageGeneration
    }

    function restoreLanguage() {
        first = 1
        language_list.currentIndex = lastLanguage
        first = 0
    }

    // ---- profiles -------------------------------------------------------------

    // The arrangement model reads, decrypts and checks the file with the
    // command-line tool's own reader and builds the grid from it; nothing
    // changes unless it is a profile. The URL goes as it is, so that a name
    // the system's encoding cannot show still names its file.
    function loadFile(path) {
        var text = String(path)
        if (arrangement.open(text) !== ArrangementModel.Ok) {
            dialog_Qml.showAlert(qsTr("The file is invalid."), DialogHost.Failure)
            return
        }
        filePath = text
        showEditor()
    }

    function loadModel(model_id) {
        if (!arrangement.loadTemplate(model_id))
            return
        filePath = ""
        showEditor()
    }

    function loadFilelist() {
        var list = Profile.readRecentList(regedit.readRegedit("file-recent"))
        if (list === null)
            regedit.setRegedit("file-recent", "")
        file_list_model.clear()
        if (list === null)
            return
        // "path" keeps the URL as stored: loadFile decodes it once, so a
        // "%41" or "#" in a file name stays what it is and the editor finds
        // the same entry again. Only the name shown is decoded here.
        for (var i = 0; i < list.length; ++i) {
            var decoded = Profile.decode(list[i])
            file_list_model.append({
                "file": decoded.substring(decoded.lastIndexOf("/") + 1),
                "show": false,
                "path": list[i]
            })
        }
    }

    // What template `number` holds, for assistive technology: the ports
    // row by row, "empty" for a free cell between them; a single row or
    // column is said as such ("Template 1: P1, P2, P3, P4 in a row").
    function templateName(number) {
        var rows = Arrangement.templateRows(number)
        if (rows.length === 0)
            return ""
        rows = rows.map(function (names) {
            return names.map(function (name) { return name !== "" ? name : qsTr("empty") })
        })
        var oneColumn = rows[0].length === 1
        var said
        if (rows.length === 1) {
            said = qsTr("%1 in a row").arg(rows[0].join(", "))
        } else if (oneColumn) {
            said = qsTr("%1 in a column").arg(rows.map(function (n) { return n[0] }).join(", "))
        } else {
            var parts = []
            for (var k = 0; k < rows.length; ++k)
                parts.push(qsTr("row %1: %2").arg(k + 1).arg(rows[k].join(", ")))
            said = parts.join("; ")
        }
        return qsTr("Template %1: %2").arg(number).arg(said)
    }

    function goHome() {
        ismain = 1
        setQml.source = ""
        setQml.visible = false
        loadFilelist()
    }

    function newArrangement() {
        filePath = ""
        arrangement.clear()
        showEditor()
    }

    function openFileDialog() {
        if (!open_file_Dialog) {
            open_file_Dialog = Qt.createComponent("ProfileFileDialog.qml").createObject(main, {
                "objectName": "open_file_Dialog", "title": qsTr("Select a file")
            })
            open_file_Dialog.accepted.connect(function () { main.loadFile(open_file_Dialog.fileUrl) })
        }
        Profile.openDialogIn(open_file_Dialog, Profile.dialogFolder(String(filePath), encrypt.get_userdocument_path()))
    }

    // A profile named from outside the window (the command line of this
    // start or of a later one) opens as "Open" opens a file; the editor
    // first asks, as its "Load File" does, when unsaved monitors would go.
    // It never replaces what is on the screen under an open dialog, nor an
    // upload under way: it waits until they are done (an upload's outcome
    // is a dialog of its own).
    function requestHeld() {
        return dialog_Qml.visible || (ismain === 0 && setQml.item !== null && setQml.item.uploadUnderWay)
    }

    function openRequestedProfile() {
        if (requestHeld())
            return
        var url = profileRequests ? profileRequests.take() : ""
        if (url === "")
            return
        if (ismain === 0 && setQml.item)
            setQml.item.openProfile(url)
        else
            loadFile(url)
    }

    Connections {
        target: profileRequests
        function onRequested() { main.openRequestedProfile() }
        Component.onCompleted: if (profileRequests) profileRequests.ready()
    }

    // A held profile is offered again when a dialog closes or an upload
    // ends, after the turn that did it (which may show the upload's
    // outcome, or start the sending a question asked for).
    Connections {
        target: dialog_Qml
        function onVisibleChanged() { if (!dialog_Qml.visible && profileRequests) profileRequests.redeliver() }
    }
    Connections {
        target: main.ismain === 0 ? setQml.item : null
        ignoreUnknownSignals: true
        function onUploadUnderWayChanged() { if (profileRequests) profileRequests.redeliver() }
    }

    // ---- objects ----------------------------------------------------------------

    RV480Data { id: rv480; objectName: "rv480" }
    LangSwitch { id: lang; objectName: "lang" }

    // The arrangement the editor shows and edits, the upload that sends it,
    // and the start's firmware question.
    ArrangementModel {
        id: arrangement
        objectName: "arrangement"
        maxPort: main.phase === "R0" ? Arrangement.portsPerUnit : Arrangement.maxMonitors
        // Read before any arrangement is built (the editor reads it again
        // as it starts).
        Component.onCompleted: loadResolutionResource()
    }
    Uploader {
        id: uploader
        objectName: "uploader"
        model: arrangement
        device: rv480
    }
    FirmwareCheck {
        id: firmware
        objectName: "firmware"
        device: rv480
        vid: main.vid
        pid: main.pid
        fw_version: 1061
        ap_version: 1061
        onAnswered: function (read) { main.firmwareAnswered(read) }
    }

    // The switch is being written to: the pointer says why the window does
    // not take input meanwhile.
    readonly property bool deviceBusy: rv480.busy || uploader.busy
    onDeviceBusyChanged: windowFrame.showBusy(deviceBusy)
    Component.onDestruction: windowFrame.showBusy(false)

    // Other keys are taken and ignored; Tab and Shift+Tab go on to the
    // window, which moves the focus along the controls.
    Keys.onPressed: function (event) { event.accepted = event.key !== Qt.Key_Tab && event.key !== Qt.Key_Backtab }

    // The home page's controls are hidden under the editor, so that
    // neither Tab nor assistive technology reach them there.
    readonly property bool homeShown: !(setQml.visible && setQml.status === Loader.Ready)

    // Drag area under everything: moves the window, swallows the wheel.
    MouseArea {
        id: dragArea
        anchors.fill: parent
        onPressed: function (mouse) {
            mouse.accepted = true
            main.hiddenPortDialog()
            windowFrame.beginDrag(dragArea, mouse.x, mouse.y)
        }
        onPositionChanged: function (mouse) { windowFrame.dragTo(mouse.x, mouse.y) }
        onReleased: windowFrame.endDrag()
        onCanceled: windowFrame.endDrag()
        onWheel: function (wheel) { wheel.accepted = true }
    }

    BorderImage {
        id: background
        y: 32
        width: parent.width
        height: parent.height - 33 - 18
        source: "/bg.png"
    }

    Loader {
        id: head_part
        objectName: "head_part"
        width: parent.width
        height: 33
        anchors.top: parent.top
        source: "../HeadControl.qml"
    }

    Loader {
        id: footer
        objectName: "footer"
        width: parent.width
        height: 20
        anchors.bottom: parent.bottom
        source: "../FootControl.qml"
    }

    // ---- home page -------------------------------------------------------------

    Item {
        id: logoRow
        visible: main.homeShown
        y: 33
        width: parent.width
        height: 77

        Pressable {
            id: logo
            objectName: "logo"
            x: 30
            anchors.verticalCenter: parent.verticalCenter
            width: logoImage.implicitWidth
            height: logoImage.implicitHeight
            name: main.languageGeneration, qsTr("About")
            onActivated: main.show_About()
            Image {
                id: logoImage
                source: "/logo.png"
            }
        }

        Image {
            id: logoLine
            height: 39
            anchors.left: logo.right
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            source: "../Images/sideline.png"
        }

        Text {
            id: title
            objectName: "title"
            anchors.left: logoLine.right
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            font.family: Style.fontFamily
            font.pixelSize: Style.fontLarge
            font.bold: true
            color: Style.white
            text: qsTr("RV480DL Driftway Switching Utility")
        }

        Image {
            id: languageIcon
            anchors.right: language_list.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            source: "../Images/icon_language.png"
        }

        DropDownList {
            id: language_list
            objectName: "language_list"
            width: 150
            height: 30
            anchors.right: parent.right
            anchors.rightMargin: 30
            anchors.verticalCenter: parent.verticalCenter
            model: Languages.names
            currentIndex: Profile.languageIndex(regedit.readRegedit("language"))
            property int shownIndex: -1
            frameColor: Style.windowBlue
            fieldFontSize: Style.fontLarge
            fieldAlignment: Text.AlignHCenter
            entryFontSize: Style.fontNormal
            entryAlignment: Text.AlignHCenter
            // The arrows open the list rather than change the language at
            // each step, each change asking.
            arrowsOpen: true
            listName: main.languageGeneration, qsTr("Language")
            Accessible.description: main.languageGeneration, qsTr("Language")

            onCurrentIndexChanged: {
                var before = shownIndex
                shownIndex = currentIndex
                if (main.first !== 0 || before === -1 || before === currentIndex)
                    return
                main.lastLanguage = before
                dialog_Qml.showConfirm({ "msg": qsTr("Language setting") + "\uFF1A" + model[currentIndex],
                                         "dobtn": qsTr("OK"), "cancelbtn": qsTr("Cancel"),
                                         "dofunc": main.changeLanguage, "cancelfunc": main.restoreLanguage,
                                         "closefunc": main.restoreLanguage },
                                       DialogHost.NoIcon, DialogHost.Kept)
            }

            // The wheel never changes the language; presses pass through.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: function (wheel) { wheel.accepted = true }
            }
        }
    }

    Item {
        id: filePanel
        visible: main.homeShown
        y: 33 + 77
        width: 340
        height: parent.height - y - 20

        PanelButton {
            id: newButton
            objectName: "newButton"
            y: 100
            anchors.horizontalCenter: parent.horizontalCenter
            color: Style.blue
            iconName: "btn-new"
            text: qsTr("New")
            onClicked: main.newArrangement()
        }

        PanelButton {
            id: openButton
            objectName: "openButton"
            anchors.top: newButton.bottom
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            color: Style.blue
            iconName: "btn-open"
            text: qsTr("Open")
            onClicked: main.openFileDialog()
        }

        Item {
            id: recentBar
            width: 180
            height: 25
            anchors.top: openButton.bottom
            anchors.topMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter

            Text {
                id: recentLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                font.family: Style.fontFamily
                font.pixelSize: Style.fontNormal
                font.bold: true
                color: Style.white
                text: qsTr("Open recent file")
            }
            Image {
                anchors.bottom: parent.bottom
                width: parent.width
                source: "../Images/bg-homepagelinew.png"
            }
        }

        // The recent list and its scroll bar, which shows while the files
        // do not all fit; the wheel scrolls the list.
        Item {
            id: recentScroll
            width: 193
            height: 200
            anchors.top: recentBar.bottom
            anchors.topMargin: 5
            x: recentBar.x

            T.ScrollBar {
                id: recentScrollBar
                objectName: "recentScrollBar"
                x: parent.width - width - 1
                y: 1
                width: 13
                height: parent.height - 2
                visible: size < 1
                minimumSize: 10 / height
                Accessible.name: main.languageGeneration, qsTr("Recent files scroll bar")
                background: Rectangle { color: Style.white }
                contentItem: Item {
                    implicitWidth: 13
                    implicitHeight: 10
                    Rectangle { anchors.fill: parent; anchors.margins: 2; color: Style.blue }
                }
            }

            MouseArea {
                anchors.fill: recentList
                acceptedButtons: Qt.NoButton
                onWheel: function (wheel) {
                    var top = recentList.contentY - wheel.angleDelta.y / 2
                    recentList.contentY = Math.max(0, Math.min(top, recentList.contentHeight - recentList.height))
                }
            }

            // One Tab stop: Up and Down choose a file, Enter or Space opens
            // it, as a double-click does.
            ListView {
                id: recentList
                objectName: "recentList"
                width: recentScrollBar.visible ? recentScrollBar.x - 4 : parent.width
                height: parent.height
                currentIndex: -1
                clip: true
                activeFocusOnTab: true
                // Not dragged by the pointer; its keys stay.
                interactive: false
                keyNavigationEnabled: true
                T.ScrollBar.vertical: recentScrollBar
                Accessible.role: Accessible.List
                Accessible.name: recentLabel.text
                Accessible.focusable: true
                Keys.onPressed: FocusChain.press(event, function () { openCurrent() })
                function openCurrent() {
                    if (currentIndex >= 0 && currentIndex < count)
                        main.loadFile(file_list_model.get(currentIndex).path)
                }
                model: ListModel { id: file_list_model }
                highlightFollowsCurrentItem: true
                highlightMoveDuration: 0
                highlight: Rectangle { width: 180; height: 20; color: Style.recentHighlight }
                delegate: Rectangle {
                    id: recentRow
                    width: 180
                    height: 20
                    color: ListView.isCurrentItem ? Style.hoverBlue : "transparent"
                    Accessible.role: Accessible.ListItem
                    Accessible.name: file
                    Accessible.description: main.urlToPath(path)
                    Accessible.selected: ListView.isCurrentItem
                    Accessible.selectable: true

                    MouseArea {
                        anchors.fill: parent
                        onPressed: recentList.currentIndex = index
                        onDoubleClicked: main.loadFile(path)
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 5
                        anchors.right: openIcon.left
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        font.family: Style.fontFamily
                        font.pixelSize: Style.fontSmall
                        color: Style.white
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        text: file
                    }
                    Pressable {
                        id: openIcon
                        visible: recentRow.ListView.isCurrentItem
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        anchors.verticalCenter: parent.verticalCenter
                        width: openImage.implicitWidth
                        height: openImage.implicitHeight
                        name: main.languageGeneration, qsTr("Open %1").arg(file)
                        hoverEnabled: true
                        pressOnPress: true
                        onActivated: main.loadFile(path)
                        Image {
                            id: openImage
                            source: openIcon.hovered ? "../Images/btn-open-h.png" : "../Images/btn-open-n.png"
                        }
                    }
                }
            }
        }

        // The list's focus mark goes round its scroll view. Once a row is
        // current, the row holds the list's keyboard focus; the mark goes
        // while the row's open button has it.
        FocusMark {
            target: recentScroll
            visible: Window.activeFocusItem !== null
                     && (Window.activeFocusItem === recentList || Window.activeFocusItem === recentList.currentItem)
        }

        Image {
            width: 2
            height: 400
            x: parent.width - 2 - 2
            y: 100
            source: "../Images/sideline.png"
        }
    }

    Item {
        id: templatePanel
        visible: main.homeShown
        x: filePanel.width
        y: filePanel.y
        width: parent.width - x
        height: filePanel.height

        Text {
            id: templateLabel
            x: 50
            y: 70
            font.family: Style.fontFamily
            font.pixelSize: Style.fontNormal
            font.bold: true
            color: Style.white
            text: qsTr("Template")
        }

        Repeater {
            model: [11, 12, 13, 14, 21, 22, 23, 24, 41, 42, 43, 44]
            delegate: Pressable {
                objectName: "template" + (index + 1)
                width: 150
                height: 120
                x: 60 + (index % 4) * (150 + 70)
                y: 90 + Math.floor(index / 4) * (120 + 20)
                name: main.languageGeneration, main.templateName(index + 1)
                hoverEnabled: true
                pressOnPress: true
                onActivated: main.loadModel(index + 1)
                Image {
                    anchors.centerIn: parent
                    source: "../Images/btn-model-" + modelData + (parent.hovered ? "-h.png" : "-n.png")
                }
            }
        }
    }

    // ---- hosts -------------------------------------------------------------------

    Loader {
        id: setQml
        objectName: "setQml"
        y: 33
        width: parent.width
        height: parent.height - 33
        visible: false
    }

    DialogHost {
        id: dialog_Qml
        objectName: "dialog_Qml"
        parameters: main
        anchors.fill: parent
        z: 3
        visible: false
        source: "confirm_dialog_control.qml"
        // Nothing is loaded until a dialog is first shown.
        active: false
        onVisibleChanged: if (visible) active = true
    }
}
