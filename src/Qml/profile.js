// Rules of the profile document, the recent-files list and file URLs,
// shared by the main window and the layout editor.
.pragma library

var MAX_RECENT = 10;
var MAX_MONITORS = 8;
var GRID_SIZE = 11;

// Monitors of the twelve templates as [row, col, port], in list order.
var TEMPLATES = [
    [[2, 3, 1], [2, 4, 2], [2, 5, 3], [2, 6, 4]],
    [[2, 3, 1], [3, 3, 2], [3, 4, 3], [3, 5, 4]],
    [[2, 4, 1], [3, 3, 2], [3, 4, 3], [3, 5, 4]],
    [[2, 5, 1], [3, 3, 2], [3, 4, 3], [3, 5, 4]],
    [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 3, 4]],
    [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 4, 4]],
    [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 5, 4]],
    [[2, 3, 1], [2, 4, 2], [3, 3, 3], [3, 4, 4]],
    [[1, 4, 1], [2, 4, 2], [3, 4, 3], [4, 4, 4]],
    [[2, 3, 1], [2, 4, 2], [2, 5, 3], [2, 6, 4], [3, 3, 5], [3, 4, 6], [3, 5, 7], [3, 6, 8]],
    [[2, 3, 1], [2, 4, 2], [2, 5, 3], [3, 2, 4], [3, 3, 5], [3, 4, 6], [3, 5, 7], [3, 6, 8]],
    [[1, 3, 1], [1, 4, 5], [2, 3, 2], [2, 4, 6], [3, 3, 3], [3, 4, 7], [4, 3, 4], [4, 4, 8]]
];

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

// The stored language setting as a list index; anything that is not a
// whole number from 0 to 9 shows English.
function languageIndex(stored) {
    var text = String(stored);
    if (!/^[0-9]$/.test(text))
        return 0;
    return Number(text);
}

// A document value as a whole number, or NaN: numbers and digit strings
// are accepted, as every reader converts them numerically.
function wholeNumber(value) {
    if (typeof value === "number")
        return (isFinite(value) && Math.floor(value) === value) ? value : NaN;
    if (typeof value === "string" && /^\s*[0-9]+\s*$/.test(value))
        return Number(value);
    return NaN;
}

function inRange(value, low, high) {
    var n = wholeNumber(value);
    return !isNaN(n) && n >= low && n <= high;
}

// Parses a profile document and checks that it is safe to build a grid
// from: one element, mouse values in their ranges, at most eight monitors
// on distinct cells of the grid, ports 0..8 used at most once each,
// resolutions whole and not negative. Returns the parsed value or null.
function parseDocument(text) {
    var doc;
    try {
        doc = JSON.parse(text);
    } catch (e) {
        return null;
    }
    if (!Array.isArray(doc) || doc.length !== 1)
        return null;
    var profile = doc[0];
    if (profile === null || typeof profile !== "object" || !Array.isArray(profile.monitorlist))
        return null;
    if (!inRange(profile.acceleration, 0, 1) || !inRange(profile.speed, 0, 10) || !inRange(profile.position, 0, 5))
        return null;
    var monitors = profile.monitorlist;
    if (monitors.length > MAX_MONITORS)
        return null;
    var cells = {};
    var ports = {};
    for (var i = 0; i < monitors.length; ++i) {
        var m = monitors[i];
        if (m === null || typeof m !== "object")
            return null;
        if (!inRange(m.row, 1, GRID_SIZE) || !inRange(m.col, 1, GRID_SIZE) || !inRange(m.portnum, 0, MAX_MONITORS))
            return null;
        if (!inRange(m.width, 0, 65535) || !inRange(m.height, 0, 65535))
            return null;
        var cell = wholeNumber(m.row) * 100 + wholeNumber(m.col);
        if (cells[cell])
            return null;
        cells[cell] = true;
        var port = wholeNumber(m.portnum);
        if (port !== 0) {
            if (ports[port])
                return null;
            ports[port] = true;
        }
    }
    return doc;
}

// The exact document text: no spaces, no line breaks, every value a
// string of decimal digits. `monitors` are objects with row, col, width,
// height and portnum, already in grid order.
function documentText(acceleration, speed, position, monitors) {
    var text = '[{"acceleration":"' + acceleration + '","speed":"' + speed + '","position":"' + position
            + '","monitorlist":[';
    for (var i = 0; i < monitors.length; ++i) {
        var m = monitors[i];
        if (i > 0)
            text += ",";
        text += '{"row":"' + m.row + '","col":"' + m.col + '","width":"' + m.width + '","height":"' + m.height
                + '","portnum":"' + m.portnum + '"}';
    }
    return text + "]}]";
}

// Document text of template 1..12, or "" for any other number.
function templateText(modelId) {
    var k = Number(modelId);
    if (!(k >= 1 && k <= TEMPLATES.length) || Math.floor(k) !== k)
        return "";
    var monitors = TEMPLATES[k - 1].map(function (m) {
        return { "row": m[0], "col": m[1], "width": 0, "height": 0, "portnum": m[2] };
    });
    return documentText(0, 0, 0, monitors);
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
