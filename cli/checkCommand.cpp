/*
 * Finds a description file, reads its bytes, has lintDescription() judge them and writes the
 * findings as text lines or as one JSON document. Both writers take the same list and count errors
 * and warnings with countFindings(), which also decides the exit code. A file that cannot be read
 * is told on `err` and leaves `out` empty.
 */
#include "cli/checkCommand.h"

#include "cli/cliOptions.h"
#include "cli/countedText.h"
#include "cli/exitCode.h"
#include "cli/inputFile.h"
#include "model/targetFiles.h"
#include "model/descriptionLint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {
// As the panel looks: the target's description in the current folder, else next to the program.
QString defaultDescriptionPath(bool oes)
{
    // Each target has its own description file name, so --oes leads to another file.
    const QString name = (oes ? openGLESFiles() : openGLFiles()).descriptionFileName;
    if (QFile::exists(name))
        return name;
    // Returned without a check that it exists; if it does not, reading fails and the message names
    // this path.
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

QString severityText(lintFinding::severity level)
{
    return level == lintFinding::severity::error ? QStringLiteral("error") : QStringLiteral("warning");
}

// Each finding takes the form compilers use, FILE:LINE: error: MESSAGE [CODE], which editors can
// jump to; the counts follow on a last line.
void writeText(const QString& path, const QList<lintFinding>& findings, QTextStream& out)
{
    for (const lintFinding& finding : findings)
        out << path << ':' << finding.line << ": " << severityText(finding.level) << ": " << finding.message << " ["
            << finding.code << "]\n";
    // The macros only mark the texts for translation. One error has a text of its own, so the line
    // can read "1 error, 0 warnings".
    out << countedText(countFindings(findings, lintFinding::severity::error), QT_TRANSLATE_NOOP("drvTunerCli", "1 error"),
                       QT_TRANSLATE_N_NOOP("drvTunerCli", "%n errors"))
        << ", "
        << countedText(countFindings(findings, lintFinding::severity::warning),
                       QT_TRANSLATE_NOOP("drvTunerCli", "1 warning"), QT_TRANSLATE_N_NOOP("drvTunerCli", "%n warnings"))
        << '\n';
}

// Both counts and the list are written even without findings, so the document has the same keys
// each time.
void writeJson(const QString& path, const QList<lintFinding>& findings, QTextStream& out)
{
    QJsonArray list;
    for (const lintFinding& finding : findings)
        list.append(QJsonObject{{QStringLiteral("line"), finding.line},
                                {QStringLiteral("severity"), severityText(finding.level)},
                                {QStringLiteral("code"), finding.code},
                                {QStringLiteral("message"), finding.message}});
    const QJsonObject document{{QStringLiteral("file"), path},
                               {QStringLiteral("errors"), countFindings(findings, lintFinding::severity::error)},
                               {QStringLiteral("warnings"), countFindings(findings, lintFinding::severity::warning)},
                               {QStringLiteral("findings"), list}};
    out << QJsonDocument(document).toJson(QJsonDocument::Indented);
}
}  // namespace

int runCheckCommand(const cliOptions& options, QTextStream& out, QTextStream& err)
{
    if (options.arguments.size() > 1) {
        err << QCoreApplication::translate("drvTunerCli", "check takes at most one description file.") << '\n';
        return exitCode::badInput;
    }
    // The argument goes before --description; an empty path from either leads to the default file.
    QString path = options.arguments.value(0, options.description);
    if (path.isEmpty())
        path = defaultDescriptionPath(options.oes);

    QByteArray bytes;
    QString error;
    if (!readInputFile(path, bytes, error)) {
        err << QCoreApplication::translate("drvTunerCli", "Cannot read the description %1: %2").arg(inputName(path), error)
            << '\n';
        return exitCode::badInput;
    }
    // Only after reading, since the reader needs the path as given; from here on it is just the
    // name shown in the output.
    path = inputName(path);
    const QList<lintFinding> findings = lintDescription(bytes);
    if (options.json)
        writeJson(path, findings, out);
    else
        writeText(path, findings, out);
    // Warnings do not fail the check: no errors and five warnings still return exitCode::done.
    return countFindings(findings, lintFinding::severity::error) == 0 ? exitCode::done : exitCode::badInput;
}
