/*
 * Starts the panel on complete description files and compares what it shows with an independent
 * source. For the two large samples that source is a QDomDocument of the same bytes, which gives
 * the number and names of the tabs and the number of items. For the documentation examples it is a
 * table of page titles and start values. In both tests the description is put into a panelMachine
 * before its panel is started, and the machine's messages must stay empty.
 */
#include "app/drvTuner.h"
#include "everyPage.h"
#include "model/settingsCore.h"
#include "pages/configItem.h"
#include "pages/pageTabWidget.h"
#include "pages/tab.h"
#include "panelMachine.h"

#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QTest>

class tst_samples : public QObject {
    Q_OBJECT

private slots:
    void loadsWhole_data();
    void loadsWhole();
    void examplesShowWhatTheReferenceSays_data();
    void examplesShowWhatTheReferenceSays();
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
    // QDomDocument parses the sample separately from the application, so the expected counts do
    // not depend on the parser under test.
    QVERIFY(document.setContent(sample));
    const QDomNodeList tabElements = document.documentElement().elementsByTagName(QStringLiteral("Tab"));

    // Declared before the panel and therefore destroyed after it.
    const panelMachine machine;
    machine.putDescription(sample);
    const auto panel = machine.startPanel();
    buildEveryPage(*panel);

    QCOMPARE(machine.messages(), QStringList());
    QCOMPARE(panel->pageWidget()->count(), tabElements.size());
    int itemCount = 0;
    QSet<int> kinds;
    // Tabs come in document order on both sides, so one index serves the DOM list, the tab widget
    // and the pages.
    for (int i = 0; i < tabElements.size(); ++i) {
        QCOMPARE(panel->pageWidget()->tabText(i), tabElements.item(i).toElement().attribute(QStringLiteral("Name")));
        for (configItem* item : panel->pages().at(i)->items()) {
            kinds.insert(item->itemKind());
            ++itemCount;
        }
    }
    // Every Item is built: none is of an unknown type or hidden in a Layout inside a Group.
    QCOMPARE(itemCount, document.elementsByTagName(QStringLiteral("Item")).size());
    // The samples must use each of these item kinds at least once and no other, so a sample that
    // loses its last item of one kind fails here.
    QCOMPARE(kinds, (QSet<int>{0, 1, 2, 3, 4}));
}

void tst_samples::examplesShowWhatTheReferenceSays_data()
{
    QTest::addColumn<QString>("fileName");
    // One title for each page, and in the next column one value for each setting, all pages joined
    // in order.
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QStringList>("values");

    QTest::addRow("minimal") << "minimal.xml" << QStringList{"General"} << QStringList{"1"};
    QTest::addRow("every editor kind")
        << "editors.xml" << QStringList{"Editors"}
        << QStringList{"1", "0", "2", "-8", "16384", "%TEMP%\\gldriver.log"};
    // 0x82 is 128 + 2, so bits 7 and 1 are set.
    QTest::addRow("numbered bits: Position counts boxes from the left")
        << "bits-numbered.xml" << QStringList{"Debug"} << QStringList{"0x00000082"};
    // 0x13 is 16 + 2 + 1, so bits 4, 1 and 0 are set.
    QTest::addRow("named bits: Position is the bit number")
        << "bits-named.xml" << QStringList{"Textures"} << QStringList{"0x00000013"};
    QTest::addRow("groups and layouts, depth first")
        << "groups-and-layouts.xml" << QStringList{"Arrangement"} << QStringList{"0", "0", "0", "1", "256"};
    QTest::addRow("registry and file storage") << "storage.xml" << QStringList{"Storage"} << QStringList{"8", "0", "256"};
}

// The examples of docs/description-format.md load without a message, and every setting starts at the
// value that the reference and the example's comment give.
void tst_samples::examplesShowWhatTheReferenceSays()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, pages);
    QFETCH(QStringList, values);

    QFile file(QStringLiteral(EXAMPLES_DIR "/") + fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const panelMachine machine;
    machine.putDescription(file.readAll());
    const auto panel = machine.startPanel();

    QCOMPARE(machine.messages(), QStringList());
    QStringList titles;
    QStringList loaded;
    for (int i = 0; i < panel->pageWidget()->count(); ++i) {
        titles.append(panel->pageWidget()->tabText(i));
        // A page lists its settings as indexes into the shared values. Tabs and described pages
        // are matched by position, so both must keep the same order.
        for (const int setting : panel->settings()->description().pages.at(std::size_t(i)).settings)
            loaded.append(panel->settings()->values().valueText(setting));
    }
    // The titles are compared first, so a missing or misplaced page is reported as such and not as
    // a wrong value.
    QCOMPARE(titles, pages);
    QCOMPARE(loaded, values);
}

// The panel is made of widgets, so this test needs a full QApplication.
QTEST_MAIN(tst_samples)
#include "tst_samples.moc"
