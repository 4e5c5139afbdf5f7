// Feeds the machine store fuzzed computer names, Windows paths, key paths and value texts. The
// input is read as lines: remote computer (empty for the local one), Windows path, key path below
// the adapter's key, value name, type code, value text, and the name the reads ask for (the value
// name when absent).
#include "fuzzCheck.h"
#include "fuzzCore.h"

#include "machine/filePaths.h"
#include "machine/platformRegistry.h"
#include "machine/registry.h"
#include "machine/startupTarget.h"

#include <QDir>

#include <cstdint>

namespace {
fuzzCore* environment = nullptr;

// A drive or share path maps into the store or nowhere; it never leaves the store's folder.
void checkFilePath(const machineTarget& target, const QString& windowsPath)
{
    const bool storePath = windowsPath.startsWith(QStringLiteral("\\\\"))
        || (windowsPath.size() >= 2 && windowsPath.at(1) == QLatin1Char(':') && windowsPath.at(0).isLetter()
            && windowsPath.at(0).unicode() < 128);
    const QString mapped = nativeFilePath(target, windowsPath);
    if (!storePath || mapped.isEmpty())
        return;
    const QString root = QDir::cleanPath(environment->store.root()) + QLatin1Char('/');
    fuzzCheck(QDir::cleanPath(mapped).startsWith(root), "a drive or share path stays inside the store");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static fuzzCore panel(argc, *argv);
    environment = &panel;
    panel.store.addComputer(QStringLiteral("Remote"));
    panel.store.addFolder(QStringLiteral("C$/Windows"), QStringLiteral("Remote"));
    panel.store.addKey(panel.adapterKey, QStringLiteral("Remote"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
                                        .split('\n');
    const auto line = [&lines](int index) { return index < lines.size() ? lines.at(index) : QByteArray(); };
    const QByteArray computer = line(0);
    const machineTarget target = startupMachineTarget(computer.isEmpty() ? nullptr : computer.constData());

    QString windowsPath = QString::fromUtf8(line(1));
    checkFilePath(target, windowsPath);
    toRemotePath(target, windowsPath);
    checkFilePath(target, windowsPath);

    const QString keyPath = environment->adapterKey + QString::fromLatin1(line(2));
    const QString valueName = QString::fromLatin1(line(3));
    const int valueType = line(4).toInt();
    const QString valueText = QString::fromLatin1(line(5));
    QString readBack;
    if (registryWrite(target, keyPath, valueName, valueType, valueText) && valueType != textValueType)
        fuzzCheck(registryRead(target, keyPath, valueName, valueType, &readBack), "a written value reads back");
    registryRead(target, keyPath, valueName, textValueType, &readBack);

    // A load reads from one view of the key, kept for the next load while the store is unchanged;
    // it finds what a single read finds, in any letter case. (SQLite's NOCASE stops comparing at a
    // zero byte, so a name holding one is left out; no description can name such a value.)
    const QString askedName = lines.size() > 6 ? QString::fromLatin1(line(6)) : valueName;
    if (askedName.contains(QChar(0)))
        return 0;
    QString single;
    const bool singleFound = registryRead(target, keyPath, askedName, valueType, &single);
    for (int load = 0; load < 2; ++load) {
        const auto reads = platform::beginRegistryReads(target);
        registryReader reader(target);
        QString loaded;
        const bool loadFound = reader.read(keyPath, askedName, valueType, &loaded);
        fuzzCheck(loadFound == singleFound && loaded == (singleFound ? single : QString()),
                  "a load reads what a single read does");
    }

    return 0;
}
