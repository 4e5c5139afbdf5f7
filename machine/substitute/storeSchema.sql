CREATE TABLE registry_key   (path TEXT PRIMARY KEY COLLATE NOCASE) WITHOUT ROWID;
CREATE TABLE registry_value (key TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE,
                             type INTEGER NOT NULL, data BLOB NOT NULL,
                             PRIMARY KEY (key, name)) WITHOUT ROWID;
CREATE TABLE display_device (number INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL DEFAULT '',
                             flags INTEGER NOT NULL, key TEXT NOT NULL);
