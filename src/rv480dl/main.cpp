// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// rv480dl: the switch and its profile files from the command line, for
// deploying one arrangement to many desks and for reading a profile a user
// sends in. Data goes to standard output, messages to standard error.

#include "arrangement.h"
#include "output.h"
#include "outputfile.h"
#include "profilefile.h"
#include "rv480data.h"
#include "switches.h"
#include "thumbnail.h"
#include "uploadplan.h"
#include "uploadsend.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Exit codes, stable for scripts.
enum Exit {
    ExitOk = 0,
    ExitError = 1,          // a file or standard output could not be read or written
    ExitUsage = 2,          // unknown command or option, missing argument
    ExitInvalidFile = 3,    // the profile or document is not valid, or not complete for an upload
    ExitNoSwitch = 4,       // no switch with the utility's IDs is attached
    ExitAccessDenied = 5,   // a switch is attached but this user may not open it
    ExitDoesNotFit = 6,     // the arrangement does not fit the units that answer (or --yes was not given)
    ExitRefused = 7,        // the switch refused or stopped answering
};

const char *statusName(int code)
{
    switch (code) {
    case ExitOk: return "ok";
    case ExitError: return "error";
    case ExitUsage: return "usage";
    case ExitInvalidFile: return "invalid-file";
    case ExitNoSwitch: return "no-switch";
    case ExitAccessDenied: return "access-denied";
    case ExitDoesNotFit: return "does-not-fit";
    case ExitRefused: return "refused";
    }
    return "error";
}

const char kExitCodes[] =
    "Exit status:\n"
    "  0 done                 1 a file (or standard output) could not be read or written\n"
    "  2 usage error          3 invalid file (or an arrangement not complete)\n"
    "  4 no switch attached   5 switch attached but access denied (udev rule)\n"
    "  6 arrangement does not fit the switch units\n"
    "  7 refused by the switch (or it stopped answering)\n";

// "rv480dl --help": this, the commands, then kMainHelpEnd.
const char kMainHelpStart[] =
    "Usage: rv480dl COMMAND [OPTIONS] [ARGUMENTS]\n"
    "\n"
    "Configures an RV480DL switch and reads or writes its profile files (.dl).\n"
    "\n"
    "Commands:\n";

const char kMainHelpEnd[] =
    "\n"
    "Options of every command:\n"
    "  --json      one JSON object on standard output, for scripts\n"
    "  --verbose   the device link's log, every report in hex, on standard error\n"
    "  --help      help on the command\n"
    "\n"
    "Run \"rv480dl COMMAND --help\" for a command's options.\n"
    "\n";

struct Argument
{
    const char *name;
    const char *help;
};

struct Command
{
    const char *summary;             // its line in "rv480dl --help"
    const char *help;
    std::vector<Argument> arguments;
    QList<QCommandLineOption> options;   // beyond --json, --verbose, --help
};

