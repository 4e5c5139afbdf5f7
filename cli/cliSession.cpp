#include "cli/cliSession.h"

#include "cli/cliOptions.h"
#include "cli/exitCode.h"
#include "machine/adapters.h"
#include "machine/startupTarget.h"
#include "model/randomName.h"
#include "model/settingsLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <ctime>

namespace {
QString programFolder()
{
    // The trailing separator lets a caller append a bare file name, as cliOesTarget does.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

// The adapter --adapter names: its place in the panel's device list (from 0), else the one whose
// shown text or description contains TEXT; -1 with `err` told why when none or several fit.
int chooseAdapter(const machineTarget& target, const QString& wanted, const QStringList& keys, int primary,
                  QTextStream& err)
{
    // A negative primary falls back to index 0, which exists because openSession has already
    // refused an empty key list.
    if (wanted.isEmpty())
        return primary < 0 ? 0 : primary;
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber, 10);
    // Text that is a whole decimal number is only ever an index, never a search text. With two
    // adapters, "1" picks the second and "2" is refused with the range 0 to 1.
    if (isNumber) {
        if (number >= 0 && number < keys.size())
            return number;
        err << QCoreApplication::translate("drvTunerCli", "There is no adapter %1; the computer has %2 (0 to %3).")
                   .arg(number)
                   .arg(keys.size())
                   .arg(keys.size() - 1)
            << '\n';
        return -1;
    }
    // Kept parallel to keys, since both the search and the list printed on failure need them.
    QStringList descriptions;
    for (const QString& key : keys)
        descriptions.append(adapterDescription(target, key));
    // Indexes are collected rather than stopping at the first hit, so that an ambiguous text is
    // refused. An adapter whose two texts both match still counts once.
    QList<int> fitting;
    for (int index = 0; index < keys.size(); ++index)
        if (adapterDisplayText(keys.at(index)).contains(wanted, Qt::CaseInsensitive) ||
            descriptions.at(index).contains(wanted, Qt::CaseInsensitive))
            fitting.append(index);
    if (fitting.size() == 1)
        return fitting.first();
    err << (fitting.isEmpty() ? QCoreApplication::translate("drvTunerCli", "No adapter matches \"%1\". Adapters:")
                              : QCoreApplication::translate("drvTunerCli", "Several adapters match \"%1\". Adapters:"))
               .arg(wanted)
        << '\n';
    for (int index = 0; index < keys.size(); ++index) {
        err << "  " << index << ": " << adapterDisplayText(keys.at(index));
        if (!descriptions.at(index).isEmpty())
            err << " (" << descriptions.at(index) << ')';
        err << '\n';
    }
    return -1;
}
}  // namespace

bool cliOesTarget(const cliOptions& options)
{
    if (options.oes)
        return true;
    QFile propertyFile(programFolder() + QStringLiteral(".drvTunerProp"));
    if (!propertyFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // Only the first line counts, and it must be exactly OES in capitals; a trailing space makes
    // it another word.
    QByteArray word = propertyFile.readLine();
    if (word.endsWith('\n'))
        word.chop(1);
    return word == "OES";
}

int openDescription(const cliOptions& options, QTextStream& err, cliSession& session)
{
    session.oesTarget = cliOesTarget(options);
    session.context.files = session.oesTarget ? openGLESFiles() : openGLFiles();
    if (!options.description.isEmpty()) {
        if (!QFile::exists(options.description)) {
            err << QCoreApplication::translate("drvTunerCli", "The description %1 does not exist.").arg(options.description)
                << '\n';
            return exitCode::badInput;
        }
        session.context.files.descriptionFileName = options.description;
    }
    session.context.programFolder = programFolder();
    // Settings without a MangledName get new names at every start, as in the panel.
    seedRandomNames(static_cast<unsigned>(std::time(nullptr)));
    // The command line shows no page's arrangement.
    session.core = loadSettings(session.context, nullptr, descriptionUse::settingsOnly);
    return exitCode::done;
}

int openSession(const cliOptions& options, QTextStream& err, cliSession& session)
{
    session.computer = options.computers.value(0);
    const QByteArray computerName = session.computer.toLocal8Bit();
    // A null name stands for the local computer. computerName is a named variable so that the
    // pointer stays valid during the call.
    session.context.machine = startupMachineTarget(session.computer.isEmpty() ? nullptr : computerName.constData());
    const QString computerText =
        session.computer.isEmpty() ? QCoreApplication::translate("drvTunerCli", "the local computer") : session.computer;

    int primary = 0;
    QStringList adapterKeys;
    // An empty list counts as a failure too.
    if (!enumerateAdapters(session.context.machine, &primary, adapterKeys) || adapterKeys.isEmpty()) {
        err << QCoreApplication::translate("drvTunerCli", "Unable to retrieve adapters of %1.").arg(computerText) << '\n';
        return exitCode::writeFailed;
    }
    const int adapter = chooseAdapter(session.context.machine, options.adapter, adapterKeys, primary, err);
    if (adapter < 0)
        return exitCode::badInput;
    session.context.adapterKey = adapterKeys.at(adapter);
    return openDescription(options, err, session);
}
