/*
 * Runs the command line's writing commands against a machine store built anew for each test row,
 * then checks exit codes, messages and what is left on disk. cli() runs a command inside the test
 * process, while program() and one direct QProcess start the real executable where devices, pipes
 * or standard output matter. The tests share no changing state, so each one first prepares the
 * computers, files and links its command needs. Where nothing may be written, folderContent() is
 * taken after that preparation and again after the command, and the two must be equal.
 */
#include "inProcessRun.h"
#include "testMachineStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// Both cli() and program() put this description in front of the arguments. The counts the tests
// expect, such as 10 settings and 4 registry values, depend on it, so a setting added to that file
// means changing them too.
const QString description = QStringLiteral(TEST_DATA_DIR "/cli/every-kind.xml");

// In this process: for what a command writes into the store or a folder.
cliRun cli(const QStringList& arguments) { return runInProcess(QStringList{"--description", description} + arguments); }

// The value text `get --json` shows for the setting `name` of computer A.
QString valueTextOfA(const QString& name)
{
    // The exit code is not looked at here: output that is not the expected JSON falls through the
    // chain below as undefined values and ends as an empty string, which then fails the caller's
    // comparison with a text that is not empty.
    const cliRun run = cli({"get", name, "--json", "--computer", "A"});
    return QJsonDocument::fromJson(run.out.toUtf8()).object().value("settings").toArray().at(0).toObject().value("valueText").toString();
}

// Computer A's previous configuration file, holding `elements`.
bool writeConfigFileOfA(const testMachineStore& store, const QByteArray& elements)
{
    // QFile creates the file but not the folders above it, so C$/Windows must exist already;
    // callers run store init first.
    QFile file(store.computerFolder("A") + "/C$/Windows/glConfig.xml");
    // The elements go in as raw XML, so special characters must come as references such as &#10;.
    // The file is closed when the function returns, which puts the buffered bytes on disk before
    // the next command reads them.
    return file.open(QIODevice::WriteOnly) && file.write("<OpenGL><Private>" + elements + "</Private></OpenGL>") > 0;
}

// The program itself: for its exit code and what reaches its standard output and error. With
// `outputFile`, standard output goes to that file.
struct programRun {
    // Stays -1 when the program did not start, crashed or ran out of time, so a comparison with a
    // real exit code such as 0 or 2 fails.
    int code = -1;
    QByteArray out;
    QByteArray err;
};

programRun program(const QStringList& arguments, const QString& outputFile = QString())
{
    QProcess process;
    // Once redirected, standard output no longer reaches the process object, so `out` stays empty
    // in the result.
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile, QIODevice::Append);
    process.start(QStringLiteral(CLI_PROGRAM), QStringList{"--description", description} + arguments);
    programRun run;
    // waitForFinished is also false when the program could not be started. After a timeout of 60
    // seconds the QProcess destructor ends the program still running.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.code = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Every file below `folder`, links not followed, by relative path: its bytes, or what kind it is.
QMap<QString, QByteArray> folderContent(const QString& folder)
{
    // A map sorts by path, so two snapshots compare equal whatever order the folder is read in.
    QMap<QString, QByteArray> content;
    // Hidden and System are needed to see dot files and special files such as FIFOs and devices;
    // without them a stray file of that sort would go unnoticed.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        // The link test has to come first, because isDir() and open() follow links: a link to a
        // folder would otherwise be recorded as a folder, and a link to a file as that file's
        // bytes.
        QByteArray what = entry.isSymLink() ? "link to " + QFile::encodeName(entry.symLinkTarget())
                          : entry.isDir()   ? QByteArray("folder")
                                            : QByteArray();
        QFile file(path);
        if (what.isEmpty() && file.open(QIODevice::ReadOnly))
            what = file.readAll();
        content.insert(QDir(folder).relativeFilePath(path), what);
    }
    return content;
}

bool isKind(const QString& path, mode_t kind)
{
    struct stat entry {};
    // lstat looks at the entry itself, so a link to a device does not count as a device. The mask
    // drops the permission bits: a mode of 020600 becomes 020000, which is S_IFCHR. A missing
    // entry gives false.
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && (entry.st_mode & S_IFMT) == kind;
}

