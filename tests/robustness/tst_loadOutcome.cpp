#include "goldenFile.h"
#include "pages/pageTabWidget.h"
#include "panelMachine.h"

#include "app/drvTuner.h"
#include "everyPage.h"
#include "pages/configItem.h"
#include "pages/tab.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
// The description used with each previous configuration file of the bad-input catalogue.
const QString configCasesDescription = QStringLiteral("bad/config-cases-description.xml");

QByteArray sampleDescription(const QString& fileName)
{
    QFile file(QStringLiteral(SAMPLES_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(fileName));
    return file.readAll();
}

// Everything a start on `description` shows and a save then writes, as lines of text. Names made
// up at random for settings without a MangledName are written as "@random" and their number.
QByteArray loadOutcome(panelMachine& machine, const QByteArray& description)
{
    machine.putDescription(description);
    const auto panel = machine.startPanel();
    // What every page shows: each built as when it is first shown.
    buildEveryPage(*panel);
    QString text;
    QStringList randomNames;
    for (int i = 0; i < panel->pages().size(); ++i) {
        tab* page = panel->pages().at(i);
        text += QStringLiteral("page \"%1\" titled \"%2\"\n").arg(page->name(), panel->pageWidget()->tabText(i));
        for (configItem* item : page->items()) {
            const QString mangled = item->mangledName();
            if (!description.contains(mangled.toUtf8()) && !randomNames.contains(mangled))
                randomNames.append(mangled);
            text += QStringLiteral("    %1 kind %2 \"%3\" = \"%4\" %5\n")
                        .arg(mangled, QString::number(item->itemKind()), item->displayName(), item->valueText(),
                             item->isModified() ? QStringLiteral("modified") : QStringLiteral("as described"));
        }
    }
    const QStringList loadMessages = machine.messages();
    for (const QString& message : loadMessages)
        text += QStringLiteral("message \"%1\"\n").arg(message);
    text += QStringLiteral("save flag %1\n").arg(panel->hasUnsavedChanges() ? 1 : 0);

    const fileStatus status = panel->writeConfigFile();
    text += QStringLiteral("save status %1\n").arg(int(status));
    for (const QString& message : machine.messages().mid(loadMessages.size()))
        text += QStringLiteral("save message \"%1\"\n").arg(message);
    QFile saved(machine.windowsFolder + QStringLiteral("/glConfig.xml"));
    text += saved.open(QIODevice::ReadOnly) ? QStringLiteral("saved file:\n") + QString::fromUtf8(saved.readAll())
                                            : QStringLiteral("no saved file\n");
    for (int i = 0; i < randomNames.size(); ++i)
        text.replace(randomNames.at(i), QStringLiteral("@random%1").arg(i));
    // The program folder is a new temporary folder each run.
    text.replace(QRegularExpression(QStringLiteral("\\S*/(?=glDescription\\.xml)")), QStringLiteral("<program folder>/"));
    return text.toUtf8();
}
}  // namespace

// The outcome of loading every description of the bad-input catalogue and both samples, and of
// saving right after: it must not change when the code behind it is reorganised.
class tst_loadOutcome : public QObject {
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
};

void tst_loadOutcome::outcome_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("previousConfig");  // a fixture, or empty for none
    QTest::addColumn<bool>("registryValue");      // ThreadedOpt set to 1 under the adapter
    QTest::addColumn<QString>("golden");

    const QStringList bad = QDir(QStringLiteral(TEST_DATA_DIR "/bad")).entryList({QStringLiteral("*.xml")});
    for (const QString& file : bad) {
        const QString golden = QStringLiteral("load-outcome/") + QString(file).replace(QStringLiteral(".xml"), QStringLiteral(".txt"));
        if (file.startsWith(QStringLiteral("config-")) && file != QStringLiteral("config-cases-description.xml"))
            QTest::addRow("%s", qPrintable(file)) << panelMachine::fixture(configCasesDescription)
                                                  << QStringLiteral("bad/") + file << false << golden;
        else
            QTest::addRow("%s", qPrintable(file)) << panelMachine::fixture(QStringLiteral("bad/") + file) << QString()
                                                  << file.startsWith(QStringLiteral("machine-")) << golden;
    }
    QTest::addRow("OpenGL sample") << sampleDescription(QStringLiteral("glDescription.xml")) << QString() << false
                                   << QStringLiteral("load-outcome/sample-gl.txt");
    QTest::addRow("OpenGL ES sample") << sampleDescription(QStringLiteral("glesDescription.xml")) << QString() << false
                                      << QStringLiteral("load-outcome/sample-gles.txt");
}

void tst_loadOutcome::outcome()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, previousConfig);
    QFETCH(bool, registryValue);
    QFETCH(QString, golden);

    panelMachine machine;
    if (!previousConfig.isEmpty())
        machine.putConfigFile(panelMachine::fixture(previousConfig));
    if (registryValue)
        machine.store.setDword(machine.adapterKey, QStringLiteral("ThreadedOpt"), 1);
    const QString mismatch = goldenMismatch(loadOutcome(machine, description), QStringLiteral(TEST_DATA_DIR "/") + golden);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(tst_loadOutcome)
#include "tst_loadOutcome.moc"
