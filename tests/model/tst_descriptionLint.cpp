/*
 * Feeds descriptions to lintDescription and compares the findings, mostly in a short text form of
 * level, line and code. Small fixtures each have an exact list of expected findings, and the
 * samples must produce none. Broken files and very large generated descriptions check that the
 * linter still returns usable findings. The data functions supply the rows, and the test of the
 * same name runs once for each.
 */
#include "model/descriptionLint.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {
QByteArray fileContent(const QString& path)
{
    // qFatal ends the whole run, so an unreadable fixture cannot pass for an empty description,
    // which has a finding of its own.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// "error:7:code" per finding, in the order found.
// A description whose Tab holds `depth` nested elements on its third line, after `prolog`.
QByteArray nestedDescription(const QByteArray& prolog, int depth, bool closed = true)
{
    QByteArray xml = prolog + "<Description>\n<Tab Name=\"Deep\">\n";
    xml += QByteArray("<x>").repeated(depth);
    if (closed)
        xml += QByteArray("</x>").repeated(depth) + "\n</Tab></Description>\n";
    return xml;
}

// Turns each finding into text such as "error:9:duplicate-mangled-name". The order is kept, so
// comparing with an expected list checks the order as well as the content, and a differing list
// can be read straight from the failure output.
QStringList summarized(const QList<lintFinding>& findings)
{
    QStringList lines;
    for (const lintFinding& finding : findings)
        lines.append(QStringLiteral("%1:%2:%3")
                         .arg(finding.level == lintFinding::severity::error ? "error" : "warning")
                         .arg(finding.line)
                         .arg(finding.code));
    return lines;
}
}  // namespace

class tst_descriptionLint : public QObject {
    Q_OBJECT

private slots:
    void findingsPerFixture_data();
    void findingsPerFixture();
    void messagesNameTheSettingAndTheFirstPlace();
    void shippedSamplesHaveNoErrors_data();
    void shippedSamplesHaveNoErrors();
    void hostileDescriptionsGiveFindingsNotCrashes();
    void hostileShapesAreChecked_data();
    void hostileShapesAreChecked();
};

