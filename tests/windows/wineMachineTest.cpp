// Runs the Windows machine backends and the shared machine logic against what Wine provides:
// its registry, its display adapter, its Windows folder and its access tokens.
#include "machine/adapterKeys.h"
#include "machine/administrator.h"
#include "machine/deviceMapAdapters.h"
#include "machine/registryValueReader.h"
#include "machine/registryValues.h"
#include "machine/windows/win32Handles.h"
#include "machine/windowsFolder.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using bytes = std::vector<unsigned char>;

// Created and deleted as a whole tree by this program, so nothing worth keeping may live under it.
// It is under HKEY_LOCAL_MACHINE, so the run needs the right to write there.
const char* const testKeyPath = "SOFTWARE\\drvTunerWineTest";
// Lies directly below the test key, so only the last step of the path is absent when a test uses
// it.
const char* const missingKeyPath = "SOFTWARE\\drvTunerWineTest\\missing";
const char* const unknownComputer = "drvTunerNoSuchComputer";
// Put into an output string before a call, so that a failed read that still touches its output is
// noticed.
const std::string unchanged = "unchanged";

// Filled by check alone; main turns the failed count into the exit code.
struct tally {
    int passed = 0;
    int failed = 0;
};
tally results;

// Counts and prints one result and lets the run go on after a failure. Callers build `detail`
// before the call, so its expression must be valid even when the check passes.
void check(bool ok, const std::string& name, const std::string& detail = std::string())
{
    // The conditional yields the counter itself, not a copy, so the increment reaches the chosen
    // field.
    ++(ok ? results.passed : results.failed);
    std::printf("%s %s%s%s\n", ok ? "PASS" : "FAIL", name.c_str(), ok || detail.empty() ? "" : ": ",
                ok ? "" : detail.c_str());
}

std::string hex(const bytes& data)
{
    std::string text;
    for (const unsigned char b : data) {
        // Two digits, a space and the closing zero fill the four bytes exactly.
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X ", b);
        text += pair;
    }
    // Every byte leaves a space behind it, so the last one is cut: 10 00 comes out as "10 00".
    // Without bytes there is nothing to cut, and size() - 1 would wrap around.
    return text.empty() ? "(none)" : text.substr(0, text.size() - 1);
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// The computer named `computer`; the local one when null.
machineTarget on(const char* computer)
{
    machineTarget target;
    // A null pointer leaves the computer as machineTarget sets it up, which is how the tests ask
    // for the local machine.
    if (computer)
        target.computer = computer;
    return target;
}

// Gives an empty owner when the key cannot be opened; callers test it before they use the handle.
ownedRegistryKey openTestKey(REGSAM access)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, testKeyPath, 0, access, &key) != ERROR_SUCCESS)
        return nullptr;
    return ownedRegistryKey(key);
}

bool createTestKey()
{
    // Values from an earlier run that was cut short could hide a failed write. The result is
    // ignored because the key is normally not there.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, testKeyPath);
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, testKeyPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    // The helpers open the key again themselves, each with just the access it needs.
    RegCloseKey(key);
    return true;
}

// Replaces a value of the same name together with its type. For text, `data` must already hold the
// closing zero, because the size passed on is the size stored.
bool putValue(const char* name, DWORD type, const bytes& data)
{
    const ownedRegistryKey key = openTestKey(KEY_SET_VALUE);
    return key && RegSetValueExA(key.get(), name, 0, type, data.data(), DWORD(data.size())) == ERROR_SUCCESS;
}

// The range runs one past size() to take in the closing zero, which belongs to the stored size of
// a REG_SZ: "ab" becomes 3 bytes.
bytes textBytes(const std::string& text) { return bytes(text.c_str(), text.c_str() + text.size() + 1); }

