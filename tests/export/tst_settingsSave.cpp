/*
 * Loads a description through loadSaveFixture, edits settings by name, saves with
 * writeConfiguration and compares the resulting file with a .ref file. The previous file and the
 * registry value have to be in place before fixture.load(), because the core takes its values from
 * them there. Edits come between loading and saving. The layer of three settings, which tells
 * where a value comes from, is checked along the way.
 */
#include "goldenFile.h"
#include "loadSaveFixture.h"

#include "export/configWriter.h"
#include "model/settingsCore.h"

#include <QFile>
#include <QTest>

namespace {
// The change a user makes in each kind of editor: a check box toggled, the last entry chosen, the
// largest value set, a text typed, the first bit box toggled.
void edit(settingValues& values, int setting)
{
    const settingDescription& described = values.description(setting);
    // There is no default branch, so a compiler that checks switches over enums points here when
    // an editor kind is added.
    switch (described.kind) {
    case editorKind::checkBox:
        values.setChecked(setting, !values.isChecked(setting));
        break;
    case editorKind::comboBox:
        // Needs at least one choice, since an empty list would give the index -1.
        values.setIndex(setting, int(described.choices.size()) - 1);
        break;
    case editorKind::lineEdit:
        values.setText(setting, QStringLiteral("edited <text>"));
        break;
    case editorKind::spinBox:
        values.setNumber(setting, described.maximum);
        break;
    case editorKind::bits:
        values.setBitState(setting, 0, !values.bitState(setting, 0));
        break;
    case editorKind::unknown:
        break;
    }
}

QString layerName(valueLayer layer)
{
    switch (layer) {
    case valueLayer::described:
        return QStringLiteral("described");
    case valueLayer::previousFile:
        return QStringLiteral("previousFile");
    case valueLayer::registry:
        return QStringLiteral("registry");
    case valueLayer::edited:
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        break;
    }
    return QStringLiteral("edited");
}
}  // namespace

// Loading and saving on the core alone, without a widget: the same files as the panel writes.
class tst_settingsSave : public QObject {
    Q_OBJECT

private slots:
    void savedFile_data();
    void savedFile();
};

void tst_settingsSave::savedFile_data()
{
    QTest::addColumn<QString>("previousConfig");
    QTest::addColumn<bool>("threadedOptInRegistry");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("ref");
    QTest::addColumn<QStringList>("layers");  // of VSync, ThreadedOpt, MaxFrames

    QTest::addRow("nothing edited, no previous file")
        << QString() << false << QStringList() << "save-nothing-edited.ref"
        << QStringList{"described", "described", "described"};
    // VSync and ThreadedOpt stay "described" although a previous file exists: a setting gets the
    // layer of the file only when its value is taken from there.
    QTest::addRow("unconsumed previous elements first, then this save's settings")
        << "save-previous-unconsumed.xml" << false << QStringList{"MaxFrames"} << "save-unconsumed-carried-over.ref"
        << QStringList{"described", "described", "edited"};
    // One load with three sources: VSync from the file, ThreadedOpt from the registry, and
    // MaxFrames from neither.
    QTest::addRow("values from the previous file written back, the registry one not in the file")
        << "save-previous-values.xml" << true << QStringList() << "save-previous-values-written-back.ref"
        << QStringList{"previousFile", "registry", "described"};
    // ThreadedOpt is left out of the edits, so it must still be "described" between two edited
    // settings.
    QTest::addRow("one setting of each editor kind")
        << QString() << false
        << QStringList{"VSync", "TripleBuffer", "TexQuality", "MaxFrames", "ShaderCache", "DebugFlags"}
        << "save-every-kind.ref" << QStringList{"edited", "described", "edited"};
}

void tst_settingsSave::savedFile()
{
    QFETCH(QString, previousConfig);
    QFETCH(bool, threadedOptInRegistry);
    QFETCH(QStringList, edits);
    QFETCH(QString, ref);
    QFETCH(QStringList, layers);

    loadSaveFixture fixture(QStringLiteral("save-every-kind.xml"));
    // An empty name means that the fixture starts without a previous file.
    if (!previousConfig.isEmpty())
        fixture.usePreviousConfig(previousConfig);
    if (threadedOptInRegistry)
        fixture.store.setDword(fixture.context.adapterKey, "ThreadedOpt", 1);

    const auto core = fixture.load();
    for (const QString& name : edits)
        edit(core->values(), settingNamed(*core, name));
    // Read before the save, because saving moves an edited value to the layer of the place that
    // now stores it.
    QStringList shownLayers;
    for (const QString& name : {"VSync", "ThreadedOpt", "MaxFrames"})
        shownLayers.append(layerName(core->values().layer(settingNamed(*core, name))));
    const saveResult result = writeConfiguration(*core, fixture.context);

    QCOMPARE(shownLayers, layers);
    QCOMPARE(result.status, fileOk);
    // The status alone would not tell which settings were left out, so both lists are checked as
    // well.
    QVERIFY(result.registryNotSaved.isEmpty() && result.fileNotSaved.isEmpty());
    QVERIFY(fixture.messages.isEmpty());
    QFile saved(fixture.configPath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString mismatch = goldenMismatch(saved.readAll(), QStringLiteral(TEST_DATA_DIR "/") + ref);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_GUILESS_MAIN(tst_settingsSave)
#include "tst_settingsSave.moc"
