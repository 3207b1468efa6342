// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// virtual-switch: runs a command against an emulated RV480DL.
//
// The launcher builds a umockdev testbed holding one hidraw device with the
// switch's USB IDs, answers its feature-report ioctls from SwitchModel, and
// runs the command under the umockdev preload, so that the real hidapi
// (hidraw backend) in the command finds and talks to the emulated switch.
//
//   virtual-switch [options] -- COMMAND [ARGS...]
//
// The exit status is the command's; 77 when the emulation cannot be set up
// on this machine, 1 when umockdev's preload library is missing, 2 for a
// usage error.

#include "deviceids.h"
#include "switchmodel.h"

#include <umockdev.h>

#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <getopt.h>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef VIRTUAL_SWITCH_PRELOAD
#define VIRTUAL_SWITCH_PRELOAD "libumockdev-preload.so.0"
#endif

extern char **environ;

namespace {

constexpr int ExitSkip = 77;
constexpr int ExitUsage = 2;

// A HID report descriptor of a vendor-defined collection with the six
// request reports and six reply reports as 7-byte feature reports.
const unsigned char ReportDescriptor[] = {
    0x06, 0x00, 0xFF,       // Usage Page (vendor 0xFF00)
    0x09, 0x01,             // Usage (1)
    0xA1, 0x01,             // Collection (Application)
    0x15, 0x00,             //   Logical Minimum (0)
    0x26, 0xFF, 0x00,       //   Logical Maximum (255)
    0x75, 0x08,             //   Report Size (8)
    0x85, 0x41, 0x95, 0x07, 0x09, 0x41, 0xB1, 0x02,  // Report ID 'A', 7 bytes, Feature
    0x85, 0x42, 0x95, 0x07, 0x09, 0x42, 0xB1, 0x02,
    0x85, 0x43, 0x95, 0x09, 0x09, 0x43, 0xB1, 0x02,
    0x85, 0x44, 0x95, 0x09, 0x09, 0x44, 0xB1, 0x02,
    0x85, 0x45, 0x95, 0x07, 0x09, 0x45, 0xB1, 0x02,
    0x85, 0x46, 0x95, 0x07, 0x09, 0x46, 0xB1, 0x02,
    0x85, 0xC1, 0x95, 0x07, 0x09, 0xC1, 0xB1, 0x02,
    0x85, 0xC2, 0x95, 0x07, 0x09, 0xC2, 0xB1, 0x02,
    0x85, 0xC3, 0x95, 0x07, 0x09, 0xC3, 0xB1, 0x02,
    0x85, 0xC4, 0x95, 0x07, 0x09, 0xC4, 0xB1, 0x02,
    0x85, 0xC5, 0x95, 0x07, 0x09, 0xC5, 0xB1, 0x02,
    0x85, 0xC6, 0x95, 0x07, 0x09, 0xC6, 0xB1, 0x02,
    0xC0,                   // End Collection
};

// The product string the emulated switch reports, as the real one does.
constexpr const char *SwitchProduct = orva::SwitchProduct;

struct Launcher
{
    std::mutex lock;
    vswitch::SwitchModel *model = nullptr;
    // The second device with the same IDs (--other-device), or none.
    vswitch::SwitchModel *other = nullptr;
    std::string otherProduct;
    int otherTransfers = 0;
    bool printHex = false;
    bool quiet = false;
    std::string jsonPath;
    // Answers held back by --stall-ms: timed ones complete on their own
    // thread; those held for ever are kept until the launcher ends.
    std::vector<std::thread> lateAnswers;
    std::vector<std::pair<UMockdevIoctlClient *, UMockdevIoctlData *>> heldForEver;
};

Launcher g_launcher;
volatile sig_atomic_t g_child = 0;

void say(const std::string &text)
{
    std::fprintf(stderr, "virtual-switch: %s\n", text.c_str());
    std::fflush(stderr);
}

// Called with the lock held.
void writeJson()
{
    if (g_launcher.jsonPath.empty())
        return;
    vswitch::OtherDevice other;
    if (g_launcher.other) {
        other.product = g_launcher.otherProduct;
        other.model = g_launcher.other;
        other.featureTransfers = g_launcher.otherTransfers;
    }
    const std::string text = vswitch::toJson(*g_launcher.model, orva::SwitchVendorIdHex4, orva::SwitchProductIdHex4,
                                             g_launcher.other ? &other : nullptr);
    const std::string tmp = g_launcher.jsonPath + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "w");
    if (!f) {
        say("cannot write " + tmp + ": " + std::strerror(errno));
        return;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), g_launcher.jsonPath.c_str()) != 0)
        say("cannot write " + g_launcher.jsonPath + ": " + std::strerror(errno));
}

