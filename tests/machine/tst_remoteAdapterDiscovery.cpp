/*
 * Checks that the adapters of a remote computer come from its registry's device map and that the
 * panel then loads and saves settings on that computer. The tests fill a testMachineStore, turn a
 * computer name into a machineTarget, and hand that to enumerateAdapters or to a drvTuner panel.
 * Local data is seeded next to the remote data, so a mix-up of the two computers gives a visibly
 * wrong result. The panel tests share one temporary program folder, which is also the current
 * folder.
 */
#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "model/targetFiles.h"
#include "common/modalCloser.h"
#include "common/testMachineStore.h"
#include "machine/adapters.h"
#include "machine/startupTarget.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString remote = QStringLiteral("N");
const QString deviceMap = QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO");
// An inclusive bound: with 2 stored here, \Device\Video2 is still listed.
const QString highestNumber = QStringLiteral("MaxObjectNumber");
// The single entry of the disabled adapter box when there is no adapter to offer.
const QString failure = QStringLiteral("Unable to retrieve adapters");

// One registry-stored setting and one stored in the configuration file.
const QByteArray description = R"(<Description>
    <Tab Name="Driver">
        <Item Name="Threaded optimization" MangledName="threadedOpt" RegistryKey="ThreadedOpt">
            <ItemType Type="CheckBox"/>
        </Item>
        <Item Name="Anisotropy" MangledName="anisotropy"><ItemType Type="SpinBox" Min="1" Max="16"/></Item>
    </Tab>
</Description>
)";

// The form in which enumerateAdapters lists an adapter: "{A}\0000" gives
// "System\CurrentControlSet\Control\Video\{A}\0000", without the name of a root key.
QString adapterKey(const QString& folder)
{
    return QStringLiteral("System\\CurrentControlSet\\Control\\Video\\") + folder;
}

// What a \Device\VideoN value holds: the key in the registry's internal form.
QByteArray mapTarget(const QString& folder)
{
    return QByteArrayLiteral("\\Registry\\Machine\\") + adapterKey(folder).toLatin1();
}

// The \Device\VideoN values of a device map, by number.
using deviceMapValues = QMap<int, QByteArray>;
// Lies outside the range of a DWORD, so a qint64 can hold this marker as well as each real count
// up to 0xffffffff.
constexpr qint64 noHighestNumber = -1;

// The remote computer with the keys {A}\0000, {B}\0000 and {B}\0001 and the given device map.
void seedRemote(testMachineStore& store, const deviceMapValues& values, qint64 highest)
{
    store.addComputer(remote);
    // There is no key {Missing}\0000, so a device map value that points to it names an adapter
    // that does not exist.
    for (const char* folder : {"{A}\\0000", "{B}\\0000", "{B}\\0001"})
        store.addKey(adapterKey(QLatin1String(folder)), remote);
    // Made even when there are no values: enumeration succeeds on an empty device map but fails on
    // an absent one.
    store.addKey(deviceMap, remote);
    // The numbers may have gaps: the keys 0 and 2 write Video0 and Video2 and leave Video1 absent.
    for (auto value = values.begin(); value != values.end(); ++value)
        store.setText(deviceMap, QStringLiteral("\\Device\\Video%1").arg(value.key()), value.value(), remote);
    // Without this check the marker -1 would be cast to 0xffffffff and stored as a huge count.
    if (highest != noHighestNumber)
        store.setDword(deviceMap, highestNumber, static_cast<quint32>(highest), remote);
}

// Keeps the order of the entries, so comparing the lists checks the order too.
QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Takes the first match over the pages in order. It does not return null: qFatal ends the program
// when nothing matches, which is why callers use the result unchecked.
configItem* setting(drvTuner& panel, const QString& mangledName)
{
    for (tab* page : panel.pages())
        for (configItem* item : page->items()) {
            if (item->mangledName() == mangledName)
                return item;
        }
    qFatal("no setting %s", qPrintable(mangledName));
}

}  // namespace

// The alias keeps the comma of QMap<int, QByteArray> out of the macro's arguments. The macro
// specializes a Qt template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(deviceMapValues)

// Remote computers: adapters found through the device map of the remote registry.
class tst_remoteAdapterDiscovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest runs a slot ending in _data first, then the slot of the same name once for each row.
    void listsDeviceMapAdapters_data();
    void listsDeviceMapAdapters();
    void deviceMapUnreachable_data();
    void deviceMapUnreachable();
    void deviceCombo_data();
    void deviceCombo();
    void localComputerKeepsEnumeration();
    void settingsLoadFromAndSaveToRemoteRegistry();