// A character device of our own that, like /dev/full, takes no byte: nothing else is at risk
// when a write replaces it.
QString fullDevice(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("full"));
    // Major 1, minor 7 is the number of /dev/full on Linux, where writes fail with "no space
    // left". Making a node takes a privilege that ordinary users lack; the empty path tells the
    // caller to skip the test.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        return QString();
    return path;
}

// Returns the path, or an empty string when the file cannot be created. The dry-run test relies on
// the name one.reg and on there being exactly one key and one value.
QString registryFileWithOneValue(const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("one.reg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Test]\r\n"
               "\"Value\"=dword:00000010\r\n");
    return path;
}
}  // namespace

// Everything a command writes goes where it says and nowhere else, and a write that fails is
// reported with exit code 2.
class tst_cliWrites : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs these slots by name: a slot ending in _data fills a table, and the slot
    // without that ending runs once for each row. Renaming one without the other breaks the pair.
    void storeKeepsToItsFolder_data();
    void storeKeepsToItsFolder();
    void dryRunWritesNothing_data();
    void dryRunWritesNothing();
    void exportWritesThroughStreams_data();
    void exportWritesThroughStreams();
    void failedWriteIsExitCode2_data();
    void failedWriteIsExitCode2();
    void listKeepsOneLinePerSetting_data();
    void listKeepsOneLinePerSetting();
    void lineEditTakesOneLine_data();
    void lineEditTakesOneLine();
};

void tst_cliWrites::storeKeepsToItsFolder_data()
{
    QTest::addColumn<QString>("action");  // "init" or "import"
    QTest::addColumn<QString>("link");    // below the store, to the folder outside
    QTest::addColumn<QString>("target");  // below the folder outside; empty: the folder itself
    QTest::addColumn<bool>("database");   // a computer's registry.db at the target

    QTest::addRow("init: computer folder links out") << "init" << "A" << "" << false;
    // The target does not exist in a "dangles" row. Opening a database through such a link could
    // create the file outside, which the comparison of the outside folder would show.
    QTest::addRow("init: registry.db dangles out") << "init" << "A/registry.db" << "registry.db" << false;
    QTest::addRow("init: drive folder links out") << "init" << "A/C$" << "" << false;
    QTest::addRow("import: computer folder links out") << "import" << "A" << "" << true;
    QTest::addRow("import: registry.db links out") << "import" << "A/registry.db" << "registry.db" << true;
    QTest::addRow("import: registry.db dangles out") << "import" << "A/registry.db" << "registry.db" << false;
}

void tst_cliWrites::storeKeepsToItsFolder()
{
    QFETCH(QString, action);
    QFETCH(QString, link);
    QFETCH(QString, target);
    QFETCH(bool, database);
    testMachineStore store;
    QTemporaryDir outside;
    QTemporaryDir files;
    // With a valid database behind the link, an import that followed it would have somewhere to
    // write, so the refusal must come from the link and not from a missing registry.
    if (database) {
        // A real computer's registry, moved out of the store.
        QVERIFY(cli({"store", "init", "--computer", "Moved"}).code == 0);
        QVERIFY(QFile::rename(store.registryFile("Moved"), outside.filePath("registry.db")));
    }
    // Only the parents of the link are made. For the link "A" that is the store's root, so A
    // itself can be the link; for "A/registry.db" it is a real folder A.
    QVERIFY(QDir().mkpath(QFileInfo(store.root() + '/' + link).path()));
    QVERIFY(QFile::link(target.isEmpty() ? outside.path() : outside.filePath(target), store.root() + '/' + link));
    // Taken after the links and the moved database are in place, so only the command can cause a
    // difference. In the rows without a database the folder is still empty, and a single new file
    // fails the test.
    const QMap<QString, QByteArray> before = folderContent(outside.path());

    const cliRun run = action == "init" ? cli({"store", "init", "--computer", "A"})
                                        : cli({"store", "import", registryFileWithOneValue(files), "--computer", "A"});
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains("leads out of the store") && run.err.contains("Nothing was written."), qPrintable(run.err));
    QCOMPARE(folderContent(outside.path()), before);
}

