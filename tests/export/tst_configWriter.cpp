/*
 * Drives whole panels against a temporary registry store and config file, and checks what a save
 * leaves in each. Most cases follow one path: prepare the stores, start a panel, edit settings,
 * save, then read the file and registry back directly. The rest break that path with a folder that
 * cannot be written, values that cannot be stored, a damaged earlier file, a change of adapter or
 * a second panel saving in between. Dialogs are answered by a helper object that has to exist
 * before the call that opens them.
 */
#include "app/drvTuner.h"
#include "editors/itemType.h"
#include "pages/configItem.h"
#include "answeringDialog.h"
#include "modalCloser.h"
#include "saveFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <unistd.h>

namespace {
// The order matters: registryAndFileKeptApart compares it with the order of the elements in the
// saved file.
const QStringList everyFileSetting{"VSync", "TripleBuffer", "TexQuality", "MaxFrames", "ShaderCache", "DebugFlags"};
const QStringList everyRegistrySetting{"ThreadedOpt", "Anisotropy", "FeatureMask"};

// Lowest byte first, as the stored values are compared: 16 becomes 10 00 00 00 and 0x80000000
// becomes 00 00 00 80.
QByteArray littleEndian(quint32 value)
{
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    // The length is given explicitly because the bytes may include zeros, which would otherwise
    // end the array early.
    return QByteArray(bytes, 4);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Makes `folder` read-only and, for root, who may write anyway, takes on an ordinary user's
// identity while it lives.
class readOnlyFolder {
public:
    // The permissions change first, while the process still has the rights of the folder's owner;
    // after the switch to another user it could no longer change them.
    readOnlyFolder(const QString& folder, const QString& storeRoot) : path(folder)
    {
        // The other user must be able to pass through the store's root to reach the folder at all.
        // Without this the save would fail for a different reason than the one wanted.
        QFile::setPermissions(storeRoot, QFile::permissions(storeRoot) | QFile::ExeOther | QFile::ReadOther);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // Root ignores the missing write permission, so the folder would not block it.
        if (geteuid() == 0)
            switchedUser = seteuid(65534) == 0;
    }
    ~readOnlyFolder()
    {
        // The reverse order of the constructor: root's identity has to be back before the
        // permissions can be restored.
        if (switchedUser)
            seteuid(0);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy would undo the permissions and the identity a second time, possibly while the first
    // object still needs them.
    readOnlyFolder(const readOnlyFolder&) = delete;
    readOnlyFolder& operator=(const readOnlyFolder&) = delete;

private:
    QString path;
    // Set only if the switch succeeded, so the destructor does not try to return from a switch
    // that did not happen.
    bool switchedUser = false;
};
}  // namespace

class tst_configWriter : public QObject {
    Q_OBJECT

private slots:
    void registryAndFileKeptApart();
    void savesUnderTheAdapterSelectedNow();
    void secondSaveWritesTheSameAgain();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void partlyFailedSaveIsReported_data();
    void partlyFailedSaveIsReported();
    void unreadablePreviousFileIsKeptOnce();
    void savedValuesShowAfterRestart();
    void secondPanelAsksBeforeOverwriting_data();
    void secondPanelAsksBeforeOverwriting();
    void reloadKeepsEditsNobodyElseMade_data();
    void reloadKeepsEditsNobodyElseMade();
    void registryValueFromFileSavedToRegistry();
};

void tst_configWriter::registryAndFileKeptApart()
{
    saveFixture fixture;
    // ThreadedOpt has a registry value and an element in the previous file; it goes to the registry only.
    fixture.usePreviousConfig("save-previous-values.xml");
    std::unique_ptr<drvTuner> panel = fixture.start("save-every-kind.xml");
    editSettings(*panel, everyFileSetting);
    editSettings(*panel, everyRegistrySetting);

    modalCloser closer;
    QCOMPARE(panel->writeConfigFile(), fileOk);
    QVERIFY(closer.texts().isEmpty());

    const QStringList stored = storedElements(fixture.configBytes());
    // The elements come as name=text, for example VSync=1, and the part before the first '=' is
    // the name.
    QStringList storedNames;
    for (const QString& element : stored)
        storedNames.append(element.section('=', 0, 0));
    // Compares content and order at once: a registry setting that slipped into the file would
    // lengthen the list.
    QCOMPARE(storedNames, everyFileSetting);

    int type = 0;
    QByteArray data;
    // The opposite direction: no setting that belongs in the file may have a registry value as
    // well.
    for (const QString& name : everyFileSetting)
        QVERIFY2(!fixture.store.storedValue(fixture.adapterKey, name, &type, &data), qPrintable(name));

    QVERIFY(fixture.store.storedValue(fixture.adapterKey, "ThreadedOpt", &type, &data));
    QCOMPARE(type, 4);
    QCOMPARE(data, littleEndian(1));
    QVERIFY(fixture.store.storedValue(fixture.adapterKey, "Anisotropy", &type, &data));
    // Anisotropy is stored under type 3 where ThreadedOpt uses 4, although both hold four
    // little-endian bytes. The type has to be checked apart from the data.
    QCOMPARE(type, 3);
    QCOMPARE(data, littleEndian(16));
    // The leftmost box is bit 31: the value keeps its 32-bit pattern.
    QVERIFY(fixture.store.storedValue(fixture.adapterKey, "FeatureMask", &type, &data));
    QCOMPARE(type, 4);
    QCOMPARE(data, littleEndian(0x80000000u));
}

void tst_configWriter::savesUnderTheAdapterSelectedNow()
{
    saveFixture fixture;
    const QString secondKey = fixture.store.addAdapter(1, "{4D36E968-E325-11CE-BFC1-08002BE10318}\\0001", false);
    // Only the first adapter gets this value, so finding it under the second key later would prove
    // that it was copied.
    fixture.store.setDword(fixture.adapterKey, "ThreadedOpt", 1);
    std::unique_ptr<drvTuner> panel = fixture.start("save-every-kind.xml");
    editSettings(*panel, {"Anisotropy"});

    // Switching asks about the unsaved change; discarded, the second adapter's values are shown.
    {
        // Lives only for this block; the save further down has its dialogs handled by modalCloser
        // instead.
        answeringDialog dialog;
        dialog.chosen = userDialog::choice::discard;
        QComboBox* adapters = panel->adapterCombo();
        QCOMPARE(adapters->count(), 2);
        // Changing the index is what raises the question, so the chosen answer has to be set
        // before it.
        adapters->setCurrentIndex(1);
        QCOMPARE(dialog.questions.size(), 1);
    }
    // The earlier edit was discarded with the switch, so it is made again for the second adapter.
    editSettings(*panel, {"Anisotropy"});
    modalCloser closer;
    QCOMPARE(panel->writeConfigFile(), fileOk);

    int type = 0;
    QByteArray data;
    // The first adapter's value is not copied over: the second adapter had none.
    QVERIFY(!fixture.store.storedValue(secondKey, "ThreadedOpt", &type, &data));
    QVERIFY(fixture.store.storedValue(secondKey, "Anisotropy", &type, &data));
    QCOMPARE(data, littleEndian(16));
    // The discarded edit must not have reached the adapter it was made under.
    QVERIFY(!fixture.store.storedValue(fixture.adapterKey, "Anisotropy", &type, &data));
}

void tst_configWriter::secondSaveWritesTheSameAgain()
{
    saveFixture fixture;
    fixture.usePreviousConfig("save-previous-unconsumed.xml");
    std::unique_ptr<drvTuner> panel = fixture.start("save-every-kind.xml");
    editSettings(*panel, everyFileSetting);
    editSettings(*panel, {"ThreadedOpt"});

    modalCloser closer;
    QCOMPARE(panel->writeConfigFile(), fileOk);
    // Kept as the reference for the second save, which has to bring back these exact bytes, the
    // carried-over elements included.
    const QByteArray firstFile = fixture.configBytes();
    QVERIFY(closer.texts().isEmpty());
    // Changed behind the panel's back; the next save asks, and, told to overwrite, restores both.
    QVERIFY(QFile::remove(fixture.configPath()));
    // The edit had stored 1; the 0 stands for another program's write, and the second save must
    // put 1 back.
    fixture.store.setDword(fixture.adapterKey, "ThreadedOpt", 0);

    QCOMPARE(panel->writeConfigFile(), fileOk);
    QCOMPARE(fixture.configBytes(), firstFile);
    int type = 0;
    QByteArray data;
    QVERIFY(fixture.store.storedValue(fixture.adapterKey, "ThreadedOpt", &type, &data));
    QCOMPARE(data, littleEndian(1));
    // Two stores were changed, yet the user is asked once. The first save had shown nothing.
    QCOMPARE(closer.texts().size(), 1);
    QVERIFY2(closer.texts().first().contains("changed by another program"), qPrintable(closer.texts().first()));
}

void tst_configWriter::failedSaveKeepsEverything_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("filePath");

    // Both rows must end in the same state, whether the folder exists but refuses the write or
    // does not exist at all.
    QTest::addRow("read-only folder") << "save-every-kind.xml" << true << "C:\\Windows\\glConfig.xml";
    QTest::addRow("missing folder") << "save-folder-missing.xml" << false << "C:\\NoSuchFolder\\glConfig.xml";
}

void tst_configWriter::failedSaveKeepsEverything()
{
    QFETCH(QString, description);
    QFETCH(bool, readOnly);
    QFETCH(QString, filePath);

    saveFixture fixture;
    fixture.usePreviousConfig("save-previous-unconsumed.xml");
    // Read before the panel starts, so it is known to be the content from before both attempts.
    const QByteArray oldFile = fixture.configBytes();
    std::unique_ptr<drvTuner> panel = fixture.start(description);
    editSettings(*panel, {"VSync", "ThreadedOpt"});

    modalCloser closer;
    {
        // Holds the guard only for the row that needs it. Leaving the block gives the write
        // permission back before the checks and the fixture's clean-up.
        std::unique_ptr<readOnlyFolder> blocked;
        if (readOnly)
            blocked = std::make_unique<readOnlyFolder>(fixture.windowsFolder, fixture.store.root());
        // The first attempt goes through the action the user clicks, the second calls the function
        // directly to see its status.
        panel->saveConfAction()->trigger();
        QVERIFY(panel->hasUnsavedChanges());
        QVERIFY(panel->saveConfAction()->isEnabled());
        // The user tries again, with the same outcome.
        QCOMPARE(panel->writeConfigFile(), fileOpenError);
    }
    // One message for each of the two attempts, and it has to name the path as the user knows it,
    // in its Windows form.
    QCOMPARE(closer.texts().size(), 2);
    QVERIFY2(closer.texts().first().contains(filePath), qPrintable(closer.texts().first()));
    QCOMPARE(fixture.configBytes(), oldFile);
    int type = 0;
    QByteArray data;
    // ThreadedOpt was edited and could have been stored, but a failed file write must leave the
    // registry alone too, so that no save is half done.
    QVERIFY(!fixture.store.storedValue(fixture.adapterKey, "ThreadedOpt", &type, &data));
}

void tst_configWriter::partlyFailedSaveIsReported_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("othersSaved");

