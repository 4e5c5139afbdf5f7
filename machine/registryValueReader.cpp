#include "machine/registryValueReader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {
constexpr uint32_t textBufferSize = 512;
constexpr uint32_t numberSize = 4;

// The room a value of `valueType` is read into.
uint32_t bufferSize(int valueType) { return valueType == int(platform::regSz) ? textBufferSize : numberSize; }

// The text of `filled` bytes read for a value of `valueType`: up to the first zero for text,
// otherwise the 4 bytes as signed decimal text, a shorter value's missing bytes read as zero.
void textOf(int valueType, const unsigned char* data, uint32_t filled, std::string& out)
{
    if (valueType == int(platform::regSz)) {
        const char* text = reinterpret_cast<const char*>(data);
        out.assign(text, strnlen(text, std::min(filled, textBufferSize)));
        return;
    }
    unsigned char bytes[numberSize] = {};
    std::memcpy(bytes, data, std::min(filled, numberSize));
    const uint32_t bits = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t(bytes[3]) << 24;
    out = std::to_string(static_cast<int32_t>(bits));
}

// Hands the texts of the values a key's queryValues read on to the reader's caller.
class textSink final : public platform::valueSink {
public:
    textSink(const std::vector<registryValueRequest>& requests, const std::function<void(std::size_t, std::string&)>& found)
        : requests(requests), taker(found)
    {
    }
    void found(std::size_t query, const unsigned char* data, uint32_t filled) override
    {
        textOf(requests[query].valueType, data, filled, text);
        taker(query, text);
    }

private:
    const std::vector<registryValueRequest>& requests;
    const std::function<void(std::size_t, std::string&)>& taker;
    std::string text;
};
}  // namespace

registryValueReader::registryValueReader(machineTarget target) : keys(std::move(target), platform::keyAccess::queryValue)
{
}

bool registryValueReader::read(const std::string& keyPath, const std::string& valueName, int valueType,
                               std::string& out)
{
    platform::registryKey* key = keys.keyFor(keyPath);
    if (!key)
        return false;
    unsigned char buffer[textBufferSize];
    uint32_t filled = 0;
    if (!key->queryValue(valueName, buffer, bufferSize(valueType), &filled))
        return false;
    textOf(valueType, buffer, filled, out);
    return true;
}

void registryValueReader::readEach(const std::string& keyPath, const std::vector<registryValueRequest>& requests,
                                   const std::function<void(std::size_t, std::string&)>& found)
{
    platform::registryKey* key = keys.keyFor(keyPath);
    if (!key)
        return;
    std::vector<platform::valueQuery> queries;
    queries.reserve(requests.size());
    for (const registryValueRequest& request : requests)
        queries.push_back({request.name, bufferSize(request.valueType)});
    textSink sink(requests, found);
    key->queryValues(queries, sink);
}
