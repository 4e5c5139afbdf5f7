/*
 * Runs command lines against made-up computers and checks the exit code, the output and what is
 * left in the registry and the configuration file. Most tests make a testMachineStore, create
 * computers with "store init", run a command, then compare stateOf() snapshots or read values back
 * through "get --json". The commands are not handed the store, so it is made before the first of
 * them. Exit code 1 stands for a refused input or, from diff, for differences; 2 for a computer
 * that cannot be read or written or has changed meanwhile; 3 for missing rights.
 */
#include "cli/cliOptions.h"
#include "cli/cliProgram.h"
#include "cli/cliSession.h"
#include "cli/commandStart.h"
#include "cli/sessionSave.h"
#include "cli/settingInput.h"
#include "goldenFile.h"
#include "inProcessRun.h"
#include "testMachineStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {
// TEST_DATA_DIR must be a string literal, as it is joined to the path by the compiler.
const QString description = QStringLiteral(TEST_DATA_DIR "/cli/every-kind.xml");
const QString adapterKey =
    QStringLiteral("System\\CurrentControlSet\\Control\\Video\\{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000");
// Names of registry values, not MangledNames. They serve to read the store directly and also as
// names for "get", which takes a RegistryKey as well.
const QStringList registryNames{"OGL_Threaded", "OGL_Anisotropy", "OGL_FeatureMask", "VSync"};

// Settings kept in the registry whose values the previous configuration file may hold.
const QString registryDescription = QStringLiteral(TEST_DATA_DIR "/registry-values-from-file.xml");

// The description option goes in front, so `arguments` begins with the command.
cliRun cliOn(const QString& descriptionFile, const QStringList& arguments)
{
    return runInProcess(QStringList{"--description", descriptionFile} + arguments);
}

cliRun cli(const QStringList& arguments) { return cliOn(description, arguments); }

// What a computer holds: its settings' registry values (type and bytes) and its configuration file.
struct machineState {
    // Each entry is the type, a colon and the bytes in hexadecimal: type 4 with the bytes 08 00 00
    // 00 becomes 4:08000000. A value of the same bytes but another type therefore counts as
    // different.
    QMap<QString, QByteArray> registry;
    QByteArray file;
    // Tells a missing file from an empty one, which `file` alone could not.
    bool fileExists = false;

    bool operator==(const machineState& other) const
    {
        return registry == other.registry && file == other.file && fileExists == other.fileExists;
    }
};

// Reads the store directly and not through the program, so that it can confirm or contradict what
// a command reports. It sees only registryNames under the first adapter's key; a value that is not
// there is left out of the map.
machineState stateOf(const testMachineStore& store, const QString& computer)
{
    machineState state;
    for (const QString& name : registryNames) {
        int type = 0;
        QByteArray data;
        if (store.storedValue(adapterKey, name, &type, &data, computer))
            state.registry.insert(name, QByteArray::number(type) + ':' + data.toHex());
    }
    // The share C$ is a plain folder inside the computer's folder in the store.
    QFile file(store.computerFolder(computer) + QStringLiteral("/C$/Windows/glConfig.xml"));
    state.fileExists = file.open(QIODevice::ReadOnly);
    if (state.fileExists)
        state.file = file.readAll();
    return state;
}

// Reads through the program itself. If "get" fails, the chain of JSON lookups ends in an empty
// string and not in an error, so a failure shows up as a mismatch with the expected text.
QString valueTextOf(const QString& computer, const QString& name)
{
    const cliRun run = cli({"get", name, "--json", "--computer", computer});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray().at(0).toObject().value("valueText").toString();
}

// A profile of the OpenGL target holding `settings`, each MangledName and value.
void writeProfile(const QString& path, const QList<std::pair<QByteArray, QByteArray>>& settings)
{
    QFile file(path);
    // A failed check returns from this helper only; the calling test runs on, though it is marked
    // as failed. Truncate matters because a test writes the same path twice.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<drvTunerProfile version=\"1\" target=\"OpenGL\">\n");
    for (const auto& [name, value] : settings)
        file.write("  <Setting MangledName=\"" + name + "\" Value=\"" + value + "\"/>\n");
    file.write("</drvTunerProfile>\n");
}

// True only if every byte was accepted. The file is closed on return, so the next command sees the
// whole content.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// As with any check inside a helper, a failure here does not stop the calling test.
void initComputer(const QString& name)
{
    const cliRun run = cli({"store", "init", "--computer", name});
    QVERIFY2(run.code == 0, qPrintable(run.err));
}
}  // namespace

// There is no init() or cleanup(): each test makes its own store, so the computer name A can be
// used again and again.
class tst_cliCommands : public QObject {
    Q_OBJECT

private slots:
    void namesResolve_data();
    void namesResolve();
    void valueForms_data();
    void valueForms();
    void listShowsLayersAndPlaces();
    void profileRoundTripToASecondComputer();
    void profileUnknownNamesAndStrict();
    void diffTellsOldAndNew();
    void registryFileIsGolden();
    void storeImportLoadsARegistryFile();
    void storeImportRefusesADamagedFileWhole();
    void hostileConfigurationFiles_data();
    void hostileConfigurationFiles();
    void defaultsOfOnePage();
    void dryRunWritesNothing();
    void failedWriteSaysSoWithExitCode2();
    void severalComputersOneUnreachable();
    void unreachableComputerIsExitCode2();
    void adapterByNumberOrText();
    void writesNeedAnAdministrator();
    void generateWritesTheReaderSource();
    void registryValueFromFileKeptBySet();
    void registryValueIsA32BitNumber_data();
    void registryValueIsA32BitNumber();
    void changeSinceLoadingRefusedUnlessForced_data();
    void changeSinceLoadingRefusedUnlessForced();
};