    // An XML element name cannot begin with a digit, so 3DMode has no valid element to go into.
    QTest::addRow("element name begins with a digit") << "3DMode" << "1" << "Stereo 3D Mode" << true;
    // The hexadecimal escape ends at the z, which is no hexadecimal digit, so the text is a,
    // U+0001, z. XML 1.0 cannot hold U+0001, even as a character reference.
    QTest::addRow("text with a control character") << "VendorTag" << "a\x01z" << "Vendor Tag" << true;
    // Half of a surrogate pair is no character by itself and has no valid UTF-8 form.
    QTest::addRow("text with a lone surrogate") << "VendorTag" << QString(QChar(0xd800)) << "Vendor Tag" << true;
    // Told before anything is written: the save writes nothing then.
    QTest::addRow("registry value that is not a number") << "ProfileName" << "gaming" << "Profile Name" << false;
}

void tst_configWriter::partlyFailedSaveIsReported()
{
    QFETCH(QString, setting);
    QFETCH(QString, text);
    QFETCH(QString, named);
    QFETCH(bool, othersSaved);

    saveFixture fixture;
    std::unique_ptr<drvTuner> panel = fixture.start("save-partly-unstorable.xml");
    editSettings(*panel, {"VSync"});
    // The value is set through the editor, since each row needs a particular text and not the
    // change editSettings makes.
    findSetting(*panel, setting)->editorOf()->setValueText(text);

    modalCloser closer;
    // The status is the same for all rows, whether the other settings were saved or nothing was;
    // the file's existence below tells the two apart.
    QCOMPARE(panel->writeConfigFile(), fileWriteError);
    QCOMPARE(closer.texts().size(), 1);
    // The message has to use the name shown in the panel, such as Stereo 3D Mode, and not the
    // stored name 3DMode.
    QVERIFY2(closer.texts().first().contains(named), qPrintable(closer.texts().first()));
    // The value that could not be stored is still pending, so the user can correct it and save
    // again.
    QVERIFY(panel->hasUnsavedChanges());
    QVERIFY(panel->saveConfAction()->isEnabled());
    // Everything else is saved, and the file reads back; or nothing is.
    QCOMPARE(QFile::exists(fixture.configPath()), othersSaved);
    // VSync was edited in every row. Its element alone in the file shows that the failing setting
    // was left out and did not spoil the rest.
    if (othersSaved)
        QCOMPARE(storedElements(fixture.configBytes()), QStringList{"VSync=1"});
}

