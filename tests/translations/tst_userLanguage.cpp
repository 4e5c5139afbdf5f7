// Both programs speak the language the environment names: German under a German locale, the texts as
// written under C or English. The panel runs as a child of this test, so that its locale is the one
// its environment gives at start, as for the installed program.
#include "app/drvTuner.h"
#include "model/translations.h"
#include "testPanelStart.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstring>

namespace {
// Shared by the parent, which passes it to the child, and by main, which recognises it.
const char* const menuTitlesArgument = "--print-menu-titles";

// The environment of a user with the given locale variables, and a machine store of its own.
QProcessEnvironment localeEnvironment(const QStringList& variables, const QString& storeRoot)
{
    // Starting from the system environment keeps what the programs need to run, such as library
    // paths and the Qt platform choice. The locale variables are then removed, since an inherited
    // LC_ALL would override the LANG of a row.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& variable : variables)
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    environment.insert(QStringLiteral("DRVTUNER_ROOT"), storeRoot);
    return environment;
}

// The exit code starts at -1, which stands for a program that did not start, did not finish in
// time or crashed. No row expects it, so such a run fails the comparison of exit codes.
struct run {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Blocks until the program ends, and only then collects both streams. They are decoded as UTF-8,
// whatever locale the test itself runs in.
run runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Each wait has Qt's default limit of 30 seconds. On a timeout the QProcess destructor kills
    // the program.
    if (!process.waitForStarted() || !process.waitForFinished())
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The child: the panel's translations loaded as the program loads them, then its menu titles and
// the Device label, one a line.
int printMenuTitles(int argc, char** argv)
{
    QApplication application(argc, argv);
    // tr() looks a text up when it is called, so the translations have to be in place before the
    // panel is constructed.
    loadTranslations();
    QTemporaryDir programFolder;
    drvTuner panel(testPanelStart(programFolder.path()));
    QTextStream out(stdout);
    for (QAction* menu : panel.panelMenuBar()->actions())
        out << menu->text() << '\n';
    // Takes the first label found below the panel, so a label placed ahead of the Device label
    // would change the output that panelMenus compares.
    out << panel.findChild<QLabel*>()->text() << '\n';
    return 0;
}
}  // namespace

// The store folder is created once and used by each program the tests start; it is removed with
// the test object.
class tst_userLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLineMessages_data();
    void commandLineMessages();
    void panelMenus_data();
    void panelMenus();

private:
    QTemporaryDir storeRoot;
};

void tst_userLanguage::initTestCase()
{
    QVERIFY(storeRoot.isValid());
    // The store has to exist before the other tests point programs at it. No locale variables are
    // passed, so this run uses the C locale.
    const run created = runProgram(QStringLiteral(CLI_PROGRAM), {QStringLiteral("store"), QStringLiteral("init")},
                                   localeEnvironment({}, storeRoot.path()));
    QCOMPARE(created.exitCode, 0);
}

void tst_userLanguage::commandLineMessages_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The German rows name the language in both variables; the LC_ALL row below leaves LANGUAGE
    // out, so there the locale alone has to decide.
    const QStringList german{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")};
    const QStringList unknownSetting{QStringLiteral("get"), QStringLiteral("noSuchSetting"), QStringLiteral("--description"),
                                     QStringLiteral(SAMPLES_DIR "/glDescription.xml")};
    const QStringList unknownCommand{QStringLiteral("noSuchCommand")};
    QTest::newRow("German, unknown setting") << german << unknownSetting
                                             << QStringLiteral("Keine Einstellung heißt „noSuchSetting“.");
    QTest::newRow("German, unknown command") << german << unknownCommand
                                             << QStringLiteral("Unbekannter Befehl „noSuchCommand“; siehe --help.");
    QTest::newRow("LC_ALL over LANG") << QStringList{QStringLiteral("LANG=C"), QStringLiteral("LC_ALL=de_DE.UTF-8")}
                                      << unknownCommand
                                      << QStringLiteral("Unbekannter Befehl „noSuchCommand“; siehe --help.");
    QTest::newRow("C, unknown setting") << QStringList{QStringLiteral("LANG=C")} << unknownSetting
                                        << QStringLiteral("No setting is named \"noSuchSetting\".");
    QTest::newRow("C, unknown command") << QStringList{QStringLiteral("LANG=C")} << unknownCommand
                                        << QStringLiteral("Unknown command \"noSuchCommand\"; see --help.");
    QTest::newRow("English") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << unknownCommand
                             << QStringLiteral("Unknown command \"noSuchCommand\"; see --help.");
    // A language without a translation falls back to the texts as written in the sources.
    QTest::newRow("no translation: French") << QStringList{QStringLiteral("LANG=fr_FR.UTF-8")} << unknownCommand
                                            << QStringLiteral("Unknown command \"noSuchCommand\"; see --help.");
}

void tst_userLanguage::commandLineMessages()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const run failed = runProgram(QStringLiteral(CLI_PROGRAM), arguments, localeEnvironment(locale, storeRoot.path()));
    // Both commands are meant to fail, and 1 tells a reported error from a crash or timeout, which
    // give -1.
    QCOMPARE(failed.exitCode, 1);
    // Only the start is compared, because the error stream goes on after the message, at least
    // with a line end. The whole stream is shown on failure.
    QVERIFY2(failed.errors.startsWith(message), qPrintable(failed.errors));
}

void tst_userLanguage::panelMenus_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QString>("titles");

    // The titles are the child's whole output: the menus in menu bar order, then the label, each
    // ended by a line break. The & marks belong to the texts, so a changed accelerator fails too.
    QTest::newRow("German") << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")}
                            << QStringLiteral("&Datei\nE&xtras\n&Gerät:\n");
    QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << QStringLiteral("&File\n&Tools\n&Device:\n");
    QTest::newRow("English") << QStringList{QStringLiteral("LANG=en_GB.UTF-8")}
                             << QStringLiteral("&File\n&Tools\n&Device:\n");
}

void tst_userLanguage::panelMenus()
{
    QFETCH(QStringList, locale);
    QFETCH(QString, titles);
    // Starts this same executable again with the private argument, which main turns into
    // printMenuTitles. A new process is needed because the locale is taken from the environment at
    // start.
    const run panel = runProgram(QCoreApplication::applicationFilePath(), {QString::fromLatin1(menuTitlesArgument)},
                                 localeEnvironment(locale, storeRoot.path()));
    QCOMPARE(panel.exitCode, 0);
    QCOMPARE(panel.output, titles);
}

// Written out in place of QTEST_MAIN so that the child's argument is handled before Qt Test parses
// the command line, where it would be an unknown option. Any other arguments go on to qExec as
// usual.
int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], menuTitlesArgument) == 0)
        return printMenuTitles(argc, argv);
    // Created only on the test's own path, since printMenuTitles makes its own and a process may
    // hold just one. It also has to exist before panelMenus asks for applicationFilePath.
    QApplication application(argc, argv);
    tst_userLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_userLanguage.moc"
