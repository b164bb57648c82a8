/*
 * Turns a failed dialog push into a null result. Both entry points share one helper that looks up
 * the manager, picks the plain or the only-when-missing push, and catches and logs what it throws.
 */
#include "game/ui/dialogs/QDialogPush.h"

#include <exception>

#include "base/Log.h"
#include "game/ui/dialogs/QUIManager.h"

namespace QDialogPush {
namespace {

QGameDialogBase* Push(const std::string& bundle, const std::string& name, bool onlyWhenMissing) {
    QUIManager* manager = QUIManager::Existing();
    if (!manager) return nullptr;
    // This covers the std::invalid_argument that QUIManager::PushDialog throws when a dialog fails
    // to load.
    try {
        return onlyWhenMissing ? manager->PushDialogIfNotExist(bundle, name)
                               : manager->PushDialog(bundle, name);
    } catch (const std::exception& error) {
        base::Log::Error("dialog " + bundle + "/" + name + " could not be shown: " + error.what());
        return nullptr;
    }
}

}  // namespace

QGameDialogBase* TryPush(const std::string& bundle, const std::string& name) {
    return Push(bundle, name, false);
}

QGameDialogBase* TryPushIfNotExist(const std::string& bundle, const std::string& name) {
    return Push(bundle, name, true);
}

}  // namespace QDialogPush