void complete(UMockdevIoctlClient *client, long result, int error)
{
    umockdev_ioctl_client_complete(client, result, error);
}

// Completes a feature transfer the model has handled: at once, or as a
// stalled switch does, after stallMs (never for a negative stallMs). The
// command's ioctl blocks in the meantime exactly as on hardware; the answer
// (data included) is the one prepared when the transfer arrived. Called
// with the lock held; takes over the reference to data.
void answer(UMockdevIoctlClient *client, UMockdevIoctlData *data, long result, int error, bool stalled)
{
    const int delay = g_launcher.model->options().stallMs;
    if (!stalled) {
        complete(client, result, error);
        g_object_unref(data);
        return;
    }
    g_object_ref(client);
    if (delay < 0) {
        g_launcher.heldForEver.emplace_back(client, data);
        return;
    }
    g_launcher.lateAnswers.emplace_back([client, data, result, error, delay] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        // Thread-safe in umockdev; syncs data back to the command.
        umockdev_ioctl_client_complete(client, result, error);
        g_object_unref(data);
        g_object_unref(client);
    });
}

// Answers the report descriptor ioctls; false when request is neither.
bool describe(unsigned long request, UMockdevIoctlClient *client, UMockdevIoctlData *arg)
{
    if (request != HIDIOCGRDESCSIZE && request != HIDIOCGRDESC)
        return false;
    GError *error = nullptr;
    const size_t want = request == HIDIOCGRDESCSIZE ? sizeof(int) : sizeof(struct hidraw_report_descriptor);
    UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, want, &error);
    if (!data) {
        if (error)
            g_error_free(error);
        complete(client, -1, EFAULT);
        return true;
    }
    if (request == HIDIOCGRDESCSIZE) {
        const int descSize = static_cast<int>(sizeof ReportDescriptor);
        std::memcpy(data->data, &descSize, sizeof descSize);
    } else {
        struct hidraw_report_descriptor desc;
        std::memcpy(&desc, data->data, sizeof desc);
        if (desc.size > sizeof ReportDescriptor)
            desc.size = sizeof ReportDescriptor;
        std::memcpy(desc.value, ReportDescriptor, desc.size);
        std::memcpy(data->data, &desc, sizeof desc);
    }
    g_object_unref(data);
    complete(client, 0, 0);
    return true;
}

// The second device: it answers as a switch would (so that a program that
// talks to it believes it talks to the switch) and records what it got.
gboolean onOtherIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer)
{
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    const unsigned int nr = _IOC_NR(request);
    const size_t size = _IOC_SIZE(request);
    std::lock_guard<std::mutex> guard(g_launcher.lock);
    if (describe(request, client, arg))
        return TRUE;
    const bool feature = _IOC_TYPE(request) == 'H' && (nr == 0x06 || nr == 0x07) && size > 0;
    if (!feature) {
        complete(client, -1, ENOTTY);
        return TRUE;
    }
    ++g_launcher.otherTransfers;
    GError *error = nullptr;
    UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, size, &error);
    if (!data) {
        if (error)
            g_error_free(error);
        complete(client, -1, EFAULT);
        return TRUE;
    }
    long result = static_cast<long>(size);
    if (nr == 0x06) {
        const vswitch::Bytes report(data->data, data->data + size);
        g_launcher.other->setFeature(report);
        say("the other device (" + g_launcher.otherProduct + ") received " + vswitch::SwitchModel::hex(report));
    } else {
        const std::optional<vswitch::Bytes> reply = g_launcher.other->getFeature(data->data[0]);
        const size_t n = reply ? std::min(size, reply->size()) : 0;
        if (reply)
            std::memcpy(data->data, reply->data(), n);
        result = static_cast<long>(n);
        say("the other device (" + g_launcher.otherProduct + ") was asked for a report");
    }
    writeJson();
    g_object_unref(data);
    complete(client, result, 0);
    return TRUE;
}

