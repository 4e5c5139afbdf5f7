/*
 * Hosts the whole panel without a screen so that a fuzz target can start and destroy it repeatedly
 * in one process. The constructor prepares the application, machine store and folders once; for
 * each input a target puts its files, calls start() and hands the panel back to finish().
 */
#include "fuzzPanel.h"

#include "app/drvTuner.h"
#include "app/processValues.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <cstdlib>

namespace {
std::unique_ptr<QApplication> makeApplication(int* argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set
    // before.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A count of 1 passes on the program name alone, without the fuzzer's own options.
    setCommandArguments(1, argv);
    return std::make_unique<QApplication>(*argc, argv);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        qWarning("fuzzPanel: cannot write %s", qPrintable(path));
        std::abort();
    }
}
}  // namespace

fuzzPanel::fuzzPanel(int* argc, char** argv)
{
    application = makeApplication(argc, argv);
    windowsFolder = store.setWindowsFolder(QStringLiteral("C:\\Windows"));
    adapterKey = store.addAdapter(0, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000"), true);
    setApplicationDirectory(programFolder.path() + QLatin1Char('/'));
    QDir::setCurrent(currentFolder.path());
    QObject::connect(&closer, &QTimer::timeout, &closer, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    // A timer needs the event dispatcher the application brings, so it starts only now. With
    // interval 0 it also fires inside a message box's own event loop and ends it.
    closer.start(0);
}

void fuzzPanel::putDescription(const QByteArray& xml) const
{
    writeFile(currentFolder.filePath(QStringLiteral("glDescription.xml")), xml);
}

void fuzzPanel::putConfigFile(const QByteArray& xml) const
{
    QFile::remove(configPath() + QStringLiteral(".bak"));
    writeFile(configPath(), xml);
}

std::unique_ptr<drvTuner> fuzzPanel::start() const { return std::make_unique<drvTuner>(); }

void fuzzPanel::finish(std::unique_ptr<drvTuner> panel)
{
    panel.reset();
    // No event loop runs here to carry out deleteLater() calls, so they are carried out by hand,
    // after the panel's destructor has added its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
