/*
 * Runs the store actions of the command line: creating a computer's store, importing a .reg file
 * into it and listing the computers present. runStoreCommand picks the action from the first
 * argument and hands it one computer name. Each action writes its result to `out` and its refusals
 * to `err`, and returns the exit code. A dry run follows the same path but calls a refusal check
 * in place of the write, so a refusal ends with the same code either way.
 */
#include "cli/storeCommand.h"

#include "cli/cliOptions.h"
#include "cli/countedText.h"
#include "cli/exitCode.h"
#include "cli/inputFile.h"
#include "export/registryFileReader.h"
#include "machine/substitute/storeFolders.h"
#include "machine/substitute/storeSeeding.h"
#include "machine/startupTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
const QString defaultAdapterName = QStringLiteral("drvTuner Graphics Adapter");

// A .reg file's REG_SZ data is UTF-16LE; the store keeps 8-bit text with its zero.
storeValue asStored(const registryFileEntry& entry)
{
    // Data of every other type is kept byte for byte; only regSz entries are converted below.
    storeValue value{entry.keyPath, entry.valueName, entry.type, entry.data};
    if (entry.type == int(platform::regSz)) {
        // Two bytes make one UTF-16 unit, so the size is halved; an odd last byte is dropped, as 7
        // bytes give 3 units.
        QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(entry.data.constData()), entry.data.size() / 2);
        // The text ends at its first zero: "ab", zero, "cd" is kept as "ab". Without a zero the
        // whole data counts as text.
        const qsizetype end = text.indexOf(QChar(0));
        if (end >= 0)
            text.truncate(end);
        // One zero is appended after the cut, whether the data held none, one or several, so empty
        // data becomes a single zero byte.
        value.data = text.toLocal8Bit() + '\0';
    }
    return value;
}

QString storeRoot() { return storeFolders::root(startupMachineTarget(nullptr)); }

// Returns badInput when the computer's registry.db is there already, writeFailed when the store
// call gives back a failure text, and done otherwise.
int initStore(const QString& computer, const QStringList& adapterNames, bool dryRun, QTextStream& out,
              QTextStream& err)
{
    // A computer that is there already is a refused argument: nothing was tried.
    const QString existing = storeFolders::computerFolder(startupMachineTarget(nullptr), computer);
    // An empty folder must skip the test, since appending to it would ask for "/registry.db" at
    // the root of the file system.
    if (!existing.isEmpty() && QFile::exists(existing + QStringLiteral("/registry.db"))) {
        err << QCoreApplication::translate("drvTunerCli", "The store of %1 exists already: %2. Remove it to start over.")
                   .arg(computer, existing + QStringLiteral("/registry.db"))
            << '\n';
        return exitCode::badInput;
    }
    QStringList keys;
    // With no adapter named, one with the default name is used, so `names` holds at least one
    // entry from here on.
    const QStringList names = adapterNames.isEmpty() ? QStringList{defaultAdapterName} : adapterNames;
    // Both calls answer with a text that is empty on success. Only the real run is given `keys` to
    // fill, and the lines printed at the end come from it.
    const QString failure = dryRun ? initComputerRefusal(storeRoot(), computer)
                                   : initComputerStore(storeRoot(), computer, names, keys, seedingWrites::durable);
    if (!failure.isEmpty()) {
        err << failure << '\n';
        return exitCode::writeFailed;
    }
    // A dry run has no keys yet; it names the adapters it would create.
    out << (dryRun ? QCoreApplication::translate("drvTunerCli", "Would create %1 in %2 with the adapters:")
                   : QCoreApplication::translate("drvTunerCli", "Created %1 in %2 with the adapter keys:"))
               .arg(computer, storeRoot())
        << '\n';
    for (const QString& line : dryRun ? names : keys)
        out << line << '\n';
    return exitCode::done;
}