gboolean onIoctl(UMockdevIoctlBase *, UMockdevIoctlClient *client, gpointer)
{
    const unsigned long request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData *arg = umockdev_ioctl_client_get_arg(client);
    const unsigned int type = _IOC_TYPE(request);
    const unsigned int nr = _IOC_NR(request);
    const size_t size = _IOC_SIZE(request);

    std::lock_guard<std::mutex> guard(g_launcher.lock);
    vswitch::SwitchModel &model = *g_launcher.model;

    if (type != 'H') {
        complete(client, -1, ENOTTY);
        return TRUE;
    }

    if (request == HIDIOCGRDESCSIZE || request == HIDIOCGRDESC) {
        if (!model.attached())
            complete(client, -1, ENODEV);
        else
            describe(request, client, arg);
        return TRUE;
    }

    const bool setFeature = nr == 0x06 && _IOC_DIR(request) == (_IOC_READ | _IOC_WRITE);
    const bool getFeature = nr == 0x07 && _IOC_DIR(request) == (_IOC_READ | _IOC_WRITE);
    if (!setFeature && !getFeature) {
        complete(client, -1, ENOTTY);
        return TRUE;
    }
    if (size == 0) {
        complete(client, -1, EINVAL);
        return TRUE;
    }

    GError *error = nullptr;
    UMockdevIoctlData *data = umockdev_ioctl_data_resolve(arg, 0, size, &error);
    if (!data) {
        if (error)
            g_error_free(error);
        complete(client, -1, EFAULT);
        return TRUE;
    }

    long result = -1;
    int err = 0;
    if (setFeature) {
        const vswitch::Bytes report(data->data, data->data + size);
        const bool wasAttached = model.attached();
        if (model.setFeature(report)) {
            result = static_cast<long>(size);
            const int status = model.received().back().status;
            if (g_launcher.printHex)
                say("<- " + vswitch::SwitchModel::hex(report) + (status ? "   (refused)" : ""));
            if (model.justClosed() && !g_launcher.quiet) {
                std::string text = vswitch::describe(model.lists().back());
                if (!text.empty() && text.back() == '\n')
                    text.pop_back();
                say(text);
            }
            writeJson();
        } else {
            err = ENODEV;
            if (wasAttached) {
                say("device unplugged: every transfer fails from now on");
                writeJson();
            }
        }
    } else {
        const bool wasAttached = model.attached();
        const std::optional<vswitch::Bytes> reply = model.getFeature(data->data[0]);
        if (reply) {
            const size_t n = std::min(size, reply->size());
            std::memcpy(data->data, reply->data(), n);
            result = static_cast<long>(n);
            if (g_launcher.printHex)
                say("-> " + vswitch::SwitchModel::hex(vswitch::Bytes(reply->begin(), reply->begin() + static_cast<long>(n))));
        } else {
            err = ENODEV;
            if (wasAttached) {
                say("device unplugged: every transfer fails from now on");
                writeJson();
            }
        }
    }
    const bool stalled = model.lastStalled();
    if (stalled && g_launcher.printHex) {
        const int ms = model.options().stallMs;
        say(ms < 0 ? std::string("   (stalled: no answer, ever)")
                   : "   (stalled: answered after " + std::to_string(ms) + " ms)");
    }
    answer(client, data, result, err, stalled);
    return TRUE;
}

void forwardSignal(int sig)
{
    if (g_child > 0)
        kill(g_child, sig);
}

void usage(FILE *to)
{
    std::fprintf(to,
        "Usage: virtual-switch [options] -- COMMAND [ARGS...]\n"
        "Runs COMMAND with an emulated RV480DL (USB %s:%s) as /dev/hidraw0.\n"
        "\n"
        "  --firmware DIGITS      four firmware digits of the version reply (default 1061)\n"
        "  --units N              switch units answering, 1 or 2 (default 1)\n"
        "  --version-bytes LIST   the five version reply bytes raw, e.g. 1,0,6,12,1\n"
        "  --refuse-record K      refuse the K-th record of every list (1-based)\n"
        "  --refuse-times N       refuse it N times, then accept it (default: always)\n"
        "  --unplug-after N       fail every feature transfer after the N-th\n"
        "  --stall-after N        answer every feature transfer after the N-th late:\n"
        "                         the command's ioctl blocks meanwhile\n"
        "  --stall-ms M           how late, in milliseconds, or \"forever\" (default 3000)\n"
        "  --other-device NAME    add a second device with the same USB IDs and the\n"
        "                         product string NAME (/dev/hidraw1, listed first)\n"
        "  --hex                  print every report received and every reply as hex\n"
        "  --json FILE            keep the received arrangement as JSON in FILE\n"
        "                         (also exported to COMMAND as VIRTUAL_SWITCH_JSON)\n"
        "  --quiet                do not print the arrangement at each list close\n"
        "  --node-mode MODE       octal permissions of the emulated device node, with the\n"
        "                         emulation's folder open to every user: a command run\n"
        "                         as another user finds the switch and, with a mode that\n"
        "                         shuts it out (0600), may not open it\n"
        "  --help                 this text\n"
        "\n"
        "Exit status: COMMAND's; 77 when the emulation cannot work here; 1 when umockdev's\n"
        "preload library is missing; 2 on a usage error.\n",
        orva::SwitchVendorIdHex4, orva::SwitchProductIdHex4);
}

