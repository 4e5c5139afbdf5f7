/*
 * Builds a repeatable list of settings and writes it out as the files and the machine store that a
 * run loads. The constructor derives each setting from its index, with nothing random, so equal
 * arguments give equal files. The other methods only read that list: one turns it into the
 * description, one into the configuration file and one into registry values. writeFiles() calls
 * them in order, with the folders first and the floor's registry copy after the store is seeded.
 */
#include "workload.h"

#include "benchPaths.h"

#include "machine/substitute/storeSeeding.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {
using editor = benchSetting::editor;
using storage = benchSetting::storage;

editor editorOf(int index)
{
    // The last digit of the index picks the editor, so ten settings in a row hold four check
    // boxes, two combo boxes, two spin boxes, one line edit and one bit field. Setting 27 has slot
    // 7 and is a spin box.
    const int slot = index % 10;
    if (slot < 4)
        return editor::checkBox;
    if (slot < 6)
        return editor::comboBox;
    if (slot < 8)
        return editor::spinBox;
    return slot == 8 ? editor::lineEdit : editor::bits;
}

// Stored values before the run: numbers in the registry, texts in the file.
QString storedTextOf(editor kind, storage where)
{
    // Registry texts must be decimal, because writeStore() parses them in base ten; a text such as
    // 0x000000f0 would become 0 there. The constructor does not ask for a text when a setting is
    // stored nowhere.
    const bool inRegistry = where == storage::registry;
    switch (kind) {
    case editor::checkBox: return QStringLiteral("1");
    case editor::comboBox: return inRegistry ? QStringLiteral("2") : QStringLiteral("3");
    case editor::spinBox: return inRegistry ? QStringLiteral("500") : QStringLiteral("200");
    case editor::lineEdit: return inRegistry ? QStringLiteral("99") : QStringLiteral("stored text");
    case editor::bits: return inRegistry ? QStringLiteral("15") : QStringLiteral("0x000000f0");
    }
    return {};
}

// Each text differs from what storedTextOf() gives for the same kind, so editing a stored setting
// is a real change. Here `inRegistry` means that the setting has a registry key, even if no value
// is stored under it; such line edits need a number.
QString editedTextOf(editor kind, bool inRegistry)
{
    switch (kind) {
    case editor::checkBox: return QStringLiteral("0");
    case editor::comboBox: return QStringLiteral("0");
    case editor::spinBox: return QStringLiteral("7");
    case editor::lineEdit: return inRegistry ? QStringLiteral("8") : QStringLiteral("edited text");
    case editor::bits: return QStringLiteral("0x000000a5");
    }
    return {};
}

void writeItemType(QXmlStreamWriter& xml, const benchSetting& setting)
{
    xml.writeStartElement(QStringLiteral("ItemType"));
    if (!setting.toolTip.isEmpty() && setting.kind != editor::bits)
        xml.writeTextElement(QStringLiteral("ToolTip"), setting.toolTip);
    switch (setting.kind) {
    case editor::checkBox:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("CheckBox"));
        xml.writeStartElement(QStringLiteral("Value"));
        xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("1"));
        xml.writeCharacters(QStringLiteral("0"));
        xml.writeEndElement();
        break;
    case editor::comboBox:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("ComboBox"));
        for (int entry = 0; entry < 4; ++entry) {
            xml.writeStartElement(QStringLiteral("Value"));
            if (entry == 1)
                xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("1"));
            xml.writeCharacters(QStringLiteral("Choice %1").arg(entry));
            xml.writeEndElement();
        }
        break;
    case editor::spinBox:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("SpinBox"));
        // The range has to take in the stored 500 and 200 as well as the edited 7.
        xml.writeAttribute(QStringLiteral("Min"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("Max"), QStringLiteral("1000"));
        xml.writeStartElement(QStringLiteral("Value"));
        xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("1"));
        xml.writeCharacters(QStringLiteral("10"));
        xml.writeEndElement();
        break;
    case editor::lineEdit:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("LineEdit"));
        // Registry values are numbers, so those line edits take integers only.
        if (setting.registryKey.isEmpty()) {
            xml.writeAttribute(QStringLiteral("Format"), QStringLiteral("Str"));
            xml.writeTextElement(QStringLiteral("Value"), QStringLiteral("default text"));
        } else {
            xml.writeAttribute(QStringLiteral("Format"), QStringLiteral("Int"));
            // Wide enough for the stored 99 and the edited 8.
            xml.writeAttribute(QStringLiteral("Min"), QStringLiteral("0"));
            xml.writeAttribute(QStringLiteral("Max"), QStringLiteral("100000"));
            xml.writeTextElement(QStringLiteral("Value"), QStringLiteral("42"));
        }
        break;
    case editor::bits:
        xml.writeAttribute(QStringLiteral("Type"), QStringLiteral("Bits"));
        // With the usual 8 bits, the stored 0xf0 and the edited 0xa5 both fit.
        xml.writeAttribute(QStringLiteral("Number"), QString::number(setting.bitCount));
        xml.writeAttribute(QStringLiteral("Prefix"), QStringLiteral("bit "));
        xml.writeAttribute(QStringLiteral("Default"), QStringLiteral("0"));
        break;
    }
    xml.writeEndElement();
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // A write that stops short counts as a failure too, since a cut-off file would be measured as
    // a smaller workload.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Registry numbers are little-endian whatever the machine's own order: 500 is 0x1f4 and becomes f4
