// A small program of the tests: runs the shell's native objects in a
// process of its own, so that tests can watch two processes meet.
//
//   PROBE_SINGLE=1 shellprobe [ARGS...]
//                                 construct the application object with the
//                                 arguments as given; a second instance prints
//                                 "second" and exits, the first prints "first"
//                                 and runs until stdin closes
//   shellprobe set KEY VALUE      store a setting
//   shellprobe get KEY            print a setting

#include "qsingleapplication.h"
#include "regedit.h"

#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("PROBE_SINGLE")) {
        QSingleApplication app(argc, argv);
        if (app.isRunning()) {
            std::printf("second\n");
            return 0;
        }
        std::printf("first\n");
        std::fflush(stdout);
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &app, [&]() {
            char buffer[64];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                app.quit();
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