void tst_configWriter::unreadablePreviousFileIsKeptOnce()
{
    saveFixture fixture;
    fixture.usePreviousConfig("save-previous-unreadable.xml");
    // Taken before the first save, which replaces the file; the backup must equal these bytes, not
    // a repaired form of them.
    const QByteArray damaged = fixture.configBytes();
    std::unique_ptr<drvTuner> panel = fixture.start("save-every-kind.xml");
    const QString backupPath = fixture.configPath() + ".bak";

    modalCloser closer;
    QCOMPARE(panel->writeConfigFile(), fileOk);
    QCOMPARE(fileBytes(backupPath), damaged);
    // The cut-off element holds no text the setting takes: it is carried over as read.
    QCOMPARE(storedElements(fixture.configBytes()), (QStringList{"TexQuality=", "VSync=1"}));

    // Later saves replace the file, never the copy.
    editSettings(*panel, {"MaxFrames"});
    QCOMPARE(panel->writeConfigFile(), fileOk);
    // By now the config file is a readable one. Had the second save made a backup as well, the
    // damaged original would be lost.
    QCOMPARE(fileBytes(backupPath), damaged);
    // The carried-over element stays in front and the newly edited setting is added at the end.
    QCOMPARE(storedElements(fixture.configBytes()), (QStringList{"TexQuality=", "VSync=1", "MaxFrames=8"}));
    QVERIFY(closer.texts().isEmpty());
}