// The type and bytes stored under the test key, read straight from the registry.
bool storedValue(const char* name, DWORD& type, bytes& data)
{
    const ownedRegistryKey key = openTestKey(KEY_QUERY_VALUE);
    // Room for 64 bytes, far more than the 4 the write tests expect. A larger value makes the
    // query fail, and the caller is then left with 64 zero bytes, which equal none of the expected
    // contents.
    data.assign(64, 0);
    DWORD size = DWORD(data.size());
    if (!key || RegQueryValueExA(key.get(), name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return false;
    // Cut to the size the registry reports, so that comparing the vectors also compares the stored
    // length.
    data.resize(size);
    return true;
}

// One value to store and what reading it must give. The stored type and the code used for reading
// are set apart, so that a row can pair a REG_BINARY with code 4. `text` counts only when
// `readable` is true.
struct readCase {
    const char* tag;
    const char* valueName;
    DWORD storedType;
    bytes stored;
    int readCode;
    bool readable;
    std::string text;
};

void testReading()
{
    // With the closing zero these take 512 and 601 bytes: the largest text that is read, and one
    // above that limit.
    const std::string text511(511, 'a');
    const std::string text600(600, 'b');
    // Numbers are stored lowest byte first and read as signed 32-bit values: 34 12 is 0x1234,
    // which is 4660, while FF FF FF FF is -1.
    const std::vector<readCase> cases = {
        {"REG_DWORD FF FF FF FF reads -1", "allOnes", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, 4, true, "-1"},
        {"REG_DWORD 10 00 00 00 reads 16", "sixteen", REG_DWORD, {0x10, 0, 0, 0}, 4, true, "16"},
        {"REG_DWORD 00 00 00 80 reads the lowest number", "lowest", REG_DWORD, {0, 0, 0, 0x80}, 4, true,
         "-2147483648"},
        {"REG_BINARY of 4 bytes reads with code 3", "binary4", REG_BINARY, {0x2A, 0, 0, 0}, 3, true, "42"},
        {"REG_BINARY of 2 bytes reads the missing bytes as zero", "binary2", REG_BINARY, {0x34, 0x12}, 4, true,
         "4660"},
        {"REG_BINARY of 8 bytes cannot be read with code 4", "binary8", REG_BINARY, bytes(8, 1), 4, false, ""},
        {"REG_BINARY of 8 bytes cannot be read with code 3", "binary8", REG_BINARY, bytes(8, 1), 3, false, ""},
        {"REG_SZ reads its text", "text", REG_SZ, textBytes("C:\\Windows"), 1, true, "C:\\Windows"},
        {"REG_SZ of 512 bytes with its zero reads", "text512", REG_SZ, textBytes(text511), 1, true, text511},
        {"REG_SZ over 512 bytes cannot be read", "text601", REG_SZ, textBytes(text600), 1, false, ""},
    };
    for (const readCase& row : cases) {
        // A value that cannot be stored fails its own row, and the remaining rows still run.
        if (!putValue(row.valueName, row.storedType, row.stored)) {
            check(false, row.tag, "the value could not be stored");
            continue;
        }
        std::string out = unchanged;
        const bool read = readRegistryText(on(nullptr), testKeyPath, row.valueName, row.readCode, out);
        // For an unreadable row the output must still hold the marker, so the row checks both the
        // answer false and the untouched string.
        const std::string expected = row.readable ? row.text : unchanged;
        // Whole texts are compared; only the printed ones are cut to 40 characters.
        check(read == row.readable && out == expected, row.tag,
              "read " + std::string(read ? "true" : "false") + " with " + quoted(out.substr(0, 40)) + ", expected "
                  + quoted(expected.substr(0, 40)));
    }

    // All of them read at once, with a missing one among them, as each is read on its own.
    std::vector<std::string> names;
    for (const readCase& row : cases)
        names.push_back(row.valueName);
    names.push_back("noSuchValue");
    // The requests point at the strings in `names`, so that vector has to be complete by now: a
    // later push_back could move the strings and leave the pointers dangling.
    std::vector<registryValueRequest> requests;
    // The index one past the cases belongs to noSuchValue, which has no row and is asked for with
    // code 4.
    for (std::size_t index = 0; index < names.size(); ++index)
        requests.push_back({&names[index], index < cases.size() ? cases[index].readCode : 4});
    std::string expectedTexts;
    // Joins the single reads in request order and skips the unreadable ones. The batch must
    // therefore leave out the same values and report the others in the same order.
    for (const registryValueRequest& request : requests) {
        std::string text;
        if (readRegistryText(on(nullptr), testKeyPath, *request.name, request.valueType, text))
            expectedTexts += *request.name + "=" + text.substr(0, 40) + " ";
    }
    std::string readTexts;
    // The index handed to the callback is a position in `requests`, which runs parallel to
    // `names`.
    registryValueReader(on(nullptr)).readEach(testKeyPath, requests, [&](std::size_t index, std::string& text) {
        readTexts += names[index] + "=" + text.substr(0, 40) + " ";
    });
    // Two empty strings would also be equal, so at least one value must have been read.
    check(!expectedTexts.empty() && readTexts == expectedTexts, "reading all values at once reads what each read reads",
          "got " + quoted(readTexts) + ", expected " + quoted(expectedTexts));

    std::string out = unchanged;
    check(!readRegistryText(on(nullptr), testKeyPath, "noSuchValue", 4, out) && out == unchanged,
          "a missing value cannot be read", "got " + quoted(out));
    check(!readRegistryText(on(nullptr), missingKeyPath, "allOnes", 4, out) && out == unchanged,
          "a missing key cannot be read", "got " + quoted(out));

    // One reader for many values keeps its key open, and a missing key in between changes nothing.
    registryValueReader reader(on(nullptr));
    std::string first;
    std::string second;
    // The three reads go to the test key, to the absent key and back, so the reader has to find
    // its way back to the first key after a failure.
    const bool firstRead = reader.read(testKeyPath, "allOnes", 4, first);
    const bool lostRead = reader.read(missingKeyPath, "allOnes", 4, out);
    const bool secondRead = reader.read(testKeyPath, "sixteen", 4, second);
    check(firstRead && !lostRead && secondRead && first == "-1" && second == "16",
          "one reader reads values under its key around a missing one", "got " + quoted(first) + " and " + quoted(second));
}

// The reverse of readCase: `text` goes in through writeRegistryText, and type and bytes are then
// fetched with a direct query, so a mistake shared by reading and writing cannot cancel out.
struct writeCase {
    const char* tag;
    const char* valueName;
    int writeCode;
    std::string text;
    DWORD expectedType;
    bytes expected;
};

void testWriting()
{
    // An 8-byte value shows that code 3 replaces it by exactly 4 bytes.
    putValue("binaryWrite", REG_BINARY, bytes(8, 0xEE));
    // The prefix sets the base as in C: 0x10 is 16, 010 is 8 and 10 is ten. 0x80000000 is beyond
    // the signed range but must keep its bit pattern.
    const std::vector<writeCase> cases = {
        {"writing 0x10 stores 16", "hexadecimal", 4, "0x10", REG_DWORD, {0x10, 0, 0, 0}},
        {"writing 010 stores 8", "octal", 4, "010", REG_DWORD, {0x08, 0, 0, 0}},
        {"writing 10 stores 10", "decimal", 4, "10", REG_DWORD, {0x0A, 0, 0, 0}},
        {"writing -1 stores FF FF FF FF", "minusOne", 4, "-1", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"writing 0x80000000 stores 00 00 00 80", "topBit", 4, "0x80000000", REG_DWORD, {0, 0, 0, 0x80}},
        {"code 3 stores a REG_BINARY of exactly 4 bytes", "binaryWrite", 3, "7", REG_BINARY, {0x07, 0, 0, 0}},
    };
    for (const writeCase& row : cases) {
        const bool written = writeRegistryText(on(nullptr), testKeyPath, row.valueName, row.writeCode, row.text);
        // Stays REG_NONE when the value is not found, which no row expects.
        DWORD type = REG_NONE;
        bytes stored;
        const bool found = storedValue(row.valueName, type, stored);
        check(written && found && type == row.expectedType && stored == row.expected, row.tag,
              "stored type " + std::to_string(type) + " bytes " + hex(stored) + ", expected type "
                  + std::to_string(row.expectedType) + " bytes " + hex(row.expected));
    }

    // Starts from 5 rather than 0, so that text wrongly taken as the number zero would show in the
    // stored bytes.
    putValue("kept", REG_DWORD, {0x05, 0, 0, 0});
    const bool written = writeRegistryText(on(nullptr), testKeyPath, "kept", 4, "free text");
    DWORD type = REG_NONE;
    bytes stored;
    storedValue("kept", type, stored);
    check(!written && stored == bytes{0x05, 0, 0, 0}, "free text writes nothing and keeps the stored value",
          "stored " + hex(stored));

    HKEY created = nullptr;
    const bool missingWritten = writeRegistryText(on(nullptr), missingKeyPath, "value", 4, "1");
    // Asks the registry directly whether the failed write left a key behind. If it did, the handle
    // goes to `cleanup` to be closed.
    const bool keyAppeared =
        RegOpenKeyExA(HKEY_LOCAL_MACHINE, missingKeyPath, 0, KEY_QUERY_VALUE, &created) == ERROR_SUCCESS;
    const ownedRegistryKey cleanup(keyAppeared ? created : nullptr);
    check(!missingWritten && !keyAppeared, "writing under a missing key fails and creates no key");

    // One writer for many values keeps its key open, and a missing key in between changes nothing.
    registryValueWriter writer(on(nullptr));
    // The write in the middle fails, and the third must still land under the test key. The bytes
    // are then read back separately, so the writer's own answers are not the only evidence.
    const bool firstWritten = writer.write(testKeyPath, "batchFirst", 4, "1");
    const bool lostWritten = writer.write(missingKeyPath, "value", 4, "2");
    const bool secondWritten = writer.write(testKeyPath, "batchSecond", 4, "3");
    bytes first;
    bytes second;
    storedValue("batchFirst", type, first);
    storedValue("batchSecond", type, second);
    check(firstWritten && !lostWritten && secondWritten && first == bytes{1, 0, 0, 0} && second == bytes{3, 0, 0, 0},
          "one writer writes values under its key around a missing one",
          "stored " + hex(first) + " and " + hex(second));
}

std::string localComputerName()
{
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    // Goes in as the buffer size and comes back as the number of characters without the closing
    // zero, which is why the string is built from name and length.
    DWORD length = sizeof name;
    return GetComputerNameA(name, &length) ? std::string(name, length) : std::string();
}

std::string systemRoot()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0, KEY_QUERY_VALUE,
                      &key)
        != ERROR_SUCCESS)
        return std::string();
    // Takes over closing the handle on both ways out; `key` stays usable for the query below.
    const ownedRegistryKey owner(key);
    char text[MAX_PATH] = {};
    // One byte less than the zero-filled buffer is offered, so the text ends in a zero even if the
    // stored value has none.
    DWORD size = sizeof text - 1;
    if (RegQueryValueExA(key, "SystemRoot", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
        return std::string();
    return text;
}

// Has to run after testReading, which stores the allOnes value that is read here, and before main
// deletes the test key.
void testRemoteComputers()
{
    std::string out = unchanged;
    check(!readRegistryText(on(unknownComputer), testKeyPath, "allOnes", 4, out) && out == unchanged,
          "reading on a computer that does not exist fails", "got " + quoted(out));
    // Writes 1 where -1 is stored: if the write ended up in the local registry, the later read
    // through the computer's own name would no longer give -1.
    check(!writeRegistryText(on(unknownComputer), testKeyPath, "allOnes", 4, "1"),
          "writing on a computer that does not exist fails");
    // This call has no failure result to test; for a computer it cannot reach, it builds a path
    // from the name alone.
    const std::string fallback = windowsFolder(on(unknownComputer));
    check(fallback == "\\\\drvTunerNoSuchComputer\\c$\\Windows\\",
          "the Windows folder of an unreachable computer is its c$ share", "got " + quoted(fallback));

    // Wine connects to the computer's own name, which walks the remote path for real.
    const std::string self = localComputerName();
    out = unchanged;
    check(!self.empty() && readRegistryText(on(self.c_str()), testKeyPath, "allOnes", 4, out) && out == "-1",
          "reading through a connection to the computer's own name", "name " + quoted(self) + ", got " + quoted(out));
    // A request holds a pointer to its name, so the name needs a variable that outlives the calls
    // below.
    const std::string allOnes = "allOnes";
    std::string readAtOnce = unchanged;
    registryValueReader(on(self.c_str())).readEach(testKeyPath, {{&allOnes, 4}},
                                                   [&](std::size_t, std::string& text) { readAtOnce = text; });
    check(readAtOnce == "-1", "reading values at once through a connection to the computer's own name",
          "got " + quoted(readAtOnce));
    // Only the callback assigns this string, so finding the marker afterwards means that no value
    // was reported.
    readAtOnce = unchanged;
    registryValueReader(on(unknownComputer)).readEach(testKeyPath, {{&allOnes, 4}},
                                                      [&](std::size_t, std::string& text) { readAtOnce = text; });
    check(readAtOnce == unchanged, "reading values at once on a computer that does not exist reads none",
          "got " + quoted(readAtOnce));
    const std::string root = systemRoot();
    // For a computer PC and the root C:\windows this gives \\PC\C$\windows\: the drive letter, a
    // dollar sign for the colon, then the rest from the third character. A root too short to split
    // becomes "?", so the check fails instead of indexing past the end.
    const std::string expected =
        root.size() >= 3 ? "\\\\" + self + "\\" + root[0] + "$" + root.substr(2) + "\\" : std::string("?");
    const std::string remoteFolder = windowsFolder(on(self.c_str()));
    check(remoteFolder == expected, "the Windows folder through a connection is SystemRoot on its share",
          "got " + quoted(remoteFolder) + ", expected " + quoted(expected));
}

// Wine's own \Device\Video0 entry of the device map, from "System" on, read straight from the registry.
std::string firstDeviceMapKey()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\VIDEO", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::string();
    const ownedRegistryKey owner(key);
    char text[MAX_PATH] = {};
    DWORD size = sizeof text - 1;
    // The backslashes are part of the value's name; it is not a path to a subkey.
    if (RegQueryValueExA(key, "\\Device\\Video0", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size)
        != ERROR_SUCCESS)
        return std::string();
    const std::string target = text;
    // The entry is a kernel path such as \Registry\Machine\System\CurrentControlSet and so on.
    // From "System" on it is a path below HKEY_LOCAL_MACHINE, the form the adapter lists use. The
    // search is case-sensitive, and an entry without that word gives an empty string.
    const std::size_t system = target.find("System");
    return system == std::string::npos ? std::string() : target.substr(system);
}

