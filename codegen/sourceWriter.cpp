/*
 * Builds the C++ text of a reader class and of one data class per page in strings, and writes the
 * files only at the end. One stream serves all of it: each step points it at the string or file it
 * fills next. Both begin calls come first, then addTab for each page, then the finish calls. A
 * page adds to the public part, the private part and a class of its own, which is why these are
 * collected apart.
 */
#include "codegen/sourceWriter.h"

#include "model/descriptionData.h"
#include "model/names.h"

namespace {
QString withoutSpaces(QString text) { return text.remove(QLatin1Char(' ')); }

// The header's file name upper-cased, with "_" for every ".".
QString headerGuard(const QString& headerPath) { return headerPath.toUpper().replace(QLatin1Char('.'), QLatin1Char('_')); }
}  // namespace

sourceWriter::sourceWriter(const QString& headerName, const QString& sourceName)
    : headerFile(headerName), sourceFile(sourceName)
{
}

bool sourceWriter::beginHeader()
{
    // Opened, and emptied, before any text is built, so a path that cannot be written fails early.
    if (!headerFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    stream.setString(&publicText);
    writeClassHead(stream, names::kelpDef);
    stream << "\tbool readConfigFile();\n";
    stream.setString(&privateText);
    stream << "\nprivate:\n";
    return true;
}

bool sourceWriter::beginSource()
{
    if (!sourceFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    stream.setString(&sourceText);
    // fileName() is the name given to the constructor, folder included: "KelpSrc/a.h" is included
    // by just that path.
    stream << "#include \"" << headerFile.fileName() << "\"\n\n";
    stream << "bool " << names::kelpDef << "::readConfigFile()\n{\n";
    stream << "\t return true;\n}\n\n";
    return true;
}

void sourceWriter::addTab(const pageDescription& page, const descriptionData& description)
{
    const QString pageName = withoutSpaces(page.sourceName());
    // Writing to a string through the stream appends, so this page's lines follow those of the
    // pages before it.
    stream.setString(&publicText);
    stream << "\tconst " << pageName << "Data& get" << pageName << "Data() const { return m" << pageName << ";}; \n";
    stream.setString(&privateText);
    stream << '\t' << pageName << "Data m" << pageName << ";\n";

    tabClassTexts.append(QString());
    // The stream now points into the list. The next page moves it to `publicText` before appending
    // again, as an append may relocate the strings.
    stream.setString(&tabClassTexts.last());
    writeClassHead(stream, pageName + QStringLiteral("Data"));
    // Every setting of the page, wherever it is stored and whether or not it was edited.
    for (int setting : page.settings) {
        const settingDescription& described = description.settings[std::size_t(setting)];
        stream << '\t' << described.typeName() << " get" << withoutSpaces(described.sourceName()) << "() const;\n";
    }
    stream << "};\n\n";
}

bool sourceWriter::finishHeader()
{
    const QString guard = headerGuard(headerFile.fileName());
    stream.setDevice(&headerFile);
    stream.resetStatus();
    stream << "#ifndef " << guard << "\n#define " << guard << "\n\n";
    // `publicText` begins with the class head and `privateText` with "private:", so this order and
    // the closing brace complete the class.
    stream << publicText << privateText << "};\n\n";
    for (const QString& classText : std::as_const(tabClassTexts))
        stream << '\n' << classText;
    stream << "#endif \n";
    return closeWritten(headerFile);
}

bool sourceWriter::finishSource()
{
    stream.setDevice(&sourceFile);
    stream << sourceText;
    return closeWritten(sourceFile);
}

bool sourceWriter::closeWritten(QFile& file)
{
    stream.flush();
    // The first flush hands the text to the file, the second hands the file's buffer to the
    // system. A full disk may show only at the second, so both results count.
    const bool written = stream.status() == QTextStream::Ok && file.flush();
    file.close();
    // A failure of this file must not be counted against the next one written through the same
    // stream.
    stream.resetStatus();
    return written;
}

void sourceWriter::writeClassHead(QTextStream& out, const QString& className)
{
    out << "class " << className << "\n{\npublic:\n";
    out << '\t' << className << "() {};\n";
    out << "\t~" << className << "() {};\n";
}
