// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the device link through the real hidapi against the virtual switch:
// one version query and one whole eight-monitor sendAllCommand, each as a
// median over many runs, next to a reference measured in the same process:
// one bare hidapi feature-report exchange (write + read) on the same device.
//
// Run it as is: it starts itself under the virtual switch found beside it.

#include "deviceids.h"
#include "rv480data.h"

#include <hidapi.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double micros(const std::function<bool()> &body)
{
    const auto start = std::chrono::steady_clock::now();
    if (!body()) {
        std::fprintf(stderr, "a measured call failed\n");
        std::exit(1);
    }
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void discardMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("UMOCKDEV_DIR")) {
        // Not yet under the virtual switch: start again beneath it.
        std::string self = argv[0];
        const std::string dir = self.find('/') == std::string::npos ? "." : self.substr(0, self.rfind('/'));
        const std::string launcher = dir + "/virtual-switch";
        std::vector<char *> args{const_cast<char *>(launcher.c_str()), const_cast<char *>("--quiet"),
                                 const_cast<char *>("--units"), const_cast<char *>("2"),
                                 const_cast<char *>("--")};
        for (int i = 0; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execv(launcher.c_str(), args.data());
        std::perror(launcher.c_str());
        return 1;
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1000;
    // The link logs every step; the terminal is not what is measured.
    qInstallMessageHandler(discardMessages);

    RV480Data::registerMetaTypes();
    RV480Data bridge;
    if (!bridge.open(orva::SwitchVendorId, orva::SwitchProductId)) {
        std::fprintf(stderr, "cannot open the virtual switch\n");
        return 1;
    }

    // Reference: one bare exchange through hidapi on its own handle.
    hid_device *raw = hid_open(orva::SwitchVendorId, orva::SwitchProductId, nullptr);
    if (!raw) {
        std::fprintf(stderr, "cannot open the virtual switch through hidapi\n");
        return 1;
    }
    const auto bareExchange = [raw] {
        const unsigned char request[8] = {0x46, 0, 0, 0, 0, 0, 0, 0x46};
        unsigned char reply[8] = {0xC6};
        return hid_send_feature_report(raw, request, 8) == 8 && hid_get_feature_report(raw, reply, 8) >= 2
               && reply[1] == 0;
    };
    // Each accepted query appends five characters to the version text; over
    // the runs that stays a few kilobytes and does not show in the times.
    const auto versionQuery = [&bridge] { return bridge.getFWAPProtocolVersion(); };

    QList<QVariantMap> ports;
    for (int i = 0; i < 8; ++i) {
        ports << QVariantMap{{"serialNum", i}, {"portNum", i + 1}, {"x", i / 4 + 1}, {"y", i % 4 + 1},
                             {"w_l", 0x80}, {"w_h", 0x07}, {"h_l", 0x38}, {"h_h", 0x04}};
    }
    const QVariantMap mouse{{"mouse_info", 8}, {"acceleration", 1}, {"speed", 5}, {"position", 4}};
    const auto upload = [&] { return bridge.sendAllCommand(9, ports, mouse); };

    // Interleaved, so that load from elsewhere on the machine falls on the
    // reference and the measured calls alike.
    std::vector<double> referenceTimes, versionTimes, uploadTimes, uploadReferenceTimes;
    const int uploadEvery = 4;
    for (int i = 0; i < runs; ++i) {
        referenceTimes.push_back(micros(bareExchange));
        versionTimes.push_back(micros(versionQuery));
        if (i % uploadEvery == 0) {
            double eleven = 0;
            for (int k = 0; k < 11; ++k)
                eleven += micros(bareExchange);
            uploadReferenceTimes.push_back(eleven);
            uploadTimes.push_back(micros(upload));
        }
    }
    const double reference = median(referenceTimes);
    const double version = median(versionTimes);
    const double reference11 = median(uploadReferenceTimes);
    const double all = median(uploadTimes);

    hid_close(raw);
    bridge.close();

    std::printf("device link through hidapi and the virtual switch, medians of %d runs (%d for the upload)\n",
                runs, static_cast<int>(uploadTimes.size()));
    std::printf("  reference: one bare hidapi exchange (write + read)    %8.1f us\n", reference);
    std::printf("  version query (getFWAPProtocolVersion)              %8.1f us   %5.2fx reference\n",
                version, version / reference);
    std::printf("  reference: eleven bare hidapi exchanges             %8.1f us\n", reference11);
    std::printf("  eight-monitor sendAllCommand (11 exchanges)         %8.1f us   %5.2fx reference\n",
                all, all / reference11);
    return 0;
}
