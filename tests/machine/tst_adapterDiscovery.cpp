/*
 * Checks how the display devices of a machine become the list of adapters and how the panel shows
 * that list. The device tests fill a testMachineStore, make a target with startupMachineTarget and
 * compare what enumerateAdapters gives with the rows of the data method. The entries it gives are
 * registry paths, which adapterDisplayText shortens for the user. The last test builds a whole
 * drvTuner panel and reads the result of both steps from its combo box.
 */
#include "app/drvTuner.h"
#include "testPanelStart.h"
#include "common/modalCloser.h"
#include "common/testMachineStore.h"
#include "machine/adapters.h"
#include "machine/platformDevices.h"
#include "machine/startupTarget.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One display device as the store is told of it. Its device number is its position in the
// deviceList, so the order of a row's devices matters.
struct device {
    QByteArray name;
    quint32 flags;
    QByteArray key;
};
using deviceList = QList<device>;

const quint32 attached = platform::attachedToDesktop;
// Primary devices carry the attached bit as well. A device with primaryDevice alone counts as not
// attached and is left out, as one of the rows below shows.
const quint32 primary = platform::attachedToDesktop | platform::primaryDevice;
const quint32 mirror = platform::attachedToDesktop | platform::mirroringDriver;

// The full key path as a device reports it, from "\Registry\Machine\" down. It pairs with entry(),
// which gives the part of the same path that is expected back.
QByteArray videoKey(const char* folder)
{
    return QByteArrayLiteral("\\Registry\\Machine\\System\\CurrentControlSet\\Control\\Video\\") + folder;
}

// What enumerateAdapters should give for videoKey(folder): the path from "System" on. For {A}\0000
// that is System\CurrentControlSet\Control\Video\{A}\0000.
QString entry(const char* folder)
{
    return QStringLiteral("System\\CurrentControlSet\\Control\\Video\\") + QLatin1String(folder);
}

void seed(testMachineStore& store, const deviceList& devices)
{
    for (int number = 0; number < devices.size(); ++number)
        store.addDisplayDevice(number, devices.at(number).name, devices.at(number).flags, devices.at(number).key);
}

QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

}  // namespace

// Lets addColumn and QFETCH carry a deviceList through QVariant. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(deviceList)

class tst_adapterDiscovery : public QObject {
    Q_OBJECT

private slots:
    void enumerateAdapters_data();
    void enumerateAdapters();
    void remoteComputerHasNoAdapters();
    void adapterDisplayText_data();
    void adapterDisplayText();
    void deviceCombo_data();
    void deviceCombo();

private:
    // Gives the panel a program folder of its own. QTemporaryDir removes the folder when the test
    // object is destroyed.
    QTemporaryDir programFolder;
};

