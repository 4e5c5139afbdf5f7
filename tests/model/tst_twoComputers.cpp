/*
 * Checks that loading, saving and listing adapters through one targetContext reach only the
 * computer and store that the context was made for. Three computers are seeded, a local and a
 * remote one in the first store and a local one in the second, each with its own Anisotropy and
 * MaxFrames, so that a mix-up shows as a wrong number. All three are loaded side by side, one
 * change is saved through the remote context, and then the registry data of all three is compared.
 */
#include "loadSaveFixture.h"
#include "testMachineStore.h"

#include "export/configWriter.h"
#include "machine/adapters.h"
#include "answeringDialog.h"
#include "model/settingsCore.h"
#include "model/settingsLoader.h"
#include "model/targetContext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Shared by all the computers, so the adapter folder alone cannot tell one from another.
const QString adapterFolder = QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000");
const QString remote = QStringLiteral("LAB1");

// A short write counts as a failure too. qFatal ends the whole run, since the checks that follow
// would have nothing valid to read.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Used both to seed the file and as the expected content at the end, so the two can be compared
// byte for byte.
QByteArray previousFile(int maxFrames)
{
    return "<OpenGL><Private><MaxFrames>" + QByteArray::number(maxFrames) + "</MaxFrames></Private></OpenGL>";
}

// One computer's Windows folder with a previous configuration file, an adapter key and its
// Anisotropy value; the context that reaches it.
targetContext seedComputer(testMachineStore& store, const QString& computer, int anisotropy, int maxFrames,
                           const QString& programFolder)
{
    targetContext context;
    context.files = openGLFiles();
    context.programFolder = programFolder;
    context.machine = store.target(computer);
    // The returned folder is a path on the test machine that stands for C:\Windows of that
    // computer, which is why a plain QFile can write there.
    const QString folder = store.setWindowsFolder(QStringLiteral("C:\\Windows"), computer);
    writeFile(folder + QStringLiteral("/glConfig.xml"), previousFile(maxFrames));
    if (computer == testMachineStore::local) {
        context.adapterKey = store.addAdapter(0, adapterFolder, true);
    } else {
        // A remote computer names its adapter in its registry's device map.
        context.adapterKey = QStringLiteral("System\\CurrentControlSet\\Control\\Video\\") + adapterFolder;
        store.addKey(context.adapterKey, computer);
        store.addKey(QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO"), computer);
        // The device map names the key with the prefix \Registry\Machine\, while
        // context.adapterKey goes without it. The adapter list is later expected to give the form
        // without the prefix.
        store.setText(QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO"), QStringLiteral("\\Device\\Video0"),
                      "\\Registry\\Machine\\" + context.adapterKey.toLatin1(), computer);
    }
    // Seeded as a single byte, for example 04. A save stores four bytes, so the length of the data
    // also tells whether a value was rewritten.
    store.setBinary(context.adapterKey, QStringLiteral("Anisotropy"), QByteArray(1, char(anisotropy)), computer);
    return context;
}
}  // namespace

// Contexts for different computers and stores used side by side in one process: each load, save
// and adapter list reaches only its own computer.
class tst_twoComputers : public QObject {
    Q_OBJECT

private slots:
    void eachContextReachesItsOwnComputer();
};

void tst_twoComputers::eachContextReachesItsOwnComputer()
{
    QTemporaryDir programFolder;
    QVERIFY(QFile::copy(QStringLiteral(TEST_DATA_DIR "/save-every-kind.xml"), programFolder.filePath("glDescription.xml")));
    const QString programPath = programFolder.path() + QLatin1Char('/');
    testMachineStore firstStore;
    firstStore.addComputer(remote);
    // Has a computer of the same name as the first store, so the name alone is not enough to tell
    // the contexts apart.
    testMachineStore secondStore;
    // The order matters: the expected values, the cores and the list of computers below are all
    // matched to these contexts by index.
    const QList<targetContext> contexts{
        seedComputer(firstStore, testMachineStore::local, 4, 2, programPath),
        seedComputer(firstStore, remote, 8, 5, programPath),
        seedComputer(secondStore, testMachineStore::local, 16, 7, programPath),
    };
    const QStringList anisotropy{"4", "8", "16"};
    const QStringList maxFrames{"2", "5", "7"};
    // Lives through the loads and the save, and is expected to have collected no message by then.
    const answeringDialog dialog;

    // Every context is loaded before the first check. If loads shared state, the earlier cores
    // could show 16 and 7, the values of the last computer.
    std::vector<std::unique_ptr<settingsCore>> cores;
    for (const targetContext& context : contexts)
        cores.push_back(loadSettings(context));
    for (int i = 0; i < contexts.size(); ++i) {
        const settingValues& values = cores[std::size_t(i)]->values();
        QCOMPARE(values.valueText(settingNamed(*cores[std::size_t(i)], "Anisotropy")), anisotropy.at(i));
        QCOMPARE(values.valueText(settingNamed(*cores[std::size_t(i)], "MaxFrames")), maxFrames.at(i));
        // Exactly one adapter is expected, so a list that also took in another computer's adapter
        // would fail.
        QStringList adapters;
        int primary = -1;
        QVERIFY(enumerateAdapters(contexts.at(i).machine, &primary, adapters));
        QCOMPARE(adapters, QStringList{contexts.at(i).adapterKey});
    }

    // A save through the remote computer's context writes there only.
    settingsCore& remoteCore = *cores[1];
    // Changes 8 to 2, a value that none of the computers was seeded with.
    remoteCore.values().setNumber(settingNamed(remoteCore, "Anisotropy"), 2);
    QCOMPARE(writeConfiguration(remoteCore, contexts.at(1)).status, fileOk);
    QVERIFY(dialog.messages.isEmpty());

    const QList<QPair<testMachineStore*, QString>> computers{
        {&firstStore, testMachineStore::local}, {&firstStore, remote}, {&secondStore, testMachineStore::local}};
    // Only the remote entry differs from its seed: 2 as four little-endian bytes. The length is
    // passed because the literal holds zero bytes, at which the data would otherwise end.
    const QList<QByteArray> storedAnisotropy{QByteArray(1, 4), QByteArray("\x02\0\0\0", 4), QByteArray(1, 16)};
    for (int i = 0; i < computers.size(); ++i) {
        int type = 0;
        QByteArray data;
        QVERIFY(computers.at(i).first->storedValue(contexts.at(i).adapterKey, "Anisotropy", &type, &data,
                                                   computers.at(i).second));
        QCOMPARE(data, storedAnisotropy.at(i));
    }
    // The local computer of the first store was seeded with MaxFrames 2, and its file must still
    // hold exactly that text after the remote save.
    QFile untouched(firstStore.computerFolder() + QStringLiteral("/C$/Windows/glConfig.xml"));
    QVERIFY(untouched.open(QIODevice::ReadOnly));
    QCOMPARE(untouched.readAll(), previousFile(2));
}

// This main creates a QCoreApplication, so nothing in this test may create a widget.
QTEST_GUILESS_MAIN(tst_twoComputers)
#include "tst_twoComputers.moc"
