#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Installs the build into a temporary DESTDIR, checks what lands there file
by file, and starts the installed utility through its launcher.

Runs inside tests/xvfb.sh. The start-up checks:

  - the stored language (German here, so that a fallback to English cannot
    pass) is loaded from the installed lang/ folder: LangSwitch logs
    "language 4 catalogue <path>" and the path must be the installed de.qm;
  - the resolution resource is found: "New" is clicked so that the layout
    editor loads, and the editor logs "parsing resource failed" when it
    cannot read resolution.res. A missing line alone proves little (the
    editor may not have loaded yet), so the same steps are run first on a
    copy of the installation without resolution.res, where the line must
    appear; only then does its absence in the complete installation count.

  check_install.py --build DIR --source DIR --cmake CMAKE --bindir REL
                   --appdir REL --datadir REL --udevdir REL --app-name NAME
                   --launcher NAME --app-id ID --vid HEX4 --pid HEX4

  with ORVA_ORGANISATION and ORVA_APPLICATION in the environment.
"""

import argparse
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import orvatest  # noqa: E402

PREFIX = "/usr"
CATALOGUES = [lang["catalogue"] for lang in orvatest.LANGUAGES]
ICON_SIZES = [16, 32, 48, 64, 128, 256]
QM_MAGIC = bytes([0x3C, 0xB8, 0x64, 0x18, 0xCA, 0xEF, 0x9C, 0x95, 0xCD, 0x21, 0x1C, 0xBF, 0x60, 0xA1, 0xBD, 0xDD])
GERMAN = CATALOGUES.index("de")
# The names the build gives the utility: the window is titled with the
# application's, the settings are kept under both.
ORGANISATION = orvatest.ORGANISATION
WINDOW_TITLE = orvatest.APP_TITLE
NEW_BUTTON = (170, 225)   # "New" on the home page, in window coordinates

faults = []


def fail(message):
    faults.append(message)
    print("FAIL:", message)


def under(root, rel):
    return os.path.join(root, rel.lstrip("/")) if os.path.isabs(rel) else os.path.join(root, PREFIX.lstrip("/"), rel)


def regular(path, what):
    if os.path.islink(path) or not os.path.isfile(path):
        fail("%s: %s is not a regular file" % (what, path))
        return False
    if os.path.getsize(path) == 0:
        fail("%s: %s is empty" % (what, path))
        return False
    return True


def translation_of(ts_path, source):
    root = ET.parse(ts_path).getroot()
    for message in root.iter("message"):
        if message.findtext("source") == source:
            return message.findtext("translation") or ""
    return ""


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def encryption_library(program, env):
    """The path of the encryption library `program` loads, or None."""
    ldd = subprocess.run(["ldd", os.path.realpath(program)], capture_output=True, text=True, env=env).stdout
    library = [line for line in ldd.splitlines() if "libEncryptAPI" in line]
    return os.path.realpath(library[0].split("=>")[-1].split()[0]) if library else None


def check_tool(tool, appdir, thumbnailer):
    """The installed tool writes and reads a profile (with the library's own
    container code, built into it; a shared library it loads is the installed
    one), and the installed thumbnailer entry draws its preview as a file
    manager runs it: the program found on PATH, no display."""
    with tempfile.TemporaryDirectory(prefix="orva-tool-") as work:
        doc = os.path.join(work, "layout.json")
        out = os.path.join(work, "layout.dl")
        text = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
                '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"}]}]')
        with open(doc, "w") as f:
            f.write(text)
        env = dict(os.environ)
        env.pop("LD_LIBRARY_PATH", None)
        library = encryption_library(tool, env)
        if library is not None and os.path.realpath(appdir) not in library:
            fail("command-line tool: the encryption library is not the installed one: %s" % library)
        made = subprocess.run([tool, "import", doc, out], capture_output=True, text=True, env=env)
        back = subprocess.run([tool, "export", out], capture_output=True, text=True, env=env)
        if made.returncode != 0 or back.returncode != 0 or back.stdout != text + "\n":
            fail("command-line tool: import/export through %s gave %d/%d: %s%s"
                 % (tool, made.returncode, back.returncode, made.stderr, back.stderr))

        if not regular(thumbnailer, "thumbnailer"):
            return
        keys = dict(line.split("=", 1) for line in open(thumbnailer, encoding="utf-8").read().splitlines()
                    if "=" in line and not line.startswith("#"))
        path = os.path.dirname(tool)
        if shutil.which(keys.get("TryExec", ""), path=path) is None:
            fail("thumbnailer: TryExec=%s is not on the installed PATH" % keys.get("TryExec"))
            return
        png = os.path.join(work, "preview.png")
        command = [{"%s": "128", "%i": out, "%o": png}.get(word, word) for word in keys.get("Exec", "").split()]
        command[0] = shutil.which(command[0], path=path) or command[0]
        quiet = {k: v for k, v in env.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        drawn = subprocess.run(command, capture_output=True, text=True, env=quiet)
        if drawn.returncode != 0 or not os.path.isfile(png) or png_size(png) != (128, 128):
            fail("thumbnailer: %s gave %d and %s: %s" % (" ".join(command), drawn.returncode,
                                                        os.path.isfile(png) and png_size(png), drawn.stderr))


def check_tree(args, root):
    """File-by-file check of the installed tree. Returns the installed executable."""
    appdir = under(root, args.appdir)
    bindir = under(root, args.bindir)
    datadir = under(root, args.datadir)
    exe = os.path.join(appdir, args.app_name)

    # The utility: an ELF executable.
    if regular(exe, "utility"):
        with open(exe, "rb") as f:
            if f.read(4) != b"\x7fELF":
                fail("utility: %s is not an ELF file" % exe)
        if not os.access(exe, os.X_OK):
            fail("utility: %s is not executable" % exe)
        env = dict(os.environ)
        env.pop("LD_LIBRARY_PATH", None)
        library = encryption_library(exe, env)
        if library is None or os.path.realpath(appdir) not in library:
            fail("utility: the encryption library is not the installed one: %s" % library)

    # The launcher on PATH: a link that resolves to the utility inside the tree.
    launcher = os.path.join(bindir, args.launcher)
    if not os.path.islink(launcher):
        fail("launcher: %s is not a symbolic link" % launcher)
    elif os.path.realpath(launcher) != os.path.realpath(exe):
        fail("launcher: %s resolves to %s, not to %s" % (launcher, os.path.realpath(launcher), exe))

    # The command-line tool beside the utility, on PATH through a link; run
    # through the link, it finds the encryption library of the installed tree.
    tool = os.path.join(appdir, "rv480dl")
    tool_link = os.path.join(bindir, "rv480dl")
    if regular(tool, "command-line tool"):
        if not os.path.islink(tool_link) or os.path.realpath(tool_link) != os.path.realpath(tool):
            fail("command-line tool: %s is not a link to %s" % (tool_link, tool))
        else:
            check_tool(tool_link, appdir, os.path.join(datadir, "thumbnailers", "rv480dl.thumbnailer"))

    # Catalogues: real .qm files that hold the committed translations.
    for stem in CATALOGUES:
        qm = os.path.join(appdir, "lang", stem + ".qm")
        if not regular(qm, "catalogue"):
            continue
        with open(qm, "rb") as f:
            data = f.read()
        if not data.startswith(QM_MAGIC):
            fail("catalogue: %s is not a compiled catalogue" % qm)
            continue
        cancel = translation_of(os.path.join(args.source, "lang", stem + ".ts"), "Cancel")
        if not cancel or cancel.encode("utf-16-be") not in data:
            fail("catalogue: %s lacks the translation %r of \"Cancel\"" % (qm, cancel))

    # The resolution resource, as the build protected it.
    res = os.path.join(appdir, "resolution.res")
    if regular(res, "resolution resource"):
        with open(res, "rb") as a, open(os.path.join(args.build, "bin", "resolution.res"), "rb") as b:
            if a.read() != b.read():
                fail("resolution resource: %s differs from the build's" % res)

    # The udev rule, for the switch's IDs.
    rule = os.path.join(under(root, args.udevdir), "70-orva-rv480dl.rules")
    if regular(rule, "udev rule"):
        text = open(rule, encoding="utf-8").read()
        # Other devices share the test IDs: the product string and the
        # interface must match as well; access goes to the seat's user only.
        for needle in ('ATTRS{idVendor}=="%s"' % args.vid, 'ATTRS{idProduct}=="%s"' % args.pid, 'TAG+="uaccess"',
                       'ATTRS{product}=="RV480DL"', 'ATTRS{bInterfaceNumber}=="00"'):
            if needle not in text:
                fail("udev rule: %s lacks %s" % (rule, needle))
        if "MODE=" in text:
            fail("udev rule: %s sets a MODE; access is by the uaccess tag only" % rule)

    # Desktop entry: starts the launcher, names the icon.
    desktop = os.path.join(datadir, "applications", args.app_id + ".desktop")
    if regular(desktop, "desktop entry"):
        keys = dict(line.split("=", 1) for line in open(desktop, encoding="utf-8").read().splitlines()
                    if "=" in line and not line.startswith("#"))
        if keys.get("Exec", "").split(" ")[0] != args.launcher:
            fail("desktop entry: Exec=%s does not start %s" % (keys.get("Exec"), args.launcher))
        if keys.get("Icon") != args.app_id:
            fail("desktop entry: Icon=%s, expected %s" % (keys.get("Icon"), args.app_id))
        args.wm_class = keys.get("StartupWMClass")

    # Metainfo: the ID, the desktop entry, and the modalias of the switch.
    metainfo = os.path.join(datadir, "metainfo", args.app_id + ".metainfo.xml")
    if regular(metainfo, "metainfo"):
        component = ET.parse(metainfo).getroot()
        if component.findtext("id") != args.app_id:
            fail("metainfo: id %r, expected %r" % (component.findtext("id"), args.app_id))
        if component.findtext("launchable") != args.app_id + ".desktop":
            fail("metainfo: launchable %r" % component.findtext("launchable"))
        modalias = "usb:v%sp%sd*" % (args.vid.upper(), args.pid.upper())
        found = [m.text for m in component.iter("modalias")]
        if found != [modalias]:
            fail("metainfo: modalias %s, expected [%r]" % (found, modalias))

    # Icons: a PNG of the folder's size for each size, and the scalable one.
    icons = os.path.join(datadir, "icons", "hicolor")
    for size in ICON_SIZES:
        png = os.path.join(icons, "%dx%d" % (size, size), "apps", args.app_id + ".png")
        if regular(png, "icon") and png_size(png) != (size, size):
            fail("icon: %s is %s, not a %dx%d PNG" % (png, png_size(png), size, size))
    svg = os.path.join(icons, "scalable", "apps", args.app_id + ".svg")
    if regular(svg, "icon") and not ET.parse(svg).getroot().tag.endswith("svg"):
        fail("icon: %s is not an SVG image" % svg)
    # The profiles' MIME type, under the icon name the type's name gives.
    mime_icon = os.path.join("scalable", "mimetypes", "application-x-rv480dl-profile.svg")
    if regular(os.path.join(icons, mime_icon), "icon") and \
            not ET.parse(os.path.join(icons, mime_icon)).getroot().tag.endswith("svg"):
        fail("icon: %s is not an SVG image" % mime_icon)
    mime = os.path.join(datadir, "mime", "packages", "rv480dl.xml")
    if regular(mime, "MIME type"):
        types = [t.get("type") for t in ET.parse(mime).getroot()]
        if types != ["application/x-rv480dl-profile"]:
            fail("MIME type: %s defines %s" % (mime, types))

    # Manual pages and the tool's completion.
    for page in ("rv480dl.1", args.launcher + ".1"):
        regular(os.path.join(datadir, "man", "man1", page), "manual page")
    regular(os.path.join(datadir, "bash-completion", "completions", "rv480dl"), "bash completion")

    # The library's pkg-config file names the library where it is installed.
    pcs = [os.path.join(b, f) for b, _, fs in os.walk(root) for f in fs if f == "encryptapi.pc"]
    if len(pcs) != 1:
        fail("pkg-config file: found %s" % pcs)
    else:
        text = open(pcs[0]).read()
        if "libdir=${prefix}/%s\n" % args.appdir not in text or "-Wl,-rpath,${libdir}" not in text:
            fail("pkg-config file: %s does not name the library beside the executables:\n%s" % (pcs[0], text))

    # Nothing else in the folders that belong to the desktop integration.
    expected = {
        os.path.join(datadir, "applications"): {args.app_id + ".desktop"},
        os.path.join(datadir, "metainfo"): {args.app_id + ".metainfo.xml"},
        os.path.join(datadir, "thumbnailers"): {"rv480dl.thumbnailer"},
        icons: {os.path.join("%dx%d" % (s, s), "apps", args.app_id + ".png") for s in ICON_SIZES}
        | {os.path.join("scalable", "apps", args.app_id + ".svg"), mime_icon},
        os.path.join(datadir, "man"): {os.path.join("man1", "rv480dl.1"), os.path.join("man1", args.launcher + ".1")},
        os.path.join(datadir, "bash-completion"): {os.path.join("completions", "rv480dl")},
        os.path.join(datadir, "mime"): {os.path.join("packages", "rv480dl.xml")},
        os.path.join(appdir, "lang"): {s + ".qm" for s in CATALOGUES},
        bindir: {args.launcher, "rv480dl"},
    }
    for folder, names in expected.items():
        present = set()
        for base, _, files in os.walk(folder):
            present |= {os.path.relpath(os.path.join(base, f), folder) for f in files}
        for extra in sorted(present - names):
            fail("unexpected file %s" % os.path.join(folder, extra))

    everything = sorted(os.path.relpath(os.path.join(b, f), root) for b, _, fs in os.walk(root) for f in fs)
    print("installed %d files:" % len(everything))
    for name in everything:
        print("   ", name)
    return exe


class Run:
    """One start of the installed utility with its own HOME and TMPDIR."""

    def __init__(self, launcher, home):
        config = os.path.join(home, ".config", ORGANISATION)
        os.makedirs(config)
        os.chmod(home, 0o700)
        with open(os.path.join(config, WINDOW_TITLE + ".conf"), "w") as f:
            f.write("[General]\nlanguage=%d\n" % GERMAN)
        self.program = orvatest.start_app(launcher, home)

    def text(self):
        return self.program.text()

    def wait_for(self, needle, timeout):
        return self.program.log_within(needle, timeout)

    def window(self, timeout=20):
        """The utility's main window: its largest top-level window of that title."""
        def main_window():
            big = [w for w in orvatest.windows(WINDOW_TITLE) if w.width >= 1280 and w.height >= 720]
            return max(big, key=lambda w: w.width * w.height) if big else None
        try:
            return orvatest.wait_until(main_window, timeout, "the main window").wid
        except orvatest.Failure:
            return None

    def click_new(self):
        wid = self.window()
        if wid is None:
            return False
        self.wid = wid
        self.wait_for("- loading", 10)
        # The home page has drawn its first frame once its window stops changing.
        wait_drawn(wid)
        orvatest.xdo("mousemove", "--window", wid, NEW_BUTTON[0], NEW_BUTTON[1], "click", "1")
        return True

    def stop(self):
        return self.program.stop()