// In the order "rv480dl --help" lists them.
const std::vector<std::pair<QString, Command>> &commands()
{
    static const std::vector<std::pair<QString, Command>> table = {
        {QStringLiteral("list"), {"the attached switches, with version, firmware and units",
            "Lists the switches attached by USB ID %1: the device path, the version text, the firmware\n"
            "number (its first four digits) and the number of units that answer (its fifth digit).\n"
            "Other devices with these IDs (another product string or interface) are never sent\n"
            "anything; --verbose names them.", {}, {}}},
        {QStringLiteral("show"), {"a profile as a readable table",
            "Shows a profile: the pointer settings, a map of the grid and one line per monitor.",
            {{"FILE.dl", "the profile"}}, {}}},
        {QStringLiteral("export"), {"a profile's plain JSON document",
            "Writes a profile's document, as stored in the file, to standard output, in UTF-8, with DEL\n"
            "and the C1 control characters written as \\u escapes (the same JSON).",
            {{"FILE.dl", "the profile"}}, {}}},
        {QStringLiteral("import"), {"a JSON document checked and written as a profile",
            "Checks a JSON document with the rules the utility applies when it opens a file, and writes\n"
            "it as a profile the utility opens (compact, monitors in grid order). DOC.json may be \"-\"\n"
            "for standard input. An existing OUT.dl is only replaced with --force.",
            {{"DOC.json", "the document, or - for standard input"}, {"OUT.dl", "the profile to write"}},
            {QCommandLineOption(QStringLiteral("force"), QStringLiteral("replace an existing OUT.dl"))}}},
        {QStringLiteral("upload"), {"a profile sent to the switch, as \"Save to device\" does",
            "Sends a profile to the first attached switch, as the utility's \"Save to device\" does:\n"
            "version query, port limit (4 ports per unit) and span check, then the list of port records\n"
            "(positions relative to the arrangement's top-left corner), the mouse record and the list\n"
            "close. A refused record is sent again up to 3 times. One line per record on standard error.",
            {{"FILE.dl", "the profile"}},
            {QCommandLineOption(QStringLiteral("yes"),
                                QStringLiteral("when some monitors are on ports beyond the limit, upload the others "
                                               "(the utility asks)"))}}},
        {QStringLiteral("thumbnail"), {"a PNG picture of a profile's arrangement, for file managers",
            "Draws a profile's arrangement as a square PNG picture: the part of the grid the monitors\n"
            "stand on, each monitor a rectangle in its orientation with its port name, in the editor's\n"
            "colours. Needs no display. The picture appears at PNG only once it is complete (an existing\n"
            "file is replaced); a profile that is refused leaves no picture.",
            {{"FILE.dl", "the profile"}, {"PNG", "the picture to write"}},
            {QCommandLineOption(QStringLiteral("size"),
                                QStringLiteral("width and height in pixels, %1 to %2 (default %3)")
                                    .arg(thumbnail::MinSize).arg(thumbnail::MaxSize).arg(thumbnail::DefaultSize),
                                QStringLiteral("N"), QString::number(thumbnail::DefaultSize))}}},
    };
    return table;
}

// Messages for people (standard error) and the result for scripts.
class Run
{
public:
    explicit Run(QString command) : m_command(std::move(command)) {}

    bool json = false;
    QJsonObject result;

    void say(const QString &text) const { output::say(text); }
    void print(const QString &text) const { output::print(text.toLocal8Bit()); }
    // Ends the command: prints the JSON result when asked for, returns code.
    int finish(int code, const QString &message = QString())
    {
        if (!message.isEmpty())
            say(message);
        if (json) {
            QJsonObject r = result;
            r.insert(QStringLiteral("command"), m_command);
            r.insert(QStringLiteral("status"), QLatin1String(statusName(code)));
            r.insert(QStringLiteral("exitCode"), code);
            if (!message.isEmpty())
                r.insert(QStringLiteral("message"), message);
            output::print(output::jsonWithoutControls(QJsonDocument(r).toJson(QJsonDocument::Indented)));
        }
        return code;
    }

private:
    QString m_command;
};

// A file named on the command line: its bytes, as the file system knows
// them, and its name for messages (control characters and bytes that are
// not UTF-8 escaped) and for JSON results.
struct FileArgument
{
    QByteArray path;
    QString shown() const { return output::fileName(path); }
    QString text() const { return QFile::decodeName(path); }
};

QString positionName(int position)
{
    switch (position) {
    case 1: return QStringLiteral("upper left");
    case 2: return QStringLiteral("upper right");
    case 3: return QStringLiteral("lower left");
    case 4: return QStringLiteral("lower right");
    case 5: return QStringLiteral("middle");
    }
    return QStringLiteral("not set");
}

