/*
 * Checks what a save leaves alone and what it replaces, in the registry as well as in the
 * configuration file. The tests share one path: fill the fixture's store and file, load a core,
 * edit through core->values(), save with writeConfiguration, then look at the stored bytes, the
 * elements and sometimes a second load. Whatever is to count as present at loading must be set up
 * before fixture.load(); what is changed in the store afterwards plays the part of another
 * program. The core is renewed by its own saves, so later comparisons start from the last save.
 */
#include "loadSaveFixture.h"

#include "export/configWriter.h"
#include "export/storeChanges.h"
#include "model/settingsCore.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {
// Shifts give the same order on any machine, and each cast keeps the low eight bits: 500 is 0x1f4
// and becomes f4 01 00 00.
QByteArray littleEndian(quint32 value)
{
    const char bytes[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return QByteArray(bytes, 4);
}

// A store with one adapter and the description save-stored-kept.xml.
class storedFixture : public loadSaveFixture {
public:
    storedFixture() : loadSaveFixture(QStringLiteral("save-stored-kept.xml")) {}
};

// The same with registry-values-from-file.xml: Zeta in the file, Level and RegText in the registry.
class registryFixture : public loadSaveFixture {
public:
    registryFixture() : loadSaveFixture(QStringLiteral("registry-values-from-file.xml")) {}
};

// A registry value as type and bytes, "type:hex"; "none" when there is none.
QString registryValue(const testMachineStore& store, const QString& keyPath, const QString& name)
{
    int type = 0;
    QByteArray data;
    if (!store.storedValue(keyPath, name, &type, &data))
        return QStringLiteral("none");
    // The type is part of the text because equal bytes can be stored under different types: 3 as
    // binary is "3:03000000", as a dword "4:03000000".
    return QString::number(type) + QLatin1Char(':') + QString::fromLatin1(data.toHex());
}
}  // namespace

// What a save keeps as the computer holds it: registry values only read, elements it cannot take
// or store, and what another program saved since loading.
class tst_storedValuesKept : public QObject {
    Q_OBJECT

private slots:
    void untouchedRegistryValueStaysAsStored_data();
    void untouchedRegistryValueStaysAsStored();
    void changedRegistryValueIsWritten_data();
    void changedRegistryValueIsWritten();
    void changedSinceLoad_data();
    void changedSinceLoad();
    void duplicateElementDoesNotHideTheSave_data();
    void duplicateElementDoesNotHideTheSave();
    void rejectedStoredTextsCarriedOverAndReported_data();
    void rejectedStoredTextsCarriedOverAndReported();
    void unstorableTextKeepsPreviousElement_data();
    void unstorableTextKeepsPreviousElement();
    void savedValuesBecomeStoredTexts_data();
    void savedValuesBecomeStoredTexts();
    void registryValueFromFileMovesToRegistry_data();
    void registryValueFromFileMovesToRegistry();
    void registryValueIsA32BitNumber_data();
    void registryValueIsA32BitNumber();
    void damagedFileKeepsWhatCameBefore_data();
    void damagedFileKeepsWhatCameBefore();
};

void tst_storedValuesKept::untouchedRegistryValueStaysAsStored_data()
{
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("bytes");

    // The explicit length keeps the closing zero as a stored byte, so the test notices if it gets
    // lost.
    QTest::addRow("REG_SZ text under a DWORD setting") << "TexBias" << 1 << QByteArray("5\0", 2);
    QTest::addRow("1-byte REG_BINARY") << "SwapMode" << 3 << QByteArray("\x07", 1);
    QTest::addRow("4-byte DWORD the setting takes") << "TexBias" << 4 << littleEndian(3);
}

void tst_storedValuesKept::untouchedRegistryValueStaysAsStored()
{
    QFETCH(QString, valueName);
    QFETCH(int, type);
    QFETCH(QByteArray, bytes);

    storedFixture fixture;
    fixture.store.setValue(fixture.context.adapterKey, valueName, type, bytes);
    const auto core = fixture.load();
    // A value that was merely read from the registry is not up for writing, even when its type or
    // size is not that of a dword.
    QVERIFY(!core->values().isWrittenBySave(settingNamed(*core, valueName)));
    // An edit of another setting gives the save something to do; without it, an unchanged value
    // would prove little.
    core->values().setChecked(settingNamed(*core, "zeta"), true);

    QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
    int storedType = 0;
    QByteArray stored;
    QVERIFY(fixture.store.storedValue(fixture.context.adapterKey, valueName, &storedType, &stored));
    // Type and bytes are both compared, since writing the shown number back would turn the two
    // bytes of text into a four-byte dword.
    QCOMPARE(storedType, type);
    QCOMPARE(stored, bytes);
    // The value kept in the registry must not turn up as an element of the file too.
    QCOMPARE(fixture.storedElements(), QStringList{"zeta=1"});
}

