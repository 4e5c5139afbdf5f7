#pragma once

#include "machine/substitute/sqliteConnection.h"

#include <QString>

// Another program's hold on a computer's registry.db, as long as the object lives or until
// release(): `reserved` lets others read but not write, `exclusive` lets no one in.
class heldStoreLock {
public:
    enum class kind { reserved, exclusive };

    heldStoreLock(const QString& registryFile, kind lock);

    bool isHeld() const { return connection.inTransaction(); }
    // Lets go; true when the hold ended cleanly.
    bool release() { return connection.execute("ROLLBACK"); }

private:
    sqliteConnection connection;
};
