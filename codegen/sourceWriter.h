#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct descriptionData;
struct pageDescription;

// Writes the header and source of the configuration reader class: the class "kelpDef" with one
// member per page, and per page a class with one getter per setting.
class sourceWriter {
public:
    sourceWriter(const QString& headerName, const QString& sourceName);

    bool beginHeader();
    bool beginSource();
    void addTab(const pageDescription& page, const descriptionData& description);
    // Each writes its file; false when any of it was not written (a full disk or device).
    bool finishHeader();
    bool finishSource();

private:
    // Flushes the stream into `file` and closes it; false when a byte did not reach the file.
    bool closeWritten(QFile& file);
    // Lines 1 to 5 of a class: its name, the brace, "public:", constructor and destructor.
    static void writeClassHead(QTextStream& out, const QString& className);

    QFile headerFile;
    QFile sourceFile;
    // Collects the pieces in memory, then writes each file.
    QTextStream stream;
    QString publicText;
    QString privateText;
    QStringList tabClassTexts;
    QString sourceText;
};