void tst_cliCommands::namesResolve_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mangledName");  // empty: refused
    QTest::addColumn<QString>("errorPart");

    QTest::addRow("MangledName") << "VSync" << "VSync" << "";
    QTest::addRow("RegistryKey, other case") << "ogl_threaded" << "ThreadedOpt" << "";
    QTest::addRow("display name, other case") << "max frames ahead" << "MaxFrames" << "";
    QTest::addRow("display name without its &") << "Vertical Sync" << "VSync" << "";
    // Written exactly, VSync is a MangledName and resolves, as in the first row. In another case
    // it fits both that name and a RegistryKey, and the command refuses to choose.
    QTest::addRow("ambiguous: a MangledName and a RegistryKey") << "vsync" << "" << "ambiguous";
    // A part of a name does not select the setting; it only brings up the settings that contain it
    // as candidates.
    QTest::addRow("unknown, with candidates") << "Frames" << "" << "MaxFrames (Max Frames Ahead)";
    QTest::addRow("unknown") << "nothing" << "" << "No setting is named \"nothing\".";
}

void tst_cliCommands::namesResolve()
{
    QFETCH(QString, name);
    QFETCH(QString, mangledName);
    QFETCH(QString, errorPart);
    testMachineStore store;
    initComputer("A");
    const cliRun run = cli({"get", name, "--json", "--computer", "A"});
    if (mangledName.isEmpty()) {
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains(errorPart), qPrintable(run.err));
        // With --json the error comes as a document of its own, and no settings.
        const QJsonObject error = QJsonDocument::fromJson(run.out.toUtf8()).object().value("error").toObject();
        QCOMPARE(error.value("exitCode").toInt(), 1);
        QVERIFY(error.value("message").toString().contains(errorPart));
        return;
    }
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QJsonArray settings = QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray();
    // One name gives exactly one setting, whichever of its names was used.
    QCOMPARE(settings.size(), 1);
    QCOMPARE(settings.at(0).toObject().value("mangledName").toString(), mangledName);
}

// Each row is one NAME=VALUE argument and the text "get" must then return. Labels and bit names
// come back as numbers, so high becomes 2.
void tst_cliCommands::valueForms_data()
{
    QTest::addColumn<QString>("assignment");
    QTest::addColumn<QString>("valueText");  // empty: refused

    QTest::addRow("check box on") << "VSync=on" << "1";
    QTest::addRow("check box true") << "VSync=TRUE" << "1";
    QTest::addRow("check box 1") << "VSync=1" << "1";
    QTest::addRow("check box off") << "ThreadedOpt=off" << "0";
    QTest::addRow("check box 2") << "VSync=2" << "";
    QTest::addRow("check box yes") << "VSync=yes" << "";
    QTest::addRow("combo box by label") << "TexQuality=high" << "2";
    QTest::addRow("combo box by index") << "TexQuality=0" << "0";
    // The choices are numbered from 0 and High is 2, so 3 is the first index past the end.
    QTest::addRow("combo box past its last choice") << "TexQuality=3" << "";
    QTest::addRow("combo box unknown label") << "TexQuality=Ultra" << "";
    QTest::addRow("spin box at its top") << "MaxFrames=8" << "8";
    QTest::addRow("spin box above its top") << "MaxFrames=9" << "";
    QTest::addRow("spin box below its bottom") << "MaxFrames=0" << "";
    QTest::addRow("spin box not a number") << "MaxFrames=3x" << "";
    QTest::addRow("registry spin box") << "Anisotropy=16" << "16";
    QTest::addRow("line edit text") << "ShaderCache=/tmp/shaders" << "/tmp/shaders";
    // An empty expected text means refused, so an empty value is refused here and not stored.
    QTest::addRow("line edit empty") << "ShaderCache=" << "";
    // The character U+0001 is not allowed in XML 1.0, so a file holding it could not be read
    // again.
    QTest::addRow("line edit text XML cannot hold") << QString("ShaderCache=a") + QChar(1) << "";
    QTest::addRow("integer line edit in range") << "CacheSize=100" << "100";
    QTest::addRow("integer line edit above its top") << "CacheSize=101" << "";
    QTest::addRow("integer line edit not a number") << "CacheSize=big" << "";
    QTest::addRow("bits by name") << "DebugFlags=+validate shaders" << "0x00000010";
    // The parts work from left to right: Log calls is set and then cleared, which leaves only the
    // 0x10 of Validate shaders.
    QTest::addRow("bits by names, set and cleared") << "DebugFlags=+Log calls,-Log calls,+Validate shaders" << "0x00000010";
    QTest::addRow("bits as a number") << "DebugFlags=0x11" << "0x00000011";
    // 17 is 16 + 1, the same two bits as 0x11 above.
    QTest::addRow("bits as a decimal number") << "DebugFlags=17" << "0x00000011";
    // No check box stands for this bit, so the number is refused as a whole.
    QTest::addRow("bits without a box") << "DebugFlags=0x2" << "";
    QTest::addRow("bits unknown name") << "DebugFlags=+Trace" << "";
    // The largest 32-bit value, which would not fit a signed 32-bit integer.
    QTest::addRow("numbered bits, all 32") << "FeatureMask=0xffffffff" << "0xffffffff";
    // These bits are only numbered. They have no names to set them by, so the setting takes a
    // whole number.
    QTest::addRow("numbered bits by name") << "FeatureMask=+bit 3" << "";
    QTest::addRow("no value at all") << "VSync" << "";
}