void tst_storedValuesKept::changedRegistryValueIsWritten_data()
{
    QTest::addColumn<bool>("restoreDefault");
    QTest::addColumn<QByteArray>("written");

    QTest::addRow("edited") << false << littleEndian(10);
    // The description's default is 2, so the restored value is stored as 02 00 00 00.
    QTest::addRow("default restored") << true << littleEndian(2);
}

void tst_storedValuesKept::changedRegistryValueIsWritten()
{
    QFETCH(bool, restoreDefault);
    QFETCH(QByteArray, written);

    storedFixture fixture;
    // 7 is neither the edited 10 nor the default 2, so a save that skipped the value would be
    // noticed.
    fixture.store.setDword(fixture.context.adapterKey, "TexBias", 7);
    const auto core = fixture.load();
    const int texBias = settingNamed(*core, "TexBias");
    if (restoreDefault)
        core->values().restoreDefault(texBias);
    else
        core->values().setNumber(texBias, 10);
    // Restoring the default counts as a change like any edit: the default is written out, and the
    // registry value is not simply removed.
    QVERIFY(core->values().isWrittenBySave(texBias));

    QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
    int type = 0;
    QByteArray stored;
    QVERIFY(fixture.store.storedValue(fixture.context.adapterKey, "TexBias", &type, &stored));
    QCOMPARE(type, 4);
    QCOMPARE(stored, written);
    // Written by a save, the value is what the next save compares with.
    QVERIFY(!::changedSinceLoad(*core, fixture.context).any());
}

namespace {
// What happens to the file or the registry between loading and the check. "Written" refers to
// TexBias, which the test edits, and "read" to SwapMode, which it only loads.
enum class storeChange {
    none,
    fileChanged,
    fileRemoved,
    fileCreated,
    emptyFileCreated,
    writtenValueChanged,
    writtenValueRemoved,
    writtenValueAdded,
    writtenValueStoredInOtherCase,
    writtenValueRewrittenInOtherCase,
    writtenValueChangedInOtherCase,
    neighbourValuesAdded,
    readValueChanged,
    afterOwnSave
};
}
// Makes the enum known to Qt's meta type system, through which test columns are stored and
// fetched. The macro specializes a Qt template and therefore has to stand outside the unnamed
// namespace, which is closed just before it.
Q_DECLARE_METATYPE(storeChange)

void tst_storedValuesKept::changedSinceLoad_data()
{
    QTest::addColumn<storeChange>("change");
    QTest::addColumn<bool>("changed");

    QTest::addRow("nothing changed") << storeChange::none << false;
    QTest::addRow("file changed") << storeChange::fileChanged << true;
    QTest::addRow("file removed") << storeChange::fileRemoved << true;
    QTest::addRow("file created where none was") << storeChange::fileCreated << true;
    // A file without content is not the same as no file, so comparing contents alone would miss
    // this case.
    QTest::addRow("empty file created where none was") << storeChange::emptyFileCreated << true;
    QTest::addRow("registry value the save writes changed") << storeChange::writtenValueChanged << true;
    QTest::addRow("registry value the save writes removed") << storeChange::writtenValueRemoved << true;
    QTest::addRow("registry value the save writes added where none was") << storeChange::writtenValueAdded << true;
    // Value names compare without letter case, as the registry does.
    QTest::addRow("registry value stored under another letter case, unchanged")
        << storeChange::writtenValueStoredInOtherCase << false;
    QTest::addRow("registry value written again unchanged under another letter case")
        << storeChange::writtenValueRewrittenInOtherCase << false;
    QTest::addRow("registry value changed under another letter case")
        << storeChange::writtenValueChangedInOtherCase << true;
    // The added names resemble TexBias but are other values, which the save does not touch.
    QTest::addRow("values named next to the one the save writes added") << storeChange::neighbourValuesAdded << false;
    // The save will not write this value, so nothing another program put there can be overwritten.
    QTest::addRow("registry value only read changed") << storeChange::readValueChanged << false;
    QTest::addRow("file changed, then saved by this core") << storeChange::afterOwnSave << false;
}

