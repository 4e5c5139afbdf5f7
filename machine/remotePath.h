#pragma once

#include <string>

// The path of a drive path ("C:\..." or "C:/...") on `computer`'s administrative share ("\\NAME\C$\...");
// `path` unchanged when `computer` is null or the path is not of that form.
std::string remoteSharePath(const char* computer, const std::string& path);
