#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""rv480dl thumbnail: the pictures file managers show for profiles.

Every run has no display server: DISPLAY and WAYLAND_DISPLAY are unset, or
point nowhere with another Qt platform asked for. Accepted profiles give a
PNG of the size asked for whose pixels show each monitor where the
arrangement has it, in its orientation and with its port name; refused
profiles, bad sizes and failed writes leave no picture and no other file.
The thumbnailer entry is run the way a file manager runs it.

  thumbnails.py RV480DL THUMBNAILER_ENTRY
"""

import ctypes
import json
import os
import resource
import signal
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

TOOL, ENTRY = sys.argv[1:3]
FAILURES = []

GRID = 11
PORTS = 8
# The editor's colours.
WHITE = (0xFF, 0xFF, 0xFF)
GREY = (0xC0, 0xC0, 0xC0)
BLUE = (0x4A, 0x90, 0xE2)

# The home page's templates: (row, column, port) of each monitor, no
# resolutions.
TEMPLATES = [
    [(2, 3, 1), (2, 4, 2), (2, 5, 3), (2, 6, 4)],
    [(2, 3, 1), (3, 3, 2), (3, 4, 3), (3, 5, 4)],
    [(2, 4, 1), (3, 3, 2), (3, 4, 3), (3, 5, 4)],
    [(2, 5, 1), (3, 3, 2), (3, 4, 3), (3, 5, 4)],
    [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 3, 4)],
    [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 4, 4)],
    [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 5, 4)],
    [(2, 3, 1), (2, 4, 2), (3, 3, 3), (3, 4, 4)],
    [(1, 4, 1), (2, 4, 2), (3, 4, 3), (4, 4, 4)],
    [(2, 3, 1), (2, 4, 2), (2, 5, 3), (2, 6, 4), (3, 3, 5), (3, 4, 6), (3, 5, 7), (3, 6, 8)],
    [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 2, 4), (3, 3, 5), (3, 4, 6), (3, 5, 7), (3, 6, 8)],
    [(1, 3, 1), (1, 4, 5), (2, 3, 2), (2, 4, 6), (3, 3, 3), (3, 4, 7), (4, 3, 4), (4, 4, 8)],
]


def check(condition, what, result=None):
    return orvatest.check(FAILURES, condition, what, result)


def document(monitors):
    """A profile document; monitors as (row, col, width, height, port)."""
    return json.dumps([{"acceleration": "0", "speed": "0", "position": "4", "monitorlist": [
        {"row": str(r), "col": str(c), "width": str(w), "height": str(h), "portnum": str(p)}
        for r, c, w, h, p in monitors]}])


class Tool:
    """Runs rv480dl with a private home and no display server; its files
    are in the folder `work`."""

    def __init__(self, tmp):
        self.env = orvatest.environment(os.path.join(tmp, "home"))
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME"):
            self.env.pop(name, None)
        self.home = os.path.join(tmp, "work")
        os.mkdir(self.home)

    def run(self, *args, extra_env=None, preexec_fn=None):
        env = dict(self.env, **(extra_env or {}))
        return subprocess.run([TOOL] + list(args), capture_output=True, text=True, env=env, timeout=60,
                              preexec_fn=preexec_fn)

    def profile(self, name, monitors):
        doc = os.path.join(self.home, name + ".json")
        path = os.path.join(self.home, name + ".dl")
        with open(doc, "w") as f:
            f.write(document(monitors))
        result = self.run("import", "--force", doc, path)
        check(result.returncode == 0, "import of " + name, result)
        return path


def png_size(path):
    """Width and height of a complete PNG: the signature, every chunk with
    its checksum, IHDR first and IEND last. None for anything else."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    pos, kinds, size = 8, [], None
    while pos < len(data):
        if pos + 12 > len(data):
            return None
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4 or zlib.crc32(kind + body) != struct.unpack(">I", crc)[0]:
            return None
        if kind == b"IHDR":
            size = struct.unpack(">II", body[:8])
        kinds.append(kind)
        pos += 12 + length
    if not kinds or kinds[0] != b"IHDR" or kinds[-1] != b"IEND":
        return None
    return size