void tst_storedValuesKept::changedSinceLoad()
{
    QFETCH(storeChange, change);
    QFETCH(bool, changed);

    storedFixture fixture;
    // In these two cases the file must be missing at loading, or it could not be created later.
    if (change != storeChange::fileCreated && change != storeChange::emptyFileCreated)
        fixture.usePreviousConfig("config-line-edit-stored.xml");
    const bool otherCaseAtLoad = change == storeChange::writtenValueStoredInOtherCase
                                 || change == storeChange::writtenValueRewrittenInOtherCase
                                 || change == storeChange::writtenValueChangedInOtherCase;
    const QString texBiasAtLoad = otherCaseAtLoad ? QStringLiteral("TEXBIAS") : QStringLiteral("TexBias");
    // In the other cases the registry holds 3 from the start, under the spelling chosen above.
    if (change != storeChange::writtenValueAdded)
        fixture.store.setDword(fixture.context.adapterKey, texBiasAtLoad, 3);
    fixture.store.setBinary(fixture.context.adapterKey, "SwapMode", littleEndian(4));
    const auto core = fixture.load();
    // This edit makes TexBias a value the save writes. Without it a change of TexBias in the
    // registry would not count.
    core->values().setNumber(settingNamed(*core, "TexBias"), 5);

    switch (change) {
    case storeChange::none:
        break;
    case storeChange::fileChanged:
    // Starts like a changed file; the difference is the save that follows the switch.
    case storeChange::afterOwnSave:
        fixture.writeConfig("<OpenGL><Private><path>another</path></Private></OpenGL>");
        break;
    case storeChange::fileRemoved:
        QVERIFY(QFile::remove(fixture.configPath()));
        break;
    case storeChange::fileCreated:
        fixture.writeConfig("<OpenGL/>");
        break;
    case storeChange::emptyFileCreated:
        fixture.writeConfig("");
        break;
    case storeChange::writtenValueChanged:
        fixture.store.setDword(fixture.context.adapterKey, "TexBias", 4);
        break;
    case storeChange::writtenValueRemoved:
        fixture.store.removeValue(fixture.context.adapterKey, "TexBias");
        break;
    case storeChange::writtenValueAdded:
        // 2 is also the default shown while no value is stored, so the check has to tell a missing
        // value from one equal to the default.
        fixture.store.setDword(fixture.context.adapterKey, "TexBias", 2);
        break;
    // Nothing is changed here: the case lies in the name TEXBIAS used before loading, while the
    // description says TexBias.
    case storeChange::writtenValueStoredInOtherCase:
        break;
    case storeChange::writtenValueRewrittenInOtherCase:
    case storeChange::writtenValueChangedInOtherCase:
        // The old spelling is removed before the new one is set, so a single value is left.
        // Writing 3 again restores the number seen at loading, and 4 is a real change.
        fixture.store.removeValue(fixture.context.adapterKey, texBiasAtLoad);
        fixture.store.setDword(fixture.context.adapterKey, "texbias",
                               change == storeChange::writtenValueChangedInOtherCase ? 4 : 3);
        break;
    case storeChange::neighbourValuesAdded:
        // These are near misses of TexBias: the last letter one before "s", one digit more at the
        // end, and the last letter one after "s" in lower case. Matching by prefix or by position
        // in a sorted list would pick one of them by mistake.
        fixture.store.setDword(fixture.context.adapterKey, "TexBiar", 8);
        fixture.store.setDword(fixture.context.adapterKey, "TexBias0", 8);
        fixture.store.setDword(fixture.context.adapterKey, "texbiat", 8);
        break;
    case storeChange::readValueChanged:
        fixture.store.setBinary(fixture.context.adapterKey, "SwapMode", littleEndian(9));
        break;
    }
    // The save replaces the foreign file and takes the result as the new state to compare with, so
    // no change is left to report.
    if (change == storeChange::afterOwnSave)
        QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
    QCOMPARE(::changedSinceLoad(*core, fixture.context).any(), changed);
}

