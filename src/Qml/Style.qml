// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick 2.7

// The screens' colours, fonts and common sizes. Every screen takes them from
// here (`Style.blue`, `Style.fontFamily`, ...) instead of writing literals.
QtObject {
    // Colours
    readonly property color blue: "#084576"        // frames, labels, side panel, title bars
    readonly property color windowBlue: "#084476"  // window head and foot, language list
    readonly property color paper: "#F1F1F1"       // dialog bodies, editor background, menus
    readonly property color white: "white"
    readonly property color nameStrip: "#E1DFDF"   // file-name strip above the grid
    readonly property color grey: "#CBCBCB"        // unavailable entries, thin frames
    readonly property color disabledCell: "#c0c0c0" // grid cells out of reach
    readonly property color disabledGrey: "#9B9B9B" // disabled slider
    readonly property color placedBlue: "#4A90E2"  // placed monitors, path tip text
    readonly property color hoverBlue: "#449ABE"   // button labels under the pointer, current recent file
    readonly property color linkBlue: "#35BAEC"    // web address
    readonly property color hoverOrange: "#FF9B00" // side and home buttons under the pointer
    readonly property color selectOrange: "#ff9900" // frame of the selected cell
    readonly property color errorRed: "red"        // frame of a cell found faulty
    readonly property color statusOrange: "#F89B0A" // port lit in the status list
    readonly property color statusGreen: "#AEC452"  // dot next to a lit port
    readonly property color recentHighlight: "lightsteelblue"
    readonly property color focusMark: "#FF9B00"   // ring around the control with keyboard focus
    readonly property color focusMarkEdge: "white" // the ring's outer line, seen on orange

    // Fonts
    readonly property string fontFamily: "Arial"
    readonly property int fontTiny: 10     // status list port digits
    readonly property int fontFoot: 11     // copyright, slider handle
    readonly property int fontSmall: 12    // lists, small buttons, path tip
    readonly property int fontNormal: 14   // most texts
    readonly property int fontLarge: 16    // headings

    // Sizes
    readonly property int titleBarHeight: 25   // a dialog's title bar
    readonly property int closeMarkSize: 10    // its close mark
    readonly property int focusMarkWidth: 2    // keyboard focus ring
    readonly property int focusMarkGap: 2      // its distance outside the control
    readonly property int focusMarkEdgeWidth: 1 // its outer white line
}
