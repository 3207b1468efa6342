#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Builds the Debian source and binary packages from the release tarball (as
`make deb` does, without the unit tests, which run in the tree), runs lintian
on them and checks what they install, unpacked into a temporary root:

  - the source package (3.0 (quilt), from the release tarball), the binary
    packages, their versions (the project's, with a Debian revision), the
    library package named after the library's SONAME, the dependencies (the
    shlibs tools', and the QML modules of every import the screens use), the
    fonts of every interface language (from the font any fontconfig has, or
    from a package the utility depends on or recommends), lintian --pedantic
    without errors or warnings;
  - every file in its place and nothing else;
  - the programs run from the root, the utility against the packaged
    library (the tool has the library's container code built in); the -dev
    package builds a C program through pkg-config;
  - the MIME database built from the package's XML names a profile written
    through the library's file container writer (the one the utility's save
    uses) and a profile of each container format, and the system's database
    claims none of them; the desktop entry is registered for the type;
  - the thumbnailer entry, run as a file manager runs it, draws a template
    as a PNG of the size asked for, and nothing for a refused file;
  - the manual pages render without a warning and name the udev rule where
    the package puts it (and never ask for a copy in /etc); the completion,
    found where bash-completion looks, offers the commands and options.

  check_packages.py --source DIR --work DIR --jobs N --version V --app-name NAME
                    --app-id ID --launcher NAME --vid HEX4 --pid HEX4
"""

import argparse
import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import docs  # noqa: E402
import orvatest  # noqa: E402
from verdict import check, faults, verdict  # noqa: E402

MIME_TYPE = "application/x-rv480dl-profile"
MIME_ICON = "application-x-rv480dl-profile"
PACKAGES = ("rv480dl", "libencryptapi1", "libencryptapi-dev")
DOCUMENT = ('[{"acceleration":"1","speed":"5","position":"4","monitorlist":'
            '[{"row":"2","col":"3","width":"1920","height":"1080","portnum":"1"},'
            '{"row":"2","col":"4","width":"1080","height":"1920","portnum":"2"}]}]')



def run(command, **kw):
    return subprocess.run(command, capture_output=True, text=True, **kw)


def build(args, out):
    # The unit tests ran in the tree already.
    env = dict(os.environ, DEB_BUILD_OPTIONS="nocheck", DEB_BUILD_PROFILES="nocheck")
    # Repeated runs in the same folder reuse the compiler cache when there is one.
    if shutil.which("ccache"):
        env.setdefault("CMAKE_C_COMPILER_LAUNCHER", "ccache")
        env.setdefault("CMAKE_CXX_COMPILER_LAUNCHER", "ccache")
    began = time.monotonic()
    with open(os.path.join(args.work, "build.log"), "w") as log:
        done = subprocess.run([os.path.join(args.source, "tools", "packaging", "build-deb.sh"),
                               args.source, out, str(args.jobs)], stdout=log, stderr=subprocess.STDOUT, env=env)
    print("package build: %.0f s (log: %s)" % (time.monotonic() - began, log.name))
    if done.returncode != 0:
        with open(log.name) as f:
            print("".join(f.readlines()[-60:]))
        return False
    return True


def control(deb):
    fields, key = {}, None
    for line in run(["dpkg-deb", "-f", deb]).stdout.splitlines():
        if line.startswith(" ") and key:
            fields[key] += "\n" + line
        elif ":" in line:
            key, value = line.split(":", 1)
            fields[key] = value.strip()
    return fields


def depends(text):
    """Package names of a dependency field (alternatives flattened)."""
    return {re.split(r"[\s(:]", alt.strip())[0] for item in text.split(",") for alt in item.split("|") if alt.strip()}


def tree(root):
    """Files and links below root, relative (directories left out)."""
    found = set()
    for base, dirs, files in os.walk(root):
        for name in files + [d for d in dirs if os.path.islink(os.path.join(base, d))]:
            found.add(os.path.relpath(os.path.join(base, name), root))
    return found


def soname(library):
    dynamic = run(["readelf", "-d", library]).stdout
    match = re.search(r"\(SONAME\)\s+Library soname: \[(.+)\]", dynamic)
    return match.group(1) if match else None


def library_package(name):
    """Debian's package name for a shared library's SONAME."""
    match = re.match(r"lib(.+)\.so\.(\d+)$", name)
    stem, version = match.group(1).lower(), match.group(2)
    return "lib%s%s%s" % (stem, "-" if stem[-1].isdigit() else "", version)


def qml_module_packages(source):
    """{import: Debian package} for the QML imports of the screens that are
    not the project's own, found through the package owning the qmldir."""
    imports = set()
    for path in glob.glob(os.path.join(source, "src", "**", "*.qml"), recursive=True):
        if os.sep + "qt6" + os.sep in path:
            continue   # the files a Qt 6 build takes instead; the packages are built with Qt 5
        with open(path, encoding="utf-8") as f:
            for line in f:
                match = re.match(r"^import\s+([A-Za-z][\w.]*)\s+(\d+)\.\d+", line)
                if match:
                    imports.add((match.group(1), int(match.group(2))))
    qmlroot = run(["qmake", "-query", "QT_INSTALL_QML"]).stdout.strip() or "/usr/lib/%s/qt5/qml" % multiarch()
    owners = {}
    for name, major in sorted(imports):
        parts = name.split(".")
        candidates = ["/".join(parts[:-1] + ["%s.%d" % (parts[-1], major)]), "/".join(parts)]
        qmldirs = [os.path.join(qmlroot, c, "qmldir") for c in candidates if os.path.exists(os.path.join(qmlroot, c, "qmldir"))]
        if not qmldirs:
            continue   # the project's own modules, registered in the program
        owner = run(["dpkg", "-S", qmldirs[0]]).stdout.split(":")[0]
        owners[name] = owner
    return owners


def multiarch():
    return run(["dpkg-architecture", "-qDEB_HOST_MULTIARCH"]).stdout.strip()


def check_control(args, debs, fields, roots):
    for name in PACKAGES:
        check(name in debs, "package %s was not built (built: %s)" % (name, sorted(debs)))
    extra = set(debs) - set(PACKAGES) - {p + "-dbgsym" for p in PACKAGES}
    check(not extra, "unexpected packages: %s" % sorted(extra))
    if faults:
        return
    for name in debs:
        version = fields[name].get("Version", "")
        check(version.rsplit("-", 1)[0] == args.version and "-" in version,
              "%s has version %s, the project %s with a Debian revision" % (name, version, args.version))

    library = os.path.join(roots["libencryptapi1"], "usr", "lib", multiarch(), "libEncryptAPI.so.1")
    name = soname(library) if os.path.exists(library) else None
    check(name == "libEncryptAPI.so.1", "the library's SONAME is %s" % name)
    if name:
        check(library_package(name) == "libencryptapi1",
              "SONAME %s calls for the package %s" % (name, library_package(name)))

    tool = depends(fields["rv480dl"].get("Depends", ""))
    for needed in ("libencryptapi1", "libhidapi-hidraw0", "libqt5quick5", "libqt5core5a", "libc6"):
        check(needed in tool, "rv480dl does not depend on %s (shlibs): %s" % (needed, fields["rv480dl"].get("Depends")))
    check(re.search(r"libencryptapi1 \(>= [^)]+\)", fields["rv480dl"].get("Depends", "")),
          "rv480dl's dependency on the library has no version from its symbols file")
    modules = qml_module_packages(args.source)
    print("QML imports and their packages:", ", ".join("%s: %s" % kv for kv in sorted(modules.items())))
    check({"QtQuick", "QtQuick.Window", "QtQuick.Templates", "QtQuick.Dialogs"} <= set(modules),
          "the screens' QML modules were not found on this machine: %s" % modules)
    for module, package in sorted(modules.items()):
        check(package in tool, "rv480dl does not depend on %s for the screens' import %s" % (package, module))
    check("qtwayland5" in depends(fields["rv480dl"].get("Recommends", "") + "," + fields["rv480dl"].get("Depends", "")),
          "rv480dl neither recommends nor depends on qtwayland5")
    check(re.match(r"libencryptapi1 \(= %s-[^)]+\)" % re.escape(args.version),
                   fields["libencryptapi-dev"].get("Depends", "")),
          "libencryptapi-dev: Depends %s" % fields["libencryptapi-dev"].get("Depends"))
    check(fields["libencryptapi1"].get("Multi-Arch") == "same", "libencryptapi1 is not Multi-Arch: same")


def check_lintian(changes):
    out = run(["lintian", "--pedantic", "--display-info", "--display-experimental", "--fail-on", "error,warning",
               changes])
    lines = [line for line in (out.stdout + out.stderr).splitlines() if line.strip()]
    print("lintian --pedantic --display-info --display-experimental:\n    " + ("\n    ".join(lines) if lines else "(nothing)"))
    faults_found = [line for line in lines if line[:2] in ("E:", "W:")]
    check(not faults_found and out.returncode == 0, "lintian reports errors or warnings (%d)" % out.returncode)


def check_source(out, version):
    """The source package: 3.0 (quilt), made of the release tarball (`make
    dist`, same bytes) and the packaging."""
    dscs = glob.glob(os.path.join(out, "*.dsc"))
    if not check(len(dscs) == 1, "source packages: %s" % dscs):
        return
    text = open(dscs[0], encoding="utf-8").read()
    form = re.search(r"^Format: (.*)$", text, re.M)
    check(form and form.group(1) == "3.0 (quilt)", "the source package's format is %s" % (form and form.group(1)))
    orig = os.path.join(out, "rv480dl_%s.orig.tar.gz" % version)
    release = os.path.join(out, "rv480dl-%s.tar.gz" % version)
    check(os.path.basename(orig) in text and re.search(r"rv480dl_%s-[^ ]+\.debian\.tar\.xz" % re.escape(version), text),
          "the source package is not the release tarball and debian.tar.xz:\n" + text)
    check(os.path.exists(orig) and os.path.exists(release)
          and open(orig, "rb").read() == open(release, "rb").read(),
          "the source package's tarball is not the release tarball")


# Fontconfig tags of the catalogues' languages (lang/*.ts).
def catalogue_languages(source):
    tags = set()
    for ts in glob.glob(os.path.join(source, "lang", "*.ts")):
        with open(ts, encoding="utf-8") as f:
            match = re.search(r'<TS [^>]*language="([^"]+)"', f.read(2000))
        if match:
            tags.add(match.group(1).lower().replace("_", "-"))
    return sorted(tags)


def font_packages(lang):
    """The packages of the fonts fontconfig finds for a language."""
    files = [line.split(":")[0] for line in run(["fc-list", ":lang=" + lang, "file"]).stdout.splitlines() if line]
    owners = set()
    for line in (run(["dpkg", "-S"] + files).stdout.splitlines() if files else []):
        owners |= {p.strip().split(":")[0] for p in line.split(": ", 1)[0].split(",")}
    return owners


def check_fonts(args, fields):
    """The language list shows each language's name in its own script:
    every catalogue language needs fonts that come with the package, either
    the font fontconfig itself depends on (first of its alternatives) or one
    of a package the utility depends on or recommends."""
    if not check(shutil.which("fc-list"), "fc-list is not installed (Debian package fontconfig)"):
        return
    base = re.search(r"^\s*\|?Depends: ((?:fonts|ttf)-\S+)", run(["apt-cache", "depends", "fontconfig-config"]).stdout,
                     re.M)
    related = depends(fields["rv480dl"].get("Depends", "") + "," + fields["rv480dl"].get("Recommends", ""))
    wanted = related | ({base.group(1)} if base else set())
    languages = catalogue_languages(args.source)
    check(len(languages) == 10, "catalogue languages: %s" % languages)
    for lang in languages:
        owners = font_packages(lang)
        check(owners & wanted, "no font for %s comes with rv480dl (%s); this machine has it from %s"
              % (lang, ", ".join(sorted(wanted)), ", ".join(sorted(owners)) or "no package"))


def expected_files(args, source):
    t = multiarch()
    app = "usr/lib/%s/rv480dl" % t
    icons = set()
    for base, _, files in os.walk(os.path.join(source, "data", "icons")):
        icons |= {os.path.join("usr/share/icons", os.path.relpath(os.path.join(base, f), os.path.join(source, "data", "icons")))
                  for f in files}
    catalogues = {"%s/lang/%s" % (app, os.path.basename(ts)[:-3] + ".qm") for ts in glob.glob(os.path.join(source, "lang", "*.ts"))}
    docs_of = lambda p: {"usr/share/doc/%s/copyright" % p, "usr/share/doc/%s/changelog.Debian.gz" % p,  # noqa: E731
                         "usr/share/lintian/overrides/%s" % p}
    return {
        "rv480dl": {
            "usr/bin/rv480dl", "usr/bin/" + args.launcher,
            "%s/%s" % (app, args.app_name), "%s/rv480dl" % app, "%s/resolution.res" % app,
            "lib/udev/rules.d/70-orva-rv480dl.rules",
            "usr/share/applications/%s.desktop" % args.app_id,
            "usr/share/metainfo/%s.metainfo.xml" % args.app_id,
            "usr/share/mime/packages/rv480dl.xml",
            "usr/share/man/man1/rv480dl.1.gz", "usr/share/man/man1/%s.1.gz" % args.launcher,
            "usr/share/bash-completion/completions/rv480dl",
            "usr/share/thumbnailers/rv480dl.thumbnailer",
        } | icons | catalogues | docs_of("rv480dl"),
        "libencryptapi1": {"usr/lib/%s/libEncryptAPI.so.1" % t, "usr/lib/%s/libEncryptAPI.so.1.0.0" % t}
        | docs_of("libencryptapi1"),
        "libencryptapi-dev": {"usr/include/EncryptAPI/EncryptApi.h", "usr/include/EncryptAPI/encryptapi_export.h",
                              "usr/lib/%s/libEncryptAPI.so" % t, "usr/lib/%s/pkgconfig/encryptapi.pc" % t}
        | docs_of("libencryptapi-dev"),
    }


def check_files(args, debs, roots, root):
    t = multiarch()
    for name, wanted in expected_files(args, args.source).items():
        present = tree(roots[name])
        for missing in sorted(wanted - present):
            check(False, "%s lacks %s" % (name, missing))
        for extra in sorted(present - wanted):
            check(False, "%s holds the unexpected %s" % (name, extra))

    app = os.path.join(root, "usr/lib/%s/rv480dl" % t)
    for link, target in (("rv480dl", "rv480dl"), (args.launcher, args.app_name)):
        path = os.path.join(root, "usr/bin", link)
        check(os.path.islink(path) and os.path.realpath(path) == os.path.realpath(os.path.join(app, target)),
              "/usr/bin/%s does not lead to %s" % (link, target))
    # The utility uses the library; the tool has the library's container code
    # built in (it reads a profile from the bytes of one open).
    for program in (os.path.join(app, "rv480dl"), os.path.join(app, args.app_name)):
        dynamic = run(["readelf", "-d", program]).stdout
        if program.endswith(args.app_name):
            check("libEncryptAPI.so.1" in dynamic, "%s does not use the library" % program)
        check("RPATH" not in dynamic and "RUNPATH" not in dynamic,
              "%s carries a library search path; the library is in the system folder" % program)

    rule = os.path.join(root, "lib/udev/rules.d/70-orva-rv480dl.rules")
    if os.path.exists(rule):
        text = open(rule).read()
        for needle in ('ATTRS{idVendor}=="%s"' % args.vid, 'ATTRS{idProduct}=="%s"' % args.pid, 'TAG+="uaccess"'):
            check(needle in text, "udev rule lacks %s" % needle)
    postinst = run(["dpkg-deb", "--info", debs["rv480dl"], "postinst"]).stdout
    check("udevadm trigger --subsystem-match=hidraw" in postinst,
          "rv480dl's postinst does not apply the rule to a switch already plugged in")

    desktop = os.path.join(root, "usr/share/applications/%s.desktop" % args.app_id)
    if os.path.exists(desktop):
        keys = dict(line.split("=", 1) for line in open(desktop, encoding="utf-8").read().splitlines() if "=" in line)
        check(keys.get("Exec") == "%s %%f" % args.launcher, "desktop entry: Exec=%s" % keys.get("Exec"))
        check(MIME_TYPE in keys.get("MimeType", "").split(";"), "desktop entry: MimeType=%s" % keys.get("MimeType"))
        if shutil.which("desktop-file-validate"):
            out = run(["desktop-file-validate", desktop])
            check(out.returncode == 0 and not out.stdout.strip(), "desktop entry: %s" % out.stdout)


def tool_env(root):
    env = dict(os.environ, LC_ALL="C.UTF-8", LD_LIBRARY_PATH=os.path.join(root, "usr/lib", multiarch()))
    env["PATH"] = os.path.join(root, "usr/bin") + ":" + env.get("PATH", "")
    return env


def make_profiles(root, work):
    """A profile written by the packaged tool (format 4, with the library's
    container writer built into it), and the same container in formats 3 and
    2, each read back by the tool (the packaged library tells their formats
    in check_dev). Returns {name: path}."""
    tool = os.path.join(root, "usr/bin/rv480dl")
    env = tool_env(root)
    folder = os.path.join(work, "profiles")
    os.makedirs(folder)
    doc = os.path.join(folder, "layout.json")
    with open(doc, "w") as f:
        f.write(DOCUMENT)
    written = os.path.join(folder, "desk.dl")
    made = run([tool, "import", doc, written], env=env)
    if not check(made.returncode == 0, "rv480dl import: %s" % made.stderr):
        return {}
    data = open(written, "rb").read()
    check(data[:4] == b"ZARO" and data[50:54] == bytes([1, 0, 72, 10]), "the written profile is not format 4")
    pad_and_payload = data[96:]
    format3 = bytearray(data[:95])
    format3[50:54] = bytes([1, 0, 72, 4])
    files = {"desk.dl": data, "desk": data, "older.dl": bytes(format3) + pad_and_payload,
             "older": bytes(format3) + pad_and_payload, "oldest.dl": pad_and_payload, "oldest": pad_and_payload}
    paths = {}
    for name, content in files.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(content)
        paths[name] = path
        back = run([tool, "export", path], env=env)
        check(back.returncode == 0 and back.stdout == DOCUMENT + "\n",
              "the packaged tool does not read %s back (%d): %s" % (name, back.returncode, back.stderr))
    return paths


def check_dev(root, work, profiles):
    """A C program built against the -dev package through pkg-config tells
    the container formats of the profiles."""
    if not shutil.which("cc") or not shutil.which("pkg-config"):
        return check(False, "cc or pkg-config missing")
    program = os.path.join(work, "formats.c")
    with open(program, "w") as f:
        f.write('#include <EncryptApi.h>\n#include <stdio.h>\n#include <string.h>\n'
                'int main(int argc, char **argv) {\n'
                '    for (int i = 1; i < argc; ++i) {\n'
                '        char16_t path[ENCRYPTAPI_PATH_UNITS] = {0};\n'
                '        for (size_t k = 0; k < strlen(argv[i]) && k + 1 < ENCRYPTAPI_PATH_UNITS; ++k)\n'
                '            path[k] = (unsigned char)argv[i][k];\n'
                '        printf("%d\\n", (int)CheckAcpFileVer(path));\n'
                '    }\n'
                '    return 0;\n}\n')
    env = dict(os.environ, PKG_CONFIG_SYSROOT_DIR=root,
               PKG_CONFIG_LIBDIR=os.path.join(root, "usr/lib", multiarch(), "pkgconfig"))
    flags = run(["pkg-config", "--cflags", "--libs", "encryptapi"], env=env)
    if not check(flags.returncode == 0, "pkg-config encryptapi: %s" % flags.stderr):
        return
    binary = os.path.join(work, "formats")
    made = run(["cc", "-std=c11", "-Wall", "-Werror", program, "-o", binary] + flags.stdout.split())
    if not check(made.returncode == 0, "building against libencryptapi-dev: %s" % made.stderr):
        return
    names = ["desk", "older", "oldest"]
    out = run([binary] + [profiles[n] for n in names], env=tool_env(root))
    check(out.stdout.split() == ["4", "3", "2"], "CheckAcpFileVer through the -dev package: %s %s" % (out.stdout, out.stderr))


def content_type(share_dirs, path, attribute="standard::content-type"):
    env = dict(os.environ, XDG_DATA_DIRS=":".join(share_dirs), XDG_DATA_HOME="/nonexistent")
    out = run(["gio", "info", "-a", attribute, path], env=env).stdout
    match = re.search(r"%s: (.*)" % re.escape(attribute), out)
    return match.group(1).strip() if match else None


def check_mime(root, work, profiles, app_id):
    if not check(shutil.which("gio") and shutil.which("update-mime-database"), "gio or update-mime-database missing"):
        return
    share = os.path.join(work, "share")
    os.makedirs(os.path.join(share, "mime", "packages"))
    shutil.copy(os.path.join(root, "usr/share/mime/packages/rv480dl.xml"), os.path.join(share, "mime", "packages"))
    made = run(["update-mime-database", os.path.join(share, "mime")], env=dict(os.environ, XDG_DATA_DIRS=share))
    check(made.returncode == 0 and not made.stderr.strip(), "update-mime-database: %s" % made.stderr)
    # Formats 4 and 3 by their header whatever the name; format 2 has only
    # its extension. With the system's database present too.
    ours = [share, "/usr/share"]
    expected = {"desk.dl": MIME_TYPE, "desk": MIME_TYPE, "older.dl": MIME_TYPE, "older": MIME_TYPE,
                "oldest.dl": MIME_TYPE, "oldest": "application/octet-stream"}
    for name, wanted in expected.items():
        got = content_type(ours, profiles[name])
        check(got == wanted, "with the package's MIME data %s is %s, expected %s" % (name, got, wanted))
        # No type of the system's database claims the extension or the header
        # (unless this package is installed on the machine).
        if not os.path.exists("/usr/share/mime/packages/rv480dl.xml"):
            system = content_type(["/usr/share"], profiles[name])
            check(system == "application/octet-stream", "the system's MIME database calls %s %s" % (name, system))
    icon = content_type(ours, profiles["desk.dl"], "standard::icon") or ""
    check(MIME_ICON in icon.split(", "), "the profile's icons are %s" % icon)
    check(os.path.exists(os.path.join(root, "usr/share/icons/hicolor/scalable/mimetypes/%s.svg" % MIME_ICON)),
          "the icon %s is not installed" % MIME_ICON)

    # The desktop entry is the application for the type once the cache that
    # desktop-file-utils' trigger writes on installation is there (TryExec
    # must find the launcher on PATH).
    os.makedirs(os.path.join(share, "applications"))
    shutil.copy(os.path.join(root, "usr/share/applications/%s.desktop" % app_id), os.path.join(share, "applications"))
    if check(shutil.which("update-desktop-database"), "update-desktop-database missing"):
        made = run(["update-desktop-database", os.path.join(share, "applications")])
        check(made.returncode == 0 and not made.stderr.strip(), "update-desktop-database: %s" % made.stderr)
    env = dict(tool_env(root), XDG_DATA_DIRS=share, XDG_DATA_HOME="/nonexistent", XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_CONFIG_DIRS="/nonexistent")
    registered = run(["gio", "mime", MIME_TYPE], env=env).stdout
    check("Default application for \u201c%s\u201d: %s.desktop" % (MIME_TYPE, app_id) in registered,
          "gio mime %s does not name the utility:\n%s" % (MIME_TYPE, registered))


# The home page's template with two rows of four monitors (row, column, port),
# without resolutions, as the templates are.
TEMPLATE = [(2, 3, 1), (2, 4, 2), (2, 5, 3), (2, 6, 4), (3, 3, 5), (3, 4, 6), (3, 5, 7), (3, 6, 8)]


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def check_thumbnailer(root, work):
    entry = os.path.join(root, "usr/share/thumbnailers/rv480dl.thumbnailer")
    if not os.path.exists(entry):
        return
    keys = dict(line.split("=", 1) for line in open(entry, encoding="utf-8").read().splitlines()
                if "=" in line and not line.startswith("#"))
    check(MIME_TYPE in keys.get("MimeType", "").split(";"), "thumbnailer: MimeType=%s" % keys.get("MimeType"))
    env = tool_env(root)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"):
        env.pop(name, None)
    if not check(shutil.which(keys.get("TryExec", ""), path=env["PATH"]), "thumbnailer: TryExec=%s not on PATH"
                 % keys.get("TryExec")):
        return
    folder = os.path.join(work, "thumbnails")
    os.makedirs(folder)
    doc = os.path.join(folder, "template.json")
    with open(doc, "w") as f:
        f.write('[{"acceleration":"0","speed":"0","position":"0","monitorlist":[%s]}]' % ",".join(
            '{"row":"%d","col":"%d","width":"0","height":"0","portnum":"%d"}' % m for m in TEMPLATE))
    profile = os.path.join(folder, "template.dl")
    made = run([os.path.join(root, "usr/bin/rv480dl"), "import", doc, profile], env=env)
    if not check(made.returncode == 0, "importing the template: %s" % made.stderr):
        return
    refused = os.path.join(folder, "refused.dl")
    with open(refused, "wb") as f:
        f.write(b"ZARO" + bytes(400))
    for size, source, drawn in ((128, profile, True), (256, profile, True), (128, refused, False)):
        png = os.path.join(folder, "%s-%d.png" % (os.path.basename(source), size))
        command = [{"%s": str(size), "%i": source, "%o": png}.get(w, w) for w in keys.get("Exec", "").split()]
        out = run(command, env=env)
        if drawn:
            check(out.returncode == 0 and os.path.exists(png) and png_size(png) == (size, size),
                  "the thumbnailer entry (%s) gave %d, %s: %s" % (" ".join(command), out.returncode,
                                                                  os.path.exists(png) and png_size(png), out.stderr))
        else:
            check(out.returncode != 0 and not os.path.exists(png),
                  "the thumbnailer entry drew a refused file (%d)" % out.returncode)


def check_man(root):
    pages = sorted(glob.glob(os.path.join(root, "usr/share/man/man1/*.1.gz")))
    check(len(pages) == 2, "manual pages: %s" % pages)
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    rule = "/lib/udev/rules.d/70-orva-rv480dl.rules"
    for page in pages:
        shown = run(["man", "--warnings=w", "-E", "UTF-8", "-l", page], env=env)
        check(shown.returncode == 0 and "NAME" in shown.stdout and not shown.stderr.strip(),
              "man -l %s: %d %s" % (page, shown.returncode, shown.stderr))
        files = shown.stdout.split("\nFILES\n", 1)[-1].split("\nSEE ALSO\n")[0].split("\nEXAMPLES\n")[0]
        check(re.search(r"^ +%s$" % re.escape(rule), files, re.M),
              "%s: FILES does not name the packaged rule %s:\n%s" % (page, rule, files))
        check("/etc/udev" not in files and "/usr/local" not in files,
              "%s: FILES sends readers elsewhere than the packaged files:\n%s" % (page, files))
        with gzip.open(page, "rt", encoding="utf-8") as f:
            text = f.read()
        typeset = subprocess.run(["groff", "-ww", "-man", "-z", "-Tutf8"], input=text, capture_output=True, text=True)
        check(typeset.returncode == 0 and not typeset.stderr.strip(), "groff -ww on %s: %s" % (page, typeset.stderr))


def check_completion(root, work):
    interface = docs.tool_interface(os.path.join(root, "usr/bin/rv480dl"), env=tool_env(root))
    cwd = os.path.join(work, "completion")
    os.makedirs(cwd)
    for name in ("desk.dl", "layout.json", "notes.txt"):
        open(os.path.join(cwd, name), "w").close()
    share = os.path.join(root, "usr/share")
    cases = [(["rv480dl", ""], sorted(set(interface["commands"]) | {"help"})),
             (["rv480dl", "show", ""], ["desk.dl"]),
             (["rv480dl", "import", ""], ["-", "layout.json"])]
    for name, command in interface["commands"].items():
        cases.append((["rv480dl", name, "--"], sorted({o for o in command["options"] if o.startswith("--")} | {"--"})))
    for words, wanted in cases:
        got = docs.complete(share, words, cwd)
        check(got == wanted, "the packaged completion offers %s for %r, expected %s" % (got, " ".join(words), wanted))


def main():
    parser = argparse.ArgumentParser()
    for name in ("source", "work", "jobs", "version", "app-name", "app-id", "launcher", "vid", "pid"):
        parser.add_argument("--" + name, required=True)
    args = parser.parse_args()
    orvatest.require("dpkg-buildpackage", "dh", "lintian")
    began = time.monotonic()
    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    out = os.path.join(args.work, "out")
    if not build(args, out):
        print("the package build failed")
        return 1
    debs = {os.path.basename(p).split("_")[0]: p for p in glob.glob(os.path.join(out, "*.deb"))}
    print(run(["ls", "-l"] + sorted(debs.values())).stdout)
    fields = {name: control(path) for name, path in debs.items()}
    check_lintian(glob.glob(os.path.join(out, "*.changes"))[0])
    check_source(out, args.version)
    if "rv480dl" in fields:
        check_fonts(args, fields)

    with tempfile.TemporaryDirectory(prefix="orva-packages-") as work:
        roots = {}
        root = os.path.join(work, "root")
        for name in PACKAGES:
            if name in debs:
                roots[name] = os.path.join(work, "only", name)
                for target in (roots[name], root):
                    os.makedirs(target, exist_ok=True)
                    subprocess.run(["dpkg-deb", "-x", debs[name], target], check=True)
        check_control(args, debs, fields, roots)
        if any(name not in debs for name in PACKAGES):
            return 1
        check_files(args, debs, roots, root)
        profiles = make_profiles(root, work)
        if profiles:
            check_dev(root, work, profiles)
            check_mime(root, work, profiles, args.app_id)
        check_thumbnailer(root, work)
        check_man(root)
        check_completion(root, work)
    print("packaging checks: %.0f s" % (time.monotonic() - began))
    return verdict("packages complete")


if __name__ == "__main__":
    sys.exit(main())