void tst_storedValuesKept::duplicateElementDoesNotHideTheSave_data()
{
    QTest::addColumn<QString>("previousConfig");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("saved");

    // The second file is read by QDomDocument for its entity, and its "Processed" marks are not a setting's.
    for (const char* previousConfig : {"config-duplicate-element.xml", "config-duplicate-element-entity-marked.xml"}) {
        // The file name goes into the row name through the printf format, which keeps the rows of
        // both files apart.
        QTest::addRow("%s, edited", previousConfig) << previousConfig << true << "0";
        QTest::addRow("%s, not edited", previousConfig) << previousConfig << false << "1";
    }
}

void tst_storedValuesKept::duplicateElementDoesNotHideTheSave()
{
    QFETCH(QString, previousConfig);
    QFETCH(bool, edit);
    QFETCH(QString, saved);

    storedFixture fixture;
    fixture.usePreviousConfig(previousConfig);
    const auto core = fixture.load();
    const int zeta = settingNamed(*core, "zeta");
    // The first load already settles on one value although the element occurs twice.
    QCOMPARE(core->values().valueText(zeta), QStringLiteral("1"));
    if (edit)
        core->values().setChecked(zeta, false);

    QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
    // A single zeta is left, behind the element that is carried over. Had a duplicate survived,
    // the next load could read the old value instead of the saved one.
    QCOMPARE(fixture.storedElements(), (QStringList{"other=kept", "zeta=" + saved}));
    const auto reloaded = fixture.load();
    QCOMPARE(reloaded->values().valueText(zeta), saved);
}

void tst_storedValuesKept::rejectedStoredTextsCarriedOverAndReported_data()
{
    // A null text means that Level is not set, which the test asks with isNull().
    QTest::addColumn<QString>("setLevel");
    QTest::addColumn<QStringList>("saved");

    QTest::addRow("not set: carried over unchanged")
        << QString() << QStringList{"lvl=500", "pick=9", "zeta=1"};
    // The new level stands last because carried-over elements are written before those of this
    // save. The old "lvl=500" is gone, not doubled.
    QTest::addRow("level set: written once, the other carried over")
        << "70" << QStringList{"pick=9", "zeta=1", "lvl=70"};
}

void tst_storedValuesKept::rejectedStoredTextsCarriedOverAndReported()
{
    QFETCH(QString, setLevel);
    QFETCH(QStringList, saved);

    storedFixture fixture;
    fixture.usePreviousConfig("config-rejected-stored-values.xml");
    // Out of range as well, but in the registry, so the one message has to cover both places.
    fixture.store.setDword(fixture.context.adapterKey, "TexBias", 500);
    const auto core = fixture.load();
    // Three rejected values lead to a single message, not to one for each.
    QCOMPARE(fixture.messages.size(), 1);
    QCOMPARE(fixture.messages.first(),
             QStringLiteral("These settings hold stored values the panel cannot show. Each stored value is kept as it "
                            "is until you set that setting:\n"
                            "Level: stored \"500\", shown 50\n"
                            "Pick: stored \"9\", shown First\n"
                            "Texture Bias: stored \"500\", shown 2"));
    if (!setLevel.isNull())
        core->values().setNumber(settingNamed(*core, "lvl"), setLevel.toInt());

    QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
    QCOMPARE(fixture.storedElements(), saved);
    int type = 0;
    QByteArray stored;
    QVERIFY(fixture.store.storedValue(fixture.context.adapterKey, "TexBias", &type, &stored));
    // Nobody set TexBias, so 500 stays in the registry as f4 01 00 00 although 2 was shown.
    QCOMPARE(stored, littleEndian(500));
}

void tst_storedValuesKept::unstorableTextKeepsPreviousElement_data()
{
    QTest::addColumn<QString>("previousConfig");
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QString>("message");

    QTest::addRow("previous element kept")
        << "config-line-edit-stored.xml" << QStringList{"path=old"}
        << " and were not saved; the file keeps their previous values as they were: Path";
    // With no earlier element there is nothing to keep: the file gets no path element, and the
    // message leaves out the part about previous values.
    QTest::addRow("no previous element")
        << QString() << QStringList() << " and were not saved: Path";
}