void tst_descriptionLint::findingsPerFixture_data()
{
    // Column names and types must match the QFETCH lines in findingsPerFixture.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("malformed XML") << "malformed-xml.xml" << QStringList{"error:6:malformed-xml"};
    QTest::addRow("unknown editor kind") << "unknown-editor-kind.xml"
                                         << QStringList{"error:5:unknown-kind", "error:8:unknown-kind",
                                                        "error:10:unknown-kind"};
    QTest::addRow("duplicate MangledName") << "duplicate-mangled-name.xml"
                                           << QStringList{"error:9:duplicate-mangled-name"};
    QTest::addRow("duplicate RegistryKey") << "duplicate-registry-key.xml"
                                           << QStringList{"error:7:duplicate-registry-key"};
    QTest::addRow("RegistryKeys beyond ASCII") << "registry-keys-beyond-ascii.xml"
                                               << QStringList{"error:8:duplicate-registry-key",
                                                              "error:26:duplicate-registry-key"};
    QTest::addRow("an Item left out claims its names")
        << "left-out-item-claims-names.xml"
        << QStringList{"error:5:unknown-kind", "error:7:duplicate-mangled-name", "error:7:duplicate-registry-key"};
    QTest::addRow("MangledName not an element name")
        << "mangled-name-not-element-name.xml"
        << QStringList{"error:4:bad-mangled-name", "error:7:bad-mangled-name", "error:10:bad-mangled-name",
                       "error:13:bad-mangled-name"};
    QTest::addRow("MangledNames beyond ASCII")
        << "mangled-names-beyond-ascii.xml"
        << QStringList{"error:7:duplicate-mangled-name", "error:13:bad-mangled-name", "error:22:bad-mangled-name"};
    QTest::addRow("default outside Min..Max") << "default-outside-range.xml"
                                              << QStringList{"error:7:default-out-of-range",
                                                             "error:17:default-out-of-range",
                                                             "error:22:default-out-of-range"};
    QTest::addRow("spin box Min above Max") << "spin-min-above-max.xml" << QStringList{"error:5:min-above-max"};
    QTest::addRow("default past the last choice") << "combo-without-choices.xml"
                                                  << QStringList{"error:5:default-past-last-choice"};
    // Both levels can occur in one file, and the expected text includes the level, so an error
    // turned into a warning fails the row.
    QTest::addRow("Number above 32") << "bits-number-above-32.xml"
                                     << QStringList{"error:5:number-above-32", "error:11:number-above-32",
                                                    "warning:14:bad-number"};
    QTest::addRow("bit position out of range")
        << "bits-position-out-of-range.xml"
        << QStringList{"error:7:bit-position-out-of-range", "error:13:bit-position-out-of-range",
                       "error:14:bit-position-out-of-range", "error:15:bit-position-out-of-range"};
    QTest::addRow("numbered start states read from the Item's first child")
        << "bits-start-states-from-first-child.xml" << QStringList{"error:12:bit-position-out-of-range"};
    QTest::addRow("bit position repeated") << "bits-position-repeated.xml"
                                           << QStringList{"error:8:bit-position-repeated"};
    QTest::addRow("Layout inside a Group") << "layout-inside-group.xml"
                                           << QStringList{"error:6:layout-in-group", "error:14:layout-in-group"};
    QTest::addRow("nesting past the limit") << "nesting-past-limit.xml" << QStringList{"error:68:nesting-too-deep"};
    QTest::addRow("setting without MangledName") << "setting-without-mangled-name.xml"
                                                 << QStringList{"warning:4:no-mangled-name"};
    QTest::addRow("Depend elements") << "depend-element.xml"
                                     << QStringList{"warning:4:depend", "warning:6:depend", "warning:9:depend"};
    QTest::addRow("slips the panel tolerates")
        << "slips-the-panel-tolerates.xml"
        << QStringList{"warning:5:missing-limit", "warning:5:missing-limit", "warning:7:unknown-registry-type"};
    QTest::addRow("no pages") << "no-pages.xml" << QStringList{"warning:2:no-pages"};
}

void tst_descriptionLint::findingsPerFixture()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, expected);
    const QList<lintFinding> findings = lintDescription(fileContent(QStringLiteral(TEST_DATA_DIR "/lint/") + fixture));
    // The whole list is compared, so an additional finding fails the row just as a missing one
    // does.
    QCOMPARE(summarized(findings), expected);
}

void tst_descriptionLint::messagesNameTheSettingAndTheFirstPlace()
{
    const QList<lintFinding> duplicate =
        lintDescription(fileContent(QStringLiteral(TEST_DATA_DIR "/lint/duplicate-mangled-name.xml")));
    // QCOMPARE leaves the function when it fails, so front() below is not reached with an empty
    // list.
    QCOMPARE(duplicate.size(), 1);
    // The quotes are part of the searched text, so the name has to appear quoted and complete in
    // the message.
    QVERIFY2(duplicate.front().message.contains(QLatin1String("\"Fog again\"")), qPrintable(duplicate.front().message));
    QVERIFY2(duplicate.front().message.contains(QLatin1String("\"fogMode\"")), qPrintable(duplicate.front().message));
    QVERIFY2(duplicate.front().message.contains(QLatin1String("line 4")), qPrintable(duplicate.front().message));

    const QList<lintFinding> kinds = lintDescription(fileContent(QStringLiteral(TEST_DATA_DIR "/lint/unknown-editor-kind.xml")));
    QVERIFY2(kinds.front().message.contains(QLatin1String("\"checkbox\"")), qPrintable(kinds.front().message));
}

