// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DESKTOPSCALE_H
#define DESKTOPSCALE_H

// How Qt scales the utility's window on a dense screen; call before the
// application object is made.
//
// Qt scales every window by the desktop's DPI divided by 96. Where the
// desktop states its scale (the output scale on Wayland, the Xft.dpi
// resource that X11 desktops set, QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS)
// a fractional scale such as 1.25 or 1.5 is used as it is. On X11 without
// Xft.dpi Qt 5 falls back to the screen's physical DPI, which puts an
// ordinary monitor a few percent off 1 (100 dpi: 1.04) and would blur every
// picture and line; there the scale is rounded to a whole number.
void chooseDesktopScale();

// The Xft.dpi resource of the X display named by $DISPLAY, 0 when there is
// no display or the resource is unset.
int xftDpi();

#endif // DESKTOPSCALE_H
