#include "machine/administrator.h"

#include <unistd.h>

// Here the local administrators' rights are those of the superuser.
bool isAdministrator()
{
    return geteuid() == 0;
}