// Sets the value on a fresh computer and either reads it back or checks that the refusal left the
// computer as it was.
void tst_cliCommands::valueForms()
{
    QFETCH(QString, assignment);
    QFETCH(QString, valueText);
    testMachineStore store;
    initComputer("A");
    // The part before the first equals sign. A value may hold further ones without harm.
    const QString name = assignment.section('=', 0, 0);
    const machineState before = stateOf(store, "A");
    // A good value beside the one tried: with a refusal, it must not be written either.
    const cliRun run = cli({"set", "--computer", "A", "FramePacing=Smooth", assignment});
    if (valueText.isEmpty()) {
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("Nothing was written."), qPrintable(run.err));
        QVERIFY(stateOf(store, "A") == before);
        return;
    }
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(valueTextOf("A", name), valueText);
    // Smooth is the choice with index 1. It shows that the neighbouring assignment was written as
    // well.
    QCOMPARE(valueTextOf("A", "FramePacing"), QString("1"));
}

void tst_cliCommands::listShowsLayersAndPlaces()
{
    testMachineStore store;
    initComputer("A");
    // Written past the program, as another program would do it, so that "list" has to find it in
    // the registry itself.
    store.setDword(adapterKey, "OGL_Threaded", 1, "A");
    QVERIFY(cli({"set", "--computer", "A", "MaxFrames=5"}).code == 0);
    store.setDword(adapterKey, "OGL_Anisotropy", 2, "A");

    const cliRun run = cli({"list", "--modified", "--computer", "A"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // One heading line and the three changed settings; those still at their defaults are left out.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(1), QString("Rendering\tMax Frames Ahead\tMaxFrames\tspinbox\t5\t5\tfile\tyes\tfile MaxFrames"));
    // The value appears twice, as the user sees it (on) and as a number (1), followed by the layer
    // it comes from and its place there.
    QCOMPARE(lines.at(2), QString("Driver\tThreaded Optimization\tThreadedOpt\tcheckbox\ton\t1\tregistry\tyes\tregistry OGL_Threaded"));
    QCOMPARE(lines.at(3), QString("Driver\tAnisotropy\tAnisotropy\tspinbox\t2\t2\tregistry\tyes\tregistry OGL_Anisotropy"));

    // The page is named in another case than its title, and the last argument narrows the list to
    // settings matching "cache".
    const cliRun page = cli({"list", "--page", "rendering", "--json", "--computer", "A", "cache"});
    QVERIFY2(page.code == 0, qPrintable(page.err));
    const QJsonArray settings = QJsonDocument::fromJson(page.out.toUtf8()).object().value("settings").toArray();
    QCOMPARE(settings.size(), 2);
    QCOMPARE(settings.at(1).toObject().value("mangledName").toString(), QString("CacheSize"));
    // Nothing was stored for this setting, so its value comes from the description.
    QCOMPARE(settings.at(1).toObject().value("from").toString(), QString("default"));

    const cliRun unknownPage = cli({"list", "--page", "Audio", "--computer", "A"});
    QCOMPARE(unknownPage.code, 1);
    QVERIFY(unknownPage.err.contains("No page is named \"Audio\""));
}

void tst_cliCommands::profileRoundTripToASecondComputer()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    initComputer("B");
    // The values are chosen to be awkward on the way through a profile: FeatureMask uses the top
    // bit of 32, and the cache path holds characters XML must escape.
    QVERIFY(cli({"set", "--computer", "A", "ThreadedOpt=on", "Anisotropy=8", "FeatureMask=0x80000001", "VSync=on",
                 "TexQuality=Low", "ShaderCache=a & <b>", "DebugFlags=+Log calls"})
                .code == 0);
    const QString profilePath = folder.filePath("a.xml");
    const cliRun exported = cli({"export", profilePath, "--computer", "A"});
    QVERIFY2(exported.code == 0, qPrintable(exported.err));

    const cliRun applied = cli({"apply", profilePath, "--computer", "B"});
    QVERIFY2(applied.code == 0, qPrintable(applied.err));
    const machineState a = stateOf(store, "A");
    QVERIFY(a.fileExists);
    QCOMPARE(a.registry.size(), 3);
    // The snapshots hold types as well as bytes, so B must end up with the same kind of values,
    // not just the same numbers.
    QCOMPARE(stateOf(store, "B").registry, a.registry);
    // Compared byte for byte: applying the profile must produce the very file that "set" produced
    // on A.
    QCOMPARE(stateOf(store, "B").file, a.file);

    // Applied again: nothing changes, and what is written stays the same.
    const cliRun again = cli({"apply", profilePath, "--computer", "B"});
    QVERIFY2(again.code == 0, qPrintable(again.err));
    QVERIFY(stateOf(store, "B") == a);

    // A profile of the other target is refused before anything is read or written.
    const cliRun otherTarget = cli({"apply", profilePath, "--computer", "B", "--oes"});
    QCOMPARE(otherTarget.code, 1);
    QVERIFY(otherTarget.err.contains("OpenGL target"));
}

void tst_cliCommands::profileUnknownNamesAndStrict()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    const QString profilePath = folder.filePath("p.xml");
    writeProfile(profilePath, {{"MaxFrames", "6"}, {"Gone", "1"}});
    const machineState before = stateOf(store, "A");

    const cliRun strict = cli({"apply", "--strict", profilePath, "--computer", "A"});
    QCOMPARE(strict.code, 1);
    QVERIFY2(strict.err.contains("line 3") && strict.err.contains("\"Gone\""), qPrintable(strict.err));
    // With --strict one unknown name stops everything, even the good MaxFrames before it.
    QVERIFY(stateOf(store, "A") == before);

    // Without --strict the unknown name only brings a warning, and the rest of the profile is
    // applied.
    const cliRun lenient = cli({"apply", profilePath, "--computer", "A"});
    QVERIFY2(lenient.code == 0, qPrintable(lenient.err));
    QVERIFY(lenient.err.contains("Warning"));
    QCOMPARE(valueTextOf("A", "MaxFrames"), QString("6"));

    // A value out of range is no matter for a warning: 60 is above the spin box's top of 8, so the
    // profile is refused even without --strict, and the good VSync is not written either.
    writeProfile(profilePath, {{"VSync", "1"}, {"MaxFrames", "60"}});
    const machineState applied = stateOf(store, "A");
    const cliRun refused = cli({"apply", profilePath, "--computer", "A"});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains("line 3") && refused.err.contains("Nothing was written."), qPrintable(refused.err));
    QVERIFY(stateOf(store, "A") == applied);
}