bool parseInt(const char *text, int low, int high, int *out)
{
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno || !end || *end || end == text || v < low || v > high)
        return false;
    *out = static_cast<int>(v);
    return true;
}

// One emulated USB device with a single HID interface and its hidraw node.
struct Node
{
    std::string usbName;      // "1-9"
    std::string hidraw;       // "hidraw0"
    std::string hidIndex;     // "0001"
    std::string product;
    std::string serial;
};

std::string usbPath(const Node &node)
{
    return "/devices/pci0000:00/0000:00:14.0/usb1/" + node.usbName;
}

std::string upperHex(std::string text)
{
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string hidDevicePath(const Node &node)
{
    return usbPath(node) + "/" + node.usbName + ":1.0/0003:" + upperHex(orva::SwitchVendorIdHex4) + ":"
        + upperHex(orva::SwitchProductIdHex4) + "." + node.hidIndex;
}

std::string hidrawSysPath(const Node &node)
{
    return hidDevicePath(node) + "/hidraw/" + node.hidraw;
}

std::string deviceTree(const Node &node, unsigned int major, unsigned int minor)
{
    const std::string vid = orva::SwitchVendorIdHex4;
    const std::string pid = orva::SwitchProductIdHex4;
    const std::string vidUpper = upperHex(vid), pidUpper = upperHex(pid);
    const std::string usb = usbPath(node);
    const std::string intf = usb + "/" + node.usbName + ":1.0";
    const std::string hid = hidDevicePath(node);
    const std::string raw = hidrawSysPath(node);
    const std::string mm = std::to_string(major) + ":" + std::to_string(minor);
    const std::string devnum = node.usbName.substr(node.usbName.find('-') + 1);
    char devnum3[8];
    std::snprintf(devnum3, sizeof devnum3, "%03d", std::atoi(devnum.c_str()));
    std::string descriptor;
    for (unsigned char b : ReportDescriptor) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", b);
        descriptor += hex;
    }
    return
        "P: " + usb + "\n"
        "N: bus/usb/001/" + devnum3 + "\n"
        "E: DEVNAME=/dev/bus/usb/001/" + devnum3 + "\n"
        "E: DEVTYPE=usb_device\n"
        "E: SUBSYSTEM=usb\n"
        "E: PRODUCT=" + vid + "/" + pid + "/100\n"
        "E: BUSNUM=001\n"
        "E: DEVNUM=" + devnum3 + "\n"
        "A: idVendor=" + vid + "\n"
        "A: idProduct=" + pid + "\n"
        "A: bcdDevice=0100\n"
        "A: manufacturer=ORVA\n"
        "A: product=" + node.product + "\n"
        "A: serial=" + node.serial + "\n"
        "A: busnum=1\n"
        "A: devnum=" + devnum + "\n"
        "A: speed=12\n"
        "A: virtual_switch=1\n"
        "\n"
        "P: " + intf + "\n"
        "E: DEVTYPE=usb_interface\n"
        "E: SUBSYSTEM=usb\n"
        "E: INTERFACE=3/0/0\n"
        "A: bInterfaceNumber=00\n"
        "A: bInterfaceClass=03\n"
        "A: bInterfaceSubClass=00\n"
        "A: bInterfaceProtocol=00\n"
        "\n"
        "P: " + hid + "\n"
        "E: SUBSYSTEM=hid\n"
        "E: DRIVER=hid-generic\n"
        "E: HID_ID=0003:0000" + vidUpper + ":0000" + pidUpper + "\n"
        "E: HID_NAME=ORVA " + node.product + "\n"
        "E: HID_PHYS=usb-0000:00:14.0-" + devnum + "/input0\n"
        "E: HID_UNIQ=" + node.serial + "\n"
        "E: MODALIAS=hid:b0003g0001v0000" + vidUpper + "p0000" + pidUpper + "\n"
        "H: report_descriptor=" + descriptor + "\n"
        "\n"
        "P: " + raw + "\n"
        "N: " + node.hidraw + "\n"
        "E: DEVNAME=/dev/" + node.hidraw + "\n"
        "E: SUBSYSTEM=hidraw\n"
        "E: MAJOR=" + std::to_string(major) + "\n"
        "E: MINOR=" + std::to_string(minor) + "\n"
        "A: dev=" + mm + "\n";
}

