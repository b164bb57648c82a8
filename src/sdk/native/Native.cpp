#include "sdk/native/Native.h"

#include "sdk/native/local/LocalNative.h"

namespace sdk {

namespace {

int& InstalledGeneration() {
    static int generation = 0;
    return generation;
}

std::unique_ptr<Native>& Installed() {
    static std::unique_ptr<Native> native;
    return native;
}

}  // namespace

Native& NativeService::Get() {
    // Code that runs before the app installed a service (tests, tools) gets the stand-in's defaults.
    if (!Installed()) {
        Installed() = std::make_unique<LocalNative>();
        ++InstalledGeneration();
    }
    return *Installed();
}

bool NativeService::IsInstalled() { return static_cast<bool>(Installed()); }

void NativeService::Install(std::unique_ptr<Native> native) {
    Installed() = std::move(native);
    ++InstalledGeneration();
}

int NativeService::Generation() { return InstalledGeneration(); }

}  // namespace sdk
