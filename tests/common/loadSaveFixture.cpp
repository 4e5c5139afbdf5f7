/*
 * Seeds a machine store and fills a target context from it, so that settings can be loaded without
 * a panel, and reads back what the configuration file holds. Descriptions and configuration files
 * can be replaced between construction and load(), which passes the context as it stands at that
 * moment. A file that cannot be placed or written ends the test program.
 */
#include "loadSaveFixture.h"

#include "model/settingsCore.h"
#include "model/settingsLoader.h"

#include <QDomDocument>
#include <QFile>

loadSaveFixture::loadSaveFixture(const QString& description)
{
    // configPath() is built from this folder, so it has to be known before a configuration file is
    // placed.
    windowsFolder = store.setWindowsFolder(QStringLiteral("C:\\Windows"));
    context.files = openGLFiles();
    context.machine = store.target();
    context.adapterKey = store.addAdapter(0, QStringLiteral("{4D36E968-E325-11CE-BFC1-08002BE10318}\\0000"), true);
    context.programFolder = programFolder.path() + QLatin1Char('/');
    if (!description.isEmpty()
        && !QFile::copy(QStringLiteral(TEST_DATA_DIR "/") + description, programFolder.filePath(QStringLiteral("glDescription.xml"))))
        qFatal("loadSaveFixture: cannot place %s", qPrintable(description));
}

loadSaveFixture::~loadSaveFixture() = default;

void loadSaveFixture::putDescription(const QByteArray& xml)
{
    context.files.descriptionFileName = programFolder.filePath(QStringLiteral("glDescription.xml"));
    QFile file(context.files.descriptionFileName);
    // write() returns the number of bytes it took, so a short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(xml) != xml.size())
        qFatal("loadSaveFixture: cannot write the description");
}

void loadSaveFixture::usePreviousConfig(const QString& fixture) const
{
    // QFile::copy does not overwrite, so an earlier file has to go first. There may be none, which
    // is why the result is not looked at.
    QFile::remove(configPath());
    if (!QFile::copy(QStringLiteral(TEST_DATA_DIR "/") + fixture, configPath()))
        qFatal("loadSaveFixture: cannot place %s", qPrintable(fixture));
}

void loadSaveFixture::writeConfig(const QByteArray& bytes) const
{
    QFile file(configPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("loadSaveFixture: cannot write %s", qPrintable(configPath()));
}

QByteArray loadSaveFixture::configBytes() const
{
    QFile file(configPath());
    // A file that cannot be opened gives the same empty array as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The leading :: picks the free function; without it the lookup would stop at this member, which
// takes no argument.
QStringList loadSaveFixture::storedElements() const { return ::storedElements(configBytes()); }

std::unique_ptr<settingsCore> loadSaveFixture::load() const { return loadSettings(context); }

int settingNamed(const settingsCore& core, const QString& mangledName)
{
    const auto& settings = core.description().settings;
    for (std::size_t i = 0; i < settings.size(); ++i)
        if (settings[i].mangledName == mangledName)
            return int(i);
    qFatal("settingNamed: no setting %s", qPrintable(mangledName));
}

QStringList storedElements(const QByteArray& configBytes)
{
    QDomDocument document;
    // Bytes that do not parse give one marker entry, which keeps them distinct from a file without
    // stored elements, whose list is empty.
    if (!document.setContent(configBytes))
        return {QStringLiteral("<not well-formed>")};
    QStringList elements;
    // Without a Private element this is a null element, which has no children, so the loop does
    // not run. A Private element holding A with text 1 and B with text 2 gives "A=1", "B=2".
    const QDomElement privateElement = document.documentElement().firstChildElement(QStringLiteral("Private"));
    for (QDomElement e = privateElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        elements.append(e.tagName() + QLatin1Char('=') + e.text());
    return elements;
}
