#pragma once
// Resources by module and case-insensitive name: bitmaps and cursors are files under resources/
// built into the binaries; menus and dialog templates are C++ data registered the same way.
#include "handles.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class ResourceKind { Bitmap, Cursor, Icon, Menu, Dialog, Help, Other };

// Registers a resource for a module. The bytes must outlive the program (static data).
// A later registration of the same module, kind and name replaces the earlier one.
void registerResource(HINSTANCE module, ResourceKind kind, std::string_view name,
                      std::span<const std::uint8_t> bytes);

// The bytes of a resource, or an empty span when the module has none of that kind and name.
std::span<const std::uint8_t> findResource(HINSTANCE module, ResourceKind kind, std::string_view name);

// Drops every resource of a module (when its library is freed).
void unregisterResources(HINSTANCE module);

}  // namespace platform
