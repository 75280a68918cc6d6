/*
 * Turns record maps and lists into JSON text and back, and keeps maps in a compressed, checksummed
 * file. Saving serialises, deflates and then puts the header in front; loading checks the header,
 * inflates and parses, in that order. Bad input comes back as an empty optional or false, while
 * single values of an unsupported kind are skipped.
 */
#include "engine/records.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

namespace engine {

namespace {

using Json = nlohmann::json;

// A protected file is the magic, the length of the map's text, the checksum of the deflated text, and that text.
constexpr std::string_view Magic = "MAP1";
constexpr std::size_t WordSize = 4;
constexpr std::size_t HeaderSize = Magic.size() + 2 * WordSize;
constexpr std::uint32_t LongestText = 16 << 20;

Json toJson(const Record& record) {
    return std::visit([](const auto& value) { return Json(value); }, record);
}

/// Nothing for what is neither a number nor a text, such as the null that stands for a number that wasn't finite.
std::optional<Record> toRecord(const Json& value) {
    // Whole numbers come back as doubles too.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return value.get<std::string>();
    return std::nullopt;
}

std::string toText(const Json& json) {
    // An indent of -1 keeps it all on one line. With `replace`, invalid UTF-8 becomes a
    // replacement character, where the default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string word(std::uint32_t value) {
    std::string bytes;
    // Lowest byte first, whatever the machine: 258 is written as 2, 1, 0, 0.
    for (std::size_t index = 0; index < WordSize; ++index)
        bytes += static_cast<char>(value >> 8 * index);
    return bytes;
}

std::uint32_t wordAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    // Going through an unsigned byte matters where char is signed: 0x80 would otherwise extend
    // into all the higher bits. The caller makes sure that four bytes are there.
    for (std::size_t index = 0; index < WordSize; ++index)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + index])} << 8 * index;
    return value;
}

const Bytef* bytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, bytesOf(bytes), bytes.size()));
}

} // namespace

std::string serialise(const RecordMap& map) {
    // Starts as an object, so that an empty map gives {} and not null, which `parseRecordMap`
    // would refuse.
    Json json = Json::object();
    for (const auto& [key, record] : map)
        json[key] = toJson(record);
    return toText(json);
}

std::string serialise(const RecordList& list) {
    Json json = Json::array();
    for (const Record& record : list)
        json.push_back(toJson(record));
    return toText(json);
}

std::optional<RecordMap> parseRecordMap(std::string_view text) {
    // With exceptions off, broken text yields a discarded value, which is no object either, so one
    // test catches both.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    RecordMap map;
    for (const auto& [key, value] : json.items())
        if (auto record = toRecord(value))
            map.emplace(key, std::move(*record));
    return map;
}

std::optional<RecordList> parseRecordList(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_array())
        return std::nullopt;
    RecordList list;
    // Skipped values leave no gap: [1, null, "a"] becomes two records, and "a" moves up to index
    // 1.
    for (const Json& value : json)
        if (auto record = toRecord(value))
            list.push_back(std::move(*record));
    return list;
}

bool saveProtectedMap(const Path& path, const RecordMap& map) {
    const std::string text = serialise(map);
    // The largest size the deflated text can need. `compress` takes it as the room available and
    // overwrites it with the size used, hence the resize.
    uLongf size = compressBound(text.size());
    std::string deflated(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(deflated.data()), &size, bytesOf(text), text.size()) != Z_OK)
        return false;
    deflated.resize(size);
    // The length is that of the plain text, but the checksum is that of the deflated bytes, so it
    // can be tested before inflating.
    return writeFile(path, std::string(Magic) + word(text.size()) + word(checksum(deflated)) + deflated);
}

std::optional<RecordMap> loadProtectedMap(const Path& path) {
    const auto file = readFile(path);
    // The size test also guards the two `wordAt` calls below, which don't check their range.
    if (!file || file->size() < HeaderSize || !file->starts_with(Magic))
        return std::nullopt;
    const std::string_view deflated = std::string_view(*file).substr(HeaderSize);
    uLongf size = wordAt(*file, Magic.size());
    // The stored length decides the allocation below, so it is limited first.
    if (size > LongestText || wordAt(*file, Magic.size() + WordSize) != checksum(deflated))
        return std::nullopt;

    std::string text(size, '\0');
    // Text longer than the header says fails for want of room; shorter text succeeds but leaves
    // `size` smaller, which the second test catches.
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &size, bytesOf(deflated), deflated.size()) != Z_OK ||
        size != text.size())
        return std::nullopt;
    return parseRecordMap(text);
}

} // namespace engine