private:
    // Slots run in the order of their declaration. The last one writes a description file here
    // that stays until this object is destroyed, so a test added after it would start with that
    // file present.
    QTemporaryDir programFolder;
};

void tst_remoteAdapterDiscovery::initTestCase()
{
    // The description is looked for in the current folder first: keep the build folder's out of the way.
    QVERIFY(QDir::setCurrent(programFolder.path()));
}

// Names are expected in the order of their Video numbers. The primary index counts within that
// list, and -1 means that Video0 is not in it.
void tst_remoteAdapterDiscovery::listsDeviceMapAdapters_data()
{
    QTest::addColumn<deviceMapValues>("values");
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("primaryIndex");

    const QString a = adapterKey(QStringLiteral("{A}\\0000"));
    const QString b = adapterKey(QStringLiteral("{B}\\0000"));
    // Video0 gives {A}, Video1 drops out for want of a key, Video2 gives {B}, and Video3 repeats
    // Video0 in other letters. Two names remain, with Video0 at index 0.
    QTest::addRow("two adapters, one key missing, one repeated in other letter case")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{A}\\0000"))},
                           {1, mapTarget(QStringLiteral("{Missing}\\0000"))},
                           {2, mapTarget(QStringLiteral("{B}\\0000"))},
                           {3, "\\REGISTRY\\MACHINE\\System\\CURRENTCONTROLSET\\Control\\Video\\{a}\\0000"}}
        << qint64(3) << QStringList{a, b} << 0;
    // {B} moves up to index 0 but does not become primary, because it belongs to Video1.
    QTest::addRow("key of Video0 missing: no adapter is primary")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{Missing}\\0000"))}, {1, mapTarget(QStringLiteral("{B}\\0000"))}}
        << qint64(1) << QStringList{b} << -1;
    // Entries count as different by their whole path, not by the part in braces, and {B}\0001
    // stays first because it is Video0.
    QTest::addRow("two outputs of one adapter are two entries")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{B}\\0001"))}, {1, mapTarget(QStringLiteral("{B}\\0000"))}}
        << qint64(1) << QStringList{adapterKey(QStringLiteral("{B}\\0001")), b} << 0;
    QTest::addRow("numbers up to MaxObjectNumber, over a gap")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{A}\\0000"))}, {2, mapTarget(QStringLiteral("{B}\\0000"))}}
        << qint64(2) << QStringList{a, b} << 0;
    // The same map as in the row above, but now the search ends at the missing Video1 and does not
    // reach {B}.
    QTest::addRow("without MaxObjectNumber, up to the first missing number")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{A}\\0000"))}, {2, mapTarget(QStringLiteral("{B}\\0000"))}}
        << noHighestNumber << QStringList{a} << 0;
    QTest::addRow("numbers past MaxObjectNumber left out")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{A}\\0000"))}, {1, mapTarget(QStringLiteral("{B}\\0000"))}}
        << qint64(0) << QStringList{a} << 0;
    // Video0 differs from what mapTarget builds only by "SYSTEM" instead of "System". That is
    // enough to drop it although the key {A}\0000 exists, and the search still goes on to Video1.
    QTest::addRow("target without System left out")
        << deviceMapValues{{0, "\\Registry\\Machine\\SYSTEM\\CurrentControlSet\\Control\\Video\\{A}\\0000"},
                           {1, mapTarget(QStringLiteral("{B}\\0000"))}}
        << noHighestNumber << QStringList{b} << -1;
    // Video100000 points to an existing key and lies below the stored count, so its absence from
    // the result shows that the search gave up earlier.
    QTest::addRow("a damaged count far too large stops at a bound")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{A}\\0000"))}, {100000, mapTarget(QStringLiteral("{B}\\0000"))}}
        << qint64(0xffffffff) << QStringList{a} << 0;
    QTest::addRow("empty device map") << deviceMapValues{} << noHighestNumber << QStringList{} << -1;
}