// Discovery as for a remote computer, through a connection to the computer's own name.
void testDeviceMapAdapters(const std::string& enumeratedPrimaryKey)
{
    const std::string self = localComputerName();
    const std::string mapped = firstDeviceMapKey();
    std::vector<std::string> names;
    // Neither a valid index nor the 0 expected after a failure, so an output that was never set
    // stands out.
    int primary = -2;
    const bool listed = listDeviceMapAdapterKeys(on(self.c_str()), names, &primary);
    // The index is checked against the list before use. "(none)" equals no registry key, so a bad
    // index ends as a failed check.
    const std::string listedPrimary = primary >= 0 && primary < int(names.size()) ? names[primary] : "(none)";
    // Three sources have to agree: the list under test, the device map read directly, and the key
    // handed in from testAdapters. The test for an empty `mapped` keeps a failed direct read from
    // counting as agreement.
    check(listed && !mapped.empty() && listedPrimary == mapped && mapped == enumeratedPrimaryKey,
          "the device map's adapter is listed through a connection, with the key enumeration gives",
          "name " + quoted(self) + ", " + std::to_string(names.size()) + " listed, primary " + quoted(listedPrimary)
              + ", device map " + quoted(mapped) + ", enumeration " + quoted(enumeratedPrimaryKey));

    std::vector<std::string> unreachableNames;
    int unreachablePrimary = -2;
    // && runs from left to right, so both outputs are looked at after the call has set them.
    // Failure must leave the list empty and put the primary at 0.
    check(!listDeviceMapAdapterKeys(on(unknownComputer), unreachableNames, &unreachablePrimary)
              && unreachableNames.empty() && unreachablePrimary == 0,
          "no device map is read from a computer that does not exist");
}

