#!/usr/bin/env python3

# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Generate the utility's artwork.

Every picture is described here as an SVG document.  The script writes the
SVG sources to tools/artwork/svg/, renders them to PNG with rsvg-convert,
recompresses the PNGs with ImageMagick and writes the animated upload GIF
and the Windows icon.  Only the Python standard library is used.

    python3 tools/artwork/make_artwork.py            # write SVG and render
    python3 tools/artwork/make_artwork.py --svg-only # only write the SVG sources
    python3 tools/artwork/make_artwork.py --list     # list the outputs
    python3 tools/artwork/make_artwork.py --check    # check the committed files

Palette: navy #084576, light #F1F1F1, orange #FF9B00, steel #449ABE,
blue #4A90E2, cyan #35BAEC, white, greys #CBCBCB / #C0C0C0.
Text is set in "Liberation Sans"; the brand word mark is drawn from
strokes so that it never depends on an installed font.
"""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
SVG_DIR = os.path.join(HERE, "svg")

# ImageMagick: the plain `convert` on PATH may be something else on some
# machines, so the Debian binaries are named by their full path.
IM_CONVERT = "/usr/bin/convert"
RSVG = shutil.which("rsvg-convert") or "/usr/bin/rsvg-convert"

NAVY = "#084576"
HEADNAVY = "#084476"
LIGHT = "#F1F1F1"
ORANGE = "#FF9B00"
STEEL = "#449ABE"
BLUE = "#4A90E2"
CYAN = "#35BAEC"
WHITE = "#FFFFFF"
GREY = "#CBCBCB"
GREY2 = "#C0C0C0"
FONT = "Liberation Sans"

IMAGES = "src/ui/Images"
BRAND = "company/orva"
ICON_NAME = "org.orva.RV480DL"
# The icon of the profile files' MIME type, application/x-rv480dl-profile.
PROFILE_ICON_NAME = "application-x-rv480dl-profile"

# Monitor arrangements of the twelve templates: picture number -> list of
# (row, column, port) in list order.
TEMPLATES = {
    11: [(2, 3, 1), (2, 4, 2), (2, 5, 3), (2, 6, 4)],
    12: [(2, 3, 1), (3, 3, 2), (3, 4, 3), (3, 5, 4)],
    13: [(2, 4, 1), (3, 3, 2), (3, 4, 3), (3, 5, 4)],
    14: [(2, 5, 1), (3, 3, 2), (3, 4, 3), (3, 5, 4)],
    21: [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 3, 4)],
    22: [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 4, 4)],
    23: [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 5, 4)],
    24: [(2, 3, 1), (2, 4, 2), (3, 3, 3), (3, 4, 4)],
    41: [(1, 4, 1), (2, 4, 2), (3, 4, 3), (4, 4, 4)],
    42: [(2, 3, 1), (2, 4, 2), (2, 5, 3), (2, 6, 4),
         (3, 3, 5), (3, 4, 6), (3, 5, 7), (3, 6, 8)],
    43: [(2, 3, 1), (2, 4, 2), (2, 5, 3), (3, 2, 4),
         (3, 3, 5), (3, 4, 6), (3, 5, 7), (3, 6, 8)],
    44: [(1, 3, 1), (1, 4, 5), (2, 3, 2), (2, 4, 6),
         (3, 3, 3), (3, 4, 7), (4, 3, 4), (4, 4, 8)],
}

# Left edges of the four port markers (14 x 14 square, 2 px gap, 4 x 4 dot)
# that the status list lays over the switch-unit pictures, and their top.
UNIT_MARKER_X = (68, 94, 120, 146)
UNIT_MARKER_Y = 8
UNIT_MARKER_PITCH = 26


# --------------------------------------------------------------------------
# SVG helpers

def f(v):
    """Compact number text for SVG attributes."""
    if isinstance(v, float):
        s = "%.3f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


# The artwork's licence, at the top of every SVG this script writes.
# REUSE-IgnoreStart (the text names the pictures' licence, not this script's)
SVG_LICENCE = ("<!--\n"
               "SPDX-FileCopyrightText: The RV480DL utility authors\n\n"
               "SPDX-License-Identifier: CC-BY-SA-4.0\n"
               "-->\n")
# REUSE-IgnoreEnd


def svg_doc(w, h, body, defs=""):
    d = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n' + SVG_LICENCE +
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" '
            'viewBox="0 0 %s %s">\n%s%s\n</svg>\n'
            % (f(w), f(h), f(w), f(h), d, body))


def rect(x, y, w, h, **kw):
    return "<rect %s/>" % attrs(x=x, y=y, width=w, height=h, **kw)


def circle(cx, cy, r, **kw):
    return "<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw)


def path(d, **kw):
    return "<path %s/>" % attrs(d=d, **kw)


def poly(points, **kw):
    pts = " ".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)
    return "<polygon %s/>" % attrs(points=pts, **kw)


def line(x1, y1, x2, y2, **kw):
    return "<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)


def text(x, y, s, size, fill, weight="normal", anchor="middle", **kw):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return ('<text %s>%s</text>'
            % (attrs(x=x, y=y, font_family=FONT, font_size=size,
                     font_weight=weight, fill=fill, text_anchor=anchor, **kw), s))


def group(body, transform=None, **kw):
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), body)


# --------------------------------------------------------------------------
# Shared glyphs

def cursor(x, y, scale=1.0, fill=WHITE, outline=NAVY, sw=1.2):
    """A pointer arrow with its tip at (x, y); about 20 * scale high."""
    pts = [(0, 0), (0, 17), (4.2, 13.2), (7, 19.6), (9.8, 18.4),
           (7.1, 12.2), (12.6, 12.2)]
    d = "M" + " L".join("%s,%s" % (f(float(px)), f(float(py))) for px, py in pts) + " Z"
    return path(d, fill=fill, stroke=outline, stroke_width=sw / scale,
                stroke_linejoin="round",
                transform="translate(%s %s) scale(%s)" % (f(float(x)), f(float(y)), f(float(scale))))


def monitor(x, y, w, h, stroke, fill="none", sw=2.0, stand=True, radius=2.0,
            stand_h=None):
    """Outline monitor: a screen of w x h at (x, y) with neck and base below."""
    out = [rect(x, y, w, h, rx=radius, fill=fill, stroke=stroke, stroke_width=sw)]
    if stand:
        sh = stand_h if stand_h is not None else max(3.0, h * 0.18)
        cx = x + w / 2.0
        nw = max(2.0, w * 0.12)
        out.append(rect(cx - nw / 2, y + h + sw / 2, nw, sh * 0.6, fill=stroke))
        bw = max(6.0, w * 0.42)
        out.append(rect(cx - bw / 2, y + h + sw / 2 + sh * 0.6, bw, max(1.5, sh * 0.4),
                        rx=max(0.5, sh * 0.2), fill=stroke))
    return "".join(out)


def tick(cx, cy, size, color, sw):
    s = size / 2.0
    d = "M%s,%s L%s,%s L%s,%s" % (f(cx - s), f(cy + 0.05 * size), f(cx - 0.15 * size),
                                   f(cy + 0.38 * size), f(cx + s), f(cy - 0.35 * size))
    return path(d, fill="none", stroke=color, stroke_width=sw,
                stroke_linecap="round", stroke_linejoin="round")


def cross(cx, cy, size, color, sw):
    s = size / 2.0
    return path("M%s,%s L%s,%s M%s,%s L%s,%s" % (
        f(cx - s), f(cy - s), f(cx + s), f(cy + s), f(cx + s), f(cy - s), f(cx - s), f(cy + s)),
        fill="none", stroke=color, stroke_width=sw, stroke_linecap="round")


def fail_badge(cx, cy, r):
    return circle(cx, cy, r, fill=ORANGE) + cross(cx, cy, r * 0.8, WHITE, max(1.5, r * 0.22))


def ok_badge(cx, cy, r):
    return circle(cx, cy, r, fill=CYAN) + tick(cx, cy, r * 1.05, WHITE, max(1.5, r * 0.22))


def caution(x, y, w, h):
    """Rounded caution triangle in the box (x, y, w, h)."""
    sw = w * 0.07
    p1 = (x + w / 2.0, y + sw)
    p2 = (x + w - sw, y + h - sw)
    p3 = (x + sw, y + h - sw)
    out = [poly([p1, p2, p3], fill=ORANGE, stroke=ORANGE, stroke_width=sw * 2,
                stroke_linejoin="round")]
    cx = x + w / 2.0
    out.append(rect(cx - w * 0.055, y + h * 0.33, w * 0.11, h * 0.34, rx=w * 0.05, fill=WHITE))
    out.append(circle(cx, y + h * 0.79, w * 0.065, fill=WHITE))
    return "".join(out)


# --------------------------------------------------------------------------
# Brand: emblem and word mark

def emblem(x, y, size):
    """The brand emblem: a blue tile with two screens and a pointer that
    drifts from one screen to the other.  Designed on a 64 unit square."""
    s = size / 64.0
    body = [
        rect(2, 2, 60, 60, rx=13, fill=BLUE),
        # screens
        rect(8, 17, 22, 16, rx=2, fill=NAVY, stroke=WHITE, stroke_width=3.4),
        rect(34, 17, 22, 16, rx=2, fill=NAVY, stroke=WHITE, stroke_width=3.4),
        # stands
        rect(17, 35, 4, 6, fill=WHITE), rect(12, 41, 14, 3.4, rx=1.5, fill=WHITE),
        rect(43, 35, 4, 6, fill=WHITE), rect(38, 41, 14, 3.4, rx=1.5, fill=WHITE),
        cursor(27.5, 22, 1.35, fill=ORANGE, outline=WHITE, sw=2.2),
    ]
    return group("".join(body), transform="translate(%s %s) scale(%s)" % (f(float(x)), f(float(y)), f(s)))


def _legs_clip(cid, w, h):
    return '<clipPath id="%s"><rect x="-2" y="0" width="%s" height="%s"/></clipPath>' % (
        cid, f(w + 4.0), f(h))


def wordmark(x, y, h, color=WHITE, accent=ORANGE, uid="wm"):
    """The word ORVA drawn from strokes, cap height h, top-left at (x, y).
    Returns (svg, defs, width)."""
    s = 0.2 * h          # stroke weight
    gap = 0.17 * h
    parts = []
    defs = []
    cx = 0.0

    # O
    ow = 1.0 * h
    parts.append("<ellipse %s/>" % attrs(cx=cx + ow / 2, cy=h / 2, rx=(ow - s) / 2,
                                          ry=(h - s) / 2, fill="none", stroke=color,
                                          stroke_width=s))
    cx += ow + gap

    # R
    rw = 0.8 * h
    x0 = cx + s / 2
    bowl_b = 0.56 * h
    r = (bowl_b - s / 2) / 2          # bowl radius (centre line)
    bx = cx + rw - s / 2 - r
    d = ("M%s,%s L%s,%s L%s,%s A%s,%s 0 0 1 %s,%s L%s,%s" % (
        f(x0), f(h), f(x0), f(s / 2), f(bx), f(s / 2), f(r), f(r), f(bx), f(bowl_b),
        f(x0), f(bowl_b)))
    cid = "%s-clip" % uid
    defs.append(_legs_clip(cid, 10 * h, h))
    leg = "M%s,%s L%s,%s" % (f(bx - 0.05 * h), f(bowl_b), f(cx + rw - s * 0.55 + 0.1 * h),
                             f(h + 0.2 * h))
    parts.append(group(path(d, fill="none", stroke=color, stroke_width=s,
                            stroke_linejoin="miter") +
                       path(leg, fill="none", stroke=color, stroke_width=s * 1.05),
                       clip_path="url(#%s)" % cid))
    cx += rw + gap * 0.55       # the R's leg leaves open space on its own

    # V and A share their geometry; A is V upside down, and its counter
    # holds an orange triangle instead of a crossbar.
    vw = 1.05 * h
    top = -0.3 * h          # far end of the arms, clipped away
    tip = 1.02 * h          # the pointed end, clipped flat
    inset = s * 0.62        # centre line of an arm at the far end

    def v_path(left, flip):
        xa = left + inset
        xb = left + vw - inset
        xm = left + vw / 2
        if flip:
            return "M%s,%s L%s,%s L%s,%s" % (f(xa), f(h - top), f(xm), f(h - tip),
                                             f(xb), f(h - top))
        return "M%s,%s L%s,%s L%s,%s" % (f(xa), f(top), f(xm), f(tip), f(xb), f(top))

    parts.append(group(path(v_path(cx, False), fill="none", stroke=color, stroke_width=s,
                            stroke_linejoin="miter", stroke_miterlimit=10),
                       clip_path="url(#%s)" % cid))
    # Kern the A under the V's right arm: the two arms are parallel, so put
    # them a constant distance apart.
    span = vw / 2 - inset
    t = (tip - 0.5 * h) / (tip - top)
    cross_w = s * math.sqrt(1 + (span / (tip - top)) ** 2)
    cx += 2 * t * span + 0.22 * h + cross_w

    xm = cx + vw / 2
    # inner edge half-width of the A's counter at height y
    def inner_half(y):
        return (y - (h - tip)) / (tip - top) * span - cross_w / 2
    gap_a = 0.07 * h
    y_apex = 0.46 * h
    for _ in range(3):       # the triangle's apex sits where the counter is wide enough
        if inner_half(y_apex) > 0.02 * h:
            break
        y_apex += 0.05 * h
    base_half = inner_half(h) - gap_a
    parts.append(poly([(xm, y_apex + gap_a), (xm + base_half, h), (xm - base_half, h)],
                      fill=accent))
    parts.append(group(path(v_path(cx, True), fill="none", stroke=color, stroke_width=s,
                            stroke_linejoin="miter", stroke_miterlimit=10),
                       clip_path="url(#%s)" % cid))
    cx += vw

    body = group("".join(parts), transform="translate(%s %s)" % (f(float(x)), f(float(y))))
    return body, "".join(defs), cx


def wordmark_width(h):
    return wordmark(0, 0, h)[2]


# --------------------------------------------------------------------------
# Asset catalogue.  Each entry: (output path relative to the repository,
# width, height, svg text).

def brand_assets():
    out = []
    # Home logo: emblem and word mark, 130 x 40.
    wm, defs, ww = wordmark(0, 0, 20, uid="logo")
    body = emblem(1, 2, 36) + group(wm, transform="translate(%s 10)" % f(128.5 - ww))
    out.append(("%s/logo.png" % BRAND, 130, 40, svg_doc(130, 40, body, defs)))

    # Small logo for the editor's title strip: the word mark alone, 55 x 16.
    h = 12.0
    wm, defs, ww = wordmark(0, 0, h, uid="logos")
    body = group(wm, transform="translate(%s 2)" % f((55 - ww) / 2.0))
    out.append(("%s/logo_s.png" % BRAND, 55, 16, svg_doc(55, 16, body, defs)))

    # Home page background, 1280 x 669.
    w, h = 1280, 669
    defs = (
        '<radialGradient id="glow" cx="0.72" cy="0.18" r="0.85">'
        '<stop offset="0" stop-color="#0E5C96"/>'
        '<stop offset="0.55" stop-color="#084576"/>'
        '<stop offset="1" stop-color="#05304F"/></radialGradient>'
        '<pattern id="grid" width="40" height="40" patternUnits="userSpaceOnUse">'
        '<path d="M40,0 L0,0 L0,40" fill="none" stroke="#FFFFFF" stroke-opacity="0.035" '
        'stroke-width="1"/></pattern>'
        '<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.06"/>'
        '<stop offset="0.25" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
    )
    arcs = []
    for i, rr in enumerate((420, 520, 620)):
        arcs.append(circle(1180, 720, rr, fill="none", stroke="#35BAEC",
                           stroke_opacity=f(0.05 - i * 0.012), stroke_width=2))
    body = (rect(0, 0, w, h, fill="url(#glow)") +
            rect(0, 0, w, h, fill="url(#grid)", shape_rendering="crispEdges") +
            rect(0, 0, w, h, fill="url(#fade)") + "".join(arcs))
    out.append(("%s/application_bg.png" % BRAND, w, h, svg_doc(w, h, body, defs)))
    return out


def app_icon_svg(size=64):
    return svg_doc(size, size, emblem(0, 0, size))


def app_icon_svg_16():
    """The emblem redrawn on the pixel grid for 16 x 16."""
    b = [rect(0, 0, 16, 16, rx=3, fill=BLUE)]
    for x0 in (1, 9):
        b.append(rect(x0, 3, 6, 6, fill=WHITE, shape_rendering="crispEdges"))
        b.append(rect(x0 + 1, 4, 4, 4, fill=NAVY, shape_rendering="crispEdges"))
        b.append(rect(x0 + 2, 9, 2, 2, fill=WHITE, shape_rendering="crispEdges"))
        b.append(rect(x0 + 1, 11, 4, 1, fill=WHITE, shape_rendering="crispEdges"))
    b.append(cursor(7, 5, 0.5, fill=ORANGE, outline=WHITE, sw=1.0))
    return svg_doc(16, 16, "".join(b))


def profile_icon_svg(size=64):
    """The icon of a profile file: a page with a folded corner that holds a
    small arrangement of monitors and the emblem's pointer.  Designed on a
    64 unit square, like the emblem."""
    s = size / 64.0
    fold = 14
    page = "M12,3 L%s,3 L52,%s L52,61 L12,61 Z" % (f(52 - fold), f(3 + fold))
    body = [
        path(page, fill=WHITE, stroke=GREY2, stroke_width=2, stroke_linejoin="round"),
        path("M%s,3 L%s,%s L52,%s Z" % (f(52 - fold), f(52 - fold), f(3 + fold), f(3 + fold)),
             fill=GREY, stroke=GREY2, stroke_width=2, stroke_linejoin="round"),
        rect(12, 49, 40, 12, fill=BLUE),
        rect(17, 52.5, 30, 5, rx=1, fill=WHITE),
    ]
    # Three monitors in an L: two side by side, one below the left one.
    for x, y in ((17, 21), (33, 21), (17, 34)):
        body.append(rect(x, y, 14, 10, rx=1.5, fill=NAVY, stroke=STEEL, stroke_width=1.5))
    body.append(cursor(35, 33, 0.75, fill=ORANGE, outline=WHITE, sw=1.6))
    return svg_doc(size, size, group("".join(body), transform="scale(%s)" % f(s)))


def header_assets():
    out = []
    out.append(("%s/close.png" % IMAGES, 10, 10, svg_doc(10, 10, cross(5, 5, 7.4, WHITE, 1.7))))
    out.append(("%s/min.png" % IMAGES, 11, 1, svg_doc(11, 1, rect(0, 0, 11, 1, fill=WHITE))))

    # Horizontal accent line (1280 x 2) with faded ends.
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#35BAEC" stop-opacity="0"/>'
            '<stop offset="0.2" stop-color="#35BAEC" stop-opacity="0.9"/>'
            '<stop offset="0.8" stop-color="#35BAEC" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#35BAEC" stop-opacity="0"/></linearGradient>')
    out.append(("%s/application_line.png" % IMAGES, 1280, 2,
                svg_doc(1280, 2, rect(0, 0, 1280, 2, fill="url(#g)"), defs)))

    # Home-page rule: a light line at the bottom of a 1280 x 77 strip.
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="0.15" stop-color="#FFFFFF" stop-opacity="0.35"/>'
            '<stop offset="0.85" stop-color="#FFFFFF" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>')
    out.append(("%s/bg-homepagelinew.png" % IMAGES, 1280, 77,
                svg_doc(1280, 77, rect(0, 76, 1280, 1, fill="url(#g)"), defs)))

    # Vertical separator, 2 x 400, brightest in the middle.
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.05"/>'
            '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0.05"/></linearGradient>')
    out.append(("%s/sideline.png" % IMAGES, 2, 400,
                svg_doc(2, 400, rect(0, 0, 1, 400, fill="url(#g)") +
                        rect(1, 0, 1, 400, fill="#000000", fill_opacity="0.12"), defs)))

    # Globe for the language list.
    g = [circle(10, 10, 8.2, fill="none", stroke=WHITE, stroke_width=1.5),
         "<ellipse %s/>" % attrs(cx=10, cy=10, rx=3.6, ry=8.2, fill="none", stroke=WHITE,
                                 stroke_width=1.3),
         line(1.8, 10, 18.2, 10, stroke=WHITE, stroke_width=1.3),
         path("M3.4,5.6 Q10,8 16.6,5.6 M3.4,14.4 Q10,12 16.6,14.4", fill="none",
              stroke=WHITE, stroke_width=1.1)]
    out.append(("%s/icon_language.png" % IMAGES, 20, 20, svg_doc(20, 20, "".join(g))))

    # Home glyph.
    for col, suffix in ((WHITE, "n"),):
        g = path("M3,11.5 L12,4 L21,11.5 M5.5,10 L5.5,20 L10,20 L10,14.5 L14,14.5 L14,20 "
                 "L18.5,20 L18.5,10", fill="none", stroke=col, stroke_width=1.8,
                 stroke_linejoin="round", stroke_linecap="round")
        out.append(("%s/btn_home_%s.png" % (IMAGES, suffix), 24, 24, svg_doc(24, 24, g)))
    return out


def hover_pair(name, w, h, draw):
    """Normal (white) and hovered (orange) forms of a line icon."""
    return [("%s/%s-n.png" % (IMAGES, name), w, h, svg_doc(w, h, draw(WHITE))),
            ("%s/%s-h.png" % (IMAGES, name), w, h, svg_doc(w, h, draw(ORANGE)))]


def icon_assets():
    out = []

    def new_doc(c):
        return (path("M3,1.5 L9.5,1.5 L13,5 L13,14.5 L3,14.5 Z M9.5,1.5 L9.5,5 L13,5",
                     fill="none", stroke=c, stroke_width=1.3, stroke_linejoin="round") +
                path("M8,7.4 L8,12.6 M5.4,10 L10.6,10", fill="none", stroke=c,
                     stroke_width=1.4, stroke_linecap="round"))

    def open_folder(c):
        return (path("M1.5,3 L6,3 L7.5,4.7 L13,4.7 L13,6.6", fill="none", stroke=c,
                     stroke_width=1.3, stroke_linejoin="round", stroke_linecap="round") +
                path("M1.5,3 L1.5,13.3 L12.4,13.3 L14.8,7.2 L4.2,7.2 L1.5,13.3", fill="none",
                     stroke=c, stroke_width=1.3, stroke_linejoin="round"))

    out += hover_pair("btn-new", 16, 16, new_doc)
    out += hover_pair("btn-open", 16, 16, open_folder)

    def local(c):
        # A floppy-style save glyph.
        return (path("M2,2 L13,2 L16,5 L16,16 L2,16 Z", fill="none", stroke=c, stroke_width=1.4,
                     stroke_linejoin="round") +
                rect(5, 2, 7, 4.4, fill="none", stroke=c, stroke_width=1.2) +
                rect(9.2, 3, 1.6, 2.4, fill=c) +
                rect(4.6, 10, 8.8, 6, fill="none", stroke=c, stroke_width=1.2))

    def device(c):
        # The switch with an arrow going into it.
        return (rect(1.5, 10, 15, 6.5, rx=1.5, fill="none", stroke=c, stroke_width=1.4) +
                rect(4, 12.4, 2, 1.8, fill=c) + rect(7, 12.4, 2, 1.8, fill=c) +
                rect(10, 12.4, 2, 1.8, fill=c) + circle(14.1, 13.3, 0.9, fill=c) +
                path("M9,1.2 L9,7.8 M5.8,4.8 L9,8 L12.2,4.8", fill="none", stroke=c,
                     stroke_width=1.5, stroke_linecap="round", stroke_linejoin="round"))

    out += hover_pair("icon-local", 18, 18, local)
    out += hover_pair("icon-device", 18, 18, device)

    # Next button: an arrow in a circle.
    for suffix, fill in (("n", NAVY), ("h", ORANGE)):
        body = (circle(16, 16, 15, fill=fill) +
                path("M9.5,16 L22,16 M17,10.8 L22.4,16 L17,21.2", fill="none", stroke=WHITE,
                     stroke_width=2.6, stroke_linecap="round", stroke_linejoin="round"))
        out.append(("%s/btn-next-%s.png" % (IMAGES, suffix), 32, 32, svg_doc(32, 32, body)))

    # Add-a-monitor icon.
    body = (circle(17, 17, 15, fill="none", stroke="#FF9900", stroke_width=2.6) +
            path("M17,9.5 L17,24.5 M9.5,17 L24.5,17", fill="none", stroke="#FF9900",
                 stroke_width=3, stroke_linecap="round"))
    out.append(("%s/btn-addamonitor.png" % IMAGES, 34, 34, svg_doc(34, 34, body)))

    # Delete icon for a placed monitor (on the blue tile).
    body = (circle(15, 15, 13, fill=NAVY, stroke=WHITE, stroke_width=1.6) +
            path("M9.6,10.6 L20.4,10.6 M13.2,10.4 L13.2,8.6 L16.8,8.6 L16.8,10.4",
                 fill="none", stroke=WHITE, stroke_width=1.5, stroke_linecap="round",
                 stroke_linejoin="round") +
            path("M10.9,12.4 L11.8,21.6 L18.2,21.6 L19.1,12.4", fill="none", stroke=WHITE,
                 stroke_width=1.5, stroke_linejoin="round") +
            path("M13.9,14.2 L14.1,19.6 M16.1,14.2 L15.9,19.6", fill="none", stroke=WHITE,
                 stroke_width=1.2, stroke_linecap="round"))
    out.append(("%s/btn-monitordelete-b.png" % IMAGES, 30, 30, svg_doc(30, 30, body)))

    # Result and caution icons, 45 x 45.
    out.append(("%s/img-successfully.png" % IMAGES, 45, 45, svg_doc(45, 45, ok_badge(22.5, 22.5, 21.5))))
    out.append(("%s/img-fail.png" % IMAGES, 45, 45, svg_doc(45, 45, fail_badge(22.5, 22.5, 21.5))))
    out.append(("%s/img-caveat.png" % IMAGES, 45, 45, svg_doc(45, 45, caution(0.5, 1.5, 44, 41))))
    return out


def orientation_assets():
    out = []
    for name, portrait in (("btn-horizontal", False), ("btn-vertical", True)):
        for suffix in ("n", "h"):
            hl = suffix == "h"
            body = rect(1, 1, 53, 53, rx=7,
                        fill=ORANGE if hl else "#FFFFFF",
                        fill_opacity=None if hl else "0.06",
                        stroke=ORANGE if hl else STEEL, stroke_width=1.5)
            if portrait:
                body += monitor(19, 8.5, 17, 27, WHITE, sw=2.2, stand_h=8, radius=1.5)
            else:
                body += monitor(11, 12, 33, 21, WHITE, sw=2.2, stand_h=8, radius=1.5)
            out.append(("%s/%s-%s.png" % (IMAGES, name, suffix), 55, 55, svg_doc(55, 55, body)))
    return out


def monitor_tile_asset():
    # Drawn for the blue tile: the picture is 133 x 133 and the port button
    # (100 x 28) covers y 75..103 of it, so the screen sits above the button
    # and only the base of the stand shows below.
    body = (rect(9, 10, 115, 62, rx=4, fill="#FFFFFF", fill_opacity="0.14",
                 stroke=WHITE, stroke_width=2.6) +
            rect(15, 16, 103, 50, rx=2, fill="none", stroke=WHITE, stroke_opacity="0.45",
                 stroke_width=1) +
            path("M22,60 L50,22 M34,60 L62,22", fill="none", stroke=WHITE,
                 stroke_opacity="0.18", stroke_width=5, stroke_linecap="round") +
            rect(60, 73, 13, 38, fill=WHITE, fill_opacity="0.85") +
            rect(38, 109, 57, 6, rx=3, fill=WHITE))
    return [("%s/img-monitor-b.png" % IMAGES, 133, 133, svg_doc(133, 133, body))]


def grid_background_asset():
    w, h = 1040, 660
    defs = ('<pattern id="p" width="20" height="20" patternUnits="userSpaceOnUse">'
            '<rect width="20" height="20" fill="#F1F1F1"/>'
            '<path d="M20,0 L0,0 L0,20" fill="none" stroke="#E3E3E3" stroke-width="1"/>'
            '</pattern>'
            '<pattern id="q" width="100" height="100" patternUnits="userSpaceOnUse">'
            '<path d="M100,0 L0,0 L0,100" fill="none" stroke="#D8DEE4" stroke-width="1"/>'
            '</pattern>')
    body = (rect(0, 0, w, h, fill="url(#p)", shape_rendering="crispEdges") +
            rect(0, 0, w, h, fill="url(#q)", shape_rendering="crispEdges"))
    return [("%s/img-line.png" % IMAGES, w, h, svg_doc(w, h, body, defs))]


def pointer_position_assets():
    # 155 x 90: a monitor whose screen shows the pointer at one of five places.
    places = {
        "img-upperleft": (0.0, 0.0),
        "img-upperright": (1.0, 0.0),
        "img-lowerleft": (0.0, 1.0),
        "img-lowerright": (1.0, 1.0),
        "img-middle": (0.5, 0.5),
    }
    out = []
    sx0, sy0, sw, sh = 3.0, 2.0, 149.0, 72.0        # bezel
    ix0, iy0, iw, ih = sx0 + 5, sy0 + 5, sw - 10, sh - 10   # screen
    for name, (px, py) in places.items():
        body = [rect(sx0, sy0, sw, sh, rx=5, fill=NAVY),
                rect(ix0, iy0, iw, ih, rx=2, fill="#FFFFFF"),
                rect(72, 74, 11, 8, fill=NAVY),
                rect(52, 82, 51, 6, rx=3, fill=NAVY)]
        # the five places as faint dots, the chosen one as an orange target
        for qx, qy in places.values():
            cx = ix0 + 12 + qx * (iw - 24)
            cy = iy0 + 11 + qy * (ih - 22)
            body.append(circle(cx, cy, 3, fill=GREY))
        cx = ix0 + 12 + px * (iw - 24)
        cy = iy0 + 11 + py * (ih - 22)
        body.append(circle(cx, cy, 9, fill=ORANGE, fill_opacity="0.25"))
        body.append(circle(cx, cy, 3.6, fill=ORANGE))
        body.append(cursor(cx, cy, 1.0, fill=NAVY, outline=WHITE, sw=1.4))
        out.append(("%s/%s.png" % (IMAGES, name), 155, 90, svg_doc(155, 90, "".join(body))))
    return out


def switch_unit(x, y, w, h, unit_letter, ports=True, marker_preview=False):
    """Front view of one switch unit.  The navy window on the right is
    where the status list lays its four port markers."""
    body = [rect(x + 0.5, y + 0.5, w - 1, h - 1, rx=4, fill=LIGHT, stroke=GREY2, stroke_width=1),
            rect(x + 2, y + 2, w - 4, 3, rx=1.5, fill="#FFFFFF", fill_opacity="0.8")]
    # label plate: unit letter in a steel badge and the model name
    body.append(rect(x + 5, y + 6, 17, 17, rx=3, fill=STEEL))
    body.append(text(x + 13.5, y + 19.2, unit_letter, 12, WHITE, weight="bold"))
    body.append(text(x + 25.5, y + 13, "RV480DL", 7, NAVY, weight="bold", anchor="start"))
    body.append(circle(x + 28, y + 19.5, 1.6, fill=CYAN))
    body.append(rect(x + 32, y + 18.6, 21, 1.8, rx=0.9, fill=GREY))
    # port window
    wx0 = x + UNIT_MARKER_X[0] - 6
    wx1 = x + UNIT_MARKER_X[-1] + 20 + 6
    body.append(rect(wx0, y + 4, wx1 - wx0, h - 8, rx=3, fill=NAVY))
    if marker_preview:
        for i, mx in enumerate(UNIT_MARKER_X):
            lit = i == 1
            body.append(rect(x + mx + 0.5, y + UNIT_MARKER_Y + 0.5, 13, 13, rx=2,
                             fill="#F89B0A" if lit else "none",
                             stroke="#F89B0A" if lit else GREY, stroke_width=1))
            body.append(text(x + mx + 7, y + UNIT_MARKER_Y + 10.5, str(i + 1), 9,
                             WHITE if lit else GREY))
            body.append(rect(x + mx + 16, y + UNIT_MARKER_Y + 5, 4, 4,
                             fill="#AEC452" if lit else GREY))
    return "".join(body)


def unit_assets():
    out = []
    for letter in ("P", "S"):
        out.append(("%s/img-rv480dl-%s-0.png" % (IMAGES, letter), 176, 29,
                    svg_doc(176, 29, switch_unit(0, 0, 176, 29, letter))))
    return out


def usb_plug(x, y, facing_right, color=NAVY):
    """A small USB plug whose cable side is at (x, y)."""
    if facing_right:
        return (rect(x, y - 4, 9, 8, rx=1.5, fill=color) +
                rect(x + 9, y - 3, 6, 6, fill=GREY2))
    return (rect(x - 9, y - 4, 9, 8, rx=1.5, fill=color) +
            rect(x - 15, y - 3, 6, 6, fill=GREY2))


def connection_assets():
    out = []
    for suffix, failed in (("s", False), ("f", True)):
        b = []
        # computer: tower and monitor
        b.append(rect(4, 14, 26, 58, rx=3, fill=NAVY))
        b.append(rect(9, 20, 16, 3, rx=1.5, fill=STEEL))
        b.append(rect(9, 26, 16, 3, rx=1.5, fill=STEEL))
        b.append(circle(17, 60, 3, fill=CYAN))
        b.append(rect(38, 8, 78, 50, rx=4, fill=NAVY))
        b.append(rect(43, 13, 68, 40, rx=1.5, fill=BLUE))
        b.append(path("M50,48 L72,18 M60,48 L82,18", fill="none", stroke=WHITE,
                      stroke_opacity="0.25", stroke_width=4, stroke_linecap="round"))
        b.append(rect(71, 58, 12, 8, fill=NAVY))
        b.append(rect(58, 66, 38, 5, rx=2.5, fill=NAVY))
        # switch unit, right
        ux, uy, uw, uh = 170, 48, 86, 24
        b.append(rect(ux + 0.5, uy + 0.5, uw - 1, uh - 1, rx=4, fill="#FFFFFF",
                      stroke=GREY2, stroke_width=1))
        b.append(rect(ux + 4, uy + 4, 14, 16, rx=2.5, fill=STEEL))
        b.append(text(ux + 11, uy + 16.2, "P", 11, WHITE, weight="bold"))
        b.append(rect(ux + 22, uy + 4, 60, 16, rx=2.5, fill=NAVY))
        for i in range(4):
            b.append(rect(ux + 27 + i * 13.5, uy + 8.5, 8, 7, rx=1, fill="none",
                          stroke=GREY, stroke_width=1.2))
        # cable from the tower's bottom to the switch's left side
        start = (30, 64)
        end = (155, 60)
        b.append(usb_plug(start[0] + 15, start[1], False))
        b.append(usb_plug(end[0], end[1], True))
        cable = "M%s,%s C%s,%s %s,%s %s,%s" % (45, 64, 85, 86, 115, 86, 155, 60)
        if failed:
            # the cable broken in the middle, with the failure mark on the gap
            b.append('<clipPath id="gap"><rect x="0" y="0" width="86" height="86"/>'
                     '<rect x="114" y="0" width="150" height="86"/></clipPath>')
            b.append(path(cable, fill="none", stroke=STEEL, stroke_width=3.2,
                          stroke_linecap="round", clip_path="url(#gap)"))
            b.append(fail_badge(100, 78, 7.5))
        else:
            b.append(path(cable, fill="none", stroke=STEEL, stroke_width=3.2,
                          stroke_linecap="round"))
        out.append(("%s/img-check-%s.png" % (IMAGES, suffix), 260, 86,
                    svg_doc(260, 86, "".join(b))))
    return out


def hint_assets():
    out = []
    # The port button of a monitor, with a pointer on it.
    b = [rect(0.5, 0.5, 149, 39, rx=4, fill=BLUE),
         rect(25, 6, 100, 28, rx=4, fill="#FFFFFF", stroke=ORANGE, stroke_width=2),
         text(68, 25, "P1", 14, NAVY, weight="bold"),
         poly([(101, 17), (109, 17), (105, 23)], fill=NAVY),
         cursor(110, 20, 0.95, fill=WHITE, outline=NAVY, sw=1.3)]
    out.append(("%s/img-checknumber.png" % IMAGES, 150, 40, svg_doc(150, 40, "".join(b))))

    # The resolution list, with a pointer on it.
    b = [rect(0.5, 6.5, 149, 27, fill="#FFFFFF", stroke=ORANGE, stroke_width=1.5),
         text(8, 24.5, "1920 * 1080", 12, NAVY, anchor="start"),
         poly([(132, 17), (140, 17), (136, 24)], fill=NAVY),
         cursor(122, 20, 0.95, fill=WHITE, outline=NAVY, sw=1.3)]
    out.append(("%s/img-checkresolution.png" % IMAGES, 150, 40, svg_doc(150, 40, "".join(b))))
    return out


def port_label(port):
    n = port % 4 or 4
    return ("S%d" if port > 4 else "P%d") % n


def template_svg(cells, hovered):
    """Picture of one template on a 150 x 120 rounded panel."""
    W, H = 150, 120
    rows = [r for r, _, _ in cells]
    cols = [c for _, c, _ in cells]
    r0, c0 = min(rows), min(cols)
    nr = max(rows) - r0 + 1
    nc = max(cols) - c0 + 1
    gap = 3.5
    aspect = 0.68                       # screen height / width
    avail_w, avail_h = 134.0, 98.0
    mw = min(32.0, (avail_w - (nc - 1) * gap) / nc,
             ((avail_h - (nr - 1) * gap) / nr) / aspect)
    mh = mw * aspect
    tot_w = nc * mw + (nc - 1) * gap
    tot_h = nr * mh + (nr - 1) * gap
    ox = (W - tot_w) / 2.0
    oy = (H - tot_h) / 2.0
    b = []
    if hovered:
        b.append(rect(1.5, 1.5, W - 3, H - 3, rx=8, fill="#FFFFFF", fill_opacity="0.14",
                      stroke=ORANGE, stroke_width=2.4))
    else:
        b.append(rect(1, 1, W - 2, H - 2, rx=8, fill="#FFFFFF", fill_opacity="0.06",
                      stroke="#FFFFFF", stroke_opacity="0.28", stroke_width=1.2))
    fs = max(8.5, min(13.0, mh * 0.55))
    for r, c, p in cells:
        x = ox + (c - c0) * (mw + gap)
        y = oy + (r - r0) * (mh + gap)
        fill = STEEL if p > 4 else BLUE
        b.append(rect(x, y, mw, mh, rx=2.5, fill=fill,
                      stroke=ORANGE if hovered else WHITE, stroke_width=1.4))
        b.append(text(x + mw / 2.0, y + mh / 2.0 + fs * 0.36, port_label(p), fs, WHITE,
                      weight="bold"))
    return svg_doc(W, H, "".join(b))


def template_assets():
    out = []
    for num, cells in sorted(TEMPLATES.items()):
        for suffix in ("n", "h"):
            out.append(("%s/btn-model-%d-%s.png" % (IMAGES, num, suffix), 150, 120,
                        template_svg(cells, suffix == "h")))
    return out


def all_assets():
    return (brand_assets() + header_assets() + icon_assets() + orientation_assets() +
            monitor_tile_asset() + grid_background_asset() + pointer_position_assets() +
            unit_assets() + connection_assets() + hint_assets() + template_assets())


# --------------------------------------------------------------------------
# The waiting animation: 12 frames of a ring of dots with an arrow.

UPLOAD_FRAMES = 12


def upload_frame_svg(k):
    n = UPLOAD_FRAMES
    b = [rect(0, 0, 200, 200, fill=LIGHT)]
    # the head of the trail is orange, the rest fades from navy to grey
    shades = ["#FF9B00", "#FFB84D", "#084576", "#1F5A88", "#35709B", "#4C86AE",
              "#6A9BBE", "#8AAFC9", "#A6BFD2", "#BCCBD8", "#CBCBCB", "#D9D9D9"]
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        age = (k - i) % n                # 0 = head of the trail
        r = 11.0 - age * 0.45
        b.append(circle(100 + 64 * math.cos(a), 100 + 64 * math.sin(a), r, fill=shades[age]))
    # an upward arrow into a device, in the centre
    b.append(rect(76, 112, 48, 14, rx=3, fill=NAVY))
    for i in range(4):
        b.append(rect(81 + i * 10, 117, 6, 4, fill=GREY))
    b.append(path("M100,104 L100,74 M89,85 L100,74 L111,85", fill="none", stroke=STEEL,
                  stroke_width=5, stroke_linecap="round", stroke_linejoin="round",
                  transform="rotate(180 100 89)"))
    return svg_doc(200, 200, "".join(b))


# --------------------------------------------------------------------------
# Rendering

def run(cmd):
    subprocess.run(cmd, check=True)


def optimise_png(src, dst):
    run([IM_CONVERT, src, "-strip", "-define", "png:compression-level=9",
         "-define", "png:compression-filter=5", "-define", "png:compression-strategy=1",
         "-define", "png:exclude-chunks=date,time", dst])


def render_png(svg_path, out_path, w, h, tmpdir):
    raw = os.path.join(tmpdir, "raw.png")
    run([RSVG, "-w", str(w), "-h", str(h), "-o", raw, svg_path])
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    optimise_png(raw, out_path)


def svg_name(rel):
    return rel.replace("/", "__").replace(".png", ".svg")


def write(path_, data):
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w", encoding="utf-8") as fh:
        fh.write(data)


MAX_BYTES = 300 * 1024


def image_size(path_):
    """Width and height from a PNG, GIF or ICO header, without decoding."""
    with open(path_, "rb") as fh:
        head = fh.read(32)
    if head[:8] == b"\x89PNG\r\n\x1a\n":
        return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    if head[:6] in (b"GIF87a", b"GIF89a"):
        return int.from_bytes(head[6:8], "little"), int.from_bytes(head[8:10], "little")
    if head[:4] == b"\x00\x00\x01\x00":
        return head[6] or 256, head[7] or 256
    return None


def check(expected):
    """Compare the committed images with the catalogue: presence, size in
    pixels and size in bytes.  Returns the number of faults."""
    faults = 0
    for rel, (w, h) in expected.items():
        full = os.path.join(REPO, rel)
        if not os.path.isfile(full):
            print("missing: %s" % rel)
            faults += 1
            continue
        got = image_size(full)
        if w and got != (w, h):
            print("wrong size: %s is %s, expected %dx%d" % (rel, got, w, h))
            faults += 1
        if os.path.getsize(full) > MAX_BYTES:
            print("too large: %s has %d bytes" % (rel, os.path.getsize(full)))
            faults += 1
    print("%d files checked, %d faults" % (len(expected), faults))
    return faults


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--svg-only", action="store_true", help="write the SVG sources only")
    ap.add_argument("--list", action="store_true", help="list the files that are produced")
    ap.add_argument("--check", action="store_true",
                    help="check the committed files against the catalogue, render nothing")
    args = ap.parse_args(argv)

    assets = all_assets()
    icon_sizes = (16, 32, 48, 64, 128, 256)
    ico_sizes = (16, 24, 32, 48, 64, 128, 256)
    outputs = [a[0] for a in assets] + [
        "%s/img-uploading.gif" % IMAGES, "%s/app.ico" % BRAND,
        "data/icons/hicolor/scalable/apps/%s.svg" % ICON_NAME,
        "data/icons/hicolor/scalable/mimetypes/%s.svg" % PROFILE_ICON_NAME] + [
        "data/icons/hicolor/%dx%d/apps/%s.png" % (s, s, ICON_NAME) for s in icon_sizes]
    if args.list:
        print("\n".join(outputs))
        return 0
    if args.check:
        expected = dict((a[0], (a[1], a[2])) for a in assets)
        expected["%s/img-uploading.gif" % IMAGES] = (200, 200)
        expected["%s/app.ico" % BRAND] = (16, 16)     # first entry of the icon
        for s in icon_sizes:
            expected["data/icons/hicolor/%dx%d/apps/%s.png" % (s, s, ICON_NAME)] = (s, s)
        expected["data/icons/hicolor/scalable/apps/%s.svg" % ICON_NAME] = (0, 0)
        expected["data/icons/hicolor/scalable/mimetypes/%s.svg" % PROFILE_ICON_NAME] = (0, 0)
        return 1 if check(expected) else 0

    os.makedirs(SVG_DIR, exist_ok=True)
    for rel, w, h, svg in assets:
        write(os.path.join(SVG_DIR, svg_name(rel)), svg)
    for k in range(UPLOAD_FRAMES):
        write(os.path.join(SVG_DIR, "uploading", "frame-%02d.svg" % k), upload_frame_svg(k))
    icon_svg = app_icon_svg(64)
    write(os.path.join(SVG_DIR, "app-icon.svg"), icon_svg)
    write(os.path.join(SVG_DIR, "app-icon-16.svg"), app_icon_svg_16())
    write(os.path.join(REPO, "data/icons/hicolor/scalable/apps/%s.svg" % ICON_NAME), icon_svg)
    write(os.path.join(REPO, "data/icons/hicolor/scalable/mimetypes/%s.svg" % PROFILE_ICON_NAME),
          profile_icon_svg(64))
    if args.svg_only:
        return 0

    for tool in (RSVG, IM_CONVERT):
        if not os.access(tool, os.X_OK):
            sys.stderr.write("missing tool: %s\n" % tool)
            return 1

    with tempfile.TemporaryDirectory() as tmp:
        for rel, w, h, _ in assets:
            render_png(os.path.join(SVG_DIR, svg_name(rel)), os.path.join(REPO, rel), w, h, tmp)

        # waiting animation
        frames = []
        for k in range(UPLOAD_FRAMES):
            fp = os.path.join(tmp, "frame-%02d.png" % k)
            run([RSVG, "-w", "200", "-h", "200", "-o", fp,
                 os.path.join(SVG_DIR, "uploading", "frame-%02d.svg" % k)])
            frames.append(fp)
        # Drawn on the popup's own light fill, which then becomes the
        # transparent colour: the edges blend into the popup without a
        # fringe, and nothing but the dots covers the popup's frame.
        run([IM_CONVERT, "-delay", "8", "-loop", "0", "-dispose", "Background"] + frames +
            ["-transparent", LIGHT, "-layers", "Optimize", os.path.join(REPO, IMAGES, "img-uploading.gif")])

        # application icons
        icon_svg_path = os.path.join(SVG_DIR, "app-icon.svg")
        sized = {}
        for s in sorted(set(icon_sizes + ico_sizes)):
            fp = os.path.join(tmp, "icon-%d.png" % s)
            src = icon_svg_path
            if s == 16:
                src = os.path.join(SVG_DIR, "app-icon-16.svg")
            render_png(src, fp, s, s, tmp)
            sized[s] = fp
        for s in icon_sizes:
            dst = os.path.join(REPO, "data/icons/hicolor/%dx%d/apps/%s.png" % (s, s, ICON_NAME))
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(sized[s], dst)
        run([IM_CONVERT] + [sized[s] for s in ico_sizes] +
            [os.path.join(REPO, BRAND, "app.ico")])

    print("wrote %d files" % len(outputs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