void tst_cliWrites::dryRunWritesNothing_data()
{
    QTest::addColumn<QStringList>("arguments");  // $DIR: a folder of its own
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");  // on standard output, or on standard error when refused

    // The test creates computer A and one.reg beforehand, but neither B nor C. That is why init of
    // B would succeed, init of A is refused with 1, and an import into C ends with 2.
    QTest::addRow("store init") << QStringList{"store", "init", "--computer", "B", "Graphics"} << 0
                                << "Would create B in";
    QTest::addRow("store init of an existing computer") << QStringList{"store", "init", "--computer", "A"} << 1
                                                        << "exists already";
    QTest::addRow("store import") << QStringList{"store", "import", "$DIR/one.reg", "--computer", "A"} << 0
                                  << "Would import 1 value under 1 key into A.";
    QTest::addRow("store import into no computer") << QStringList{"store", "import", "$DIR/one.reg", "--computer", "C"}
                                                   << 2 << "run store init first";
    QTest::addRow("export") << QStringList{"export", "$DIR/a.xml", "--computer", "A"} << 0
                            << "Would write 10 settings to";
    QTest::addRow("export --reg") << QStringList{"export", "--reg", "$DIR/a.reg", "--computer", "A"} << 0
                                  << "Would write 4 registry values to";
    QTest::addRow("generate") << QStringList{"generate", "$DIR"} << 0 << "Would write glConfig.h and .cpp into";
    QTest::addRow("set") << QStringList{"set", "MaxFrames=4", "--computer", "A"} << 0 << "Would write";
    for (const char* reading : {"list", "get", "diff", "check"})
        QTest::addRow("%s: refused", reading) << QStringList{reading, "x"} << 1 << "--dry-run has no meaning";
}

void tst_cliWrites::dryRunWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    testMachineStore store;
    QTemporaryDir folder;
    QVERIFY(cli({"store", "init", "--computer", "A"}).code == 0);
    QVERIFY(!registryFileWithOneValue(folder).isEmpty());
    arguments.replaceInStrings("$DIR", folder.path());
    // Both snapshots follow the setup. They hold whole file contents, so a changed byte in
    // registry.db or a leftover side file counts as a write, in the refused rows too.
    const QMap<QString, QByteArray> storeBefore = folderContent(store.root());
    const QMap<QString, QByteArray> folderBefore = folderContent(folder.path());

    const cliRun run = cli(arguments + QStringList{"--dry-run"});
    QCOMPARE(run.code, code);
    QVERIFY2((code == 0 ? run.out : run.err).contains(said), qPrintable(run.out + run.err));
    QCOMPARE(folderContent(store.root()), storeBefore);
    QCOMPARE(folderContent(folder.path()), folderBefore);
}

void tst_cliWrites::exportWritesThroughStreams_data()
{
    QTest::addColumn<QString>("target");  // $FIFO: a FIFO the test reads
    QTest::addColumn<bool>("registryFile");
    QTest::addColumn<QString>("said");  // on standard error

    QTest::addRow("profile to -") << "-" << false << "Wrote 10 settings to standard output.";
    QTest::addRow(".reg to -") << "-" << true << "Wrote 4 registry values to standard output.";
    // "-" is reported as standard output, while a path is reported as it was given, even when it
    // leads to the same stream.
    QTest::addRow("profile to /dev/stdout") << "/dev/stdout" << false << "Wrote 10 settings to /dev/stdout.";
    QTest::addRow("profile to a FIFO") << "$FIFO" << false << "Wrote 10 settings to";
    QTest::addRow(".reg to a FIFO") << "$FIFO" << true << "Wrote 4 registry values to";
}

