/*
 * Sets up the surroundings a settings load needs and lets a fuzz target swap its input files
 * between loads. The constructor fills the machine store, moves the process into a temporary
 * current folder and silences messages; after that a target puts its files and calls load(), which
 * builds a new context each time. The store and folders are shared by all loads, so a description
 * stays in place until the next one is put.
 */
#include "fuzzCore.h"

#include "model/settingsCore.h"
#include "model/settingsLoader.h"
#include "model/targetContext.h"
#include "model/userDialog.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {
// Loading reports damaged input, as it should; the reports are not kept.
class quietDialog : public userDialog {
public:
    void message(const QString&) override {}
    conflictAnswer overwriteReloadOrCancel(const QString&) override { return conflictAnswer::overwrite; }
    choice saveDiscardOrStay(const QString&) override { return choice::stay; }
};
quietDialog quiet;

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write aborts too, since the run would otherwise go on with a file that is not the
    // input.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        qWarning("fuzzCore: cannot write %s", qPrintable(path));
        std::abort();
    }
}
}  // namespace

fuzzCore::fuzzCore(int* argc, char** argv) : application(std::make_unique<QCoreApplication>(*argc, argv))
{
    windowsFolder = store.setWindowsFolder(QStringLiteral("C:\\Windows"));
    adapterKey = store.addAdapter(0, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000"), true);
    QDir::setCurrent(currentFolder.path());
    setUserDialog(&quiet);
}

void fuzzCore::putDescription(const QByteArray& xml) const
{
    writeFile(currentFolder.filePath(QStringLiteral("glDescription.xml")), xml);
}

void fuzzCore::putConfigFile(const QByteArray& xml) const
{
    // A copy left from an earlier input would otherwise pass for one made while handling this
    // input.
    QFile::remove(configPath() + QStringLiteral(".bak"));
    writeFile(configPath(), xml);
}

targetContext fuzzCore::context() const
{
    targetContext context;
    context.files = openGLFiles();
    context.programFolder = programFolder.path() + QLatin1Char('/');
    context.adapterKey = adapterKey;
    context.machine = store.target();
    return context;
}

std::unique_ptr<settingsCore> fuzzCore::load() const { return loadSettings(context()); }

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