void tst_descriptionLint::shippedSamplesHaveNoErrors_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addRow("OpenGL") << "glDescription.xml";
    QTest::addRow("OpenGL ES") << "glesDescription.xml";
}

void tst_descriptionLint::shippedSamplesHaveNoErrors()
{
    QFETCH(QString, sample);
    const QList<lintFinding> findings = lintDescription(fileContent(QStringLiteral(SAMPLES_DIR "/") + sample));
    // Checks countFindings along the way; the line after it is stricter, allowing no warnings
    // either, and prints what was found.
    QCOMPARE(countFindings(findings, lintFinding::severity::error), 0);
    QVERIFY2(findings.isEmpty(), qPrintable(summarized(findings).join(QLatin1Char(' '))));
}

void tst_descriptionLint::hostileDescriptionsGiveFindingsNotCrashes()
{
    // The fuzzers' seeds: broken, truncated, entity-laden and oversized descriptions.
    const QDir bad(QStringLiteral(TEST_DATA_DIR "/bad"));
    const QStringList files = bad.entryList({QStringLiteral("description-*.xml")}, QDir::Files);
    // Without this, an empty or misplaced folder would let the loop pass with nothing checked.
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        const QList<lintFinding> findings = lintDescription(fileContent(bad.filePath(name)));
        // Which findings a broken file gives is left open; each one must only have a message and a
        // line that is not negative, with 0 allowed.
        for (const lintFinding& finding : findings)
            QVERIFY2(finding.line >= 0 && !finding.message.isEmpty(), qPrintable(name));
    }
    QCOMPARE(summarized(lintDescription(QByteArray())), QStringList{"error:1:malformed-xml"});
}

void tst_descriptionLint::hostileShapesAreChecked_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QString>("refusal");  // the one finding; empty: checked as usual

    const QByteArray doctype("<!DOCTYPE Description>\n");
    QTest::addRow("200,000 levels") << nestedDescription("", 200000) << "";
    QTest::addRow("200,000 levels with a DOCTYPE") << nestedDescription(doctype, 200000) << "";
    QTest::addRow("200,000 levels, cut off") << nestedDescription("", 200000, false) << "error:3:malformed-xml";
    // The 255 nested elements plus Description and Tab around them make 257 levels.
    QTest::addRow("257 levels") << nestedDescription(doctype, 255) << "";

    // Builds a0="=", a1="=" and so on. The names differ because XML forbids repeating an attribute
    // in one tag, and the equals sign as value means that counting such signs would give twice the
    // number of attributes.
    QByteArray attributes;
    for (int at = 0; at < 200000; ++at)
        attributes += " a" + QByteArray::number(at) + "=\"=\"";
    QTest::addRow("200,000 attributes on a Tab")
        << "<Description>\n\n<Tab Name=\"Wide\"" + attributes + "/></Description>\n" << "";
    // Cutting just before a1000 keeps a0 to a999, which is 1,000 attributes. The space and the
    // equals sign in the search text make it match that whole name only.
    QTest::addRow("1,000 attributes on a Tab, = in their values")
        << "<Description>\n<Tab" + attributes.left(attributes.indexOf(" a1000=")) + "/></Description>\n" << "";
}

// However deep a description nests or however many attributes a tag has, the check reads it whole
// and answers; one that is cut off is told as such.
void tst_descriptionLint::hostileShapesAreChecked()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, refusal);
    // With a refusal given, it must be the only finding. Otherwise other findings are accepted,
    // and only codes containing "too-", such as nesting-too-deep, fail the row, since they would
    // mean the description was turned down for its size or depth.
    const QStringList findings = summarized(lintDescription(description));
    if (!refusal.isEmpty())
        QCOMPARE(findings, QStringList{refusal});
    else
        QVERIFY2(findings.filter(QStringLiteral("too-")).isEmpty(), qPrintable(findings.join(' ')));
}

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_descriptionLint)
#include "tst_descriptionLint.moc"
