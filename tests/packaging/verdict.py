# SPDX-FileCopyrightText: The RV480DL utility authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The packaging checks' faults: each check that fails says FAIL with its
message and the script goes on; the verdict is its exit status."""

faults = []


def check(condition, message):
    if not condition:
        faults.append(message)
        print("FAIL:", message)
    return condition


def verdict(done):
    """1 after any fault; else 0, with `done` said."""
    if faults:
        print("%d fault(s)" % len(faults))
        return 1
    print(done)
    return 0
