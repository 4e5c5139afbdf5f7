#include "machine/remotePath.h"

std::string remoteSharePath(const char* computer, const std::string& path)
{
    // A drive path takes either separator after the colon; the share path always a backslash.
    if (!computer || path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/'))
        return path;
    return std::string("\\\\") + computer + '\\' + path[0] + '$' + '\\' + path.substr(3);
}
