// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The recent-files list, file URLs and the stored language, shared by the
// main window and the layout editor. The profile document's rules are the
// "Arrangement" singleton's (src/arrangement).
.pragma library
.import "languages.js" as Languages

var MAX_RECENT = 10;

// URI-decodes; text that does not decode (a lone "%") is kept as it is.
function decode(text) {
    try {
        return decodeURIComponent(text);
    } catch (e) {
        return text;
    }
}

// Local path of a file URL: "file:///home/u/a.dl" -> "/home/u/a.dl" and
// "file:///C:/u/a.dl" -> "C:/u/a.dl"; "file://server/share/a.dl" keeps its
// host as "//server/share/a.dl". Text without the scheme is taken as a path.
function urlToPath(url) {
    var text = String(url);
    if (text.indexOf("file:///") === 0) {
        text = text.substring(7);
        if (/^\/[A-Za-z]:[\/\\]/.test(text))
            text = text.substring(1);
    } else if (text.indexOf("file://") === 0) {
        text = "//" + text.substring(7);
    }
    return decode(text);
}

// The URL chosen in the save dialog with ".dl" added when the file's name
// (after the last "/") has no "." at all, as a dialog with a default suffix
// does; the Open dialog's filter then shows the file. "desk.bak" stays.
function withProfileExtension(url) {
    var text = String(url);
    var name = text.substring(text.lastIndexOf("/") + 1);
    if (name === "" || name.indexOf(".") >= 0)
        return text;
    return text + ".dl";
}

// Folder a file dialog starts in: the current file's folder, else the
// default profile folder.
function dialogFolder(currentFile, defaultFolder) {
    var text = String(currentFile);
    if (text === "")
        return defaultFolder;
    var cut = text.lastIndexOf("/");
    return cut > 0 ? text.substring(0, cut + 1) : defaultFolder;
}

// Opens the file dialog `dialog` in `folder`. The framework's own file
// dialog (where the desktop offers none) is made at the first opening and
// takes a folder only once it exists, so the folder is given again after
// the opening; a desktop dialog reads it at the opening.
function openDialogIn(dialog, folder) {
    dialog.folder = folder;
    dialog.open();
    dialog.folder = folder;
}

// The stored language setting as a list index; anything that is not the
// index of a language, written plainly ("3", not "03"), shows the first.
function languageIndex(stored) {
    var text = String(stored);
    var index = Number(text);
    if (!(index >= 0 && index < Languages.count) || String(index) !== text)
        return 0;
    return index;
}

// The stored recent-files text as an array of path texts, newest first,
// or null when it is absent, does not parse, or is not an object with a
// "filelist" array of objects whose "path" is text.
function readRecentList(stored) {
    var value;
    try {
        value = JSON.parse(stored);
    } catch (e) {
        return null;
    }
    if (value === null || typeof value !== "object" || Array.isArray(value) || !Array.isArray(value.filelist))
        return null;
    var paths = [];
    for (var i = 0; i < value.filelist.length; ++i) {
        var entry = value.filelist[i];
        if (entry === null || typeof entry !== "object" || typeof entry.path !== "string")
            return null;
        paths.push(entry.path);
    }
    return paths;
}

// The recent-files text after `path` was used: moved or added to the
// front, at most ten entries, written compactly.
function updatedRecentList(stored, path) {
    var paths = readRecentList(stored);
    if (paths === null) {
        paths = [path];
    } else {
        var at = paths.indexOf(path);
        if (at >= 0)
            paths.splice(at, 1);
        else if (paths.length >= MAX_RECENT)
            paths.splice(MAX_RECENT - 1, paths.length - (MAX_RECENT - 1));
        paths.unshift(path);
    }
    return JSON.stringify({ "filelist": paths.map(function (p) { return { "path": p }; }) });
}
