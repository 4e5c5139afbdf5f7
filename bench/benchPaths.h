#pragma once

#include <QString>

// Where one measured run keeps its files, all below one temporary folder: the panel's side
// (current folder and machine store) and the floor's side, each with its own output.
struct benchPaths {
    explicit benchPaths(const QString& rootFolder)
        : root(rootFolder),
          workFolder(rootFolder + QStringLiteral("/work")),
          storeRoot(rootFolder + QStringLiteral("/store")),
          windowsFolder(storeRoot + QStringLiteral("/local/C$/Windows")),
          registryFile(storeRoot + QStringLiteral("/local/registry.db")),
          floorFolder(rootFolder + QStringLiteral("/floor")),
          floorRegistryFile(floorFolder + QStringLiteral("/registry.db"))
    {
    }

    QString descriptionFile() const { return workFolder + QStringLiteral("/glDescription.xml"); }
    QString configFile() const { return windowsFolder + QStringLiteral("/glConfig.xml"); }
    QString floorConfigFile() const { return floorFolder + QStringLiteral("/glConfig.xml"); }

    QString root;
    QString workFolder;
    QString storeRoot;
    QString windowsFolder;
    QString registryFile;
    QString floorFolder;
    QString floorRegistryFile;
};