void tst_cliWrites::exportWritesThroughStreams()
{
    QFETCH(QString, target);
    QFETCH(bool, registryFile);
    QFETCH(QString, said);
    testMachineStore store;
    QTemporaryDir folder;
    QVERIFY(cli({"store", "init", "--computer", "A"}).code == 0);
    QVERIFY(cli({"set", "--computer", "A", "MaxFrames=5", "Anisotropy=8"}).code == 0);
    const QStringList form = registryFile ? QStringList{"export", "--reg"} : QStringList{"export"};
    const QString asFile = folder.filePath("file");
    // An export to an ordinary file gives the reference bytes, so the streamed rows need no golden
    // file.
    QVERIFY(cli(form + QStringList{asFile, "--computer", "A"}).code == 0);
    QFile written(asFile);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray expected = written.readAll();

    const QString fifo = folder.filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString path = target == "$FIFO" ? fifo : target;
    // Open for reading before the program writes, without waiting for it: the file fits the
    // FIFO's buffer, and a program that replaced the FIFO would leave the reader with nothing.
    QFile reader;
    QVERIFY(reader.open(::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK), QIODevice::ReadOnly,
                        QFileDevice::AutoCloseHandle));
    QProcess process;
    process.start(QStringLiteral(CLI_PROGRAM), QStringList{"--description", description} + form +
                                                   QStringList{path, "--computer", "A"});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // The program has ended by now, but what it wrote stays in the FIFO because the reader has
    // held it open throughout.
    const QByteArray streamed = target == "$FIFO" ? reader.readAll() : process.readAllStandardOutput();
    // Equality byte for byte also means that no message may mix with exported data, which is why
    // the "Wrote" line is expected on standard error.
    QCOMPARE(streamed, expected);
    QVERIFY2(process.readAllStandardError().trimmed().startsWith(said.toUtf8()), qPrintable(said));
    QVERIFY(isKind(fifo, S_IFIFO));
}

void tst_cliWrites::failedWriteIsExitCode2_data()
{
    QTest::addColumn<QStringList>("arguments");  // $FULL: a device that takes no byte; $DIR: a folder
    QTest::addColumn<bool>("outputFull");        // standard output on the full device
    QTest::addColumn<QString>("said");

    QTest::addRow("export to a full device") << QStringList{"export", "$FULL", "--computer", "A"} << false << "Cannot write $FULL";
    QTest::addRow("export --reg to a full device") << QStringList{"export", "--reg", "$FULL", "--computer", "A"} << false
                                                   << "Cannot write $FULL";
    QTest::addRow("export - on a full standard output") << QStringList{"export", "-", "--computer", "A"} << true
                                                        << "Cannot write standard output";
    QTest::addRow("generate a header linked to a full device") << QStringList{"generate", "$DIR"} << false
                                                               << "Cannot write glConfig.h and .cpp whole";
}

void tst_cliWrites::failedWriteIsExitCode2()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, outputFull);
    QFETCH(QString, said);
    testMachineStore store;
    QTemporaryDir folder;
    const QString full = fullDevice(folder);
    if (full.isEmpty())
        QSKIP("needs the right to make a device node");
    QVERIFY(cli({"store", "init", "--computer", "A"}).code == 0);
    QVERIFY(QDir(folder.path()).mkdir("KelpSrc"));
    // Gives generate a header path that leads to the full device. The other rows do not use this
    // link.
    QVERIFY(QFile::link(full, folder.filePath("KelpSrc/glConfig.h")));
    arguments.replaceInStrings("$FULL", full).replaceInStrings("$DIR", folder.path());
    said.replace("$FULL", full);

    const programRun run = program(arguments, outputFull ? full : QString());
    QCOMPARE(run.code, 2);
    QVERIFY2(run.err.contains(said.toUtf8()), run.err.constData());
    // A failed write must not also claim success on either stream. With standard output on the
    // full device `out` is empty, and the check of standard error is the one that counts.
    QVERIFY2(!run.out.contains("Wrote") && !run.err.contains("Wrote"), run.out.constData());
    // Fails if the program put an ordinary file in the device's place, as writing a temporary file
    // and renaming it would do.
    QVERIFY(isKind(full, S_IFCHR));
}

