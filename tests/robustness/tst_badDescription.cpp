/*
 * Loads each bad description fixture into a panel of its own, saves at once and prints the pages,
 * setting texts, messages, save status and saved file as output to be read; no value is compared.
 */
#include "panelMachine.h"

#include "app/drvTuner.h"
#include "model/configItem.h"
#include "model/tab.h"

#include <QDir>
#include <QTest>
#include <QTabWidget>

class tst_badDescription : public QObject {
    Q_OBJECT

private slots:
    void probe();
};

void tst_badDescription::probe()
{
    const QStringList files = QDir(QStringLiteral(TEST_DATA_DIR "/bad")).entryList({"description-*.xml"});
    for (const QString& f : files) {
        // A new machine for each fixture keeps the messages and the saved file of one description
        // out of the next one's line.
        panelMachine machine;
        machine.putDescription(panelMachine::fixture("bad/" + f));
        auto panel = machine.startPanel();
        QStringList items;
        for (tab* page : panel->pages())
            for (configItem* item : page->items())
                items << item->mangledName() + "=" + item->valueText();
        const fileStatus status = panel->writeConfigFile();
        QFile saved(machine.windowsFolder + "/glConfig.xml");
        saved.open(QIODevice::ReadOnly);
        qDebug().noquote() << f << "pages" << panel->pages().size() << items << "msgs" << machine.messages()
                           << "save" << status << saved.readAll().simplified();
    }
}

QTEST_MAIN(tst_badDescription)
#include "tst_badDescription.moc"
