/*
 * Keeps one process-wide map from module, kind and lower-cased name to a view of the resource's
 * bytes; registering and finding fold the name alike, so lookups ignore case.
 */
#include "resources.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <tuple>

namespace platform {
namespace {

std::string foldCase(std::string_view name)
{
    std::string folded(name);
    // Taking each byte as unsigned char matters, because tolower is undefined for most negative
    // values.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

using Key = std::tuple<WORD, ResourceKind, std::string>;

std::map<Key, std::span<const std::uint8_t>>& table()
{
    static std::map<Key, std::span<const std::uint8_t>> resources;
    return resources;
}

}  // namespace

void registerResource(HINSTANCE module, ResourceKind kind, std::string_view name,
                      std::span<const std::uint8_t> bytes)
{
    // Only the span is stored, so the bytes stay the registrant's.
    table()[Key{static_cast<WORD>(module), kind, foldCase(name)}] = bytes;
}

std::span<const std::uint8_t> findResource(HINSTANCE module, ResourceKind kind, std::string_view name)
{
    auto found = table().find(Key{static_cast<WORD>(module), kind, foldCase(name)});
    return found == table().end() ? std::span<const std::uint8_t>{} : found->second;
}

void unregisterResources(HINSTANCE module)
{
    std::erase_if(table(), [module](const auto& entry) { return std::get<0>(entry.first) == static_cast<WORD>(module); });
}

}  // namespace platform