void tst_cliWrites::listKeepsOneLinePerSetting_data()
{
    QTest::addColumn<QByteArray>("stored");  // the element's text as the file holds it
    QTest::addColumn<QString>("text");       // the value text read from it
    QTest::addColumn<QString>("listed");     // the text as `list` writes it

    // The references stand for tab, line feed and carriage return; a raw carriage return would be
    // turned into a line feed by XML parsing. The last two characters are a real backslash and an
    // n, listed with the backslash doubled so that they differ from an escaped line break.
    QTest::addRow("tab, line breaks, backslash") << QByteArray("a&#9;b&#10;c&#13;\\n") << "a\tb\nc\r\\n"
                                                 << "a\\tb\\nc\\r\\\\n";
    // Text is looked at four characters at a time: escapes at each place of such a block and in the tail.
    QTest::addRow("escapes at every place of a block")
        << QByteArray("\\bcd" "e\\gh" "ij\\l" "mno\\" "pq&#9;") << "\\bcde\\ghij\\lmno\\pq\t"
        << "\\\\bcde\\\\ghij\\\\lmno\\\\pq\\t";
    QTest::addRow("beyond ASCII, kept as it is") << QByteArray("caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\\")
                                                 << QString::fromUtf8("caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\\")
                                                 << QString::fromUtf8("caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac\\\\");
}

void tst_cliWrites::listKeepsOneLinePerSetting()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    QFETCH(QString, listed);
    testMachineStore store;
    QVERIFY(cli({"store", "init", "--computer", "A"}).code == 0);
    QVERIFY(writeConfigFileOfA(store, "<ShaderCache>" + stored + "</ShaderCache>"));

    const cliRun run = cli({"list", "--computer", "A"});
    QVERIFY2(run.code == 0, qPrintable(run.err));
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 11);
    // Eight tabs make nine columns. An unescaped tab in the value would add a column, and an
    // unescaped line break would split the line and change the count of 11.
    for (const QString& line : lines)
        QCOMPARE(line.count('\t'), 8);
    // The value text fills two neighbouring columns, and both must be escaped.
    QVERIFY2(lines.contains("Rendering\tShader Cache\tShaderCache\tlineedit\t" + listed + '\t' + listed +
                            "\tfile\tyes\tfile ShaderCache"),
             qPrintable(run.out));

    // Escaping belongs to `list` alone: the JSON output, once parsed, gives back the text with its
    // real tabs and line breaks.
    QCOMPARE(valueTextOfA("ShaderCache"), text);
}

void tst_cliWrites::lineEditTakesOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    QTest::addRow("line break") << "x\ny" << false;
    QTest::addRow("carriage return") << "x\ry" << false;
    QTest::addRow("tab") << "x\ty" << true;
    // This is the text the test puts in the file first. A line break is refused in a new text, but
    // setting the value already held is accepted as no change.
    QTest::addRow("the text it holds, line break and all") << "kept\ntext" << true;
}

void tst_cliWrites::lineEditTakesOneLine()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    testMachineStore store;
    QVERIFY(cli({"store", "init", "--computer", "A"}).code == 0);
    QVERIFY(writeConfigFileOfA(store, "<ShaderCache>kept&#10;text</ShaderCache>"));

    // The text is handed over as one argument with no shell between, so a line break or tab in it
    // arrives unchanged.
    const cliRun run = cli({"set", "--computer", "A", "ShaderCache=" + text});
    if (!taken) {
        QCOMPARE(run.code, 1);
        QVERIFY2(run.err.contains("takes one line of text"), qPrintable(run.err));
        return;
    }
    QVERIFY2(run.code == 0, qPrintable(run.err));
    QCOMPARE(valueTextOfA("ShaderCache"), text);
    // The change from the text with its line break is told on one line, as is the save; the text
    // it holds already is no change.
    for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts))
        QVERIFY2(line.startsWith("ShaderCache: kept\\ntext -> ") || line.startsWith("Saved ") ||
                     line.startsWith("Unchanged: "),
                 qPrintable(run.out));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_cliWrites)
#include "tst_cliWrites.moc"
