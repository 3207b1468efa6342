// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A small program of the tests: runs the shell's native objects in a
// process of its own, so that tests can watch two processes meet.
//
//   PROBE_SINGLE=1 shellprobe [ARGS...]
//                                 construct the application object with the
//                                 arguments as given; a second instance prints
//                                 "second" (and "handed over" on stderr when
//                                 the running one took its file) and exits,
//                                 the first prints "first" and runs until
//                                 stdin closes, answering each "ping" line on
//                                 stdin with "pong" and printing "file HEX"
//                                 (the name's bytes in hexadecimal) for each
//                                 profile a later start hands over
//   PROBE_SINGLE=1 PROBE_SAVE=TARGET.dl PROBE_TEXT=T shellprobe
//                                 a first instance that, on "go" on stdin,
//                                 saves and reopens the documents T1, T2, ...
//                                 in TARGET.dl as the screens do, 200 times,
//                                 prints "saved N/200" (N read back as saved)
//   shellprobe set KEY VALUE      store a setting
//   shellprobe get KEY            print a setting

#include "fileencrypt.h"
#include "fileio.h"
#include "localfilename.h"
#include "qsingleapplication.h"
#include "regedit.h"

#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// The save and open of the screens: the document through the plain work
// file into the profile, then back.
int saveRounds(const QString &target, const QString &text, int rounds)
{
    fileEncrypt encrypt;
    fileIo io;
    int same = 0;
    for (int i = 1; i <= rounds; ++i) {
        const QString document = text + QString::number(i);
        io.setSource(QUrl(encrypt.get_userappdata_path()));
        io.setText(document);
        if (!io.write() || !encrypt.encrypt_file(target))
            continue;
        io.setText(QString());
        if (!encrypt.decrypt_file(target))
            continue;
        io.setSource(QUrl(encrypt.get_userappdata_path()));
        io.read();
        encrypt.delete_tempfile();
        if (io.text() == document)
            ++same;
    }
    return same;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("PROBE_SINGLE")) {
        QSingleApplication app(argc, argv);
        if (app.isRunning()) {
            std::printf("second\n");
            if (app.handedOver())
                std::fprintf(stderr, "handed over\n");
            return 0;
        }
        std::printf("first\n");
        std::fflush(stdout);
        QObject::connect(&app, &QSingleApplication::fileRequested, &app, [](const QString &path) {
            std::printf("file %s\n", localfilename::toBytes(path).toHex().constData());
            std::fflush(stdout);
        });
        const QString saveTarget = qEnvironmentVariable("PROBE_SAVE");
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&]() {
            char buffer[64];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                app.quit();
                return;
            }
            const QByteArray lines(buffer, int(n));
            if (lines.contains("go") && !saveTarget.isEmpty()) {
                const int rounds = 200;
                std::printf("saved %d/%d\n", saveRounds(saveTarget, qEnvironmentVariable("PROBE_TEXT"), rounds), rounds);
            }
            for (int i = lines.count("ping"); i > 0; --i)
                std::printf("pong\n");
            std::fflush(stdout);
        });
        return app.exec();
    }

    QCoreApplication app(argc, argv);
    regedit store;
    if (argc == 4 && std::strcmp(argv[1], "set") == 0) {
        store.setRegedit(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "get") == 0) {
        QTextStream(stdout) << store.readRegedit(QString::fromLocal8Bit(argv[2])) << "\n";
        return 0;
    }
    std::fprintf(stderr, "usage: shellprobe set KEY VALUE | get KEY (PROBE_SINGLE=1: single instance)\n");
    return 2;
}