void tst_remoteAdapterDiscovery::listsDeviceMapAdapters()
{
    QFETCH(deviceMapValues, values);
    QFETCH(qint64, highest);
    QFETCH(QStringList, names);
    QFETCH(int, primaryIndex);
    testMachineStore store;
    seedRemote(store, values, highest);
    // The local computer's own adapter must not leak into the remote list.
    store.addAdapter(0, QStringLiteral("{Local}\\0000"), true);
    // The pointer from constData is valid only while this array lives, hence a named local instead
    // of a temporary.
    const QByteArray computer = remote.toLatin1();
    const machineTarget target = startupMachineTarget(computer.constData());

    QStringList found;
    // Neither an index nor the -1 for "no primary", so a call that leaves the variable untouched
    // fails the comparison.
    int primaryFound = -2;
    QVERIFY(enumerateAdapters(target, &primaryFound, found));
    QCOMPARE(found, names);
    QCOMPARE(primaryFound, primaryIndex);
}

void tst_remoteAdapterDiscovery::deviceMapUnreachable_data()
{
    QTest::addColumn<bool>("computerExists");
    QTest::addColumn<bool>("registryExists");
    QTest::addColumn<bool>("deviceMapExists");

    QTest::addRow("no such computer") << false << false << false;
    QTest::addRow("computer without registry.db") << true << false << false;
    QTest::addRow("registry without a device map") << true << true << false;
}

void tst_remoteAdapterDiscovery::deviceMapUnreachable()
{
    QFETCH(bool, computerExists);
    QFETCH(bool, registryExists);
    QFETCH(bool, deviceMapExists);
    testMachineStore store;
    // If the search fell back to the local computer, it would find this adapter and succeed.
    store.addAdapter(0, QStringLiteral("{Local}\\0000"), true);
    if (computerExists) {
        store.addComputer(remote);
        if (deviceMapExists)
            store.addKey(deviceMap, remote);
        // Leaves the computer in place but takes its registry away. The file must exist by now, or
        // remove() fails and the test with it.
        if (!registryExists)
            QVERIFY(QFile::remove(store.registryFile(remote)));
    }
    const QByteArray computer = remote.toLatin1();
    const machineTarget target = startupMachineTarget(computer.constData());

    QStringList found;
    int primaryFound = -2;
    QVERIFY(!enumerateAdapters(target, &primaryFound, found));
    QVERIFY(found.isEmpty());
    // A failed search sets 0, whereas a successful one without a primary adapter sets -1. Only the
    // return value tells failure from "the first one is primary".
    QCOMPARE(primaryFound, 0);
}

void tst_remoteAdapterDiscovery::deviceCombo_data()
{
    QTest::addColumn<deviceMapValues>("values");
    QTest::addColumn<bool>("computerExists");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("enabled");

    QTest::addRow("Video0 marked primary")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{A}\\0000"))}, {1, mapTarget(QStringLiteral("{B}\\0000"))}}
        << true << QStringList{"{A}\\0000 -- Primary Device", "{B}\\0000"} << true;
    QTest::addRow("Video0's key missing: nothing marked")
        << deviceMapValues{{0, mapTarget(QStringLiteral("{Missing}\\0000"))}, {1, mapTarget(QStringLiteral("{B}\\0000"))}}
        << true << QStringList{"{B}\\0000"} << true;
    // Here the device map exists but leads to no key, while in the next row the computer itself is
    // absent. The user sees the same disabled entry in both cases.
    QTest::addRow("no listed adapter") << deviceMapValues{{0, mapTarget(QStringLiteral("{Missing}\\0000"))}} << true
                                       << QStringList{failure} << false;
    QTest::addRow("unreachable computer") << deviceMapValues{} << false << QStringList{failure} << false;
}

void tst_remoteAdapterDiscovery::deviceCombo()
{
    QFETCH(deviceMapValues, values);
    QFETCH(bool, computerExists);
    QFETCH(QStringList, texts);
    QFETCH(bool, enabled);
    testMachineStore store;
    store.addAdapter(0, QStringLiteral("{Local}\\0000"), true);
    if (computerExists)
        seedRemote(store, values, noHighestNumber);
    const QByteArray computer = remote.toLatin1();
    const machineTarget target = startupMachineTarget(computer.constData());
    // Created before the panel so that it is already there if the panel opens a modal dialog while
    // starting.
    modalCloser closer;

    drvTuner panel(testPanelStart(programFolder.path(), target));
    QCOMPARE(comboTexts(panel.adapterCombo()), texts);
    // The first entry is selected even when no adapter is primary or only the failure text is
    // shown.
    QCOMPARE(panel.adapterCombo()->currentIndex(), 0);
    QCOMPARE(panel.adapterCombo()->isEnabled(), enabled);
}