void testAdapters()
{
    // The primary adapter as the raw enumeration reports it.
    std::string primaryKey;
    DISPLAY_DEVICEA device{};
    // EnumDisplayDevicesA needs the structure's size filled in before the first call.
    device.cb = sizeof device;
    // Counts up until the call reports no further device. If several carried the primary flag, the
    // last would be kept.
    for (DWORD number = 0; EnumDisplayDevicesA(nullptr, number, &device, 0); ++number) {
        const std::string key = device.DeviceKey;
        if ((device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) && key.find("System") != std::string::npos)
            primaryKey = key.substr(key.find("System"));
    }
    std::vector<std::string> names;
    int primary = -1;
    const bool listed = listAdapterKeys(on(nullptr), names, &primary);
    const std::string listedPrimary = primary >= 0 && primary < int(names.size()) ? names[primary] : "(none)";
    // rfind with position 0 can match only at the start, so this asks whether the key begins with
    // that path.
    check(listed && !primaryKey.empty() && listedPrimary == primaryKey
              && primaryKey.rfind("System\\CurrentControlSet\\Control\\Video\\", 0) == 0,
          "the adapter Wine reports is listed from \"System\" on and marked primary",
          std::to_string(names.size()) + " listed, primary " + quoted(listedPrimary) + ", reported "
              + quoted(primaryKey));

    // With a computer named, the function must refuse rather than list the local adapters, and
    // still reset the primary from -1 to 0.
    std::vector<std::string> remoteNames;
    int remotePrimary = -1;
    check(!listAdapterKeys(on(unknownComputer), remoteNames, &remotePrimary) && remoteNames.empty()
              && remotePrimary == 0,
          "no adapter is listed for a remote computer");

    // If the listing above failed this passes "(none)", and the comparison with the device map
    // then fails as well.
    testDeviceMapAdapters(listedPrimary);
}

