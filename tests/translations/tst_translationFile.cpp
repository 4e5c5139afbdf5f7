// The shipped translations against the sources: every text the sources mark has a finished
// translation and none is kept for a text the sources no longer have (lupdate refreshes a copy of
// the file from the sources first), each translation keeps its source's placeholders, and a text
// with an accelerator keeps exactly one.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// One entry of the translation file, with its context repeated so that a failure can name it
// without the surrounding structure.
struct message {
    QString context;
    QString source;
    QString type;               // the translation's type attribute: "", unfinished, vanished or obsolete
    QStringList translations;   // one, or each plural form
};

// Reads the file as a stream and fills the last appended entry as its child elements come by, so a
// message element must be met before its source and translation. A file that cannot be opened
// gives an empty list, and a parse error ends the loop with the entries read so far; the minimum
// size checked in initTestCase guards against both.
QList<message> readMessages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<message> messages;
    QString context;
    bool plural = false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("name")) {
            // The name stands once at the head of a context and applies to each message up to the
            // next name.
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            plural = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.append({context, {}, {}, {}});
        } else if (messages.isEmpty()) {
            // Without this, a source or translation ahead of the first message would call last()
            // on an empty list.
            continue;
        } else if (name == QLatin1String("source")) {
            messages.last().source = reader.readElementText();
        } else if (name == QLatin1String("translation")) {
            messages.last().type = reader.attributes().value(QLatin1String("type")).toString();
            // A translation without plural forms holds its text itself.
            const QString text = plural ? QString() : reader.readElementText();
            // Empty texts are left out, so an entry with no text at all ends up with an empty
            // list, which everyTextTranslated relies on.
            if (!text.isEmpty())
                messages.last().translations.append(text);
        } else if (name == QLatin1String("numerusform")) {
            const QString text = reader.readElementText();
            if (!text.isEmpty())
                messages.last().translations.append(text);
        }
    }
    return messages;
}

// Sorted and without duplicates, so that a translation may reorder or repeat them: "%2 of %1" and
// "%1: %2, %2" both give %1 and %2. The plural marker %n is not matched.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The number of accelerators: an & before anything but another &.
int accelerators(const QString& text)
{
    int count = 0;
    // In "Save && E&xit" the pair is passed over and the & before x counts, giving 1. The bound
    // leaves out a & at the very end, which has no character to mark.
    for (qsizetype index = 0; index + 1 < text.size(); ++index) {
        if (text.at(index) != QLatin1Char('&'))
            continue;
        if (text.at(index + 1) != QLatin1Char('&'))
            ++count;
        // Steps over the character after the &. Otherwise the second half of "&&File" would be
        // taken for an accelerator on F.
        ++index;
    }
    return count;
}

QString named(const message& entry) { return entry.context + QStringLiteral(": ") + entry.source; }
}  // namespace

// The refreshed entries are read once and shared by the tests, which only read them. Qt Test runs
// initTestCase first and skips the tests if it fails.
class tst_translationFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void sourceMarksKept_data();
    void sourceMarksKept();

private:
    QTemporaryDir folder;
    QList<message> refreshed;
};

// lupdate rewrites the file it is given, so it works on a copy in the temporary folder and the
// shipped file stays untouched.
void tst_translationFile::initTestCase()
{
    const QString copy = folder.filePath(QStringLiteral("copy.ts"));
    QVERIFY(QFile::copy(QStringLiteral(TRANSLATION_FILE), copy));
    QProcess lupdate;
    // The @ makes lupdate take its source paths from the list file.
    lupdate.start(QStringLiteral(LUPDATE_PROGRAM),
                  {QStringLiteral("@" TRANSLATED_SOURCES_LIST), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-ui-lines"), QStringLiteral("-ts"), copy});
    // Two minutes replace the default of 30 seconds, as all the sources are scanned.
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    refreshed = readMessages(copy);
    // The tests look for bad entries, so an empty or cut-off list would let them pass without
    // checking anything.
    QVERIFY(refreshed.size() > 300);
}

void tst_translationFile::everyTextTranslated_data()
{
    // needsText also reports entries without any text, whatever their type; one row is enough for
    // that.
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("needsText");
    // New texts come in unfinished; texts the sources dropped stay as vanished or obsolete.
    QTest::newRow("none unfinished") << QStringLiteral("unfinished") << true;
    QTest::newRow("none vanished") << QStringLiteral("vanished") << false;
    QTest::newRow("none obsolete") << QStringLiteral("obsolete") << false;
}

void tst_translationFile::everyTextTranslated()
{
    QFETCH(QString, type);
    QFETCH(bool, needsText);
    QStringList found;
    // as_const keeps the loop from detaching the implicitly shared list.
    for (const message& entry : std::as_const(refreshed))
        if (entry.type == type || (needsText && entry.translations.isEmpty()))
            found.append(named(entry));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void tst_translationFile::sourceMarksKept_data()
{
    QTest::addColumn<bool>("placeholderMarks");
    QTest::newRow("placeholders %1 to %9") << true;
    QTest::newRow("one accelerator where the source has one") << false;
}

void tst_translationFile::sourceMarksKept()
{
    QFETCH(bool, placeholderMarks);
    // Both kinds of mark become a string list, so one comparison serves both rows. For
    // accelerators, "&File" gives "1" and a translation "Datei" gives "0", which is reported.
    const auto marks = [placeholderMarks](const QString& text) {
        return placeholderMarks ? placeholders(text) : QStringList{QString::number(accelerators(text))};
    };
    QStringList wrong;
    for (const message& entry : std::as_const(refreshed))
        for (const QString& translation : entry.translations)
            if (marks(translation) != marks(entry.source))
                wrong.append(named(entry) + QStringLiteral(" -> ") + translation);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_translationFile)
#include "tst_translationFile.moc"