void tst_storedValuesKept::unstorableTextKeepsPreviousElement()
{
    QFETCH(QString, previousConfig);
    QFETCH(QStringList, saved);
    QFETCH(QString, message);

    storedFixture fixture;
    if (!previousConfig.isEmpty())
        fixture.usePreviousConfig(previousConfig);
    const auto core = fixture.load();
    // A text of blanks is what the save cannot store. It is refused for this one setting, not
    // replaced by an empty element.
    core->values().setText(settingNamed(*core, "path"), QStringLiteral("   "));

    const saveResult result = writeConfiguration(*core, fixture.context);
    // Keeping the old element does not make the save a success: the caller gets an error status
    // and a message naming the setting.
    QCOMPARE(result.status, fileWriteError);
    QCOMPARE(fixture.storedElements(), saved);
    QCOMPARE(result.message(core->description()),
             QStringLiteral("Error: These settings cannot be stored in ") + result.filePath + message);
    // The blank text is still the user's, not the file's; the file's text is what it holds.
    const int path = settingNamed(*core, "path");
    QCOMPARE(core->values().layer(path), valueLayer::edited);
    QCOMPARE(core->values().storedText(path), saved.isEmpty() ? QString() : QStringLiteral("old"));
    // nowStored names what the save has put away, so the refused setting must not be in it.
    QVERIFY(!result.nowStored.contains(path));
}

void tst_storedValuesKept::savedValuesBecomeStoredTexts_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("inRegistry");

    // Saving the same number twice checks that the second save leaves value and layer as they
    // were.
    QTest::addRow("registry value saved, then saved again") << "TexBias" << 5 << 5 << true;
    QTest::addRow("registry value saved, then changed") << "TexBias" << 5 << 6 << true;
    QTest::addRow("file value saved, then saved again") << "lvl" << 70 << 70 << false;
    QTest::addRow("file value saved, then changed") << "lvl" << 70 << 7 << false;
}

void tst_storedValuesKept::savedValuesBecomeStoredTexts()
{
    QFETCH(QString, setting);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(bool, inRegistry);

    storedFixture fixture;
    fixture.store.setDword(fixture.context.adapterKey, "TexBias", 3);
    const auto core = fixture.load();
    settingValues& values = core->values();
    const int saved = settingNamed(*core, setting);
    // Both rounds use the same core, so the second must build on what the first save stored, not
    // on the state at loading.
    for (int number : {first, second}) {
        values.setNumber(saved, number);
        QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
        const QString text = QString::number(number);
        QCOMPARE(inRegistry ? values.registryText(saved) : values.storedText(saved), text);
        // A saved value has one home: the text of the other place stays null, not merely empty.
        QVERIFY(inRegistry ? values.storedText(saved).isNull() : values.registryText(saved).isNull());
        QCOMPARE(values.layer(saved), inRegistry ? valueLayer::registry : valueLayer::previousFile);
        // What the save stored is what restoring the loaded values puts back.
        values.setNumber(saved, 1);
        values.restoreLoaded(saved);
        QCOMPARE(values.valueText(saved), text);
        QVERIFY(!::changedSinceLoad(*core, fixture.context).any());
    }
}

void tst_storedValuesKept::registryValueFromFileMovesToRegistry_data()
{
    QTest::addColumn<QByteArray>("previousFile");
    QTest::addColumn<int>("levelType");      // 0: no registry value at loading
    QTest::addColumn<QByteArray>("levelBytes");
    QTest::addColumn<QString>("levelSaved");  // the registry value Level after the save
    QTest::addColumn<QString>("regTextSaved");
    QTest::addColumn<QStringList>("elementsSaved");

    const QByteArray level9 = "<OpenGL><Private><level>9</level></Private></OpenGL>";
    // The file's 9 moves to the registry as the dword 09 00 00 00, and its element disappears from
    // the file.
    QTest::addRow("file value, no registry value") << level9 << 0 << QByteArray() << "4:09000000" << "none"
                                                   << QStringList{"zeta=1"};
    // 500 is rejected, so the file's 9 is the value in use. It then replaces the rejected registry
    // value.
    QTest::addRow("registry value out of range, file value")
        << level9 << 4 << littleEndian(500) << "4:09000000" << "none" << QStringList{"zeta=1"};
    // Only read, the registry's value keeps its type and size; the file's older value goes.
    QTest::addRow("registry value over file value") << level9 << 3 << littleEndian(3) << "3:03000000" << "none"
                                                    << QStringList{"zeta=1"};
    // The text 16 is a decimal number, 0x10, so its first stored byte is 10.
    QTest::addRow("file number of a registry line edit")
        << QByteArray("<OpenGL><Private><regtext>16</regtext></Private></OpenGL>") << 0 << QByteArray() << "none"
        << "4:10000000" << QStringList{"zeta=1"};
    // A text no registry value holds is not taken: the file keeps it as it was.
    QTest::addRow("file text of a registry line edit that is no number")
        << QByteArray("<OpenGL><Private><regtext>hello</regtext></Private></OpenGL>") << 0 << QByteArray() << "none"
        << "none" << QStringList{"regtext=hello", "zeta=1"};
}