void tst_configWriter::savedValuesShowAfterRestart()
{
    saveFixture fixture;
    fixture.usePreviousConfig("save-previous-values.xml");
    // Declared outside the block, because the values are compared after the first panel is gone.
    QStringList edited;
    {
        std::unique_ptr<drvTuner> panel = fixture.start("save-every-kind.xml");
        editSettings(*panel, everyFileSetting);
        editSettings(*panel, everyRegistrySetting);
        // Each entry carries its name, so a mismatch shows which setting was lost.
        for (const QString& name : everyFileSetting + everyRegistrySetting)
            edited.append(name + '=' + findSetting(*panel, name)->valueText());
        modalCloser closer;
        panel->saveConfAction()->trigger();
        QVERIFY(closer.texts().isEmpty());
    }

    // The first panel no longer exists here, so whatever is shown has to come from the file and
    // the registry.
    std::unique_ptr<drvTuner> restarted = fixture.start("save-every-kind.xml");
    QStringList shown;
    for (const QString& name : everyFileSetting + everyRegistrySetting)
        shown.append(name + '=' + findSetting(*restarted, name)->valueText());
    QCOMPARE(shown, edited);
}

void tst_configWriter::secondPanelAsksBeforeOverwriting_data()
{
    QTest::addColumn<userDialog::conflictAnswer>("answer");

    QTest::addRow("overwrite") << userDialog::conflictAnswer::overwrite;
    QTest::addRow("cancel") << userDialog::conflictAnswer::cancel;
}

