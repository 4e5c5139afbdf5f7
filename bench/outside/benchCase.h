#pragma once

#include "../benchPaths.h"
#include "../workload.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// One described input the benchmark measures, and what it measures on it.
struct caseShape {
    QString label;  // the input column of the table
    int settings = 0;
    int settingsPerPage = workload::defaultSettingsPerPage;
    workload::shape kind = workload::shape::mixed;
    bool commands = false;  // every command line command, ours and the limit's
    bool forms = false;     // every form of input against the plain one
    bool floors = false;    // the eager and first-page floors as well
};

// The files of one case in a temporary folder: ours and the limit's side each have a description,
// a previous configuration file and a machine store of their own, as the commands change them; and
// a profile that gives every setting another value.
class benchCase {
public:
    explicit benchCase(const caseShape& shape);

    bool isReady() const { return ready; }
    const caseShape& shape() const { return caseFacts; }
    const workload& settings() const { return generated; }
    const benchPaths& ours() const { return *oursPaths; }
    const benchPaths& lean() const { return *leanPaths; }
    QString editedProfile() const { return folder.path() + QStringLiteral("/edited.xml"); }
    QString exportFile(const QString& side) const { return folder.path() + QLatin1Char('/') + side + QStringLiteral("-export.xml"); }

private:
    bool writeEditedProfile() const;

    caseShape caseFacts;
    QTemporaryDir folder;
    workload generated;
    std::unique_ptr<benchPaths> oursPaths;
    std::unique_ptr<benchPaths> leanPaths;
    bool ready = false;
};