class Picture:
    def __init__(self, path):
        self.width, self.height = png_size(path)
        self.raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True,
                                  check=True).stdout

    def at(self, x, y):
        i = (int(y) * self.width + int(x)) * 3
        return tuple(self.raw[i:i + 3])

    def blue(self):
        """Pixels of the monitors' colour (a little tolerance for blending)."""
        raw, mask = self.raw, bytearray(self.width * self.height)
        for i in range(len(mask)):
            r, g, b = raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]
            mask[i] = abs(r - BLUE[0]) <= 24 and abs(g - BLUE[1]) <= 24 and abs(b - BLUE[2]) <= 24
        return mask

    def areas(self):
        """Bounding boxes (left, top, right, bottom, inclusive) of the areas of
        blue, each monitor's and those inside the letters of its name."""
        mask, seen, boxes = self.blue(), bytearray(self.width * self.height), []
        w = self.width
        for start in range(len(mask)):
            if not mask[start] or seen[start]:
                continue
            seen[start] = 1
            stack, box = [start], [w, self.height, -1, -1]
            while stack:
                i = stack.pop()
                x, y = i % w, i // w
                box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
                for j in (i - 1 if x > 0 else -1, i + 1 if x < w - 1 else -1, i - w, i + w):
                    if 0 <= j < len(mask) and mask[j] and not seen[j]:
                        seen[j] = 1
                        stack.append(j)
            boxes.append(tuple(box))
        return boxes

    def shapes(self):
        """The monitors: the areas of blue not inside another one."""
        boxes = self.areas()
        return [b for b in boxes if not any(o != b and o[0] <= b[0] and o[1] <= b[1] and o[2] >= b[2]
                                            and o[3] >= b[3] for o in boxes)]

    def light(self, box, inset):
        """The light pixels (a port name) inside a box, as a set of offsets."""
        found = set()
        for y in range(box[1] + inset, box[3] - inset + 1):
            for x in range(box[0] + inset, box[2] - inset + 1):
                if min(self.at(x, y)) > 200:
                    found.add((x - box[0], y - box[1]))
        return found


def shown_region(monitors):
    """The part of the grid a thumbnail shows: the monitors' span and one
    cell around it, square, centred on them and kept within the grid."""
    if not monitors:
        return 1.0, 1.0, GRID
    rows = [m[0] for m in monitors]
    cols = [m[1] for m in monitors]
    span_r, span_c = max(rows) - min(rows) + 1, max(cols) - min(cols) + 1
    cells = min(GRID, max(span_r, span_c) + 2)

    def first(low, span):
        return min(max(low + span / 2 - cells / 2, 1), GRID - cells + 1)
    return first(min(rows), span_r), first(min(cols), span_c), cells


def in_reach(monitors, row, col):
    """Where the editor would let one more monitor stand (not grey)."""
    if not monitors:
        return True
    rows = [m[0] for m in monitors]
    cols = [m[1] for m in monitors]
    return (max(rows) - (PORTS - 1) <= row <= min(rows) + (PORTS - 1)
            and max(cols) - (PORTS - 1) <= col <= min(cols) + (PORTS - 1))


