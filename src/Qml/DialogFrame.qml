import QtQuick 2.7
import QtQuick.Window 2.2
import "."
import "focuschain.js" as FocusChain

// The frame of every dialog: a dark blue title bar with the close mark and
// a light body with a thin frame, centred on the dialog's host. What is
// declared inside a DialogFrame goes into its body. Presses on the frame
// stop here.
//
// Keyboard: when the dialog shows, the frame takes the focus (without a
// mark, so a dialog opened with the mouse looks as before); Tab and
// Shift+Tab then go round the close mark and the dialog's controls only;
// Escape does what the close mark does. When the dialog hides or goes,
// the focus returns to where it was before.
Rectangle {
    id: frame
    default property alias content: body.data
    // False: no close mark (the small-screen notice).
    property bool closable: true
    // How far around the mark a press still counts.
    property real closeReach: 5
    property alias closeName: closeArea.objectName
    // What assistive technology announces: the dialog's name, its message,
    // and whether it is an alert rather than a question or a settings panel.
    property string accessibleName
    property string description
    property bool alert: false
    signal closeClicked()

    readonly property bool trapsFocus: true
    // The item that had the focus before the dialog took it.
    property Item returnFocus: null

    anchors.centerIn: parent
    z: 5
    color: "transparent"

    Accessible.role: alert ? Accessible.AlertMessage : Accessible.Dialog
    Accessible.name: accessibleName
    Accessible.description: description
    Accessible.focusable: true

    Keys.onEscapePressed: {
        if (frame.closable)
            frame.closeClicked()
    }
    Keys.onTabPressed: FocusChain.step(frame, true)
    Keys.onBacktabPressed: FocusChain.step(frame, false)

    function takeFocus() {
        var current = Window.activeFocusItem
        if (current && !FocusChain.isInside(current, frame))
            returnFocus = current
        frame.forceActiveFocus()
    }

    // Gives the focus back only while nothing else took it: a dialog that
    // replaced this one keeps it.
    function giveBack() {
        var current = Window.activeFocusItem
        var ours = !current || FocusChain.isInside(current, frame) || FocusChain.isInside(frame, current)
        var back = returnFocus
        returnFocus = null
        if (ours && back && back.visible)
            back.forceActiveFocus()
    }

    onVisibleChanged: visible ? takeFocus() : giveBack()
    Component.onCompleted: {
        if (visible)
            takeFocus()
    }
    Component.onDestruction: giveBack()

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        id: titleBar
        width: parent.width
        height: Style.titleBarHeight
        color: Style.blue

        Image {
            id: closeMark
            visible: frame.closable
            width: Style.closeMarkSize
            height: Style.closeMarkSize
            y: 7
            anchors.right: parent.right
            anchors.rightMargin: 10
            source: "../Images/close.png"

            activeFocusOnTab: frame.closable
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Close")
            Accessible.focusable: true
            Accessible.onPressAction: frame.closeClicked()
            Keys.onPressed: FocusChain.press(event, function () { frame.closeClicked() })
            Keys.onTabPressed: FocusChain.step(closeMark, true)
            Keys.onBacktabPressed: FocusChain.step(closeMark, false)
            FocusMark {}

            MouseArea {
                id: closeArea
                objectName: "closeControl"
                anchors.fill: parent
                anchors.margins: -frame.closeReach
                enabled: frame.closable
                cursorShape: Qt.PointingHandCursor
                onClicked: frame.closeClicked()
            }
        }
    }

    Rectangle {
        id: body
        y: titleBar.height
        width: parent.width
        height: parent.height - titleBar.height
        color: Style.paper
        border.width: 1
        border.color: Style.blue
    }
}
