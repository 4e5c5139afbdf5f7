#pragma once

#include <QProcess>
#include <QString>

// Another program (sqlite3) holding a computer's registry.db locked while the object lives or until
// release(): `reserved` lets others read but not write, `exclusive` lets no one in.
class heldStoreLock {
public:
    enum class kind { reserved, exclusive };

    explicit heldStoreLock(const QString& registryFile, kind lock = kind::exclusive);
    ~heldStoreLock() { release(); }
    heldStoreLock(const heldStoreLock&) = delete;
    heldStoreLock& operator=(const heldStoreLock&) = delete;

    bool isHeld() const { return held; }
    // Lets go by ending the holding program; true when it had held the lock and ended cleanly.
    bool release();

private:
    QProcess holder;
    bool held = false;
};
