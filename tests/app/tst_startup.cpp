/*
 * Drives the program's start from inside the test process: the remote name is taken from an
 * argument vector, the window title is made from it, and runPanel is run as a whole. runPanel
 * returns only when its dialog or window is closed, so timers set up beforehand look at the
 * windows meanwhile, and a modalCloser collects the texts of the message boxes. All tests share
 * one temporary store root, set in the environment before the first of them runs.
 */
#include "app/drvTuner.h"
#include "app/descriptionReadAhead.h"
#include "app/fontsAhead.h"
#include "app/startup.h"
#include "model/descriptionAhead.h"
#include "modalCloser.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {
// An argument vector built from texts, as main receives it.
struct argumentVector {
    explicit argumentVector(const QByteArrayList& arguments) : texts(arguments)
    {
        // Going through the list by non-const reference makes data() detach each text, so the
        // pointers lead to this object's own bytes and not to the caller's list.
        for (QByteArray& text : texts)
            pointers.push_back(text.data());
    }
    // No null pointer follows the last argument, so whoever reads values() has to stop at this
    // count.
    int count() { return static_cast<int>(pointers.size()); }
    char** values() { return pointers.data(); }

    // Owns the bytes that the pointers refer to. Changing or resizing a text after construction
    // would leave its pointer stale.
    QByteArrayList texts;
    std::vector<char*> pointers;
};
}  // namespace

class tst_startup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void title_data();
    void title();
    void remoteNameIsTheWholeRemainder();
    void refusesWithoutAdministratorRights();
    void opensTheWindowAsConfigured();

private:
    QTemporaryDir storeRoot;
};

void tst_startup::initTestCase()
{
    // Qt Test runs initTestCase once before the other tests, so each of them finds the variable
    // set.
    qputenv("DRVTUNER_ROOT", storeRoot.path().toLocal8Bit());
}

void tst_startup::title_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("oes");
    QTest::addColumn<QString>("title");

    const QByteArray program = "drvTuner";
    QTest::addRow("no argument") << QByteArrayList{program} << false << "drvTuner [local]";
    // An empty name counts as no name, which gives the local title.
    QTest::addRow("bare prefix") << QByteArrayList{program, "-computerName:"} << false << "drvTuner [local]";
    QTest::addRow("one letter") << QByteArrayList{program, "-computerName:x"} << false << "drvTuner [x]";
    // The prefix is matched with its exact case, so this argument is passed over.
    QTest::addRow("lower case prefix") << QByteArrayList{program, "-computername:x"} << false << "drvTuner [local]";
    QTest::addRow("slash instead of hyphen") << QByteArrayList{program, "/computerName:x"} << false
                                             << "drvTuner [local]";
    QTest::addRow("first of two wins") << QByteArrayList{program, "-computerName:first", "-computerName:second"}
                                       << false << "drvTuner [first]";
    QTest::addRow("OpenGL ES local") << QByteArrayList{program} << true << "desTuner [local]";
    QTest::addRow("OpenGL ES remote") << QByteArrayList{program, "-computerName:host"} << true << "desTuner [host]";
}

void tst_startup::title()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, oes);
    QFETCH(QString, title);

    argumentVector argv(arguments);
    QCOMPARE(panelTitle(remoteNameArgument(argv.count(), argv.values()), oes), title);
}

void tst_startup::remoteNameIsTheWholeRemainder()
{
    const QByteArray longName(2000, 'n');
    argumentVector argv({"drvTuner", "-computerName:" + longName});
    // The name comes back as a plain char pointer. The argument vector is a named variable so that
    // its bytes outlive every use of that pointer.
    const char* name = remoteNameArgument(argv.count(), argv.values());
    QCOMPARE(QByteArray(name), longName);
    QCOMPARE(panelTitle(name, false), QStringLiteral("drvTuner [") + QString::fromLatin1(longName) + "]");
}

void tst_startup::refusesWithoutAdministratorRights()
{
    const bool wasRoot = geteuid() == 0;
    // Only the effective user id changes. The real one stays root, which is what allows the switch
    // back to 0 further down.
    if (wasRoot)
        QVERIFY(seteuid(65534) == 0);

    argumentVector argv({"drvTuner"});
    // Summed over all ticks of the timer, so one panel would be counted many times. Only zero has
    // a meaning here.
    int panelsSeen = 0;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&panelsSeen] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            panelsSeen += qobject_cast<drvTuner*>(widget) != nullptr;
    });
    // The timer fires only while an event loop runs, which here is the one that the message box
    // keeps going inside runPanel.
    watcher.start(1);
    int exitCode = -1;
    {
        modalCloser closer;
        fontsAhead fonts;
        // The temporary that owns the read-ahead description lives until the end of this whole
        // statement, so the pointer from get() stays valid throughout runPanel.
        exitCode = runPanel(argv.count(), argv.values(), readDescriptionAhead(argv.count(), argv.values()).get(), &fonts);
        QCOMPARE(closer.texts(), QStringList{"Please run application as an administrator."});
    }
    if (wasRoot)
        QVERIFY(seteuid(0) == 0);

    // Refusing to start still ends with exit code 0; the user learns of it from the message box
    // alone.
    QCOMPARE(exitCode, 0);
    QCOMPARE(panelsSeen, 0);
}

void tst_startup::opensTheWindowAsConfigured()
{
    if (geteuid() != 0)
        QSKIP("the panel opens only for the administrator (root)");

    argumentVector argv({"drvTuner", "-computerName:host"});
    QString title;
    QRect geometry;
    bool visible = false;
    // Queued before runPanel, because that call comes back only after the window has closed. The
    // function notes title, place and visibility while the panel is open, then closes it so that
    // runPanel can return.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* panel = qobject_cast<drvTuner*>(widget)) {
                title = panel->windowTitle();
                geometry = QRect(panel->pos(), panel->size());  // where the window frame stands
                visible = panel->isVisible();
                panel->close();
            }
        }
    });
    QRect available;
    {
        // The store holds no computer "host": the panel says so at start.
        modalCloser closer;
        const std::unique_ptr<descriptionAhead> ahead = readDescriptionAhead(argv.count(), argv.values());
        fontsAhead fonts;
        QCOMPARE(runPanel(argv.count(), argv.values(), ahead.get(), &fonts), 0);
        QCOMPARE(closer.texts().size(), 1);
        QVERIFY(closer.texts().first().startsWith(QStringLiteral("The computer host could not be reached")));
        available = QGuiApplication::primaryScreen()->availableGeometry();
    }
    QCOMPARE(title, QStringLiteral("drvTuner [host]"));
    QVERIFY(visible);
    // The description's 600 by 600 at 200, 200 (or the layout's least size), moved up or left as far
    // as it takes to end on the screen.
    QVERIFY(geometry.width() >= 600 && geometry.height() >= 600);
    // With 700 pixels available from 0 on, a window 600 wide has to move from 200 to 100, which
    // lies within this range. On a wide screen it stays at 200.
    QVERIFY(geometry.x() >= available.left() && geometry.x() <= 200);
    QVERIFY(geometry.y() >= available.top() && geometry.y() <= 200);
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
