.pragma library

// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Keyboard focus inside the in-window dialogs: Tab and Shift+Tab go round
// the controls of the open dialog only, never to what lies below it.
// A dialog marks its frame with `trapsFocus: true`; its controls call
// step() from their Tab handlers.

// The dialog frame that holds `item`, or null.
function trapOf(item) {
    for (var p = item; p; p = p.parent) {
        if (p.trapsFocus === true)
            return p
    }
    return null
}

function isInside(item, ancestor) {
    for (var p = item; p; p = p.parent) {
        if (p === ancestor)
            return true
    }
    return false
}

// The control the focus goes back to when a dialog opened from `item`
// closes: `item` itself, or, for an entry of a drop-down menu (which
// closes as its command runs), the control that opened the menu; the
// menu's host names it in its property `focusOpener`.
function returnTarget(item) {
    for (var p = item; p; p = p.parent) {
        if (p.focusOpener !== undefined && p.focusOpener !== null)
            return p.focusOpener
    }
    return item
}

// Moves the focus from `item` to the next (forward) or previous control of
// its dialog, going round at the ends. Returns false when `item` lies in no
// dialog, so that the ordinary Tab handling goes on.
function step(item, forward) {
    var trap = trapOf(item)
    if (trap === null)
        return false
    // The window's whole chain at most once round.
    var next = item
    for (var i = 0; i < 2000; ++i) {
        next = next.nextItemInFocusChain(forward)
        if (!next || next === item)
            break
        if (isInside(next, trap)) {
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            break
        }
    }
    return true
}

// 1 for Tab, -1 for Shift+Tab (which may come as Backtab or as Tab with
// Shift), 0 for any other key.
function tabStep(event) {
    if (event.key === Qt.Key_Backtab)
        return -1
    if (event.key === Qt.Key_Tab)
        return (event.modifiers & Qt.ShiftModifier) ? -1 : 1
    return 0
}

// Tab (forward) or Shift+Tab from `item`, which stands for a group (the
// grid, the port list) whose inner items are not in the chain.
function moveFrom(item, forward) {
    var next = item.nextItemInFocusChain(forward)
    if (next)
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
}

// Return, Enter and Space press the control whose Keys.onPressed calls
// this, as do the keys in `more` when given; other keys go on.
function press(event, action, more) {
    if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
            || (more !== undefined && more.indexOf(event.key) !== -1)) {
        action()
        event.accepted = true
    }
}
