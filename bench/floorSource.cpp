/*
 * Generates a C++ header and source from the page and setting names. The header gets a kelpDef
 * class with an accessor and a member per page, then one Data class per page with a getter per
 * setting; the source gets a readConfigFile that just returns true.
 */
#include "floorSource.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
// Makes a name usable inside an identifier: "Anti Aliasing" becomes "AntiAliasing". Only the space
// character is removed.
QString withoutSpaces(QString text) { return text.remove(QLatin1Char(' ')); }

// Leaves the class open after its public part; the caller adds the members and the closing brace.
void writeClassHead(QTextStream& out, const QString& className)
{
    out << "class " << className << "\n{\npublic:\n\t" << className << "() {};\n\t~" << className << "() {};\n";
}
}  // namespace

bool writeFloorSources(const QString& folder, const std::vector<floorPage>& pages)
{
    const QString headerPath = QStringLiteral("KelpSrc/glConfig.h");
    // The result is not checked, because mkdir also returns false for an existing folder; a
    // missing one shows when the files are opened.
    QDir(folder).mkdir(QStringLiteral("KelpSrc"));
    QFile header(folder + QLatin1Char('/') + headerPath);
    QFile source(folder + QStringLiteral("/KelpSrc/glConfig.cpp"));
    if (!header.open(QIODevice::WriteOnly | QIODevice::Truncate) || !source.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;

    const QString guard = headerPath.toUpper().replace(QLatin1Char('.'), QLatin1Char('_'));
    QTextStream out(&header);
    out << "#ifndef " << guard << "\n#define " << guard << "\n\n";
    writeClassHead(out, QStringLiteral("kelpDef"));
    out << "\tbool readConfigFile();\n";
    for (const floorPage& page : pages) {
        const QString name = withoutSpaces(page.sourceName);
        out << "\tconst " << name << "Data& get" << name << "Data() const { return m" << name << ";}; \n";
    }
    out << "\nprivate:\n";
    for (const floorPage& page : pages) {
        const QString name = withoutSpaces(page.sourceName);
        out << '\t' << name << "Data m" << name << ";\n";
    }
    out << "};\n\n";
    for (const floorPage& page : pages) {
        out << '\n';
        writeClassHead(out, withoutSpaces(page.sourceName) + QStringLiteral("Data"));
        for (const floorItem& item : page.items)
            out << '\t' << item.typeName << " get" << withoutSpaces(item.sourceName) << "() const;\n";
        out << "};\n\n";
    }
    out << "#endif \n";
    out.flush();

    QTextStream sourceOut(&source);
    sourceOut << "#include \"" << headerPath << "\"\n\nbool kelpDef::readConfigFile()\n{\n\t return true;\n}\n\n";
    sourceOut.flush();
    return true;
}