def wait_drawn(wid, timeout=10):
    """Waits until the window shows something other than its empty start
    and two pictures of it in a row are the same."""
    def picture():
        return subprocess.run(["import", "-window", wid, "-depth", "8", "rgb:-"], capture_output=True).stdout
    last = [picture()]

    def settled():
        now = picture()
        same = now == last[0] and len(set(now[::3 * 97])) > 1
        last[0] = now
        return same
    try:
        orvatest.wait_until(settled, timeout, "the home page to be drawn", interval=0.1)
    except orvatest.Failure as e:
        fail(str(e))


def start_checks(args, root, exe, work):
    launcher = os.path.join(under(root, args.bindir), args.launcher)
    catalogue = os.path.realpath(os.path.join(os.path.dirname(exe), "lang", "de.qm"))
    missing_line = "parsing resource failed"

    # A copy of the installation without the resolution resource.
    broken = os.path.join(work, "without-resource")
    shutil.copytree(root, broken, symlinks=True)
    os.remove(os.path.join(under(broken, args.appdir), "resolution.res"))
    broken_launcher = os.path.join(under(broken, args.bindir), args.launcher)

    run = Run(broken_launcher, os.path.join(work, "home-without-resource"))
    try:
        began = time.time()
        if not run.click_new():
            fail("without resource: no window appeared:\n" + run.text())
            return
        if not run.wait_for(missing_line, 10):
            run.click_new()   # a press that came before the home page was ready
        if not run.wait_for(missing_line, 10):
            fail("without resource: the editor did not report %r; the check cannot tell "
                 "a found resource from an editor that never loaded:\n%s" % (missing_line, run.text()))
            return
        needed = time.time() - began
    finally:
        run.stop()
    print("without resource.res the editor says %r after %.1f s" % (missing_line, needed))

    run = Run(launcher, os.path.join(work, "home"))
    try:
        expected = "language %d catalogue %s" % (GERMAN, catalogue)
        if not run.wait_for("language %d catalogue" % GERMAN, 20):
            fail("the installed utility loaded no catalogue:\n" + run.text())
        elif expected not in run.text():
            fail("the installed utility did not load %s:\n%s" % (catalogue, run.text()))
        if not run.click_new():
            fail("no window appeared:\n" + run.text())
        else:
            # Docks match the window to the desktop entry by its class.
            if args.wm_class:
                same = subprocess.run(["xdotool", "search", "--class", "^%s$" % args.wm_class],
                                      capture_output=True, text=True).stdout.split()
                if run.wid not in same:
                    fail("the window's class is not StartupWMClass=%s" % args.wm_class)
            # An absence is shown only by waiting: three times as long as
            # the installation without the resource needed to say it.
            run.wait_for(missing_line, max(3.0, 3 * needed))
            if missing_line in run.text():
                fail("the installed utility did not find resolution.res:\n" + run.text())
    finally:
        if not run.stop():
            fail("the installed utility ended by itself:\n" + run.text())
    print(run.text())


def main():
    parser = argparse.ArgumentParser()
    for name in ("build", "source", "cmake", "bindir", "appdir", "datadir", "udevdir", "app-name",
                 "launcher", "app-id", "vid", "pid"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    args.wm_class = None

    with tempfile.TemporaryDirectory(prefix="orva-install-") as work:
        root = os.path.join(work, "root")
        env = dict(os.environ, DESTDIR=root)
        install = subprocess.run([args.cmake, "--install", args.build, "--prefix", PREFIX],
                                 env=env, capture_output=True, text=True)
        if install.returncode != 0:
            print(install.stdout, install.stderr)
            fail("cmake --install returned %d" % install.returncode)
            return 1
        exe = check_tree(args, root)
        if faults:
            return 1
        orvatest.require("xdotool", "import")
        if not os.environ.get("DISPLAY"):
            fail("the start-up checks need an X display (run under tests/xvfb.sh)")
            return 1
        start_checks(args, root, exe, work)
    if faults:
        print("%d fault(s)" % len(faults))
        return 1
    print("installation complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
