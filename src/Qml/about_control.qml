import QtQuick 2.7
import QtQuick.Controls 1.4

// About box: company, product, web address and legal name.
Item {
    id: about_item
    width: parent ? parent.width : 1280
    height: parent ? parent.height : 720

    readonly property string webAddress: "https://www.orva.example/rv480dl"

    function hide() {
        dialog_Qml.visible = false
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onPressed: mouse.accepted = true
        onWheel: wheel.accepted = true
    }

    Mask {}

    Rectangle {
        id: box
        width: 400
        height: 200
        anchors.centerIn: parent
        z: 5
        color: "transparent"

        Rectangle {
            width: parent.width
            height: 25
            color: "#084576"

            Image {
                width: 10
                height: 10
                y: 7
                anchors.right: parent.right
                anchors.rightMargin: 10
                source: "../Images/close.png"
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -5
                    cursorShape: Qt.PointingHandCursor
                    onClicked: about_item.hide()
                }
            }
        }

        Rectangle {
            y: 25
            width: 400
            height: 175
            color: "#F1F1F1"
            border.width: 1
            border.color: "#084576"

            Column {
                x: 25
                y: 15
                spacing: 10

                Text {
                    objectName: "company"
                    font.family: "Arial"
                    font.pixelSize: 14
                    lineHeight: 1
                    color: "#084576"
                    text: "ORVA"
                }
                Text {
                    width: 300
                    font.family: "Arial"
                    font.pixelSize: 14
                    lineHeight: 1
                    color: "#084576"
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: qsTr("RV480DL Driftway Switching Utility")
                }
                Text {
                    objectName: "webAddress"
                    font.family: "Arial"
                    font.pixelSize: 14
                    lineHeight: 1
                    color: "#35BAEC"
                    text: about_item.webAddress
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: Qt.openUrlExternally(about_item.webAddress)
                    }
                }
                Text {
                    width: 300
                    font.family: "Arial"
                    font.pixelSize: 14
                    lineHeight: 1
                    color: "#084576"
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    text: "ORVA Technology Co., Ltd."
                }
            }

            DialogButton {
                objectName: "okButton"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                text: qsTr("OK")
                onClicked: about_item.hide()
            }
        }
    }
}
