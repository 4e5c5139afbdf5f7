// Reads a fuzzed profile as `apply` and `diff` do; what it takes, written again, reads back the same.
#include "fuzzCheck.h"

#include "export/profileReader.h"
#include "export/profileWriter.h"

#include <QByteArray>
#include <QSet>

#include <cstdint>

// The input goes through readProfile, then writeProfile, then readProfile again, and the two reads
// are compared. A refused input ends early, once it is checked to have left no entries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const profileReadResult read = readProfile(bytes);
    if (!read.ok()) {
        fuzzCheck(read.content.entries.isEmpty(), "a refused profile gives nothing");
        return 0;
    }
    // Names count as different when only their letter case differs, as QString compares them
    // exactly.
    QSet<QString> names;
    for (const profileEntry& entry : read.content.entries) {
        fuzzCheck(!entry.mangledName.isEmpty() && !names.contains(entry.mangledName), "each entry has a name of its own");
        fuzzCheck(entry.line > 0, "each entry knows its line");
        names.insert(entry.mangledName);
    }
    const profileWriteResult written = writeProfile(read.content);
    // The writer may turn down content the reader took. There is no text to read back then, so the
    // run ends without a failed check.
    if (!written.ok())
        return 0;
    const profileReadResult again = readProfile(written.text);
    fuzzCheck(again.ok() && again.content.oesTarget == read.content.oesTarget
                  && again.content.entries.size() == read.content.entries.size(),
              "a written profile reads back");
    // Entries are compared by position, so their order has to survive too. The sizes were compared
    // above because `at` indexes both lists.
    for (qsizetype at = 0; at < read.content.entries.size(); ++at) {
        const profileEntry& before = read.content.entries.at(at);
        const profileEntry& after = again.content.entries.at(at);
        fuzzCheck(after.mangledName == before.mangledName && after.displayName == before.displayName
                      && after.valueText == before.valueText,
                  "a written entry reads back unchanged");
    }
    return 0;
}