void tst_storedValuesKept::registryValueFromFileMovesToRegistry()
{
    QFETCH(QByteArray, previousFile);
    QFETCH(int, levelType);
    QFETCH(QByteArray, levelBytes);
    QFETCH(QString, levelSaved);
    QFETCH(QString, regTextSaved);
    QFETCH(QStringList, elementsSaved);

    registryFixture fixture;
    fixture.writeConfig(previousFile);
    // Type 0 is reserved in these rows for "no value", so no row can store a value of that type.
    if (levelType != 0)
        fixture.store.setValue(fixture.context.adapterKey, "Level", levelType, levelBytes);
    const auto core = fixture.load();
    const int level = settingNamed(*core, "level");
    const int regText = settingNamed(*core, "regtext");
    // Noted before the save and compared after the reload, which shows that the move to the
    // registry changes nothing the user sees.
    const QString levelShown = core->values().valueText(level);
    const QString regTextShown = core->values().valueText(regText);
    // An unrelated edit, as Alt+Z in the panel or "set zeta=1".
    core->values().setChecked(settingNamed(*core, "zeta"), true);

    const saveResult result = writeConfiguration(*core, fixture.context);
    // An empty message means that the save has nothing to report, even when a text it could not
    // move stays in the file.
    QCOMPARE(result.message(core->description()), QString());
    QCOMPARE(registryValue(fixture.store, fixture.context.adapterKey, "Level"), levelSaved);
    QCOMPARE(registryValue(fixture.store, fixture.context.adapterKey, "RegText"), regTextSaved);
    QCOMPARE(fixture.storedElements(), elementsSaved);
    // Nothing shown before the save is lost by it.
    const auto reloaded = fixture.load();
    QCOMPARE(reloaded->values().valueText(level), levelShown);
    QCOMPARE(reloaded->values().valueText(regText), regTextShown);
}

void tst_storedValuesKept::registryValueIsA32BitNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("saved");  // the registry value RegText after the save; empty: refused

    QTest::addRow("decimal") << "12" << "4:0c000000";
    // A negative number is stored as its 32-bit pattern, so -1 gives the same bytes as 4294967295
    // in the next row.
    QTest::addRow("negative") << "-1" << "4:ffffffff";
    QTest::addRow("largest unsigned") << "4294967295" << "4:ffffffff";
    QTest::addRow("hexadecimal") << "0xffffffff" << "4:ffffffff";
    QTest::addRow("a word") << "hello" << "";
    // This is 2^32; cut to 32 bits it would silently become 0.
    QTest::addRow("one past 32 bits") << "4294967296" << "";
    // Cut to 32 bits this would be ffffffff, just like the accepted row above, so the refusal has
    // to look at the full number.
    QTest::addRow("33 bits in hexadecimal") << "0x1ffffffff" << "";
    // One below -2^31; wrapped into 32 bits it would turn into the positive 2147483647.
    QTest::addRow("below the smallest signed") << "-2147483649" << "";
}

void tst_storedValuesKept::registryValueIsA32BitNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, saved);

    registryFixture fixture;
    fixture.writeConfig("<OpenGL><Private><zeta>0</zeta></Private></OpenGL>");
    // Taken before loading, so a refused save can be shown to leave the file byte for byte the
    // same.
    const QByteArray fileBefore = fixture.configBytes();
    const auto core = fixture.load();
    core->values().setChecked(settingNamed(*core, "zeta"), true);
    // An edit the registry could hold. In the refused rows it has to stay out too, which shows
    // that one bad value stops the whole save.
    core->values().setNumber(settingNamed(*core, "level"), 6);
    core->values().setText(settingNamed(*core, "regtext"), text);

    const saveResult result = writeConfiguration(*core, fixture.context);
    // An empty expectation marks the rows in which the save must be refused.
    if (!saved.isEmpty()) {
        QCOMPARE(result.status, fileOk);
        QCOMPARE(registryValue(fixture.store, fixture.context.adapterKey, "RegText"), saved);
        return;
    }
    // One value the registry cannot hold, and nothing is written: not the file, not the other value.
    QCOMPARE(result.status, fileWriteError);
    QCOMPARE(result.message(core->description()),
             QStringLiteral("Error: A registry value holds a 32-bit number, and these settings kept in the registry "
                            "hold none: Registry text. Nothing was saved."));
    QCOMPARE(fixture.configBytes(), fileBefore);
    QCOMPARE(registryValue(fixture.store, fixture.context.adapterKey, "Level"), QStringLiteral("none"));
    QCOMPARE(registryValue(fixture.store, fixture.context.adapterKey, "RegText"), QStringLiteral("none"));
}

