#include "heldStoreLock.h"
#include "testMachineStore.h"

#include "export/configWriter.h"
#include "answeringDialog.h"
#include "model/settingsCore.h"
#include "model/settingsLoader.h"
#include "model/targetContext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int registrySettings = 12;
constexpr int storedInRegistry = 7;
const QString unreadText = QStringLiteral("The registry could not be read");

QString valueName(int number) { return QStringLiteral("RegOpt%1").arg(number); }
}  // namespace

// A registry held locked by another program while the settings load: one bounded wait, one
// message, and the values not read are left as they are by the next save.
class tst_lockedStoreAtStart : public QObject {
    Q_OBJECT

private slots:
    void loadWaitsOnceAndSaveLeavesUnreadValues();
};

void tst_lockedStoreAtStart::loadWaitsOnceAndSaveLeavesUnreadValues()
{
    testMachineStore store;
    const QString windowsFolder = store.setWindowsFolder(QStringLiteral("C:\\Windows"));
    targetContext context;
    context.files = openGLFiles();
    context.machine = store.target(testMachineStore::local, shortBusyTimeout);
    context.adapterKey = store.addAdapter(0, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000"), true);
    QTemporaryDir programFolder;
    context.programFolder = programFolder.path() + QLatin1Char('/');
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/registry-twelve-settings.xml"),
                        programFolder.filePath("glDescription.xml")));
    // Named in full: the test's own folder may hold another description.
    context.files.descriptionFileName = programFolder.filePath("glDescription.xml");
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/registry-twelve-settings-previous.xml"),
                        windowsFolder + QStringLiteral("/glConfig.xml")));
    for (int number = 1; number <= registrySettings; ++number)
        store.setDword(context.adapterKey, valueName(number), storedInRegistry);
    const answeringDialog dialog;
    const QStringList& messages = dialog.messages;

    heldStoreLock lock(store.registryFile());
    QVERIFY(lock.isHeld());
    QElapsedTimer loading;
    loading.start();
    const auto core = loadSettings(context);
    const qint64 loadMilliseconds = loading.elapsed();
    lock.release();

    // Waiting per value would take the timeout once for each of the twelve settings.
    QVERIFY2(loadMilliseconds < registrySettings / 2 * shortBusyTimeout,
             qPrintable(QStringLiteral("loading took %1 ms").arg(loadMilliseconds)));
    QCOMPARE(messages.filter(unreadText).size(), 1);
    QCOMPARE(int(core->values().count()), registrySettings);
    for (int setting = 0; setting < registrySettings; ++setting) {
        QVERIFY(core->values().keepsUnreadRegistryValue(setting));
        QVERIFY(!core->values().isWrittenBySave(setting));
    }

    // The user's own change is saved; the values that were never read stay as stored.
    const int edited = registrySettings - 1;
    core->values().setNumber(edited, 99);
    QVERIFY(core->values().isWrittenBySave(edited));
    const saveResult result = writeConfiguration(*core, context);

    QCOMPARE(result.status, fileOk);
    for (int setting = 0; setting < registrySettings; ++setting) {
        int type = 0;
        QByteArray data;
        QVERIFY(store.storedValue(context.adapterKey, valueName(setting + 1), &type, &data));
        const quint32 expected = setting == edited ? 99 : storedInRegistry;
        QCOMPARE(data, QByteArray::fromRawData(reinterpret_cast<const char*>(&expected), 4));
    }
    // The file's values of the settings not read stay in the file: they never reached the registry.
    QFile saved(windowsFolder + QStringLiteral("/glConfig.xml"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray savedFile = saved.readAll();
    for (int number = 1; number <= registrySettings; ++number) {
        const QByteArray element = QStringLiteral("<RegOpt%1>%2</RegOpt%1>").arg(number).arg(50 + number).toUtf8();
        QVERIFY2(savedFile.contains(element) == (number - 1 != edited), element.constData());
    }
}

QTEST_GUILESS_MAIN(tst_lockedStoreAtStart)
#include "tst_lockedStoreAtStart.moc"
