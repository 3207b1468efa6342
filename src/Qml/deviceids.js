// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// USB IDs of the switch. This file is the one definition of them: the build
// reads it for the C++ code, the virtual switch and the udev rule.
// 0x1209:0x0001 lies in the test range of the open-hardware USB ID registry.
.pragma library

var vid = 0x1209;
var pid = 0x0001;
// Other prototypes share these test IDs: a device is the switch only when it
// also reports this product string, on this interface, with this usage page
// (where the descriptor gives them).
var product = "RV480DL";
var interfaceNumber = 0;
var usagePage = 0xFF00;
