// The program's instance and the control libraries: LoadLibrary, FreeLibrary, GetModuleFileName.
#include "core/handle_table.h"
#include "core/kernel.h"
#include "core/resources.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace platform {
namespace {

using LibMainEntry = int (*)(HINSTANCE);
using WepEntry = int (*)(int);

struct Module {
    bool reserved = false; // one of the values below 32, which are error codes, never modules
    bool isProgram = false;
    std::string path;
    void* library = nullptr;
    int uses = 0;

    static Module reservedValue()
    {
        Module module;
        module.reserved = true;
        return module;
    }
    static Module program(std::string path)
    {
        Module module;
        module.isProgram = true;
        module.path = std::move(path);
        module.uses = 1;
        return module;
    }
    static Module loadedLibrary(std::string path, void* library)
    {
        Module module;
        module.path = std::move(path);
        module.library = library;
        module.uses = 1;
        return module;
    }
};

class ModuleTable {
  public:
    ModuleTable()
    {
        // Taking the values 1..31 for good keeps every instance handle at 32 or above, so that a
        // result below 32 can only be an error code.
        for (WORD value = 1; value < 32; ++value) {
            table.add(Module::reservedValue());
        }
    }

    Module* find(HINSTANCE instance)
    {
        Module* module = table.find(static_cast<WORD>(instance));
        return module && !module->reserved ? module : nullptr;
    }

    HINSTANCE findLibrary(const std::string& path)
    {
        HINSTANCE found;
        table.forEach([&](WORD value, Module& module) {
            if (!module.reserved && !module.isProgram && module.path == path) {
                found = HINSTANCE(value);
            }
        });
        return found;
    }

    HandleTable<Module> table;
};

ModuleTable& modules()
{
    static ModuleTable table;
    return table;
}

std::vector<std::function<void(HINSTANCE)>>& freeListeners()
{
    static std::vector<std::function<void(HINSTANCE)>> listeners;
    return listeners;
}

std::string programPath()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

// "tapnub.dll" or "TAPNUB" gives "tapnub"; anything but a plain name of letters, digits, '_' and
// '-' (with an optional ".dll") gives an empty string.
std::string libraryBaseName(const char* libraryName)
{
    std::string name = libraryName ? libraryName : "";
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.ends_with(".dll")) {
        name.resize(name.size() - 4);
    }
    const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    return plain ? name : std::string();
}

bool isRegularFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Lets the listeners drop what the library registered and forgets its resources; the library's
// code is still loaded.
void releaseRegistrations(HINSTANCE instance)
{
    // A copy, so that a listener may add another without disturbing this loop.
    const auto listeners = freeListeners();
    for (const auto& listener : listeners) {
        listener(instance);
    }
    unregisterResources(instance);
}

HINSTANCE loadFailure(UINT errorCode)
{
    return HINSTANCE(static_cast<WORD>(errorCode));
}

} // namespace

HINSTANCE programInstance()
{
    static const HINSTANCE instance(modules().table.add(Module::program(programPath())));
    return instance;
}

std::string programFolder()
{
    static const std::string folder = std::filesystem::path(programPath()).parent_path().string();
    return folder;
}

void addModuleFreeListener(std::function<void(HINSTANCE)> listener)
{
    freeListeners().push_back(std::move(listener));
}

} // namespace platform

HINSTANCE LoadLibrary(LPCSTR libraryName)
{
    using namespace platform;
    const std::string baseName = libraryBaseName(libraryName);
    if (baseName.empty()) {
        return loadFailure(LOAD_ERR_FILE_NOT_FOUND);
    }
    const std::string path = programFolder() + "/lib" + baseName + ".so";
    if (const HINSTANCE loaded = modules().findLibrary(path)) {
        if (Module* module = modules().find(loaded)) {
            ++module->uses;
            return loaded;
        }
    }
    if (!isRegularFile(path)) {
        return loadFailure(LOAD_ERR_FILE_NOT_FOUND);
    }
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return loadFailure(LOAD_ERR_BAD_FORMAT);
    }
    auto libMain = reinterpret_cast<LibMainEntry>(::dlsym(library, "LIBMAIN"));
    if (!libMain) {
        ::dlclose(library);
        return loadFailure(LOAD_ERR_BAD_FORMAT);
    }
    const HINSTANCE instance(modules().table.add(Module::loadedLibrary(path, library)));
    if (!instance) {
        ::dlclose(library);
        return loadFailure(LOAD_ERR_OUT_OF_MEMORY);
    }
    if (libMain(instance) == 0) {
        // Whatever the library registered before it gave up goes with it; WEP is not called for
        // a library that never started.
        releaseRegistrations(instance);
        modules().table.remove(static_cast<WORD>(instance));
        ::dlclose(library);
        return loadFailure(LOAD_ERR_INIT_FAILED);
    }
    return instance;
}

void FreeLibrary(HINSTANCE instance)
{
    using namespace platform;
    Module* module = modules().find(instance);
    if (!module || module->isProgram || module->uses <= 0) {
        return;
    }
    if (--module->uses > 0) {
        return;
    }
    void* library = module->library;
    if (auto wep = reinterpret_cast<WepEntry>(::dlsym(library, "WEP"))) {
        wep(WEP_FREE_DLL);
    }
    releaseRegistrations(instance);
    modules().table.remove(static_cast<WORD>(instance));
    ::dlclose(library);
}

int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size)
{
    const platform::Module* module = platform::modules().find(instance);
    if (!module || !buffer || size <= 0 || module->path.size() >= static_cast<std::size_t>(size)) {
        return 0;
    }
    std::memcpy(buffer, module->path.c_str(), module->path.size() + 1);
    return static_cast<int>(module->path.size());
}
