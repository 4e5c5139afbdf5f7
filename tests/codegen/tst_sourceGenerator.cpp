/*
 * Runs the source generator on description fixtures and compares the header and source it writes
 * with golden files. The output paths are relative, so init moves each data row into a fresh
 * temporary folder and cleanup moves back out. In between, generationOf parses a fixture and picks
 * the target's files, createSourceFiles writes them, and fileBytes reads back what is there.
 */
#include "codegen/sourceGenerator.h"
#include "goldenFile.h"
#include "model/descriptionParser.h"
#include "answeringDialog.h"
#include "model/targetContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The description of a fixture read into plain data, and the target it is generated for.
struct generation {
    descriptionData description;
    targetContext context;

    bool createSourceFiles() const { return generateSourceFiles(description, context); }
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // The marker keeps a path that cannot be opened, whether absent or a folder, apart from an
    // empty file, which gives no bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper only: the test is marked as failed, but its caller
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
}  // namespace

class tst_sourceGenerator : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void generatedFiles_data();
    void generatedFiles();
    void existingFilesAreReplaced();
    void unwritableOutput_data();
    void unwritableOutput();

private:
    // The description `fixture` from tests/data, for the OpenGL or the OpenGL ES target.
    static std::unique_ptr<generation> generationOf(const QString& fixture, bool oes = false);

    std::unique_ptr<QTemporaryDir> workFolder;
    // Taken when the test object is made, before init first changes the current folder.
    QString startFolder = QDir::currentPath();
};

void tst_sourceGenerator::init()
{
    workFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(workFolder->path()));
}

void tst_sourceGenerator::cleanup()
{
    // The folder is left before it is deleted, as some systems refuse to remove a current folder.
    QDir::setCurrent(startFolder);
    workFolder.reset();
}

std::unique_ptr<generation> tst_sourceGenerator::generationOf(const QString& fixture, bool oes)
{
    // A relative TEST_DATA_DIR would be looked up in the temporary folder, since init has already
    // changed the current one.
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + fixture);
    // qFatal ends the program, so callers need no check for null.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(fixture));
    auto generated = std::make_unique<generation>();
    generated->description = parseDescription(file.readAll());
    generated->context.files = oes ? openGLESFiles() : openGLFiles();
    return generated;
}

void tst_sourceGenerator::generatedFiles_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("oes");
    QTest::addColumn<QString>("headerPath");
    QTest::addColumn<QString>("headerRef");
    QTest::addColumn<QString>("sourcePath");
    QTest::addColumn<QString>("sourceRef");

    QTest::addRow("pages with spaces, GenName, no items, every editor kind")
        << "codegen-every-page-kind.xml" << false << "KelpSrc/glConfig.h" << "codegen-every-page-kind.h.ref"
        << "KelpSrc/glConfig.cpp" << "codegen-glConfig.cpp.ref";
    // Expects the same source file as the row above: between these two descriptions only the
    // header differs.
    QTest::addRow("no page") << "codegen-no-page.xml" << false << "KelpSrc/glConfig.h" << "codegen-no-page.h.ref"
                             << "KelpSrc/glConfig.cpp" << "codegen-glConfig.cpp.ref";
    // The same description as the row above, so the differences in file names and contents come
    // from the target alone.
    QTest::addRow("no page, OpenGL ES target")
        << "codegen-no-page.xml" << true << "KelpSrc/glesConfig.h" << "codegen-no-page-gles.h.ref"
        << "KelpSrc/glesConfig.cpp" << "codegen-glesConfig.cpp.ref";
}

void tst_sourceGenerator::generatedFiles()
{
    QFETCH(QString, description);
    QFETCH(bool, oes);
    QFETCH(QString, headerPath);
    QFETCH(QString, headerRef);
    QFETCH(QString, sourcePath);
    QFETCH(QString, sourceRef);

    const std::unique_ptr<generation> generator = generationOf(description, oes);
    QVERIFY(generator->createSourceFiles());

    QString mismatch = goldenMismatch(fileBytes(headerPath), QStringLiteral(TEST_DATA_DIR "/") + headerRef);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    mismatch = goldenMismatch(fileBytes(sourcePath), QStringLiteral(TEST_DATA_DIR "/") + sourceRef);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_sourceGenerator::existingFilesAreReplaced()
{
    QVERIFY(QDir().mkdir("KelpSrc"));
    // Where the new text is shorter than this, writing without truncating would leave x characters
    // at its end.
    const QByteArray longer(4000, 'x');
    writeFile("KelpSrc/glConfig.h", longer);
    writeFile("KelpSrc/glConfig.cpp", longer);

    const std::unique_ptr<generation> generator = generationOf("codegen-every-page-kind.xml");
    // The first run replaces foreign text, the second the generator's own output, so appending
    // would show as well.
    for (int run = 0; run < 2; ++run) {
        QVERIFY(generator->createSourceFiles());
        QString mismatch = goldenMismatch(fileBytes("KelpSrc/glConfig.h"),
                                          QStringLiteral(TEST_DATA_DIR "/codegen-every-page-kind.h.ref"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        mismatch = goldenMismatch(fileBytes("KelpSrc/glConfig.cpp"), QStringLiteral(TEST_DATA_DIR "/codegen-glConfig.cpp.ref"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
}

void tst_sourceGenerator::unwritableOutput_data()
{
    QTest::addColumn<QString>("blockingFile");
    QTest::addColumn<QString>("blockingFolder");
    QTest::addColumn<QByteArray>("headerAfter");

    // A folder where a file belongs cannot be opened for writing, whoever runs the test.
    QTest::addRow("KelpSrc is a file") << "KelpSrc" << QString() << QByteArray("<missing>");
    // The source is expected to be missing too, so a header that cannot be opened must stop the
    // generator before it creates the source.
    QTest::addRow("header path is a folder") << QString() << "KelpSrc/glConfig.h" << QByteArray("<missing>");
    // An empty header instead of a missing one means that it was created, but holds no text when
    // opening the source fails.
    QTest::addRow("source path is a folder, header left empty") << QString() << "KelpSrc/glConfig.cpp" << QByteArray();
}

void tst_sourceGenerator::unwritableOutput()
{
    QFETCH(QString, blockingFile);
    QFETCH(QString, blockingFolder);
    QFETCH(QByteArray, headerAfter);

    if (!blockingFile.isEmpty())
        writeFile(blockingFile, "kept");
    // mkpath also creates KelpSrc above the blocking folder, which mkdir would not do.
    if (!blockingFolder.isEmpty())
        QVERIFY(QDir().mkpath(blockingFolder));

    const std::unique_ptr<generation> generator = generationOf("codegen-every-page-kind.xml");
    // In place before the generator runs, so a notice would land in its list. The failure must be
    // told by the return value alone.
    const answeringDialog dialog;
    QVERIFY(!generator->createSourceFiles());
    QVERIFY(dialog.messages.isEmpty());
    QCOMPARE(fileBytes("KelpSrc/glConfig.h"), headerAfter);
    QCOMPARE(fileBytes("KelpSrc/glConfig.cpp"), QByteArray("<missing>"));
    // A file standing where the folder belongs must not be deleted or overwritten to make room.
    if (!blockingFile.isEmpty())
        QCOMPARE(fileBytes(blockingFile), QByteArray("kept"));
}

QTEST_GUILESS_MAIN(tst_sourceGenerator)
#include "tst_sourceGenerator.moc"