def check_picture(path, monitors, size, what):
    """The pixels against the arrangement."""
    if not check(os.path.isfile(path), what + ": a picture is written"):
        return None
    if not check(png_size(path) == (size, size), "%s: a complete %dx%d PNG, found %s" % (what, size, size,
                                                                                          png_size(path))):
        return None
    picture = Picture(path)
    first_row, first_col, cells = shown_region(monitors)
    pitch = size / cells

    def centre(row, col):
        return (col - first_col + 0.5) * pitch, (row - first_row + 0.5) * pitch

    if size < 64:
        # Too small to measure shapes: a blue mark at each monitor.
        for r, c, _, _, _ in monitors:
            x, y = centre(r, c)
            near = [picture.at(min(max(x + dx, 0), size - 1), min(max(y + dy, 0), size - 1))
                    for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            check(any(b - red > 60 for red, _, b in near), "%s: no blue at row %d, column %d" % (what, r, c))
        return picture

    shapes = picture.shapes()
    check(len(shapes) == len(monitors), "%s: %d blue shapes for %d monitors: %s"
          % (what, len(shapes), len(monitors), shapes))
    found = {}
    for r, c, w, h, p in monitors:
        x, y = centre(r, c)
        mine = [s for s in shapes if s[0] <= x <= s[2] and s[1] <= y <= s[3]]
        if not check(len(mine) == 1, "%s: the monitor at row %d, column %d is not drawn at (%.0f, %.0f)"
                     % (what, r, c, x, y)):
            continue
        box = mine[0]
        found[(r, c)] = box
        bw, bh = box[2] - box[0] + 1, box[3] - box[1] + 1
        check(abs((box[0] + box[2] + 1) / 2 - x) <= 1.5 and abs((box[1] + box[3] + 1) / 2 - y) <= 1.5,
              "%s: the monitor at row %d, column %d is not centred on its cell: %s" % (what, r, c, box))
        left, top = (c - first_col) * pitch, (r - first_row) * pitch
        check(box[0] >= left and box[2] < left + pitch and box[1] >= top and box[3] < top + pitch,
              "%s: the monitor at row %d, column %d leaves its cell: %s" % (what, r, c, box))
        portrait = w < h
        check(bh > bw if portrait else bw > bh, "%s: the %s monitor at row %d, column %d is %dx%d"
              % (what, "portrait" if portrait else "landscape", r, c, bw, bh))
        if w and h and size >= 128:
            ratio = min(max(w, h) / min(w, h), 2.0)
            drawn = max(bw, bh) / min(bw, bh)
            check(abs(drawn - ratio) <= 0.1 * ratio, "%s: the monitor at row %d, column %d (%dx%d) is drawn %dx%d"
                  % (what, r, c, w, h, bw, bh))
        # Inside the shape, well away from its rounded edge.
        check(picture.at(box[0] + bw // 2, box[1] + 2 + bh // 10) == BLUE,
              "%s: the monitor at row %d, column %d is not the editor's blue" % (what, r, c))
        inset = max(3, min(bw, bh) // 8)
        name = picture.light(box, inset)
        if p == 0:
            check(not name, "%s: the monitor without port at row %d, column %d carries a name" % (what, r, c))
        elif pitch >= 48:
            check(len(name) > 10, "%s: the monitor at row %d, column %d shows no port name" % (what, r, c))

    # The cells without a monitor: white, or grey where the editor would not
    # take one more.
    taken = {(m[0], m[1]) for m in monitors}
    for row in range(1, GRID + 1):
        for col in range(1, GRID + 1):
            x, y = centre(row, col)
            if (row, col) in taken or not (1 <= x < size - 1 and 1 <= y < size - 1):
                continue
            expected = WHITE if in_reach(monitors, row, col) else GREY
            check(picture.at(x, y) == expected, "%s: the empty cell at row %d, column %d is %s, not %s"
                  % (what, row, col, picture.at(x, y), expected))
    picture.monitors = found
    return picture


def test_arrangements(tool):
    """Templates, orientations and sizes: the pixels show the arrangement."""
    landscape = (2, 3, 1920, 1080, 1)
    cases = [("template %d" % (k + 1), [(r, c, 0, 0, p) for r, c, p in t], None) for k, t in enumerate(TEMPLATES)]
    cases += [
        # what, monitors, --size (None: the default, 256)
        ("one landscape monitor", [landscape], "256"),
        ("one portrait monitor", [(6, 6, 1080, 1920, 3)], "256"),
        ("portrait and landscape side by side at 128 pixels",
         [(5, 5, 1920, 1080, 1), (5, 6, 1200, 1920, 5), (6, 5, 1280, 1024, 2), (6, 6, 768, 1366, 8)], "128"),
        ("a monitor without port, a super-wide and a portrait one without resolution",
         [(4, 4, 800, 600, 0), (4, 5, 3840, 1080, 4), (5, 4, 0, 1080, 7)], "256"),
        ("the grid's corner", [(1, 1, 1920, 1080, 2)], "256"),
        ("a span of eight columns, grey beyond", [(3, 3, 1920, 1080, 1), (3, 10, 1080, 1920, 2)], "256"),
        ("the bottom right corner at the largest size", [(11, 11, 1920, 1080, 8), (10, 10, 1080, 1920, 6)], "1024"),
        ("no monitors: the empty grid", [], "256"),
        ("the smallest size", [landscape, (2, 4, 1080, 1920, 2)], "16"),
        ("a small size", [landscape, (3, 3, 1080, 1920, 2)], "64"),
    ]
    for index, (what, monitors, size) in enumerate(cases):
        profile = tool.profile("case%d" % index, monitors)
        png = os.path.join(tool.home, "case%d.png" % index)
        args = ["thumbnail", profile, png] + (["--size", size] if size else [])
        result = tool.run(*args)
        if check(result.returncode == 0 and result.stdout == "", what + ": exit status 0, nothing on standard output",
                 result):
            check_picture(png, monitors, int(size or 256), what)


def glyphs(picture, box, holes):
    """The two characters of a monitor's name: each as the set of its light
    pixels relative to its own corner, with the number of blue areas it
    encloses (the inside of a "P" or a "4")."""
    name = picture.light(box, 3)
    columns = sorted({x for x, _ in name})
    groups = []
    for x in columns:
        if groups and x == groups[-1][-1] + 1:
            groups[-1].append(x)
        else:
            groups.append([x])
    result = []
    for group in groups:
        pixels = {(x, y) for x, y in name if group[0] <= x <= group[-1]}
        left, top = group[0], min(y for _, y in pixels)
        inside = [h for h in holes if box[0] + group[0] <= h[0] and h[2] <= box[0] + group[-1]
                  and box[1] <= h[1] and h[3] <= box[3]]
        result.append(({(x - left, y - top) for x, y in pixels}, len(inside)))
    return result


def alike(a, b):
    return len(a & b) / max(1, len(a | b)) > 0.8


def test_port_names(tool):
    """Each monitor carries its port's name: "P" and the port number on the
    primary unit, "S" and the number counted from 5 on the secondary. The
    letters are told apart by the enclosed area of the "P", the digits by the
    one of the "4"; the same character drawn twice looks the same."""
    monitors = TEMPLATES_AS_MONITORS[9]
    profile = tool.profile("names", monitors)
    png = os.path.join(tool.home, "names.png")
    if not check(tool.run("thumbnail", "--size", "1024", profile, png).returncode == 0, "thumbnail of the names"):
        return
    picture = check_picture(png, monitors, 1024, "port names")
    if picture is None or len(picture.monitors) != len(monitors):
        check(False, "port names: the monitors were not found")
        return
    shapes = picture.shapes()
    holes = [a for a in picture.areas() if a not in shapes]
    names = {}
    for r, c, _, _, port in monitors:
        chars = glyphs(picture, picture.monitors[(r, c)], holes)
        if check(len(chars) == 2, "port %d: %d characters in its name, not 2" % (port, len(chars))):
            names[port] = chars
    if len(names) != len(monitors):
        return
    for port, ((letter, letter_holes), (digit, digit_holes)) in names.items():
        primary = port <= 4
        check(letter_holes == (1 if primary else 0), "port %d: the letter is not %s" % (port, "P" if primary else "S"))
        check(digit_holes == (1 if (port - 1) % 4 == 3 else 0), "port %d: the digit is not %d" % (port, (port - 1) % 4 + 1))
        for other, ((other_letter, _), (other_digit, _)) in names.items():
            if other <= port:
                continue
            same_unit, same_digit = (other <= 4) == primary, (other - 1) % 4 == (port - 1) % 4
            check(alike(letter, other_letter) == same_unit,
                  "ports %d and %d: the letters are %s" % (port, other, "different" if same_unit else "alike"))
            check(alike(digit, other_digit) == same_digit,
                  "ports %d and %d: the digits are %s" % (port, other, "different" if same_digit else "alike"))


def test_no_display(tool):
    """A display or platform named in the environment is not used: the same
    picture, byte for byte, as with none."""
    profile = tool.profile("display", TEMPLATES_AS_MONITORS[11])
    quiet, named = os.path.join(tool.home, "quiet.png"), os.path.join(tool.home, "named.png")
    check(tool.run("thumbnail", profile, quiet).returncode == 0, "a thumbnail without display")
    result = tool.run("thumbnail", profile, named, extra_env={
        "DISPLAY": ":97", "WAYLAND_DISPLAY": "wayland-97", "QT_QPA_PLATFORM": "xcb", "QT_QPA_PLATFORMTHEME": "gtk3"})
    if check(result.returncode == 0, "a thumbnail with a display that does not exist named", result):
        with open(quiet, "rb") as f, open(named, "rb") as g:
            check(f.read() == g.read(), "the picture depends on the display named in the environment")


def protect_with_library(plain_path, target):
    """A profile container around any text, written with the encryption
    library the tool uses, for documents the tool refuses to write."""
    lib = ctypes.CDLL(os.path.join(os.path.dirname(os.path.realpath(TOOL)), "libEncryptAPI.so.1"))

    def utf16(text):
        return ctypes.create_string_buffer(text.encode("utf-16-le") + b"\0\0")
    lib.EncryptByFilePath(utf16(plain_path), utf16(target))


def test_refusals(tool):
    """What the tool refuses to read gives no picture, and an existing file at
    the picture's path stays as it was."""
    good = tool.profile("good", [(2, 3, 1920, 1080, 1)])
    with open(good, "rb") as f:
        good_bytes = f.read()
    inputs = {}

    def make(name, data):
        path = os.path.join(tool.home, name)
        with open(path, "wb") as f:
            f.write(data)
        return path
    inputs["random bytes"] = (make("random.dl", os.urandom(300)), 3)
    inputs["a truncated profile"] = (make("truncated.dl", good_bytes[:len(good_bytes) // 2]), 3)
    inputs["an empty file"] = (make("empty.dl", b""), 3)
    inputs["a plain JSON document"] = (make("plain.dl", document([(2, 3, 1920, 1080, 1)]).encode()), 3)
    rule_breaking = make("port9.txt", document([(2, 3, 1920, 1080, 9)]).encode())
    protect_with_library(rule_breaking, os.path.join(tool.home, "port9.dl"))
    inputs["a protected document with port 9"] = (os.path.join(tool.home, "port9.dl"), 3)
    folder = os.path.join(tool.home, "folder.dl")
    os.mkdir(folder)
    inputs["a folder"] = (folder, 3)
    inputs["a missing file"] = (os.path.join(tool.home, "missing.dl"), 1)

    for what, (path, code) in inputs.items():
        for existing in (None, b"an older picture"):
            png = os.path.join(tool.home, "refused.png")
            if existing:
                with open(png, "wb") as f:
                    f.write(existing)
            before = sorted(os.listdir(tool.home))
            result = tool.run("thumbnail", path, png)
            after = sorted(os.listdir(tool.home))
            label = "%s%s" % (what, " over an existing file" if existing else "")
            check(result.returncode == code, "%s: exit status %d, expected %d" % (label, result.returncode, code),
                  result)
            check(result.stdout == "" and result.stderr.strip() != "", label + ": a message, on standard error only",
                  result)
            if code == 3:
                check("The file is invalid." in result.stderr.splitlines(), label + ": \"The file is invalid.\"",
                      result)
            check(after == before, label + ": files appeared: %s" % sorted(set(after) - set(before)))
            if existing:
                with open(png, "rb") as f:
                    check(f.read() == existing, label + ": the existing file was changed")
                os.remove(png)


def test_sizes_and_usage(tool):
    profile = tool.profile("sizes", [(2, 3, 1920, 1080, 1)])
    png = os.path.join(tool.home, "size.png")
    for value in ("0", "15", "1025", "99999", "-5", "abc", "256px", "", "1e2", " 256", "+256", "25.6", "0x40"):
        result = tool.run("thumbnail", "--size", value, profile, png)
        what = "--size %r" % value
        check(result.returncode == 2, "%s: exit status %d, expected 2" % (what, result.returncode), result)
        check(result.stdout == "" and "--size" in result.stderr and "usage: rv480dl thumbnail" in result.stderr,
              what + ": refused with a message naming --size", result)
        check(not os.path.exists(png), what + ": a picture was written")
    for args, what in (([profile], "no picture named"), ([profile, png, "extra"], "an extra argument"),
                       ([profile, png, "--size"], "--size without a value"),
                       ([profile, png, "--si", "64"], "--size shortened")):
        result = tool.run("thumbnail", *args)
        check(result.returncode == 2 and not os.path.exists(png), what + ": a usage error, no picture", result)
    value = json.loads(tool.run("thumbnail", profile, png, "--size", "7", "--json").stdout or "{}")
    check(value.get("status") == "usage", "a bad size with --json: status usage, found %s" % value)

    # The accepted spellings: after the files, with "=", leading zeros; and
    # the JSON result.
    for args, size in (([profile, png, "--size=16"], 16), ([profile, png, "--size", "1024"], 1024),
                       (["--size", "0064", profile, png], 64)):
        result = tool.run("thumbnail", *args)
        check(result.returncode == 0 and png_size(png) == (size, size), "thumbnail %s: a %dx%d PNG" % (args, size,
                                                                                                    size), result)
        os.remove(png)
    value = json.loads(tool.run("thumbnail", profile, png, "--size", "32", "--json").stdout or "{}")
    check(value.get("status") == "ok" and value.get("size") == 32 and value.get("image") == png
          and value.get("monitors") == 1, "thumbnail --json: %s" % value)

    help_text = tool.run("thumbnail", "--help")
    check(help_text.returncode == 0 and help_text.stdout.startswith("Usage: rv480dl thumbnail")
          and "--size <N>" in help_text.stdout and "16 to 1024 (default 256)" in help_text.stdout,
          "thumbnail --help names --size, its range and default", help_text)
    check("thumbnail FILE.dl PNG" in tool.run("--help").stdout, "rv480dl --help lists thumbnail")


def test_writing(tool):
    """The picture appears only complete: an existing file is replaced, a
    write that fails half way (the file size limit) leaves the old file and no
    temporary file, and a folder that cannot take it gives exit status 1."""
    profile = tool.profile("write", TEMPLATES_AS_MONITORS[9])
    folder = os.path.join(tool.home, "pictures")
    os.mkdir(folder)
    png = os.path.join(folder, "preview.png")
    with open(png, "wb") as f:
        f.write(b"an older picture")

    def small_files():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (2048, resource.RLIM_INFINITY))
    result = tool.run("thumbnail", profile, png, "--size", "512", preexec_fn=small_files)
    check(result.returncode == 1 and "cannot write" in result.stderr, "a write cut short: exit status 1", result)
    with open(png, "rb") as f:
        check(f.read() == b"an older picture", "a write cut short changed the existing file")
    check(os.listdir(folder) == ["preview.png"], "a write cut short left %s" % os.listdir(folder))

    result = tool.run("thumbnail", profile, png)
    check(result.returncode == 0 and png_size(png) == (256, 256), "a picture replaces an existing file", result)
    check(os.listdir(folder) == ["preview.png"], "writing the picture left %s" % os.listdir(folder))

    for target, what in ((os.path.join(tool.home, "no such folder", "x.png"), "a missing folder"),
                         (folder, "a folder as the picture")):
        result = tool.run("thumbnail", profile, target)
        check(result.returncode == 1 and "cannot write" in result.stderr, what + ": exit status 1", result)
    check(os.listdir(folder) == ["preview.png"] and not os.path.exists(os.path.join(tool.home, "no such folder")),
          "failed writes left files behind")


def test_thumbnailer_entry(tool):
    """The entry names the tool and the profiles' type, and its command line,
    run as a file manager runs it, gives a picture of the size asked for."""
    with open(ENTRY, encoding="utf-8") as f:
        lines = [line for line in f.read().splitlines() if line and not line.startswith("#")]
    check(lines[:1] == ["[Thumbnailer Entry]"], "the thumbnailer entry's group: %s" % lines[:1])
    keys = dict(line.split("=", 1) for line in lines[1:])
    check(keys.get("TryExec") == "rv480dl", "TryExec=%s" % keys.get("TryExec"))
    check("application/x-rv480dl-profile" in keys.get("MimeType", "").split(";"), "MimeType=%s" % keys.get("MimeType"))
    words = keys.get("Exec", "").split()
    check(words[:2] == ["rv480dl", "thumbnail"] and {"%s", "%i", "%o"} <= set(words), "Exec=%s" % keys.get("Exec"))
    profile = tool.profile("entry", TEMPLATES_AS_MONITORS[0])
    png = os.path.join(tool.home, "entry.png")
    command = [{"%s": "128", "%i": profile, "%o": png}.get(w, w) for w in words[1:]]
    result = tool.run(*command)
    if check(result.returncode == 0, "the thumbnailer entry's command", result):
        check_picture(png, TEMPLATES_AS_MONITORS[0], 128, "the thumbnailer entry")


TEMPLATES_AS_MONITORS = [[(r, c, 0, 0, p) for r, c, p in t] for t in TEMPLATES]


def main():
    return orvatest.run_checks((test_arrangements, test_port_names, test_no_display, test_refusals,
                                test_sizes_and_usage, test_writing, test_thumbnailer_entry), FAILURES, Tool)


if __name__ == "__main__":
    sys.exit(main())
