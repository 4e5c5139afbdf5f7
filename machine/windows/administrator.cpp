#include "machine/administrator.h"

#include "machine/windows/win32Handles.h"

#include <vector>

namespace {

constexpr DWORD readAccess = 1;
constexpr DWORD writeAccess = 2;
// An ACL header and one access-allowed entry come to 16 bytes besides the identifier.
constexpr DWORD aclOverhead = 16;

// The token of the calling thread, or of the process when the thread has none; null on failure.
ownedHandle openCallerToken()
{
    const DWORD access = TOKEN_DUPLICATE | TOKEN_QUERY;
    HANDLE token = nullptr;
    if (OpenThreadToken(GetCurrentThread(), access, TRUE, &token))
        return ownedHandle(token);
    if (GetLastError() != ERROR_NO_TOKEN || !OpenProcessToken(GetCurrentProcess(), access, &token))
        return nullptr;
    return ownedHandle(token);
}

ownedSid administratorsGroup()
{
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID sid = nullptr;
    if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0,
                                  0, 0, &sid))
        return nullptr;
    return ownedSid(sid);
}

}  // namespace

bool isAdministrator()
{
    const ownedHandle token = openCallerToken();
    if (!token)
        return false;
    HANDLE duplicate = nullptr;
    if (!DuplicateToken(token.get(), SecurityImpersonation, &duplicate))
        return false;
    const ownedHandle impersonation(duplicate);
    const ownedSid administrators = administratorsGroup();
    if (!administrators)
        return false;

    // A descriptor whose only rule grants read and write to the Administrators group.
    SECURITY_DESCRIPTOR descriptorMemory{};
    const PSECURITY_DESCRIPTOR descriptor = &descriptorMemory;
    if (!InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION))
        return false;
    const DWORD aclSize = GetLengthSid(administrators.get()) + aclOverhead;
    // Whole DWORDs keep the list aligned as Windows expects.
    std::vector<DWORD> aclMemory(aclSize / sizeof(DWORD) + 1);
    const PACL acl = reinterpret_cast<PACL>(aclMemory.data());
    if (!InitializeAcl(acl, aclSize, ACL_REVISION2)
        || !AddAccessAllowedAce(acl, ACL_REVISION2, readAccess | writeAccess, administrators.get())
        || !SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE))
        return false;
    SetSecurityDescriptorGroup(descriptor, administrators.get(), FALSE);
    SetSecurityDescriptorOwner(descriptor, administrators.get(), FALSE);
    if (!IsValidSecurityDescriptor(descriptor))
        return false;

    GENERIC_MAPPING mapping = {readAccess, writeAccess, 0, readAccess | writeAccess};
    PRIVILEGE_SET privileges{};
    DWORD privilegeLength = sizeof privileges;
    DWORD granted = 0;
    BOOL accessStatus = FALSE;
    if (!AccessCheck(descriptor, impersonation.get(), readAccess, &mapping, &privileges, &privilegeLength, &granted,
                     &accessStatus))
        return false;
    return accessStatus != FALSE;
}