void testWindowsFolder()
{
    const std::string folder = windowsFolder(on(nullptr));
    // An exact comparison, so it holds only where Wine's Windows folder is in its usual place on
    // drive C.
    check(folder == "c:\\windows\\", "the Windows folder comes back lower-cased with a trailing backslash",
          "got " + quoted(folder));
}

// The administrator test on this thread while it impersonates a token whose Administrators group
// is kept for denial only, as for an administrator who has not been elevated.
bool isAdministratorWithoutElevation(std::string& failure)
{
    // When a step of the setup fails, `failure` names the call and the answer is true, the
    // opposite of what the test wants, so a broken setup cannot pass as a correct denial.
    HANDLE processToken = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &processToken)) {
        failure = "OpenProcessToken";
        return true;
    }
    const ownedHandle process(processToken);
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID sid = nullptr;
    // Two sub-authorities, the built-in domain and the Administrators alias, name the local
    // Administrators group. `sid` stays null if this fails, and the owner is tested below before
    // the group is used.
    AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                             &sid);
    const ownedSid administrators(sid);
    SID_AND_ATTRIBUTES denied = {administrators.get(), 0};
    HANDLE restrictedToken = nullptr;
    // Disables just that one group: no privileges are removed and no restricting groups added. The
    // owner is tested first, so a null group never reaches the call; both failures are reported
    // under the same name.
    if (!administrators
        || !CreateRestrictedToken(process.get(), 0, 1, &denied, 0, nullptr, 0, nullptr, &restrictedToken)) {
        failure = "CreateRestrictedToken";
        return true;
    }
    const ownedHandle restricted(restrictedToken);
    HANDLE impersonationToken = nullptr;
    // A thread can take on only an impersonation token, while the restricted copy of a process
    // token is a primary one, hence this further copy.
    if (!DuplicateToken(restricted.get(), SecurityImpersonation, &impersonationToken)) {
        failure = "DuplicateToken";
        return true;
    }
    const ownedHandle impersonation(impersonationToken);
    // The null thread means the calling one, so the process token itself is not changed.
    if (!SetThreadToken(nullptr, impersonation.get())) {
        failure = "SetThreadToken";
        return true;
    }
    const bool answer = isAdministrator();
    // Must come before anything else runs: otherwise the thread would keep the reduced token for
    // the rest of the program. The answer is taken first, while the token still applies.
    RevertToSelf();
    return answer;
}