// 01 00 00.
QByteArray dwordBytes(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
}  // namespace

// A group cannot be larger than its page, so with one setting per page each group shrinks to one
// setting. The page size must be above zero, as pages are found by dividing by it.
workload::workload(int settingCount, int settingsPerPage, shape kind)
    : settingsPerPage(settingsPerPage), settingsPerPageGroup(std::min(settingsPerGroup, settingsPerPage))
{
    list.reserve(settingCount);
    // One text for the whole list: the settings hold shared copies of it, as Qt strings are copied
    // only when changed.
    const QString longToolTip = kind == shape::longToolTips ? QString(longToolTipLength, QLatin1Char('t')) : QString();
    for (int i = 0; i < settingCount; ++i) {
        benchSetting setting;
        setting.kind = kind == shape::bitFields32 ? editor::bits : editorOf(i);
        setting.bitCount = kind == shape::bitFields32 ? 32 : 8;
        setting.toolTip = longToolTip;
        // Whole groups share their storage, so every editor kind meets every storage.
        const int group = i / settingsPerGroup;
        // The group used here does not depend on the page size, so the same setting keeps its
        // storage however the pages are cut. Even groups have a registry key and odd ones do not.
        const bool inRegistry = group % 2 == 0;
        setting.name = QStringLiteral("Setting %1").arg(i);
        setting.mangledName = QStringLiteral("benchSetting%1").arg(i);
        setting.genName = QStringLiteral("Setting%1").arg(i);
        if (inRegistry)
            setting.registryKey = QStringLiteral("OGL_Setting%1").arg(i);
        // Sets both the RegistryType in the description and the value type in the store, which
        // have to agree.
        setting.binary = setting.kind == editor::bits;
        // The pattern repeats every four groups: group 0 is stored in the registry, group 1 in the
        // configuration file, and groups 2 and 3 get no stored text. Group 6 therefore has
        // registry keys but no values under them.
        if (group % 4 == 0)
            setting.storedIn = storage::registry;
        else if (group % 4 == 1)
            setting.storedIn = storage::configFile;
        if (setting.storedIn != storage::nowhere)
            setting.storedText = storedTextOf(setting.kind, setting.storedIn);
        setting.editedText = editedTextOf(setting.kind, inRegistry);
        list.push_back(setting);
    }
}

// Rounds up so that a last, partly filled page counts: 250 settings at 100 per page give 349 / 100
// = 3. An empty list gives 0.
int workload::pageCount() const { return int((list.size() + settingsPerPage - 1) / settingsPerPage); }