void tst_cliCommands::diffTellsOldAndNew()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    initComputer("B");
    // B stays as created, so these two settings are the only differences.
    QVERIFY(cli({"set", "--computer", "A", "TexQuality=High", "Anisotropy=8"}).code == 0);
    const QString profilePath = folder.filePath("a.xml");
    QVERIFY(cli({"export", profilePath, "--computer", "A"}).code == 0);
    const machineState before = stateOf(store, "B");

    // As diff(1): 1 when there are differences.
    const cliRun diff = cli({"diff", profilePath, "--computer", "B"});
    QVERIFY2(diff.code == 1, qPrintable(diff.err));
    // Each line goes from the computer's value to the profile's. A combo box shows its label with
    // the index, other settings just the value.
    QCOMPARE(diff.out, QString("TexQuality: Medium (1) -> High (2)\nAnisotropy: 1 -> 8\n"));
    QVERIFY(stateOf(store, "B") == before);
}

void tst_cliCommands::registryFileIsGolden()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    QVERIFY(cli({"set", "--computer", "A", "ThreadedOpt=on", "Anisotropy=8", "FeatureMask=0x80000001"}).code == 0);
    const QString regPath = folder.filePath("a.reg");
    const cliRun run = cli({"export", "--reg", regPath, "--computer", "A"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QFile written(regPath);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // goldenMismatch() gives an empty text when the bytes equal the reference file; otherwise its
    // text is the failure message.
    const QString mismatch = goldenMismatch(written.readAll(), QStringLiteral(TEST_DATA_DIR "/cli/every-kind.reg.ref"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_cliCommands::storeImportLoadsARegistryFile()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    initComputer("B");
    // The bits of FeatureMask have no names, so the whole command is refused, ThreadedOpt
    // included. The next command therefore starts from an untouched computer.
    QVERIFY(cli({"set", "--computer", "A", "ThreadedOpt=on", "FeatureMask=+bit 3"}).code == 1);
    QVERIFY(cli({"set", "--computer", "A", "ThreadedOpt=on", "FeatureMask=0x8"}).code == 0);
    const QString regPath = folder.filePath("a.reg");
    QVERIFY(cli({"export", "--reg", regPath, "--computer", "A"}).code == 0);

    const cliRun imported = cli({"store", "import", regPath, "--computer", "B"});
    QVERIFY2(imported.code == 0, qPrintable(imported.err));
    // The file holds every registry-stored setting's value, so B now shows A's values.
    for (const QString& name : registryNames)
        QCOMPARE(valueTextOf("B", name), valueTextOf("A", name));
    // The loop only shows that A and B agree; this fixes the value itself.
    QCOMPARE(valueTextOf("B", "FeatureMask"), QString("0x00000008"));
    // Only two of these settings were set on A, yet all four values arrive on B.
    QCOMPARE(stateOf(store, "B").registry.size(), registryNames.size());

    // C was never created. The import does not make it, but points to the command that does.
    const cliRun missing = cli({"store", "import", regPath, "--computer", "C"});
    QCOMPARE(missing.code, 2);
    QVERIFY(missing.err.contains("store init"));
    // A computer that is there already is a refused argument, not a failed write.
    const cliRun twice = cli({"store", "init", "--computer", "B"});
    QCOMPARE(twice.code, 1);
    QVERIFY(twice.err.contains("exists already"));
}

// A UTF-16 file cut inside its last character would give a wrong number: nothing is imported.
void tst_cliCommands::storeImportRefusesADamagedFileWhole()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    const QString regPath = folder.filePath("cut.reg");
    // There is no line break at the end, so the cut falls into the last digit of the second
    // number.
    const QString text = "Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\" + adapterKey
        + "]\r\n\"VSync\"=dword:00000001\r\n\"OGL_Anisotropy\"=dword:00000010";
    // Two bytes for each character, in this machine's own order. The mark FF FE put in front
    // announces the lowest byte first, so the two agree only on a little-endian machine.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // Dropping one byte leaves half of the final 0. Read without it, the number 00000010 would
    // have a digit too few.
    QVERIFY(writeFile(regPath, QByteArray("\xff\xfe") + utf16.chopped(1)));
    const machineState before = stateOf(store, "A");

    const cliRun imported = cli({"store", "import", regPath, "--computer", "A"});
    QCOMPARE(imported.code, 1);
    QVERIFY2(imported.err.contains(regPath + ":5: ") && imported.err.contains("odd number of bytes"),
             qPrintable(imported.err));
    QVERIFY(stateOf(store, "A") == before);
}

void tst_cliCommands::hostileConfigurationFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("maxFrames");
    QTest::addColumn<QString>("notice");

    // Left open on purpose: each row adds its own bulk after MaxFrames and then closes the
    // elements.
    const QByteArray stored("<OpenGL><Private><MaxFrames>5</MaxFrames>");
    // One element inside another, 200,000 deep. A reader that calls itself for each level could
    // run out of stack here.
    const QByteArray deep = QByteArray("<x>").repeated(200000) + "9" + QByteArray("</x>").repeated(200000);
    // Distinct names from a0 to a999999, so that only the rows that repeat a7 have a duplicate.
    QByteArray attributes;
    for (int at = 0; at < 1000000; ++at)
        attributes += " a" + QByteArray::number(at) + "=\"\"";
    QTest::addRow("200,000 levels inside Private") << stored + "<deep>" + deep + "</deep></Private></OpenGL>" << "5" << "";
    QTest::addRow("200,000 levels inside the root")
        << stored + "</Private><deep>" + deep + "</deep></OpenGL>" << "5" << "";
    QTest::addRow("200,000 levels and a DOCTYPE: read")
        << "<!DOCTYPE OpenGL>\n" + stored + "<deep>" + deep + "</deep></Private></OpenGL>" << "5" << "";
    QTest::addRow("1,000,000 attributes on one element")
        << stored + "<wide" + attributes + ">1</wide></Private></OpenGL>" << "5" << "";
    // A repeated attribute makes the XML ill-formed. MaxFrames stands before it, so its 5 is still
    // taken and the user gets a notice.
    QTest::addRow("1,000,000 attributes, the last one repeated: read up to the damage")
        << stored + "<wide" + attributes + " a7=\"\">1</wide></Private></OpenGL>" << "5"
        << "Attribute 'a7' redefined.";
    // Cutting before a999 leaves a0 to a998, which are 999 attributes; the second a7 makes it
    // 1,000. The equals sign in the search keeps it from stopping at a longer name such as a9990.
    QTest::addRow("1,000 attributes, the last one repeated: read up to the damage")
        << stored + "<wide" + attributes.left(attributes.indexOf(" a999=")) + " a7=\"\">1</wide></Private></OpenGL>" << "5"
        << "not well-formed";
}

// A configuration file nested or spread past all reason is read, or refused with a notice, at once.
void tst_cliCommands::hostileConfigurationFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, maxFrames);
    QFETCH(QString, notice);
    testMachineStore store;
    initComputer("A");
    QVERIFY(writeFile(store.computerFolder("A") + QStringLiteral("/C$/Windows/glConfig.xml"), file));

    const cliRun listed = cli({"list", "--computer", "A"});
    // Even a damaged file does not make the listing fail.
    QCOMPARE(listed.code, 0);
    QVERIFY(listed.out.contains("MaxFrames"));
    // Every text contains an empty one, so for rows without a notice this proves nothing. The next
    // line does: the errors must be empty exactly when no notice is expected.
    QCOMPARE(listed.err.contains(notice), true);
    QCOMPARE(listed.err.isEmpty(), notice.isEmpty());
    QCOMPARE(valueTextOf("A", "MaxFrames"), maxFrames);
}