void testAdministrator()
{
    // Expects the program itself to run as an administrator. Together with the check below it
    // shows that the answer follows the thread's current token.
    check(isAdministrator(), "the administrator test answers true");
    std::string failure;
    const bool unelevated = isAdministratorWithoutElevation(failure);
    check(failure.empty() && !unelevated, "an Administrators group kept for denial only answers false",
          failure.empty() ? "answered true" : failure + " failed");
}

}  // namespace

int main()
{
    // Plain line ends, whatever the console does with text mode.
    _setmode(_fileno(stdout), _O_BINARY);
    // The first three tests need this key and are skipped without it, which counts as one failure.
    // The tests further down do not use it and run either way.
    if (!createTestKey()) {
        check(false, "creating the test key", "HKEY_LOCAL_MACHINE\\" + std::string(testKeyPath));
    } else {
        testReading();
        testWriting();
        testRemoteComputers();
        // Reached even after failed checks, since those are only counted, so the key is removed at
        // the end of the run.
        RegDeleteTreeA(HKEY_LOCAL_MACHINE, testKeyPath);
    }
    testAdapters();
    testWindowsFolder();
    testAdministrator();
    std::printf("%d passed, %d failed\n", results.passed, results.failed);
    std::fflush(stdout);
    // One failed check is enough for a non-zero exit code, which lets a script judge the run
    // without reading the output.
    return results.failed == 0 ? 0 : 1;
}
