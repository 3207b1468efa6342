// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "switches.h"

#include "deviceids.h"
#include "hidcommand.h"
#include "rv480data.h"

#include <hidapi.h>

#include <cerrno>
#include <unistd.h>

namespace switches {

namespace {

QString wideText(const wchar_t *text)
{
    // hidapi strings may be null; null gives an empty QString.
    return text ? QString::fromWCharArray(text) : QString();
}

// Whether this process may read and write the device node. A path that is
// not a file (another hidapi back end) counts as accessible: opening it is
// the only test there.
bool mayOpen(const QByteArray &path)
{
    if (::access(path.constData(), R_OK | W_OK) == 0)
        return true;
    // Only EACCES or EPERM mark the node as forbidden; any other failure, such as ENOENT for a
    // non-file path, leaves the answer to the real open.
    return errno != EACCES && errno != EPERM;
}

} // namespace

std::vector<Found> find(std::vector<Skipped> *skipped)
{
    std::vector<Found> result;
    // A failed init returns an empty list, which openFirst reports as NoSwitch.
    if (hid_init() != 0)
        return result;
    hid_device_info *list = hid_enumerate(orva::SwitchVendorId, orva::SwitchProductId);
    for (hid_device_info *d = list; d; d = d->next) {
        Found f;
        f.path = QByteArray(d->path ? d->path : "");
        // A path that was already kept, or an empty one, is skipped, so the first entry for each
        // node wins.
        bool seen = false;
        for (const Found &other : result)
            seen = seen || other.path == f.path;
        if (seen || f.path.isEmpty())
            continue;
        QString whyNot;
        // Devices that match the IDs but fail isSwitch are recorded with the reason only when the
        // caller passed skipped.
        if (!HidCommand::isSwitch(d, &whyNot)) {
            if (skipped)
                skipped->push_back({f.path, wideText(d->product_string), whyNot});
            continue;
        }
        f.manufacturer = wideText(d->manufacturer_string);
        f.product = wideText(d->product_string);
        f.serial = wideText(d->serial_number);
        f.accessible = mayOpen(f.path);
        result.push_back(f);
    }
    // Found holds its own copies of the strings, so the list can be freed and hidapi closed before
    // returning.
    hid_free_enumeration(list);
    hid_exit();
    return result;
}

Open openFirst(RV480Data &device, QByteArray *path)
{
    const std::vector<Found> found = find();
    if (found.empty())
        return Open::NoSwitch;
    if (path)
        *path = found.front().path;
    if (!found.front().accessible)
        return Open::AccessDenied;
    // Only the first entry is tried; Failed means the node passed the permission check but
    // openPath still refused it.
    return device.openPath(found.front().path) ? Open::Ok : Open::Failed;
}

QString idText()
{
    return QStringLiteral("%1:%2").arg(QLatin1String(orva::SwitchVendorIdHex4), QLatin1String(orva::SwitchProductIdHex4));
}

QString accessHint()
{
    return QStringLiteral("This user may not open the switch. Install the udev rule 70-orva-rv480dl.rules "
                          "(it comes with the utility, in lib/udev/rules.d), then unplug the switch and plug it "
                          "in again; see the README.");
}

} // namespace switches