void tst_cliCommands::defaultsOfOnePage()
{
    testMachineStore store;
    initComputer("A");
    QVERIFY(cli({"set", "--computer", "A", "MaxFrames=7", "Anisotropy=8", "ThreadedOpt=on"}).code == 0);
    const cliRun run = cli({"defaults", "--page", "Driver", "--computer", "A"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    // MaxFrames is on another page and keeps its 7, while the two settings of the Driver page go
    // back to 1 and 0.
    QCOMPARE(valueTextOf("A", "MaxFrames"), QString("7"));
    QCOMPARE(valueTextOf("A", "Anisotropy"), QString("1"));
    QCOMPARE(valueTextOf("A", "ThreadedOpt"), QString("0"));
    // Without a page every setting is reset, so MaxFrames now returns to 3.
    QVERIFY(cli({"defaults", "--computer", "A"}).code == 0);
    QCOMPARE(valueTextOf("A", "MaxFrames"), QString("3"));
}

void tst_cliCommands::dryRunWritesNothing()
{
    testMachineStore store;
    initComputer("A");
    const machineState before = stateOf(store, "A");
    const cliRun run = cli({"set", "--dry-run", "--json", "--computer", "A", "Anisotropy=8", "MaxFrames=4"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QJsonParseError error;
    const QJsonObject report = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(report.value("dryRun").toBool(), true);
    // Each write as an object of its name and text.
    const QJsonArray registryWrites{QJsonObject{{"name", "OGL_Anisotropy"}, {"valueText", "8"}}};
    // The whole array is compared, so no other registry value may be announced. For the file only
    // the presence of MaxFrames is asked, as more elements may be listed.
    QCOMPARE(report.value("registryValues").toArray(), registryWrites);
    QVERIFY(report.value("fileElements").toArray().contains(QJsonObject{{"name", "MaxFrames"}, {"valueText", "4"}}));
    // Just the two settings named in the command count as changes, whatever else would be written.
    QCOMPARE(report.value("changes").toArray().size(), 2);
    QVERIFY(stateOf(store, "A") == before);
}

void tst_cliCommands::failedWriteSaysSoWithExitCode2()
{
    testMachineStore store;
    initComputer("A");
    // The folder is removed instead of being made read-only, because permissions would not stop a
    // superuser from writing.
    QVERIFY(QDir(store.computerFolder("A") + "/C$/Windows").removeRecursively());
    const cliRun run = cli({"set", "--computer", "A", "MaxFrames=4"});
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains("Cannot write") && run.err.contains("glConfig.xml"), qPrintable(run.err));
}

void tst_cliCommands::severalComputersOneUnreachable()
{
    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    initComputer("B");
    initComputer("C");
    QVERIFY(cli({"set", "--computer", "A", "Anisotropy=8", "MaxFrames=6"}).code == 0);
    const QString profilePath = folder.filePath("a.xml");
    QVERIFY(cli({"export", profilePath, "--computer", "A"}).code == 0);
    const QString listPath = folder.filePath("computers.txt");
    QFile list(listPath);
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Holds a comment line, a computer that does not exist and, as a lower-case b, one already
    // given by --computer.
    list.write("# the lab\nNOPE\nC\nb\n");
    list.close();

    const cliRun run = cli({"apply", profilePath, "--computer", "B", "--computers", listPath});
    // One failure decides the exit code, although the other computers were changed.
    QCOMPARE(run.code, 2);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // One line for each computer and a summary. B counts once although it was named twice, so
    // there are three computers.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).startsWith("B: done: Saved 1 registry value under"), qPrintable(lines.at(0)));
    // The failure comes between the two successes: the run goes on to C after it.
    QVERIFY2(lines.at(1).startsWith("NOPE: failed: exit code 2: Unable to retrieve adapters of NOPE."), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith("C: done"), qPrintable(lines.at(2)));
    QCOMPARE(lines.at(3), QString("3 computers: 2 done, 1 failed"));
    QCOMPARE(stateOf(store, "B").registry, stateOf(store, "A").registry);
    QCOMPARE(stateOf(store, "C").file, stateOf(store, "A").file);
}

void tst_cliCommands::unreachableComputerIsExitCode2()
{
    testMachineStore store;
    // NOPE was never created in the store, so its adapters cannot be read and no value gets as far
    // as being written.
    const cliRun run = cli({"set", "--computer", "NOPE", "MaxFrames=4"});
    QCOMPARE(run.code, 2);
    QVERIFY(run.err.contains("Unable to retrieve adapters of NOPE."));
}

void tst_cliCommands::adapterByNumberOrText()
{
    testMachineStore store;
    // Each name after the options makes an adapter, here two, with keys ending in \0000 and \0001.
    const cliRun init = cli({"store", "init", "--computer", "A", "Graphics", "Compute"});
    QVERIFY2(init.code == 0, qPrintable(init.err));
    QString secondKey = adapterKey;
    secondKey.replace("\\0000", "\\0001");
    QVERIFY(init.out.contains(secondKey));

    // Adapters are counted from 0, so 1 is the second one.
    QVERIFY(cli({"set", "--computer", "A", "--adapter", "1", "Anisotropy=8"}).code == 0);
    int type = 0;
    QByteArray data;
    QVERIFY(store.storedValue(secondKey, "OGL_Anisotropy", &type, &data, "A"));
    // The length is given because the bytes after the 8 are zeros, at which a plain C string would
    // end.
    QCOMPARE(data, QByteArray("\x08\0\0\0", 4));
    // The first adapter must not receive the value as well.
    QVERIFY(!store.storedValue(adapterKey, "OGL_Anisotropy", &type, &data, "A"));
    QCOMPARE(valueTextOf("A", "Anisotropy"), QString("1"));  // the primary adapter by default

    const cliRun past = cli({"get", "--computer", "A", "--adapter", "2", "Anisotropy"});
    QCOMPARE(past.code, 1);
    QVERIFY(past.err.contains("There is no adapter 2"));
    // Text that is not a plain number is looked for in the adapters. \0001 occurs in one key only.
    const cliRun byText = cli({"get", "--computer", "A", "--adapter", "\\0001", "Anisotropy"});
    QVERIFY2(byText.code == 0 && byText.out.contains("\t8\t"), qPrintable(byText.out + byText.err));
    // This part is common to both keys, so the command refuses instead of taking the first.
    const cliRun several = cli({"get", "--computer", "A", "--adapter", "4D36E968", "Anisotropy"});
    QCOMPARE(several.code, 1);
    QVERIFY(several.err.contains("Several adapters match"));
}

void tst_cliCommands::writesNeedAnAdministrator()
{
    // The administrator test is the machine layer's own; here it takes the superuser, so the
    // program is run as another user.
    if (geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("needs the superuser and setpriv to run the program as another user");
    testMachineStore store;
    initComputer("A");
    // The other user must be able to enter and read the store; no right to write is added.
    QVERIFY(QFile::setPermissions(store.root(), QFile::permissions(store.root()) | QFileDevice::ExeOther | QFileDevice::ReadOther));
    const machineState before = stateOf(store, "A");
    // 65534 is the usual number of the user nobody. Clearing the groups matters, since the
    // superuser's extra groups would otherwise stay with the process. The command itself is
    // appended for each run.
    const QStringList asNobody{"--reuid=65534", "--regid=65534", "--clear-groups", CLI_PROGRAM, "--description", description,
                               "--computer", "A"};
    QProcess program;
    program.start("setpriv", asNobody + QStringList{"set", "MaxFrames=4"});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 3);
    QVERIFY(program.readAllStandardError().contains("administrator"));
    QVERIFY(stateOf(store, "A") == before);

    // A dry run writes nothing and so works without the rights that the same command needed above.
    program.start("setpriv", asNobody + QStringList{"set", "--dry-run", "MaxFrames=4"});
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
}

void tst_cliCommands::generateWritesTheReaderSource()
{
    // No store is made, because generating source takes only a description and a folder.
    QTemporaryDir folder;
    cliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.code = runCli({"drvTunerCli", "generate", folder.path(), "--description",
                       QStringLiteral(TEST_DATA_DIR "/codegen-every-page-kind.xml")},
                      out, err);
    QCOMPARE(run.code, 0);
    QFile header(folder.filePath("KelpSrc/glConfig.h"));
    QVERIFY(header.open(QIODevice::ReadOnly));
    const QString mismatch = goldenMismatch(header.readAll(), QStringLiteral(TEST_DATA_DIR "/codegen-every-page-kind.h.ref"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The source file is only checked for being there; the header is the one compared with a
    // reference.
    QVERIFY(QFile::exists(folder.filePath("KelpSrc/glConfig.cpp")));
}

void tst_cliCommands::registryValueFromFileKeptBySet()
{
    testMachineStore store;
    initComputer("A");
    // The computer has Level only in its file and not in the registry, as an earlier configuration
    // could have left it.
    QFile previous(store.computerFolder("A") + QStringLiteral("/C$/Windows/glConfig.xml"));
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("<OpenGL><Private><level>9</level></Private></OpenGL>");
    previous.close();
    // Gives the value together with the layer it was read from, so that a move from file to
    // registry shows even though the 9 stays the same.
    const auto level = [] {
        const cliRun run = cliOn(registryDescription, {"get", "level", "--json", "--computer", "A"});
        const QJsonObject shown = QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray().at(0).toObject();
        return shown.value("valueText").toString() + " from " + shown.value("from").toString();
    };
    QCOMPARE(level(), QString("9 from file"));

    // Only zeta is named, yet one registry value is saved: the 9 of Level, which until now stood
    // only in the file. Without that write the value would depend on the old file element.
    const cliRun run = cliOn(registryDescription, {"set", "--computer", "A", "zeta=1"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QVERIFY2(run.out.contains("Saved 1 registry value under"), qPrintable(run.out));
    int type = 0;
    QByteArray data;
    QVERIFY(store.storedValue(adapterKey, "Level", &type, &data, "A"));
    // The number 9 as four bytes, lowest first; the length is given because of the zeros.
    QCOMPARE(data, QByteArray("\x09\0\0\0", 4));
    QCOMPARE(level(), QString("9 from registry"));
}

// The limit is 32 bits whichever command brings the value: 0xffffffff is the last number that fits
// and 4294967296, which is 2 to the power of 32, the first that does not.
void tst_cliCommands::registryValueIsA32BitNumber_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");

    QTest::addRow("set a word") << "set" << "hello" << 1;
    QTest::addRow("set 32 bits") << "set" << "0xffffffff" << 0;
    QTest::addRow("apply 33 bits in hexadecimal") << "apply" << "0x1ffffffff" << 1;
    QTest::addRow("apply one past 32 bits") << "apply" << "4294967296" << 1;
    QTest::addRow("apply the largest signed number") << "apply" << "2147483647" << 0;
}

void tst_cliCommands::registryValueIsA32BitNumber()
{
    QFETCH(QString, command);
    QFETCH(QString, value);
    QFETCH(int, code);

    testMachineStore store;
    QTemporaryDir folder;
    initComputer("A");
    const QString profilePath = folder.filePath("p.xml");
    // zeta is valid and comes first, so a refusal of regtext also has to hold back a good value.
    writeProfile(profilePath, {{"zeta", "1"}, {"regtext", value.toUtf8()}});
    QFile file(store.computerFolder("A") + QStringLiteral("/C$/Windows/glConfig.xml"));
    // Remembered instead of assumed, so that the check after a refusal holds whether or not the
    // new computer has a file.
    const bool fileBefore = file.exists();

    const cliRun run = command == "set" ? cliOn(registryDescription, {"set", "--computer", "A", "zeta=1", "regtext=" + value})
                                        : cliOn(registryDescription, {"apply", profilePath, "--computer", "A"});
    QCOMPARE(run.code, code);
    int type = 0;
    QByteArray data;
    if (code == 0) {
        QVERIFY(store.storedValue(adapterKey, "RegText", &type, &data, "A"));
        return;
    }
    QVERIFY2(run.err.contains("32-bit number") && run.err.contains("Nothing was written."), qPrintable(run.err));
    QCOMPARE(file.exists(), fileBefore);
    // The output parameters are not looked at here; only the absence of the value counts.
    QVERIFY(!store.storedValue(adapterKey, "RegText", &type, &data, "A"));
}

namespace {
// What another program does to the computer between this session's loading and its saving.
enum class outsideChange { none, file, fileElement, writtenRegistryValue };
}
// Needed for the enum to be used as a column of test data. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(outsideChange)

void tst_cliCommands::changeSinceLoadingRefusedUnlessForced_data()
{
    QTest::addColumn<outsideChange>("change");
    QTest::addColumn<bool>("force");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("named");

    QTest::addRow("nothing changed") << outsideChange::none << false << 0 << "";
    QTest::addRow("file changed") << outsideChange::file << false << 2 << "glConfig.xml since this command read";
    // The refusal names the setting's element when its value changed, and only the file when
    // something else in it did.
    QTest::addRow("a setting's element changed")
        << outsideChange::fileElement << false << 2 << "the element MaxFrames (";
    QTest::addRow("registry value changed")
        << outsideChange::writtenRegistryValue << false << 2 << "the registry value OGL_Anisotropy (Anisotropy) since";
    // With --force the same outside changes no longer stop the save.
    QTest::addRow("file changed, --force") << outsideChange::file << true << 0 << "";
    QTest::addRow("registry value changed, --force") << outsideChange::writtenRegistryValue << true << 0 << "";
}

// set, apply and defaults load, change and then save through the same session; another program's
// save in between is what the panel asks about.
void tst_cliCommands::changeSinceLoadingRefusedUnlessForced()
{
    QFETCH(outsideChange, change);
    QFETCH(bool, force);
    QFETCH(int, code);
    QFETCH(QString, named);

    testMachineStore store;
    initComputer("A");
    // Gives loaded values, 5 and 2, that differ from the outside changes, 6 and 3, and from the
    // new values, 4 and 8. Whichever side wins can be told from the result.
    QVERIFY(cli({"set", "--computer", "A", "MaxFrames=5", "Anisotropy=2"}).code == 0);
    QStringList arguments{"drvTunerCli", "--description", description, "--computer", "A", "set", "MaxFrames=4",
                          "Anisotropy=8"};
    if (force)
        arguments.append("--force");
    // The steps of one command are made by hand here, since running it whole would leave no moment
    // for a change in between.
    const cliParseResult parsed = parseCliArguments(arguments);
    QCOMPARE(parsed.result, cliParseResult::outcome::run);
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);
    cliSession session;
    // Loads the computer's present state, against which the save later compares. Outside changes
    // must come after this.
    QCOMPARE(openCommandSession(parsed.options, sessionUse::saves, err, session), 0);
    const settingValues& values = session.values();
    for (const QString& assignment : parsed.options.arguments) {
        int setting = 0;
        // The search has no end of its own, so each name in the arguments must be a MangledName of
        // the description.
        while (values.description(setting).mangledName != assignment.section('=', 0, 0))
            ++setting;
        // An empty text means that the value was accepted.
        QCOMPARE(applyInput(session.values(), setting, assignment.section('=', 1), valueForm::typed), QString());
    }

    const QString configPath = store.computerFolder("A") + QStringLiteral("/C$/Windows/glConfig.xml");
    if (change == outsideChange::file) {
        QFile file(configPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        // A comment after the root leaves the XML well-formed and all the values as they were. The
        // save is refused all the same.
        file.write("<!-- another program -->\n");
    } else if (change == outsideChange::fileElement) {
        QFile file(configPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray content = file.readAll();
        // Makes sure that the replacement below finds its text; otherwise nothing would change and
        // the row would test nothing.
        QVERIFY(content.contains("<MaxFrames>5</MaxFrames>"));
        content.replace("<MaxFrames>5</MaxFrames>", "<MaxFrames>6</MaxFrames>");
        // Emptied before writing, so that nothing of the old text can remain.
        QVERIFY(file.resize(0) && file.write(content) == content.size());
    } else if (change == outsideChange::writtenRegistryValue) {
        store.setDword(adapterKey, "OGL_Anisotropy", 3, "A");
    }
    // Taken after the outside change: a refused save must leave the other program's work in place,
    // not restore what was loaded.
    const machineState changed = stateOf(store, "A");

    QJsonObject report;
    QCOMPARE(saveSession(session, parsed.options, out, err, report), code);
    // Reached when nothing changed and when the save was forced; in both cases the session's
    // values win over what is stored.
    if (code == 0) {
        QCOMPARE(valueTextOf("A", "MaxFrames"), QString("4"));
        QCOMPARE(valueTextOf("A", "Anisotropy"), QString("8"));
        return;
    }
    QVERIFY2(errors.contains("Another program changed ") && errors.contains(named) && errors.contains("--force"),
             qPrintable(errors));
    QVERIFY2(errors.contains("Nothing was written."), qPrintable(errors));
    QCOMPARE(report.value("saved").toBool(), false);
    QVERIFY(stateOf(store, "A") == changed);
}

// Runs without a display: the commands need only a QCoreApplication.
QTEST_GUILESS_MAIN(tst_cliCommands)
#include "tst_cliCommands.moc"
