#pragma once

#include <QList>
#include <QStringList>

class QByteArray;
class QString;
class settingsCore;
struct saveResult;
struct targetContext;

// What a save would overwrite that another program changed since it was read or last saved.
struct storeChangesFound {
    bool configFile = false;      // the configuration file's bytes
    QList<int> fileSettings;      // settings whose element in the changed file holds another text
    QList<int> registrySettings;  // settings whose registry value the save writes

    bool any() const { return configFile || !registrySettings.isEmpty(); }
};

// What a save would overwrite that another program changed since the core read it: the
// configuration file's bytes, and each registry value the save writes (under the adapter it was
// read under). The caller asks the user, or refuses, before it saves; an unreachable file counts as
// unchanged, as the save itself refuses it.
storeChangesFound changedSinceLoad(const settingsCore& core, const targetContext& context);

// What `found` names, for a question or a refusal: each setting by its place and name, or the
// configuration file `configPath` itself when it changed in no setting's element.
QStringList changedPlaces(const settingsCore& core, const storeChangesFound& found, const QString& configPath);

// After a save, once for all it wrote: the file's bytes as the save wrote them (`writtenContent`)
// and the registry values written, in the text a read gives of them, become what the next save
// compares with; each setting's stored texts become what the registry and the file hold now, and
// a written setting's value counts as coming from there. A registry value the save could not write,
// a text the file could not carry and a file that was not replaced keep their earlier texts. The settings whose value is now what
// their store holds go to `result.nowStored`.
void recordSavedState(settingsCore& core, const targetContext& context, saveResult& result,
                      const QByteArray& writtenContent);