// A null computer name means the local computer. Its device map points to an existing key
// {Mapped}\0000, yet only the adapter from addAdapter may be found, so the device map must play no
// part here.
void tst_remoteAdapterDiscovery::localComputerKeepsEnumeration()
{
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    const QString enumerated = store.addAdapter(0, QStringLiteral("{Local}\\0000"), false);
    store.addKey(adapterKey(QStringLiteral("{Mapped}\\0000")));
    store.addKey(deviceMap);
    store.setText(deviceMap, QStringLiteral("\\Device\\Video0"), mapTarget(QStringLiteral("{Mapped}\\0000")));

    QStringList found;
    int primaryFound = -2;
    QVERIFY(enumerateAdapters(target, &primaryFound, found));
    QCOMPARE(found, QStringList{enumerated});
    QCOMPARE(primaryFound, 0);
}

// Both computers have the same adapter key and the same Windows folder, so nothing but the
// computer name keeps their data apart. One setting travels through the registry, the other
// through the configuration file.
void tst_remoteAdapterDiscovery::settingsLoadFromAndSaveToRemoteRegistry()
{
    testMachineStore store;
    const QString localKey = store.addAdapter(0, QStringLiteral("{A}\\0000"), true);
    const QString localWindows = store.setWindowsFolder(QStringLiteral("C:\\Windows"));
    seedRemote(store, {{0, mapTarget(QStringLiteral("{A}\\0000"))}}, noHighestNumber);
    const QString remoteKey = adapterKey(QStringLiteral("{A}\\0000"));
    // Set only on the remote computer: a check box that starts with 1 must have read it from
    // there.
    store.setDword(remoteKey, QStringLiteral("ThreadedOpt"), 1, remote);
    const QString remoteWindows = store.setWindowsFolder(QStringLiteral("C:\\Windows"), remote);
    // Must be complete and closed before the panel is created, since the panel takes its pages
    // from it.
    QFile descriptionFile(programFolder.filePath(openGLFiles().descriptionFileName));
    QVERIFY(descriptionFile.open(QIODevice::WriteOnly));
    descriptionFile.write(description);
    descriptionFile.close();
    const QByteArray computer = remote.toLatin1();
    const machineTarget target = startupMachineTarget(computer.constData());
    modalCloser closer;

    drvTuner panel(testPanelStart(programFolder.path(), target));
    configItem* threadedOpt = setting(panel, QStringLiteral("threadedOpt"));
    QCOMPARE(threadedOpt->valueText(), QStringLiteral("1"));
    // A click toggles the box from 1 to 0. The casts rely on the item types given in the
    // description above.
    static_cast<QCheckBox*>(threadedOpt->widget())->click();
    static_cast<QSpinBox*>(setting(panel, QStringLiteral("anisotropy"))->widget())->setValue(16);
    QCOMPARE(panel.writeConfigFile(), fileOk);
    // No dialog text was collected from the start of the panel to the end of the save.
    QCOMPARE(closer.texts(), QStringList());

    int type = 0;
    QByteArray data;
    QVERIFY(store.storedValue(remoteKey, QStringLiteral("ThreadedOpt"), &type, &data, remote));
    // Type 4 is REG_DWORD. Clearing the box stores a zero in four bytes and does not delete the
    // value.
    QCOMPARE(type, 4);
    QCOMPARE(data, QByteArray::fromHex("00000000"));
    QVERIFY(!store.storedValue(localKey, QStringLiteral("ThreadedOpt"), &type, &data));
    QFile remoteConfig(remoteWindows + QLatin1Char('/') + openGLFiles().configFileName);
    QVERIFY(remoteConfig.open(QIODevice::ReadOnly));
    QVERIFY(remoteConfig.readAll().contains("<anisotropy>16</anisotropy>"));
    // The local Windows folder was set up too, so a file written to the wrong computer would show
    // up here.
    QVERIFY(!QFile::exists(localWindows + QLatin1Char('/') + openGLFiles().configFileName));
}

// Widgets need the QApplication that this macro creates. The moc include has to follow the class,
// which is defined in this source file.
QTEST_MAIN(tst_remoteAdapterDiscovery)
#include "tst_remoteAdapterDiscovery.moc"