void tst_configWriter::secondPanelAsksBeforeOverwriting()
{
    QFETCH(userDialog::conflictAnswer, answer);
    const bool overwrite = answer == userDialog::conflictAnswer::overwrite;

    saveFixture fixture;
    fixture.usePreviousConfig("save-previous-values.xml");
    std::unique_ptr<drvTuner> first = fixture.start("save-every-kind.xml");
    // Both panels start before either saves, so the second one's picture of the stores is out of
    // date once the first has written.
    std::unique_ptr<drvTuner> second = fixture.start("save-every-kind.xml");
    answeringDialog dialog;
    dialog.onConflict = answer;
    const QStringList& questions = dialog.questions;
    editSettings(*first, {"MaxFrames"});
    QCOMPARE(first->writeConfigFile(), fileOk);
    // Nothing changed between the first panel's start and its save, so it has no reason to ask.
    QVERIFY(questions.isEmpty());
    const QByteArray firstFile = fixture.configBytes();

    editSettings(*second, {"VSync"});
    const fileStatus status = second->writeConfigFile();

    QCOMPARE(status, overwrite ? fileOk : saveCancelled);
    QCOMPARE(questions.size(), 1);
    // The question names the setting whose element the other panel changed.
    QVERIFY2(questions.first().contains("MaxFrames (Max Frames Ahead)"), qPrintable(questions.first()));
    QVERIFY(dialog.messages.isEmpty());
    // Cancelled: nothing written, the edits still pending.
    QCOMPARE(second->hasUnsavedChanges(), !overwrite);
    QCOMPARE(second->saveConfAction()->isEnabled(), !overwrite);
    // Overwriting writes the second panel's own state: its VSync edit is there, and the MaxFrames
    // element the first panel added is gone.
    if (overwrite)
        QCOMPARE(storedElements(fixture.configBytes()), (QStringList{"VSync=0", "TexQuality=2"}));
    else
        QCOMPARE(fixture.configBytes(), firstFile);
}

void tst_configWriter::reloadKeepsEditsNobodyElseMade_data()
{
    QTest::addColumn<QString>("secondEdits");
    QTest::addColumn<bool>("editKept");

    // The first panel changes MaxFrames to 5. An edit of VSync does not collide with that, an edit
    // of MaxFrames does.
    QTest::addRow("another setting: the edit stays") << "VSync" << true;
    QTest::addRow("the same setting: the other program's value shows") << "MaxFrames" << false;
}