// Reads and parses the whole file before the store is touched, so an error on its last line still
// imports nothing. Unreadable or malformed input gives badInput, a refusal by the store
// writeFailed.
int importFile(const QString& computer, const QString& path, bool dryRun, QTextStream& out, QTextStream& err)
{
    QByteArray bytes;
    QString error;
    if (!readInputFile(path, bytes, error)) {
        err << QCoreApplication::translate("drvTunerCli", "Cannot read %1: %2").arg(inputName(path), error) << '\n';
        return exitCode::badInput;
    }
    const registryFileReadResult read = readRegistryFile(bytes);
    if (!read.ok()) {
        // Printed as name:line: message, for example "a.reg:12: ...", so the faulty line can be
        // found.
        err << inputName(path) << ':' << read.errorLine << ": " << read.error << ' '
            << QCoreApplication::translate("drvTunerCli", "Nothing was imported.") << '\n';
        return exitCode::badInput;
    }
    storeContent content;
    // Keys are passed on apart from the values, so a listed key that holds no value is not lost.
    content.keys = read.content.keys;
    for (const registryFileEntry& entry : read.content.values)
        content.values.append(asStored(entry));
    // The refusal check gets only the store root and the computer. A dry run therefore tests the
    // file through the parsing above and the target here, but does not compare the content with
    // what the store holds.
    const QString failure = dryRun ? importRefusal(storeRoot(), computer)
                                   : importIntoComputerStore(storeRoot(), computer, content, seedingWrites::durable);
    if (!failure.isEmpty()) {
        err << failure << '\n';
        return exitCode::writeFailed;
    }
    // The counts are those of the entries read from the file, not of the entries that differ from
    // the store.
    out << (dryRun ? QCoreApplication::translate("drvTunerCli", "Would import %1 under %2 into %3.")
                   : QCoreApplication::translate("drvTunerCli", "Imported %1 under %2 into %3."))
               .arg(countedText(content.values.size(), QT_TRANSLATE_NOOP("drvTunerCli", "1 value"),
                                QT_TRANSLATE_N_NOOP("drvTunerCli", "%n values")),
                    countedText(read.content.keys.size(), QT_TRANSLATE_NOOP("drvTunerCli", "1 key"),
                                QT_TRANSLATE_N_NOOP("drvTunerCli", "%n keys")),
                    computer)
        << '\n';
    return exitCode::done;
}
// The computers of the store, one a line in name order: the folders that hold a registry.
int listComputers(QTextStream& out)
{
    const QDir root(storeRoot());
    // A folder without registry.db is passed over. A root that does not exist gives no entries, so
    // nothing is printed and the result is still done.
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo(root.filePath(name) + QStringLiteral("/registry.db")).isFile())
            out << name << '\n';
    return exitCode::done;
}
}  // namespace

int runStoreCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    // Without arguments this is an empty string, which matches no action and so ends at the usage
    // text.
    const QString action = options.arguments.value(0);
    // Tested before the action is looked at, so `list` is refused too when several computers or a
    // computers file are given.
    if (options.computers.size() > 1 || !options.computersFile.isEmpty()) {
        err << QCoreApplication::translate("drvTunerCli", "store works on one computer at a time.") << '\n';
        return exitCode::badInput;
    }
    const QString computer = options.computers.value(0, storeFolders::localComputer);
    // Whatever follows "init" is taken as adapter names; "init" alone passes an empty list. The
    // other actions need an exact count: "import a.reg b.reg" has 3 arguments and falls through to
    // the usage text.
    if (action == QLatin1String("init"))
        return initStore(computer, options.arguments.mid(1), options.dryRun, out, err);
    if (action == QLatin1String("import") && options.arguments.size() == 2)
        return importFile(computer, options.arguments.at(1), options.dryRun, out, err);
    if (action == QLatin1String("list") && options.arguments.size() == 1)
        return listComputers(out);
    err << QCoreApplication::translate("drvTunerCli", "Use store init [ADAPTER...], store import FILE.reg or store list.")
        << '\n';
    return exitCode::badInput;
}
