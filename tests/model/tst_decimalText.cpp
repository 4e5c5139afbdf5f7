/*
 * Feeds the same texts to decimalNumber and to QStringView::toInt in base 10, and requires the
 * same value and the same success flag.
 */
#include "model/decimalText.h"

#include <QTest>

// The parser's reading of numbers gives what QStringView::toInt gives, for the forms it reads
// itself and for those it leaves to toInt.
class tst_decimalText : public QObject {
    Q_OBJECT

private slots:
    void sameAsToInt_data();
    void sameAsToInt();
};

void tst_decimalText::sameAsToInt_data()
{
    QTest::addColumn<QString>("text");
    // The long forms sit around the limits of int: 2147483647 still fits, while 2147483648
    // overflows, for which toInt gives 0 and false.
    const char* const forms[] = {"0", "7", "-7", "-0", "007", "123456789", "-123456789", "999999999",
                                 "1234567890", "2147483647", "2147483648", "-2147483648", "-2147483649",
                                 "99999999999", "+5", " 3", "3 ", " -3 ", "1a", "a1", "-", "--1", "1-", "",
                                 "0x10", "1.5", "1e3", "1 2"};
    for (const char* form : forms)
        QTest::addRow("\"%s\"", form) << QString::fromLatin1(form);
    QTest::addRow("null") << QString();
    QTest::addRow("Arabic-Indic digits") << QStringLiteral("\u0663\u0664");
    QTest::addRow("full-width digit") << QStringLiteral("1\uff12");
    QTest::addRow("digit and a character past Latin-1") << QStringLiteral("1\u2212");
}

void tst_decimalText::sameAsToInt()
{
    QFETCH(QString, text);
    bool expectedOk = true;
    const int expected = QStringView(text).toInt(&expectedOk, 10);
    // Starting from the opposite of the expected flag makes the test fail if decimalNumber leaves
    // `ok` unwritten.
    bool ok = !expectedOk;
    QCOMPARE(decimalNumber(text, &ok), expected);
    QCOMPARE(ok, expectedOk);
    // The flag is optional, and leaving it out must not change the value.
    QCOMPARE(decimalNumber(text), expected);
}

QTEST_GUILESS_MAIN(tst_decimalText)
#include "tst_decimalText.moc"