void tst_adapterDiscovery::enumerateAdapters_data()
{
    QTest::addColumn<deviceList>("devices");
    QTest::addColumn<QStringList>("names");
    // Counts within names, not within devices, so devices left out do not shift it. It is 0 when
    // no listed adapter is primary.
    QTest::addColumn<int>("primaryIndex");

    QTest::addRow("two adapters, the second primary")
        << deviceList{{"\\\\.\\DISPLAY1", attached, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY2", primary, videoKey("{B}\\0000")}}
        << QStringList{entry("{A}\\0000"), entry("{B}\\0000")} << 1;
    QTest::addRow("mirroring driver between two adapters")
        << deviceList{{"\\\\.\\DISPLAY1", primary, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAYV1", mirror, videoKey("{M}\\0000")},
                      {"\\\\.\\DISPLAY2", attached, videoKey("{B}\\0000")}}
        << QStringList{entry("{A}\\0000"), entry("{B}\\0000")} << 0;
    // The third device is dropped as a repeat although the device it repeats was itself left out.
    // So the name of a skipped device still counts for the comparison, and with the only primary
    // gone the index is 0.
    QTest::addRow("device repeating the mirroring driver's name")
        << deviceList{{"\\\\.\\DISPLAY1", attached, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAYV1", mirror, videoKey("{M}\\0000")},
                      {"\\\\.\\DISPLAYV1", primary, videoKey("{B}\\0000")}}
        << QStringList{entry("{A}\\0000")} << 0;
    // "\\.\DISPLAY10" has 4 + 7 + 2 = 13 characters. The repeat at number 2 is dropped even though
    // its key differs, and its primary flag goes with it.
    QTest::addRow("repeated 13-character name at number 2")
        << deviceList{{"\\\\.\\DISPLAY1", attached, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY10", attached, videoKey("{B}\\0000")},
                      {"\\\\.\\DISPLAY10", primary, videoKey("{B}\\0001")}}
        << QStringList{entry("{A}\\0000"), entry("{B}\\0000")} << 0;
    // The last name has 14 characters and differs only in the 14th, so it counts as a repeat of
    // the 13-character name before it.
    QTest::addRow("names equal in their first 13 characters")
        << deviceList{{"\\\\.\\DISPLAY1", attached, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY10", attached, videoKey("{B}\\0000")},
                      {"\\\\.\\DISPLAY10X", attached, videoKey("{C}\\0000")}}
        << QStringList{entry("{A}\\0000"), entry("{B}\\0000")} << 0;
    // "\\.\DISPLAY1" ends after 12 characters, so it differs from the name before it within the
    // first 13. That it equals the name at number 0 does not matter: all three adapters stay.
    QTest::addRow("shorter name is no repeat")
        << deviceList{{"\\\\.\\DISPLAY1", attached, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY10", attached, videoKey("{B}\\0000")},
                      {"\\\\.\\DISPLAY1", attached, videoKey("{C}\\0000")}}
        << QStringList{entry("{A}\\0000"), entry("{B}\\0000"), entry("{C}\\0000")} << 0;
    // The same pair of names that would be a repeat further down the list is kept at number 1, and
    // its primary flag moves the index to 1.
    QTest::addRow("repeated name at number 1 is kept")
        << deviceList{{"\\\\.\\DISPLAY1", attached, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY1", primary, videoKey("{A}\\0001")}}
        << QStringList{entry("{A}\\0000"), entry("{A}\\0001")} << 1;
    // Three devices fall out for three reasons: the first is not attached, the second has no
    // "System" in its key, and the third has it in capitals, which the search does not match. The
    // fourth device is left as entry 0.
    QTest::addRow("not attached, no System in the key, upper-case SYSTEM")
        << deviceList{{"\\\\.\\DISPLAY1", platform::primaryDevice, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY2", attached, "\\Registry\\Machine\\Software\\{B}"},
                      {"\\\\.\\DISPLAY3", attached, "\\REGISTRY\\MACHINE\\SYSTEM\\{C}"},
                      {"\\\\.\\DISPLAY4", attached, videoKey("{D}\\0000")}}
        << QStringList{entry("{D}\\0000")} << 0;
    // "System" occurs twice in this key. Cutting at the last one would give SystemVideo\0000 and
    // lose the first part of the path.
    QTest::addRow("key from the first System on")
        << deviceList{{"\\\\.\\DISPLAY1", primary, "\\Registry\\Machine\\System\\SystemVideo\\0000"}}
        << QStringList{"System\\SystemVideo\\0000"} << 0;
    // Numbers 0 and 1 are both primary, and the later one wins, so the index is 1.
    QTest::addRow("last of several primaries")
        << deviceList{{"\\\\.\\DISPLAY1", primary, videoKey("{A}\\0000")},
                      {"\\\\.\\DISPLAY2", primary, videoKey("{B}\\0000")},
                      {"\\\\.\\DISPLAY3", attached, videoKey("{C}\\0000")}}
        << QStringList{entry("{A}\\0000"), entry("{B}\\0000"), entry("{C}\\0000")} << 1;
    // An empty list is still a success: the test expects true, no names and index 0.
    QTest::addRow("no adapters at all") << deviceList{} << QStringList{} << 0;
}

void tst_adapterDiscovery::enumerateAdapters()
{
    QFETCH(deviceList, devices);
    QFETCH(QStringList, names);
    QFETCH(int, primaryIndex);
    testMachineStore store;
    const machineTarget target = startupMachineTarget(nullptr);
    seed(store, devices);

    QStringList found;
    // Starts at a value no row expects, so an index that was never set shows as a failure.
    int primaryFound = -1;
    // The leading :: is needed, as the plain name would find the test method of the same name.
    QVERIFY(::enumerateAdapters(target, &primaryFound, found));
    QCOMPARE(found, names);
    QCOMPARE(primaryFound, primaryIndex);
}

// A remote target gets a failure and an empty list although the store holds an adapter. The index
// is set all the same: it goes from -1 to 0.
void tst_adapterDiscovery::remoteComputerHasNoAdapters()
{
    testMachineStore store;
    store.addComputer(QStringLiteral("N"));
    store.addAdapter(0, QStringLiteral("{A}\\0000"), true);
    static char remoteName[] = "N";
    const machineTarget target = startupMachineTarget(remoteName);

    QStringList found;
    int primaryFound = -1;
    QVERIFY(!::enumerateAdapters(target, &primaryFound, found));
    QVERIFY(found.isEmpty());
    QCOMPARE(primaryFound, 0);
}

void tst_adapterDiscovery::adapterDisplayText_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");

    QTest::addRow("adapter folder") << entry("{4D36E968}\\0000") << "{4D36E968}\\0000";
    // The video folder is found in any letter case here, unlike "System" in a device's key.
    QTest::addRow("words in small letters") << "system\\currentcontrolset\\control\\video\\{A}\\0001" << "{A}\\0001";
    // entry("") ends right after the separator of the video folder, so nothing is left to show.
    QTest::addRow("nothing after the video folder") << entry("") << "";
    QTest::addRow("no video folder") << "System\\ControlSet001\\{A}" << "System\\ControlSet001\\{A}";
    // The text that stands in for a failed listing has no video folder in it, so it passes through
    // unchanged and can share the path of real entries.
    QTest::addRow("error entry") << "Unable to retrieve adapters" << "Unable to retrieve adapters";
}

void tst_adapterDiscovery::adapterDisplayText()
{
    // This local variable hides the helper function entry() for the rest of the method.
    QFETCH(QString, entry);
    QFETCH(QString, text);

    QCOMPARE(::adapterDisplayText(entry), text);
}

void tst_adapterDiscovery::deviceCombo_data()
{
    QTest::addColumn<QByteArray>("computer");
    QTest::addColumn<bool>("withAdapters");
    QTest::addColumn<QStringList>("texts");

    const QStringList failure{QStringLiteral("Unable to retrieve adapters")};
    QTest::addRow("two adapters, the second primary")
        << QByteArray() << true << QStringList{"{A}\\0000", "{B}\\0000 -- Primary Device"};
    QTest::addRow("no adapters") << QByteArray() << false << failure;
    QTest::addRow("remote computer") << QByteArray("N") << true << failure;
    // "local" is the folder name of the local computer in the store. Given as a computer name it
    // still makes the target remote, so no adapters are listed.
    QTest::addRow("remote name of the local computer") << QByteArray("local") << true << failure;
}

void tst_adapterDiscovery::deviceCombo()
{
    QFETCH(QByteArray, computer);
    QFETCH(bool, withAdapters);
    QFETCH(QStringList, texts);
    testMachineStore store;
    store.addComputer(QStringLiteral("N"));
    if (withAdapters) {
        store.addAdapter(0, QStringLiteral("{A}\\0000"), false);
        store.addAdapter(1, QStringLiteral("{B}\\0000"), true);
    }
    // A null array stands for no computer name and becomes a null pointer, which selects the local
    // computer. The rows use QByteArray() for that, and the last check asks isNull() again.
    const machineTarget target = startupMachineTarget(computer.isNull() ? nullptr : computer.constData());
    modalCloser closer;

    // No description anywhere: the panel is built with its adapter row only.
    drvTuner panel(testPanelStart(programFolder.path(), target));
    QCOMPARE(comboTexts(panel.adapterCombo()), texts);
    // The first entry is selected even when the primary device is the second one.
    QCOMPARE(panel.adapterCombo()->currentIndex(), 0);
    // The box can be used only with real adapters of the local computer. When it holds just the
    // failure text it is disabled.
    QCOMPARE(panel.adapterCombo()->isEnabled(), withAdapters && computer.isNull());
}

// The panel is a widget, so this test needs the full application object that QTEST_MAIN sets up.
QTEST_MAIN(tst_adapterDiscovery)
#include "tst_adapterDiscovery.moc"
