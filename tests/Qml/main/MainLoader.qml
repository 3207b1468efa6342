import QtQuick 2.7

// Hosts the real main window as the tests' root screen.
Item {
    width: 1280
    height: 720
    property alias main: loader.item
    Loader {
        id: loader
        anchors.fill: parent
        source: "qrc:/Qml/main.qml"
    }
}