// The node a command opens is a pty of our own: a real character device,
// so fstat() in the command (which the preload does not intercept) works.
struct Pty
{
    int master = -1;
    std::string slavePath;
    unsigned int major = 0, minor = 0;
};

bool openPty(Pty *pty)
{
    pty->master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (pty->master < 0 || grantpt(pty->master) != 0 || unlockpt(pty->master) != 0) {
        say(std::string("cannot create a pty: ") + std::strerror(errno));
        return false;
    }
    const char *slaveName = ptsname(pty->master);
    struct stat slaveStat;
    if (!slaveName || stat(slaveName, &slaveStat) != 0) {
        say(std::string("cannot find the pty: ") + std::strerror(errno));
        return false;
    }
    pty->slavePath = slaveName;
    pty->major = major(slaveStat.st_rdev);
    pty->minor = minor(slaveStat.st_rdev);
    return true;
}

// Adds a device to the testbed and puts the pty behind its node.
bool addNode(UMockdevTestbed *testbed, const std::string &root, const Node &node, const Pty &pty)
{
    GError *error = nullptr;
    const std::string tree = deviceTree(node, pty.major, pty.minor);
    if (!umockdev_testbed_add_from_string(testbed, tree.c_str(), &error)) {
        say(std::string("cannot build the device tree: ") + (error ? error->message : "?"));
        if (error)
            g_error_free(error);
        return false;
    }
    // hidapi reads <hidraw>/device/uevent; umockdev does not create the link.
    const std::string rawDir = root + "/sys" + hidrawSysPath(node);
    const std::string nodePath = root + "/dev/" + node.hidraw;
    if (symlink("../..", (rawDir + "/device").c_str()) != 0 && errno != EEXIST) {
        say("cannot link " + rawDir + "/device: " + std::strerror(errno));
        return false;
    }
    if ((unlink(nodePath.c_str()) != 0 && errno != ENOENT) || symlink(pty.slavePath.c_str(), nodePath.c_str()) != 0) {
        say("cannot place " + nodePath + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

std::string appendVar(const char *name, const std::string &value, const char *separator)
{
    const char *old = std::getenv(name);
    if (!old || !*old)
        return value;
    return std::string(old) + separator + value;
}


// What the command line asks for.
struct Settings
{
    vswitch::Options options;
    int nodeMode = -1;
    std::string otherProduct;
    bool printHex = false;
    bool quiet = false;
    std::string jsonPath;
    char **command = nullptr;
};

// Reads "a,b,c,d,e" into the five version reply bytes; false (said) when
// it is not that.
bool parseVersionBytes(const std::string &text, vswitch::Bytes *bytes)
{
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int v = 0;
        if (!parseInt(item.c_str(), 0, 255, &v)) {
            say("--version-bytes wants five numbers 0..255 separated by commas");
            return false;
        }
        bytes->push_back(static_cast<unsigned char>(v));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (bytes->size() != 5) {
        say("--version-bytes wants five numbers");
        return false;
    }
    return true;
}

enum { OptFirmware = 1000, OptUnits, OptVersionBytes, OptRefuseRecord, OptRefuseTimes,
       OptUnplugAfter, OptHex, OptJson, OptQuiet, OptNodeMode, OptHelp, OptStallAfter, OptStallMs,
       OptOtherDevice };

// The launcher goes on after the options.
constexpr int Continue = -1;

// Reads the options up to COMMAND into settings. Returns Continue, or the
// exit status when the launcher stops here (help, or a usage error, said).
int parseOptions(int argc, char **argv, Settings *settings)
{
    static const struct option longOptions[] = {
        {"firmware", required_argument, nullptr, OptFirmware},
        {"units", required_argument, nullptr, OptUnits},
        {"version-bytes", required_argument, nullptr, OptVersionBytes},
        {"refuse-record", required_argument, nullptr, OptRefuseRecord},
        {"refuse-times", required_argument, nullptr, OptRefuseTimes},
        {"unplug-after", required_argument, nullptr, OptUnplugAfter},
        {"hex", no_argument, nullptr, OptHex},
        {"json", required_argument, nullptr, OptJson},
        {"quiet", no_argument, nullptr, OptQuiet},
        {"node-mode", required_argument, nullptr, OptNodeMode},
        {"stall-after", required_argument, nullptr, OptStallAfter},
        {"stall-ms", required_argument, nullptr, OptStallMs},
        {"other-device", required_argument, nullptr, OptOtherDevice},
        {"help", no_argument, nullptr, OptHelp},
        {nullptr, 0, nullptr, 0},
    };
    vswitch::Options &options = settings->options;
    std::string firmware = "1061";
    int units = 1;
    bool rawVersion = false;
    options.stallMs = 3000;

    // "+": stop at the first non-option, so COMMAND's options stay its own.
    int opt;
    while ((opt = getopt_long(argc, argv, "+", longOptions, nullptr)) != -1) {
        const char *problem = nullptr;
        switch (opt) {
        case OptFirmware:
            firmware = optarg;
            if (firmware.size() != 4 || firmware.find_first_not_of("0123456789") != std::string::npos)
                problem = "--firmware wants four digits, e.g. 1061";
            break;
        case OptUnits:
            if (!parseInt(optarg, 1, 2, &units))
                problem = "--units wants 1 or 2";
            break;
        case OptVersionBytes: {
            vswitch::Bytes bytes;
            if (!parseVersionBytes(optarg, &bytes))
                return ExitUsage;
            options.versionBytes = bytes;
            rawVersion = true;
            break;
        }
        case OptRefuseRecord:
            if (!parseInt(optarg, 1, 255, &options.refuseRecord))
                problem = "--refuse-record wants a record position from 1";
            break;
        case OptRefuseTimes:
            if (!parseInt(optarg, 0, 1000000, &options.refuseTimes))
                problem = "--refuse-times wants a count";
            break;
        case OptUnplugAfter:
            if (!parseInt(optarg, 0, 1000000000, &options.unplugAfter))
                problem = "--unplug-after wants a count";
            break;
        case OptStallAfter:
            if (!parseInt(optarg, 0, 1000000000, &options.stallAfter))
                problem = "--stall-after wants a count";
            break;
        case OptStallMs:
            if (std::string(optarg) == "forever")
                options.stallMs = -1;
            else if (!parseInt(optarg, 0, 3600000, &options.stallMs))
                problem = "--stall-ms wants milliseconds (up to an hour) or \"forever\"";
            break;
        case OptOtherDevice:
            settings->otherProduct = optarg;
            if (settings->otherProduct.empty() || settings->otherProduct == SwitchProduct
                    || settings->otherProduct.find_first_of("\n\"\\") != std::string::npos) {
                say(std::string("--other-device wants a product string other than ") + SwitchProduct);
                return ExitUsage;
            }
            break;
        case OptHex:
            settings->printHex = true;
            break;
        case OptJson:
            settings->jsonPath = optarg;
            break;
        case OptQuiet:
            settings->quiet = true;
            break;
        case OptNodeMode: {
            char *end = nullptr;
            const long mode = std::strtol(optarg, &end, 8);
            if (!end || *end != '\0' || mode < 0 || mode > 0777)
                problem = "--node-mode wants an octal mode such as 0600";
            else
                settings->nodeMode = static_cast<int>(mode);
            break;
        }
        case OptHelp:
            usage(stdout);
            return 0;
        default:
            usage(stderr);
            return ExitUsage;
        }
        if (problem) {
            say(problem);
            return ExitUsage;
        }
    }
    if (optind >= argc) {
        usage(stderr);
        return ExitUsage;
    }
    settings->command = argv + optind;
    if (!rawVersion) {
        for (size_t i = 0; i < 4; ++i)
            options.versionBytes[i] = static_cast<unsigned char>(firmware[i] - '0');
        options.versionBytes[4] = static_cast<unsigned char>(units);
    }
    if (!settings->jsonPath.empty() && settings->jsonPath[0] != '/') {
        char cwd[4096];
        if (getcwd(cwd, sizeof cwd))
            settings->jsonPath = std::string(cwd) + "/" + settings->jsonPath;
    }
    return Continue;
}

// The umockdev preload library the command runs under; false (said) when
// it is not there.
bool findPreload(std::string *path)
{
    const char *preload = std::getenv("VIRTUAL_SWITCH_PRELOAD");
    if (!preload || !*preload)
        preload = VIRTUAL_SWITCH_PRELOAD;
    if (preload[0] == '/' && access(preload, R_OK) != 0) {
        say(std::string("umockdev preload library not found: ") + preload
            + " (install the Debian package umockdev)");
        return false;
    }
    *path = preload;
    return true;
}

// The emulated switch (and the other device) in a umockdev testbed, with
// the models that answer them. Set up by setUp(); everything it holds is
// released in one place, the destructor, whether the set-up went through or
// stopped half way, and whether the command ran or not.
class Testbed
{
public:
    explicit Testbed(const Settings &settings)
        : m_settings(settings), m_model(settings.options), m_otherModel(vswitch::Options())
    {
    }
    Testbed(const Testbed &) = delete;
    Testbed &operator=(const Testbed &) = delete;

    ~Testbed()
    {
        std::vector<std::thread> late;
        {
            std::lock_guard<std::mutex> guard(g_launcher.lock);
            late.swap(g_launcher.lateAnswers);
        }
        // Answers still on their way go to a command that has gone.
        for (std::thread &t : late)
            t.join();
        {
            std::lock_guard<std::mutex> guard(g_launcher.lock);
            g_launcher.model = nullptr;
            g_launcher.other = nullptr;
            // Answers held for ever stay held: the launcher ends with them
            // (umockdev complains about a client dropped with its stream open).
        }
        release(m_handler, m_handlerAttached, "/dev/hidraw0");
        release(m_otherHandler, m_otherHandlerAttached, "/dev/hidraw1");
        if (m_testbed)
            g_object_unref(m_testbed);
        if (m_switchPty.master >= 0)
            close(m_switchPty.master);
        if (m_otherPty.master >= 0)
            close(m_otherPty.master);
    }

    // Builds the device nodes and attaches the ioctl handlers; false (said)
    // when the emulation cannot work on this machine.
    bool setUp()
    {
        const bool withOther = !m_settings.otherProduct.empty();
        if (!openPty(&m_switchPty) || (withOther && !openPty(&m_otherPty)))
            return false;

        m_testbed = umockdev_testbed_new();
        if (!m_testbed) {
            say("cannot create the umockdev testbed");
            return false;
        }
        gchar *rootDir = umockdev_testbed_get_root_dir(m_testbed);
        const std::string root = rootDir ? rootDir : "";
        g_free(rootDir);

        // The other device sits on an earlier USB port, so hidapi lists it first.
        const Node switchNode{"1-9", "hidraw0", "0001", SwitchProduct, "VS0001"};
        const Node otherNode{"1-2", "hidraw1", "0002", m_settings.otherProduct, "VS0002"};
        if (!addNode(m_testbed, root, switchNode, m_switchPty)
                || (withOther && !addNode(m_testbed, root, otherNode, m_otherPty)))
            return false;

        // For commands run as another user: they must see the emulation's
        // files, and the node's own permissions decide whether they may open it.
        if (m_settings.nodeMode >= 0) {
            if (chmod(root.c_str(), 0755) != 0
                    || chmod(m_switchPty.slavePath.c_str(), static_cast<mode_t>(m_settings.nodeMode)) != 0) {
                say("cannot set the permissions for --node-mode: " + std::string(std::strerror(errno)));
                return false;
            }
        }

        g_launcher.model = &m_model;
        if (withOther) {
            g_launcher.other = &m_otherModel;
            g_launcher.otherProduct = m_settings.otherProduct;
            if (!attach("/dev/hidraw1", G_CALLBACK(onOtherIoctl), &m_otherHandler, &m_otherHandlerAttached))
                return false;
        }
        if (!attach("/dev/hidraw0", G_CALLBACK(onIoctl), &m_handler, &m_handlerAttached))
            return false;
        std::lock_guard<std::mutex> guard(g_launcher.lock);
        writeJson();
        return true;
    }

private:
    bool attach(const char *node, GCallback onIoctlCall, UMockdevIoctlBase **handler, bool *attached)
    {
        *handler = umockdev_ioctl_base_new();
        g_signal_connect(*handler, "handle-ioctl", onIoctlCall, nullptr);
        GError *error = nullptr;
        *attached = umockdev_testbed_attach_ioctl(m_testbed, node, *handler, &error);
        if (!*attached) {
            say(std::string("cannot attach the ioctl handler: ") + (error ? error->message : "?"));
            if (error)
                g_error_free(error);
        }
        return *attached;
    }

    void release(UMockdevIoctlBase *handler, bool attached, const char *node)
    {
        if (attached)
            umockdev_testbed_detach_ioctl(m_testbed, node, nullptr);
        if (handler)
            g_object_unref(handler);
    }

    const Settings &m_settings;
    vswitch::SwitchModel m_model;
    vswitch::SwitchModel m_otherModel;
    Pty m_switchPty, m_otherPty;
    UMockdevTestbed *m_testbed = nullptr;
    UMockdevIoctlBase *m_handler = nullptr, *m_otherHandler = nullptr;
    bool m_handlerAttached = false, m_otherHandlerAttached = false;
};

void announce(const Settings &settings)
{
    if (settings.quiet)
        return;
    const vswitch::Options &options = settings.options;
    std::string version;
    for (unsigned char b : options.versionBytes)
        version += std::to_string(b);
    say(std::string("emulating RV480DL ") + orva::SwitchVendorIdHex4 + ":" + orva::SwitchProductIdHex4
        + " as /dev/hidraw0, version reply " + version);
    if (options.stallAfter >= 0) {
        say((options.stallAfter == 0 ? std::string("all feature transfers")
                                     : "feature transfers after the first " + std::to_string(options.stallAfter))
            + " are "
            + (options.stallMs < 0 ? std::string("never answered")
                                   : "answered only after " + std::to_string(options.stallMs) + " ms"));
    }
    if (!settings.otherProduct.empty())
        say("and another device with the same IDs, product \"" + settings.otherProduct + "\", as /dev/hidraw1");
}

// The command's environment: the preload, the testbed (UMOCKDEV_DIR is
// already set by the testbed), and the JSON file for tests.
std::vector<std::string> commandEnvironment(const std::string &preload, const std::string &jsonPath)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string item = *e;
        if (item.rfind("LD_PRELOAD=", 0) == 0 || item.rfind("ASAN_OPTIONS=", 0) == 0
            || item.rfind("VIRTUAL_SWITCH_JSON=", 0) == 0)
            continue;
        env.push_back(item);
    }
    env.push_back("LD_PRELOAD=" + appendVar("LD_PRELOAD", preload, ":"));
    // An ASan command is fine with the preload loaded before the runtime.
    env.push_back("ASAN_OPTIONS=" + appendVar("ASAN_OPTIONS", "verify_asan_link_order=0", ":"));
    if (!jsonPath.empty())
        env.push_back("VIRTUAL_SWITCH_JSON=" + jsonPath);
    return env;
}

// Runs the command with the testbed in place and serves it until it has
// gone; returns its exit status (77 when it cannot be started).
int runCommand(char **command, std::vector<std::string> env)
{
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    struct sigaction forward = {};
    forward.sa_handler = forwardSignal;
    sigemptyset(&forward.sa_mask);
    sigaction(SIGTERM, &forward, nullptr);
    sigaction(SIGHUP, &forward, nullptr);
    // Ctrl-C reaches the command through the terminal; the launcher stays
    // to serve it until it has gone.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, nullptr);
    sigaction(SIGQUIT, &ignore, nullptr);

    const pid_t child = fork();
    if (child < 0) {
        say(std::string("fork: ") + std::strerror(errno));
        return ExitSkip;
    }
    if (child == 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGQUIT, SIG_DFL);
        execvpe(command[0], command, envp.data());
        const int e = errno;
        const char prefix[] = "virtual-switch: cannot run the command: ";
        (void)!write(2, prefix, sizeof prefix - 1);
        (void)!write(2, std::strerror(e), std::strlen(std::strerror(e)));
        (void)!write(2, "\n", 1);
        _exit(e == ENOENT ? 127 : 126);
    }
    g_child = child;

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    g_child = 0;
    {
        std::lock_guard<std::mutex> guard(g_launcher.lock);
        writeJson();
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    Settings settings;
    const int parsed = parseOptions(argc, argv, &settings);
    if (parsed != Continue)
        return parsed;
    g_launcher.printHex = settings.printHex;
    g_launcher.quiet = settings.quiet;
    g_launcher.jsonPath = settings.jsonPath;

    // The preload sleeps briefly after every emulated ioctl; a 1 ns timer
    // slack (inherited by the command) keeps a round trip near 0.1 ms.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

    // A missing library is a missing package, not a machine that cannot
    // emulate the switch: that fails.
    std::string preload;
    if (!findPreload(&preload))
        return 1;
    Testbed testbed(settings);
    if (!testbed.setUp())
        return ExitSkip;
    announce(settings);
    return runCommand(settings.command, commandEnvironment(preload, settings.jsonPath));
}