QByteArray workload::descriptionXml() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("DriverOptions"));
    // A page larger than one group must hold a whole number of groups, or the closing tags would
    // no longer match. With 20 settings per page in groups of 10, setting 10 closes and opens a
    // group, while setting 20 closes the group and the page and opens both again.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const benchSetting& setting = list[i];
        // Every page boundary is a group boundary too: close the group, then the page.
        if (i > 0 && i % settingsPerPageGroup == 0)
            xml.writeEndElement();
        if (i > 0 && i % settingsPerPage == 0)
            xml.writeEndElement();
        if (i % settingsPerPage == 0) {
            const int page = int(i / settingsPerPage);
            xml.writeStartElement(QStringLiteral("Tab"));
            xml.writeAttribute(QStringLiteral("Name"), QStringLiteral("Page %1").arg(page));
            xml.writeAttribute(QStringLiteral("GenName"), QStringLiteral("Page%1").arg(page));
        }
        // Groups are numbered through the whole description and do not start again at 0 on each
        // page.
        if (i % settingsPerPageGroup == 0) {
            xml.writeStartElement(QStringLiteral("Group"));
            xml.writeAttribute(QStringLiteral("Name"), QStringLiteral("Group %1").arg(i / settingsPerPageGroup));
            xml.writeAttribute(QStringLiteral("Orientation"), QStringLiteral("Vert"));
        }
        xml.writeStartElement(QStringLiteral("Item"));
        xml.writeAttribute(QStringLiteral("Name"), setting.name);
        xml.writeAttribute(QStringLiteral("MangledName"), setting.mangledName);
        xml.writeAttribute(QStringLiteral("GenName"), setting.genName);
        // Settings without a key get neither attribute, which leaves the configuration file as
        // their only place.
        if (!setting.registryKey.isEmpty()) {
            xml.writeAttribute(QStringLiteral("RegistryKey"), setting.registryKey);
            xml.writeAttribute(QStringLiteral("RegistryType"),
                               setting.binary ? QStringLiteral("REG_BINARY") : QStringLiteral("REG_DWORD"));
        }
        writeItemType(xml, setting);
        xml.writeEndElement();
    }
    // Closes every element still open, which covers the last group, the last page and the root.
    xml.writeEndDocument();
    return text;
}

QByteArray workload::configXml() const
{
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartElement(QStringLiteral("OpenGL"));
    xml.writeStartElement(QStringLiteral("Private"));
    // Only the settings of the file's groups are written; the others are absent rather than empty.
    // The mangled name is the element name, so it must be valid as one in XML.
    for (const benchSetting& setting : list) {
        if (setting.storedIn == storage::configFile)
            xml.writeTextElement(setting.mangledName, setting.storedText);
    }
    xml.writeEndDocument();
    return text;
}

bool workload::writeStore(const QString& storeRoot) const
{
    // The store as `drvTunerCli store init` and `store import` make it: one primary adapter, then
    // the stored registry values.
    QStringList adapterKeys;
    QString failure = initComputerStore(storeRoot, QStringLiteral("local"), {QStringLiteral("Benchmark Graphics")},
                                        adapterKeys, seedingWrites::unflushed);
    // The values below and the floor's save both use the fixed key, so a store that names its
    // adapter differently must fail here. An empty key list fails as well, since value(0) then
    // returns an empty text.
    if (failure.isEmpty() && adapterKeys.value(0) != adapterKey)
        failure = QStringLiteral("the store's adapter key is ") + adapterKeys.value(0) + QStringLiteral(", not ")
            + adapterKey;
    storeContent content;
    for (const benchSetting& setting : list) {
        // Types 3 and 4 are REG_BINARY and REG_DWORD. Both are stored as the same four bytes, so
        // the text 15 becomes 0f 00 00 00 for a bit field.
        if (setting.storedIn == storage::registry)
            content.values.append({adapterKey, setting.registryKey, setting.binary ? 3 : 4,
                                   dwordBytes(setting.storedText.toUInt())});
    }
    // Skipped after an earlier failure, which keeps the first reason for the message.
    if (failure.isEmpty())
        failure = importIntoComputerStore(storeRoot, QStringLiteral("local"), content, seedingWrites::unflushed);
    if (!failure.isEmpty())
        std::fprintf(stderr, "cannot seed the machine store: %s\n", qPrintable(failure));
    return failure.isEmpty();
}

bool workload::writeFiles(const benchPaths& paths) const
{
    // The folders come first because opening a file for writing does not create the folders above
    // it.
    for (const QString& folder : {paths.workFolder, paths.windowsFolder, paths.floorFolder}) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return false;
        }
    }
    // The copy needs the registry file of the seeded store, so it stays last. QFile::copy does not
    // overwrite, so a second call on the same paths returns false.
    return writeFile(paths.descriptionFile(), descriptionXml()) && writeFile(paths.configFile(), configXml())
        && writeStore(paths.storeRoot) && QFile::copy(paths.registryFile, paths.floorRegistryFile);
}
