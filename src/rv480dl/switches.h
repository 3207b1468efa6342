// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef RV480DL_SWITCHES_H
#define RV480DL_SWITCHES_H

// Finding the attached switches (by the utility's USB IDs) and telling
// "none attached" from "attached but not accessible".

#include <QByteArray>
#include <QString>

#include <vector>

class RV480Data;

namespace switches {

struct Found
{
    QByteArray path;      // hidapi path, e.g. "/dev/hidraw3"
    QString manufacturer;
    QString product;
    QString serial;
    bool accessible = true;   // false: the node exists but may not be opened (permissions)
};

// A device with the switch's IDs that is not the switch (another product
// sharing the test IDs, another interface): never sent anything.
struct Skipped
{
    QByteArray path;
    QString product;
    QString reason;
};

// Every HID interface of a switch (its IDs, product string, interface and
// usage page), in hidapi's order; the other devices with the IDs go to
// skipped when given.
std::vector<Found> find(std::vector<Skipped> *skipped = nullptr);

enum class Open { Ok, NoSwitch, AccessDenied, Failed };

// Opens the first attached switch, as the utility does (by its path, so no
// other device with the IDs is touched). When that fails, tells whether none
// is attached or the user may not open it.
Open openFirst(RV480Data &device, QByteArray *path = nullptr);

// "1209:0001"
QString idText();

// The sentence that points to the udev rule, for "access denied".
QString accessHint();

} // namespace switches

#endif // RV480DL_SWITCHES_H