QString resolutionText(int width, int height)
{
    if (width == 0 || height == 0)
        return QStringLiteral("none");
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

QJsonObject monitorJson(const arrangement::Monitor &m)
{
    return QJsonObject{{QStringLiteral("row"), m.row}, {QStringLiteral("col"), m.col},
                       {QStringLiteral("width"), m.width}, {QStringLiteral("height"), m.height},
                       {QStringLiteral("port"), m.port}, {QStringLiteral("portName"), arrangement::portName(m.port)}};
}

// Reads and checks a profile file; on failure finishes the run. A file
// that cannot be read is exit status 1; one that is refused (not a regular
// file, too large) or invalid is "The file is invalid." with status 3.
bool loadProfile(Run &run, const FileArgument &file, profilefile::Profile *profile, int *code)
{
    *profile = profilefile::read(file.path);
    switch (profile->status) {
    case profilefile::Status::Ok:
        return true;
    case profilefile::Status::Unreadable:
        *code = run.finish(ExitError, QStringLiteral("cannot read %1: %2").arg(file.shown(), profile->reason));
        return false;
    case profilefile::Status::Refused:
    case profilefile::Status::Invalid:
        break;
    }
    run.say(QStringLiteral("%1: %2").arg(file.shown(), profile->reason));
    *code = run.finish(ExitInvalidFile, arrangement::invalidFileText());
    return false;
}

int listCommand(Run &run, bool verbose)
{
    std::vector<switches::Skipped> skipped;
    const std::vector<switches::Found> found = switches::find(&skipped);
    // Other devices with the switch's IDs are left alone; named on request.
    if (verbose) {
        QJsonArray others;
        for (const switches::Skipped &s : skipped) {
            run.say(QStringLiteral("%1  skipped: %2").arg(output::fileName(s.path), output::printable(s.reason)));
            others.append(QJsonObject{{QStringLiteral("path"), QString::fromLocal8Bit(s.path)},
                                      {QStringLiteral("product"), s.product},
                                      {QStringLiteral("reason"), s.reason}});
        }
        run.result.insert(QStringLiteral("skipped"), others);
    }
    QJsonArray list;
    int code = ExitOk;
    QStringList lines;
    for (const switches::Found &f : found) {
        QJsonObject entry{{QStringLiteral("path"), QString::fromLocal8Bit(f.path)},
                          {QStringLiteral("manufacturer"), f.manufacturer},
                          {QStringLiteral("product"), f.product},
                          {QStringLiteral("serial"), f.serial}};
        RV480Data device;
        if (!f.accessible || !device.openPath(f.path)) {
            const bool denied = !f.accessible;
            entry.insert(QStringLiteral("state"), denied ? QStringLiteral("access-denied") : QStringLiteral("cannot-open"));
            lines << QStringLiteral("%1  %2").arg(output::fileName(f.path),
                                                  denied ? QStringLiteral("access denied") : QStringLiteral("cannot be opened"));
            if (code == ExitOk)
                code = denied ? ExitAccessDenied : ExitRefused;
        } else if (!device.getFWAPProtocolVersion() || device.version().size() < 5) {
            entry.insert(QStringLiteral("state"), QStringLiteral("no-answer"));
            lines << QStringLiteral("%1  does not answer the version query").arg(output::fileName(f.path));
            if (code == ExitOk)
                code = ExitRefused;
        } else {
            const QString version = device.version();
            const int firmware = version.left(4).toInt();
            const int units = upload::unitsFromVersion(version);
            entry.insert(QStringLiteral("state"), QStringLiteral("ok"));
            entry.insert(QStringLiteral("version"), version);
            entry.insert(QStringLiteral("firmware"), firmware);
            entry.insert(QStringLiteral("units"), units);
            entry.insert(QStringLiteral("ports"), units * upload::PortsPerUnit);
            lines << QStringLiteral("%1  version %2  firmware %3  units %4  (%5 ports)")
                         .arg(output::fileName(f.path), output::printable(version)).arg(firmware).arg(units)
                         .arg(units * upload::PortsPerUnit);
        }
        device.close();
        list.append(entry);
    }
    run.result.insert(QStringLiteral("switches"), list);
    if (found.empty())
        return run.finish(ExitNoSwitch, QStringLiteral("No RV480DL (USB %1) is attached.").arg(switches::idText()));
    if (!run.json)
        run.print(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    if (code == ExitAccessDenied)
        return run.finish(code, switches::accessHint());
    if (code == ExitRefused)
        return run.finish(code, QStringLiteral("A switch did not answer; unplug it and plug it in again."));
    return run.finish(ExitOk);
}

// The occupied part of the grid, one cell per port name ("--" for a monitor
// without port), rows and columns numbered as in the editor.
QString gridMap(const arrangement::Document &doc)
{
    if (doc.monitors.empty())
        return QString();
    const arrangement::Bounds box = arrangement::bounds(doc.monitors);
    QString text = QStringLiteral("     ");
    for (int c = box.minCol; c <= box.maxCol; ++c)
        text += QStringLiteral("%1").arg(c, 4);
    text += QLatin1Char('\n');
    for (int r = box.minRow; r <= box.maxRow; ++r) {
        text += QStringLiteral("  %1 ").arg(r, 2);
        for (int c = box.minCol; c <= box.maxCol; ++c) {
            QString cell = QStringLiteral(".");
            for (const arrangement::Monitor &m : doc.monitors) {
                if (m.row == r && m.col == c)
                    cell = m.port ? arrangement::portName(m.port) : QStringLiteral("--");
            }
            text += QStringLiteral("%1").arg(cell, 4);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

int showCommand(Run &run, const FileArgument &file)
{
    profilefile::Profile profile;
    int code = ExitOk;
    if (!loadProfile(run, file, &profile, &code))
        return code;
    const arrangement::Document &doc = profile.document;

    const arrangement::Completeness complete = arrangement::checkComplete(doc);
    QJsonArray monitors;
    for (const arrangement::Monitor &m : doc.monitors)
        monitors.append(monitorJson(m));
    run.result.insert(QStringLiteral("file"), file.text());
    run.result.insert(QStringLiteral("acceleration"), doc.acceleration);
    run.result.insert(QStringLiteral("speed"), doc.speed);
    run.result.insert(QStringLiteral("position"), doc.position);
    run.result.insert(QStringLiteral("monitors"), monitors);
    run.result.insert(QStringLiteral("complete"), complete.kind == arrangement::Completeness::Complete);

    if (!run.json) {
        QString out;
        out += QStringLiteral("Profile:  %1\n").arg(file.shown());
        out += QStringLiteral("Pointer:  acceleration %1, level %2, position %3 (%4)\n")
                   .arg(doc.acceleration ? QStringLiteral("on") : QStringLiteral("off"))
                   .arg(doc.speed).arg(positionName(doc.position)).arg(doc.position);
        out += QStringLiteral("Monitors: %1\n").arg(doc.monitors.size());
        if (!doc.monitors.empty()) {
            out += QLatin1Char('\n') + gridMap(doc) + QLatin1Char('\n');
            out += QStringLiteral("  #  Row  Col  Port  Resolution    Orientation\n");
            int n = 0;
            for (const arrangement::Monitor &m : doc.monitors) {
                out += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                           .arg(++n, 3).arg(m.row, 3).arg(m.col, 3)
                           .arg(m.port ? arrangement::portName(m.port) : QStringLiteral("-"), -4)
                           .arg(resolutionText(m.width, m.height), -12)
                           .arg(m.width >= m.height ? QStringLiteral("landscape") : QStringLiteral("portrait"));
            }
        }
        run.print(out);
    }
    if (complete.kind != arrangement::Completeness::Complete)
        run.say(QStringLiteral("Not ready to upload: %1").arg(arrangement::completenessText(complete.kind)));
    return run.finish(ExitOk);
}

int exportCommand(Run &run, const FileArgument &file)
{
    profilefile::Profile profile;
    int code = ExitOk;
    if (!loadProfile(run, file, &profile, &code))
        return code;
    run.result.insert(QStringLiteral("file"), file.text());
    run.result.insert(QStringLiteral("document"), profile.json);
    // The document as stored, in UTF-8, with no raw control character.
    if (!run.json)
        output::print(output::jsonWithoutControls(arrangement::documentUtf8(profile.text)) + '\n');
    return run.finish(ExitOk);
}

// The document to import: a file (read as a profile is read: a regular file
// of limited size, opened once) or standard input (read up to that size).
int importCommand(Run &run, const FileArgument &source, const FileArgument &target, bool force)
{
    const bool fromStdin = source.path == "-";
    const profilefile::Input input = fromStdin ? profilefile::readStream(0) : profilefile::readFile(source.path);
    const QString sourceName = fromStdin ? QStringLiteral("standard input") : source.shown();
    if (input.status == profilefile::Status::Unreadable)
        return run.finish(ExitError, QStringLiteral("cannot read %1: %2").arg(sourceName, input.reason));
    arrangement::Document doc;
    QString reason = input.reason;
    if (input.status != profilefile::Status::Ok || !arrangement::parseDocument(input.bytes, &doc, &reason)) {
        run.say(QStringLiteral("%1: %2").arg(sourceName, reason));
        return run.finish(ExitInvalidFile, arrangement::invalidFileText());
    }

    outputfile::Options options;
    options.replace = force;
    options.input = &input.identity;
    switch (outputfile::writeProfile(target.path, arrangement::documentText(doc), options, &reason)) {
    case outputfile::Result::Written:
        break;
    case outputfile::Result::Exists:
        return run.finish(ExitError, QStringLiteral("%1 exists; add --force to replace it").arg(target.shown()));
    case outputfile::Result::Refused:
    case outputfile::Result::Failed:
        return run.finish(ExitError, QStringLiteral("cannot write %1: %2").arg(target.shown(), reason));
    }
    run.result.insert(QStringLiteral("file"), target.text());
    run.result.insert(QStringLiteral("monitors"), static_cast<int>(doc.monitors.size()));
    const arrangement::Completeness complete = arrangement::checkComplete(doc);
    if (complete.kind != arrangement::Completeness::Complete)
        run.say(QStringLiteral("Not ready to upload: %1").arg(arrangement::completenessText(complete.kind)));
    run.say(QStringLiteral("Wrote %1 (%2 monitor(s)).").arg(target.shown()).arg(doc.monitors.size()));
    return run.finish(ExitOk);
}

QJsonObject recordJson(const upload::PortRecord &r)
{
    return QJsonObject{{QStringLiteral("serial"), r.serial}, {QStringLiteral("port"), r.port},
                       {QStringLiteral("row"), r.row}, {QStringLiteral("col"), r.col},
                       {QStringLiteral("width"), r.width}, {QStringLiteral("height"), r.height}};
}

int uploadCommand(Run &run, const FileArgument &file, bool yes)
{
    profilefile::Profile profile;
    int code = ExitOk;
    if (!loadProfile(run, file, &profile, &code))
        return code;
    const arrangement::Document &doc = profile.document;
    run.result.insert(QStringLiteral("file"), file.text());

    const arrangement::Completeness complete = arrangement::checkComplete(doc);
    if (complete.kind != arrangement::Completeness::Complete) {
        if (complete.index >= 0) {
            const arrangement::Monitor &m = doc.monitors[static_cast<size_t>(complete.index)];
            run.say(QStringLiteral("The monitor at row %1, column %2 has no %3.")
                        .arg(m.row).arg(m.col)
                        .arg(complete.kind == arrangement::Completeness::PortMissing ? QStringLiteral("port")
                                                                                      : QStringLiteral("resolution")));
        }
        return run.finish(ExitInvalidFile, arrangement::completenessText(complete.kind));
    }

    RV480Data device;
    QByteArray devicePath;
    switch (switches::openFirst(device, &devicePath)) {
    case switches::Open::Ok:
        break;
    case switches::Open::NoSwitch:
        run.say(QStringLiteral("No RV480DL (USB %1) is attached.").arg(switches::idText()));
        return run.finish(ExitNoSwitch, upload::notReadyText());
    case switches::Open::AccessDenied:
        run.say(switches::accessHint());
        return run.finish(ExitAccessDenied, upload::notReadyText());
    case switches::Open::Failed:
        run.say(QStringLiteral("%1 could not be opened.").arg(output::fileName(devicePath)));
        return run.finish(ExitNoSwitch, upload::notReadyText());
    }
    run.result.insert(QStringLiteral("device"), QString::fromLocal8Bit(devicePath));

    if (!device.getFWAPProtocolVersion() || upload::unitsFromVersion(device.version()) < 0) {
        run.say(QStringLiteral("The switch did not answer the version query."));
        device.close();
        return run.finish(ExitRefused, upload::failureText());
    }
    const QString version = device.version();
    const upload::Plan plan = upload::plan(doc, version);
    run.result.insert(QStringLiteral("version"), version);
    run.result.insert(QStringLiteral("units"), upload::unitsFromVersion(version));
    run.result.insert(QStringLiteral("portLimit"), plan.portLimit);
    run.say(QStringLiteral("%1: version %2, %3 unit(s), ports 1-%4.")
                .arg(output::fileName(devicePath), output::printable(version)).arg(upload::unitsFromVersion(version))
                .arg(plan.portLimit));

    if (plan.fit == upload::Plan::TooWide || plan.fit == upload::Plan::PortsBeyond) {
        device.close();
        return run.finish(ExitDoesNotFit, upload::fitText(plan.fit));
    }
    QJsonArray dropped;
    for (const arrangement::Monitor &m : plan.dropped)
        dropped.append(monitorJson(m));
    run.result.insert(QStringLiteral("dropped"), dropped);
    if (plan.fit == upload::Plan::Partial) {
        run.say(upload::fitText(plan.fit));
        if (!yes) {
            device.close();
            return run.finish(ExitDoesNotFit, QStringLiteral("Nothing was sent. Add --yes to upload the monitors "
                                                             "on ports 1-%1 only.").arg(plan.portLimit));
        }
        for (const arrangement::Monitor &m : plan.dropped)
            run.say(QStringLiteral("Left out: %1 at row %2, column %3.")
                        .arg(arrangement::portName(m.port)).arg(m.row).arg(m.col));
    }

    QJsonArray sent;
    const upload::Result result = upload::send(device, plan, [&](const upload::Progress &p) {
        QString what;
        if (p.kind == upload::Progress::Port) {
            what = QStringLiteral("%1 at row %2, column %3, %4")
                       .arg(arrangement::portName(p.port.port)).arg(p.port.row).arg(p.port.col)
                       .arg(resolutionText(p.port.width, p.port.height));
        } else {
            what = QStringLiteral("mouse: acceleration %1, level %2, position %3")
                       .arg(p.mouse.acceleration ? QStringLiteral("on") : QStringLiteral("off"))
                       .arg(p.mouse.speed).arg(p.mouse.position);
        }
        QString state = p.accepted ? QStringLiteral("accepted")
                                   : p.failed ? QStringLiteral("no answer from the switch") : QStringLiteral("refused");
        if (p.attempt > 1)
            state += QStringLiteral(" (send %1 of %2)").arg(p.attempt).arg(upload::MaxRecordResends + 1);
        run.say(QStringLiteral("record %1/%2: %3: %4").arg(p.index + 1).arg(p.total).arg(what, state));
        if (p.accepted && p.kind == upload::Progress::Port)
            sent.append(recordJson(p.port));
    });
    device.close();
    run.result.insert(QStringLiteral("records"), sent);
    run.result.insert(QStringLiteral("recordSends"), result.sends);
    if (!result.ok) {
        run.say(QStringLiteral("The switch did not accept the %1.").arg(result.failedStep));
        return run.finish(ExitRefused, upload::failureText());
    }
    return run.finish(ExitOk, upload::successText());
}

// Draws a profile's arrangement for a file manager. Nothing is written
// unless the profile is accepted, and the picture is renamed into place
// only once it is complete.
int thumbnailCommand(Run &run, const FileArgument &file, const FileArgument &target, int size)
{
    profilefile::Profile profile;
    int code = ExitOk;
    if (!loadProfile(run, file, &profile, &code))
        return code;
    QString reason;
    if (!thumbnail::writePng(thumbnail::draw(profile.document, size), target.path, &profile.identity, &reason))
        return run.finish(ExitError, QStringLiteral("cannot write %1: %2").arg(target.shown(), reason));
    run.result.insert(QStringLiteral("file"), file.text());
    run.result.insert(QStringLiteral("image"), target.text());
    run.result.insert(QStringLiteral("size"), size);
    run.result.insert(QStringLiteral("monitors"), static_cast<int>(profile.document.monitors.size()));
    return run.finish(ExitOk);
}

// Device-link messages are for --verbose only; warnings always show, except
// while the GUI application of a thumbnail starts: what its platform says
// then (no runtime folder, say) does not concern the picture, and a fatal
// error still shows.
bool g_verbose = false;
bool g_guiStarting = false;
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if ((type == QtDebugMsg || type == QtInfoMsg) && !g_verbose)
        return;
    if (type == QtWarningMsg && g_guiStarting)
        return;
    output::say(text);
}

// The help option of every parser: -h and --help, nothing else.
QCommandLineOption helpOption(const QString &description)
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, description);
}

// A parser's help names the program by the path it was started with; ours
// names it as it is typed, with the command.
QString helpText(const QCommandLineParser &parser, const QString &invocation)
{
    QString text = parser.helpText();
    const QString started = QStringLiteral("Usage: ") + QCoreApplication::arguments().constFirst();
    if (text.startsWith(started))
        text.replace(0, started.size(), QStringLiteral("Usage: ") + invocation);
    return text;
}

QString usageLine(const QString &help)
{
    return help.section(QLatin1Char('\n'), 0, 0).mid(QStringLiteral("Usage: ").size());
}

// "rv480dl --help": the commands and the options they all take.
QString mainHelp()
{
    QString text = QLatin1String(kMainHelpStart);
    for (const auto &entry : commands()) {
        QString invocation = entry.first;
        for (const Argument &a : entry.second.arguments)
            invocation += QLatin1Char(' ') + QLatin1String(a.name);
        text += QStringLiteral("  %1  %2\n").arg(invocation, -22).arg(QLatin1String(entry.second.summary));
    }
    return text + QLatin1String(kMainHelpEnd) + QLatin1String(kExitCodes);
}

// The command line's own bytes: a file named there is used as it was given,
// also when its name is not valid in the system's encoding (and so changed
// on its way into a QString).
class CommandLine
{
public:
    CommandLine(int argc, char *argv[])
    {
        for (int i = 0; i < argc; ++i)
            m_entries.push_back({QString::fromLocal8Bit(argv[i]), QByteArray(argv[i]), false});
    }

    QStringList arguments() const
    {
        QStringList list;
        for (const Entry &e : m_entries)
            list << e.text;
        return list;
    }

    // The file an argument names: the bytes of the first argument not yet
    // taken that reads as `text`.
    FileArgument file(const QString &text)
    {
        for (Entry &e : m_entries) {
            if (!e.taken && e.text == text) {
                e.taken = true;
                return FileArgument{e.bytes};
            }
        }
        return FileArgument{QFile::encodeName(text)};
    }

private:
    struct Entry
    {
        QString text;
        QByteArray bytes;
        bool taken;
    };
    std::vector<Entry> m_entries;
};

// Ends the program: standard output that could not be written makes any
// run a failure.
int endRun(int code)
{
    QString reason;
    if (output::finish(&reason))
        return code;
    output::say(QStringLiteral("rv480dl: cannot write to standard output: %1").arg(reason));
    return ExitError;
}

// Runs one command from its arguments (the command's name first).
int runCommand(const QString &name, const Command &command, const QStringList &arguments, CommandLine &line)
{
    Run run(name);
    QCommandLineParser parser;
    QString description = QLatin1String(command.help);
    if (description.contains(QLatin1String("%1")))
        description = description.arg(switches::idText());
    parser.setApplicationDescription(description);
    const QCommandLineOption help = helpOption(QStringLiteral("help on the command"));
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("one JSON object on standard output, for scripts"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("the device link's log, every report in hex, on standard error"));
    parser.addOptions({help, json, verbose});
    parser.addOptions(command.options);
    for (const Argument &a : command.arguments)
        parser.addPositionalArgument(QLatin1String(a.name), QLatin1String(a.help));

    const bool parsed = parser.parse(arguments);
    const QString text = helpText(parser, QStringLiteral("rv480dl ") + name);
    // A usage error is reported as JSON when --json itself was given right.
    run.json = parsed ? parser.isSet(json) : arguments.contains(QStringLiteral("--json"));
    g_verbose = parsed && parser.isSet(verbose);
    if (!parsed)
        return run.finish(ExitUsage, QStringLiteral("rv480dl %1: %2 usage: %3")
                                         .arg(name, parser.errorText(), usageLine(text)));
    if (parser.isSet(help)) {
        run.print(text + QLatin1Char('\n') + QLatin1String(kExitCodes));
        return ExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != static_cast<int>(command.arguments.size()))
        return run.finish(ExitUsage, QStringLiteral("usage: %1").arg(usageLine(text)));

    if (name == QLatin1String("list"))
        return listCommand(run, g_verbose);
    if (name == QLatin1String("show"))
        return showCommand(run, line.file(positional.at(0)));
    if (name == QLatin1String("export"))
        return exportCommand(run, line.file(positional.at(0)));
    if (name == QLatin1String("import")) {
        const FileArgument source = line.file(positional.at(0));
        return importCommand(run, source, line.file(positional.at(1)), parser.isSet(QStringLiteral("force")));
    }
    if (name == QLatin1String("thumbnail")) {
        const QString sizeText = parser.value(QStringLiteral("size"));
        int size = 0;
        if (!thumbnail::parseSize(sizeText, &size))
            return run.finish(ExitUsage, QStringLiteral("rv480dl thumbnail: --size takes a whole number from %1 to %2, "
                                                        "not \"%3\". usage: %4")
                                             .arg(thumbnail::MinSize).arg(thumbnail::MaxSize).arg(sizeText, usageLine(text)));
        const FileArgument file = line.file(positional.at(0));
        return thumbnailCommand(run, file, line.file(positional.at(1)), size);
    }
    return uploadCommand(run, line.file(positional.at(0)), parser.isSet(QStringLiteral("yes")));
}

// Whether the command draws a picture: the first argument that is not an
// option names the command.
bool drawsPicture(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return std::strcmp(argv[i], "thumbnail") == 0;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(messageHandler);
    CommandLine line(argc, argv);
    const QStringList arguments = line.arguments();

    // Text in a picture needs fonts, and fonts need a GUI application. The
    // thumbnail gets one on the offscreen platform, which draws into memory
    // and never connects to a display server, whatever the environment says;
    // it sees only the program's name, so that no argument can choose
    // another platform. Every other command stays a console program.
    int appArgc = argc;
    std::unique_ptr<QCoreApplication> app;
    if (drawsPicture(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
        qunsetenv("QT_QPA_PLATFORMTHEME");
        appArgc = 1;
        g_guiStarting = true;
        app = std::make_unique<QGuiApplication>(appArgc, argv);
        g_guiStarting = false;
    } else {
        app = std::make_unique<QCoreApplication>(appArgc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("rv480dl"));

    // The command comes first; what follows it is the command's own.
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = helpOption(QStringLiteral("help on rv480dl"));
    parser.addOption(help);
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "rv480dl: %s Run \"rv480dl --help\".\n", qPrintable(parser.errorText()));
        return ExitUsage;
    }
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty() || parser.isSet(help) || rest.first() == QLatin1String("help")) {
        // Asked for, the help is data; without a command, it explains an error.
        if (rest.isEmpty() && !parser.isSet(help)) {
            std::fputs(qPrintable(mainHelp()), stderr);
            return ExitUsage;
        }
        output::print(mainHelp().toLocal8Bit());
        return endRun(ExitOk);
    }
    const QString name = rest.first();
    const auto &table = commands();
    const auto it = std::find_if(table.begin(), table.end(), [&](const auto &entry) { return entry.first == name; });
    if (it == table.end()) {
        std::fprintf(stderr, "rv480dl: unknown command \"%s\"; run \"rv480dl --help\".\n", qPrintable(name));
        return ExitUsage;
    }
    // The command's parser takes its arguments as a program's: the first names it.
    return endRun(runCommand(name, it->second, arguments.mid(0, 1) + rest.mid(1), line));
}
