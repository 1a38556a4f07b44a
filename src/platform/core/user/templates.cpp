// Menu and dialog templates are static C++ data, registered in the resource table under their
// module and name like every other resource.
#include "../resources.h"
#include "../user.h"

namespace platform {
namespace {

template <class Template>
std::span<const std::uint8_t> bytesOf(const Template& object)
{
    return {reinterpret_cast<const std::uint8_t*>(&object), sizeof(Template)};
}

template <class Template>
const Template* templateFrom(std::span<const std::uint8_t> bytes)
{
    // Only spans made by bytesOf above have this size; anything else is not a template of ours.
    return bytes.size() == sizeof(Template) ? reinterpret_cast<const Template*>(bytes.data()) : nullptr;
}

}  // namespace

void registerDialogTemplate(HINSTANCE module, std::string_view name, const DialogTemplate& dialogTemplate)
{
    registerResource(module, ResourceKind::Dialog, name, bytesOf(dialogTemplate));
}

void registerMenuTemplate(HINSTANCE module, std::string_view name, const MenuTemplate& menuTemplate)
{
    registerResource(module, ResourceKind::Menu, name, bytesOf(menuTemplate));
}

const DialogTemplate* findDialogTemplate(HINSTANCE module, std::string_view name)
{
    return templateFrom<DialogTemplate>(findResource(module, ResourceKind::Dialog, name));
}

const MenuTemplate* findMenuTemplate(HINSTANCE module, std::string_view name)
{
    return templateFrom<MenuTemplate>(findResource(module, ResourceKind::Menu, name));
}

}  // namespace platform
