/*
 * Saves a panel's settings and compares the resulting config file with a stored reference file.
 * Each row chooses a previous config file, a registry value and the settings to edit. These are
 * put in place before the panel starts, then the edits are made, the file is written and its bytes
 * are compared. A save must also leave the panel with nothing pending and raise no dialog.
 */
#include "app/drvTuner.h"
#include "goldenFile.h"
#include "modalCloser.h"
#include "saveFixture.h"

#include <QAction>
#include <QTest>

class tst_configFileGolden : public QObject {
    Q_OBJECT

private slots:
    void savedFile_data();
    void savedFile();
};

void tst_configFileGolden::savedFile_data()
{
    QTest::addColumn<QString>("previousConfig");
    QTest::addColumn<bool>("threadedOptInRegistry");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("ref");

    // An empty previousConfig means that no earlier file is put in place.
    QTest::addRow("nothing edited, no previous file") << QString() << false << QStringList() << "save-nothing-edited.ref";
    QTest::addRow("unconsumed previous elements first, then this save's settings")
        << "save-previous-unconsumed.xml" << false << QStringList{"MaxFrames"} << "save-unconsumed-carried-over.ref";
    QTest::addRow("carried-over texts escaped as before: quotes and a lone '>' raw, ']]>' and a carriage return escaped")
        << "save-previous-escaped-texts.xml" << false << QStringList() << "save-escaped-texts-carried-over.ref";
    QTest::addRow("values from the previous file written back, the registry one not in the file")
        << "save-previous-values.xml" << true << QStringList() << "save-previous-values-written-back.ref";
    QTest::addRow("one setting of each editor kind")
        << QString() << false
        << QStringList{"VSync", "TripleBuffer", "TexQuality", "MaxFrames", "ShaderCache", "DebugFlags"}
        << "save-every-kind.ref";
}

void tst_configFileGolden::savedFile()
{
    QFETCH(QString, previousConfig);
    QFETCH(bool, threadedOptInRegistry);
    QFETCH(QStringList, edits);
    QFETCH(QString, ref);

    saveFixture fixture;
    if (!previousConfig.isEmpty())
        fixture.usePreviousConfig(previousConfig);
    if (threadedOptInRegistry)
        fixture.store.setDword(fixture.adapterKey, "ThreadedOpt", 1);
    // The stores are filled before this call, because the panel is meant to start from the values
    // it finds there.
    std::unique_ptr<drvTuner> panel = fixture.start("save-every-kind.xml");
    editSettings(*panel, edits);

    // Created before the save, so that a dialog the save opens is closed and its text kept instead
    // of blocking the run.
    modalCloser closer;
    QCOMPARE(panel->writeConfigFile(), fileOk);
    QVERIFY(closer.texts().isEmpty());
    QVERIFY(!panel->hasUnsavedChanges());
    QVERIFY(!panel->saveConfAction()->isEnabled());
    // An empty result means the bytes match; otherwise the text describes the difference and
    // becomes the failure message.
    const QString mismatch = goldenMismatch(fixture.configBytes(), QStringLiteral(TEST_DATA_DIR "/") + ref);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(tst_configFileGolden)
#include "tst_configFileGolden.moc"
