#include "app/drvTuner.h"
#include "pages/configItem.h"
#include "pages/tab.h"
#include "panelMachine.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTabWidget>
#include <QTest>

class tst_samples : public QObject {
    Q_OBJECT

private slots:
    void loadsWhole_data();
    void loadsWhole();
};

void tst_samples::loadsWhole_data()
{
    QTest::addColumn<QString>("fileName");

    QTest::addRow("OpenGL") << "glDescription.xml";
    QTest::addRow("OpenGL ES") << "glesDescription.xml";
}

void tst_samples::loadsWhole()
{
    QFETCH(QString, fileName);

    QFile file(QStringLiteral(SAMPLES_DIR "/") + fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sample = file.readAll();
    QDomDocument document;
    QVERIFY(document.setContent(sample));
    const QDomNodeList tabElements = document.documentElement().elementsByTagName(QStringLiteral("Tab"));

    const panelMachine machine;
    machine.putDescription(sample);
    const auto panel = machine.startPanel();

    QCOMPARE(machine.messages(), QStringList());
    QCOMPARE(panel->pageWidget()->count(), tabElements.size());
    int itemCount = 0;
    QSet<int> kinds;
    for (int i = 0; i < tabElements.size(); ++i) {
        QCOMPARE(panel->pageWidget()->tabText(i), tabElements.item(i).toElement().attribute(QStringLiteral("Name")));
        for (configItem* item : panel->pages().at(i)->items()) {
            kinds.insert(item->itemKind());
            ++itemCount;
        }
    }
    // Every Item is built: none is of an unknown type or hidden in a Layout inside a Group.
    QCOMPARE(itemCount, document.elementsByTagName(QStringLiteral("Item")).size());
    QCOMPARE(kinds, (QSet<int>{0, 1, 2, 3, 4}));
}

QTEST_MAIN(tst_samples)
#include "tst_samples.moc"