void tst_storedValuesKept::damagedFileKeepsWhatCameBefore_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QStringList>("saved");

    // Each lies between the elements of Level and Pick and that of Zeta, in an element no setting
    // reads: one opened before the damage is carried over as far as it was read.
    const QStringList levelAndPick{"lvl=70", "pick=1"};
    // The text after "other=" is empty because reading stopped inside the element. It comes first,
    // as elements no setting reads are written before those of the settings.
    const QStringList openedBefore{"other=", "lvl=70", "pick=1"};
    // The 16 bytes are 7 for the opening tag, one zero and 8 for the closing tag. Without the
    // length the literal would end at the zero.
    QTest::addRow("NUL byte") << QByteArray("<other>\0</other>", 16) << openedBefore;
    // XML forbids repeating an attribute, and the fault lies within the tag itself, so the element
    // never counts as opened.
    QTest::addRow("duplicate attribute") << QByteArray("<other a=\"1\" a=\"2\"/>") << levelAndPick;
    // In UTF-8, E9 announces a character of three bytes, but the letter "t" follows where a
    // continuation byte is needed.
    QTest::addRow("Latin-1 byte that is not UTF-8") << QByteArray("<other>\xe9t\xe9</other>") << openedBefore;
    QTest::addRow("Latin-1 byte in a tag") << QByteArray("<other\xe9/>") << levelAndPick;
    // E2 82 are the first two bytes of a three-byte character; the third would have to come where
    // the closing tag begins.
    QTest::addRow("UTF-8 character cut off") << QByteArray("<other>\xe2\x82</other>") << openedBefore;
    // Decoded by the usual three-byte scheme, ED A0 80 gives U+D800, a surrogate, which UTF-8 does
    // not allow.
    QTest::addRow("UTF-16 surrogate in UTF-8") << QByteArray("<other>\xed\xa0\x80</other>") << openedBefore;
}

void tst_storedValuesKept::damagedFileKeepsWhatCameBefore()
{
    QFETCH(QByteArray, damage);
    QFETCH(QStringList, saved);

    storedFixture fixture;
    fixture.writeConfig("<OpenGL>\n<Private>\n<lvl>70</lvl>\n<pick>1</pick>\n" + damage +
                        "\n<zeta>1</zeta>\n</Private>\n</OpenGL>\n");
    // Kept now because the save below replaces the file, and the backup is compared with these
    // bytes.
    const QByteArray damaged = fixture.configBytes();
    const auto core = fixture.load();
    QCOMPARE(fixture.messages.size(), 1);
    QVERIFY2(fixture.messages.first().contains("Settings after the damage show their registry value or default"),
             qPrintable(fixture.messages.first()));
    const settingValues& values = core->values();
    QCOMPARE(values.valueText(settingNamed(*core, "lvl")), QStringLiteral("70"));
    QCOMPARE(values.valueText(settingNamed(*core, "pick")), QStringLiteral("1"));
    // The file says 1 for zeta, but after the damage, so the default 0 is shown.
    QCOMPARE(values.valueText(settingNamed(*core, "zeta")), QStringLiteral("0"));

    // TexBias is kept in the registry, so this edit triggers a save without adding an element to
    // the list checked below.
    core->values().setNumber(settingNamed(*core, "TexBias"), 5);
    QCOMPARE(writeConfiguration(*core, fixture.context).status, fileOk);
    // zeta is missing from the new file because it was never read. The backup checked next is
    // where the part after the damage survives.
    QCOMPARE(fixture.storedElements(), saved);
    QFile backup(fixture.configPath() + ".bak");
    QVERIFY(backup.open(QIODevice::ReadOnly));
    // The backup must equal the damaged file in every byte, broken ones included, so it cannot be
    // produced by writing out what was parsed.
    QCOMPARE(backup.readAll(), damaged);
}

QTEST_GUILESS_MAIN(tst_storedValuesKept)
#include "tst_storedValuesKept.moc"