void tst_configWriter::reloadKeepsEditsNobodyElseMade()
{
    QFETCH(QString, secondEdits);
    QFETCH(bool, editKept);

    saveFixture fixture;
    fixture.usePreviousConfig("save-previous-values.xml");
    std::unique_ptr<drvTuner> first = fixture.start("save-every-kind.xml");
    std::unique_ptr<drvTuner> second = fixture.start("save-every-kind.xml");
    answeringDialog dialog;
    dialog.onConflict = userDialog::conflictAnswer::reload;
    findSetting(*first, "MaxFrames")->editorOf()->setValueText("5");
    QCOMPARE(first->writeConfigFile(), fileOk);
    const QByteArray firstFile = fixture.configBytes();

    // The values differ from what is stored and from the first panel's 5, so the checks can tell
    // whose value is shown.
    findSetting(*second, secondEdits)->editorOf()->setValueText(secondEdits == "VSync" ? "0" : "7");
    // A reload counts as a cancelled save: the user sees the new values first and has to save
    // again.
    QCOMPARE(second->writeConfigFile(), saveCancelled);
    QCOMPARE(dialog.questions.size(), 1);
    // Nothing written; the other program's value shows, and the edit it did not touch is still pending.
    QCOMPARE(fixture.configBytes(), firstFile);
    QCOMPARE(findSetting(*second, "MaxFrames")->valueText(), QStringLiteral("5"));
    // Where VSync was not edited it shows the 1 from the previous file.
    QCOMPARE(findSetting(*second, "VSync")->valueText(), QString(editKept ? "0" : "1"));
    QCOMPARE(second->hasUnsavedChanges(), editKept);
    const QString told = second->saveStatus()->text();
    // The sentence about changes that gave way must appear exactly when the edit was lost, hence
    // the comparison with editKept: for the MaxFrames row it is required, for the VSync row
    // forbidden.
    QVERIFY2(told.startsWith("Reloaded the stored values at ") &&
                 told.contains("1 of your changes gave way to another program's values") != editKept,
             qPrintable(told));

    // Read anew, the stores are what the next save compares with: it asks nothing and keeps both.
    if (editKept) {
        QCOMPARE(second->writeConfigFile(), fileOk);
        // Still one question in total, the one from the save before.
        QCOMPARE(dialog.questions.size(), 1);
        QCOMPARE(storedElements(fixture.configBytes()), (QStringList{"VSync=0", "TexQuality=2", "MaxFrames=5"}));
    }
}

void tst_configWriter::registryValueFromFileSavedToRegistry()
{
    saveFixture fixture;
    // Written by hand to put a value in the file for a setting that belongs in the registry.
    QFile previous(fixture.configPath());
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("<OpenGL><Private><level>9</level></Private></OpenGL>");
    previous.close();
    {
        std::unique_ptr<drvTuner> panel = fixture.start("registry-values-from-file.xml");
        // Comes before show() because changing the flags hides a widget. Shortcuts need an active
        // window, hence the activation and the wait.
        panel->setWindowFlags(Qt::Window);
        panel->show();
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        QCOMPARE(findSetting(*panel, "level")->valueText(), QStringLiteral("9"));

        // Alt+Z ticks Zeta, Ctrl+S saves: Level's value goes from the file to the registry.
        QTest::keyClick(panel.get(), Qt::Key_Z, Qt::AltModifier);
        // A mnemonic clicks its button after a short animation.
        QTRY_COMPARE(findSetting(*panel, "zeta")->valueText(), QStringLiteral("1"));
        modalCloser closer;
        QTest::keyClick(panel.get(), Qt::Key_S, Qt::ControlModifier);
        // No waiting here: the save runs within the key press, and the disabled action shows that
        // it has finished.
        QVERIFY(!panel->saveConfAction()->isEnabled());
        QVERIFY(closer.texts().isEmpty());
    }
    int type = 0;
    QByteArray data;
    // The element is called level and the registry value Level; the save has to use the registry
    // name.
    QVERIFY(fixture.store.storedValue(fixture.adapterKey, "Level", &type, &data));
    QCOMPARE(type, 4);
    QCOMPARE(data, littleEndian(9));
    // The level element must be gone from the file, or the value would be kept in two places.
    QCOMPARE(storedElements(fixture.configBytes()), QStringList{"zeta=1"});

    std::unique_ptr<drvTuner> restarted = fixture.start("registry-values-from-file.xml");
    // The file now holds just zeta, so the 9 can come only from the registry.
    QCOMPARE(findSetting(*restarted, "level")->valueText(), QStringLiteral("9"));
}

QTEST_MAIN(tst_configWriter)
#include "tst_configWriter.moc"
