/*
 * Holds the process's one Notifications in a function-local static that Install replaces,
 * destroying the earlier object, and that Get fills with a LocalNotifications when empty, so its
 * reference is valid until the next Install.
 */
#include "sdk/notifications/Notifications.h"

#include "sdk/notifications/local/LocalNotifications.h"

namespace sdk {

namespace {

std::unique_ptr<Notifications>& Installed() {
    static std::unique_ptr<Notifications> notifications;
    return notifications;
}

}  // namespace

Notifications& NotificationService::Get() {
    if (!Installed()) Installed() = std::make_unique<LocalNotifications>();
    return *Installed();
}

bool NotificationService::IsInstalled() { return static_cast<bool>(Installed()); }

void NotificationService::Install(std::unique_ptr<Notifications> notifications) {
    Installed() = std::move(notifications);
}

}  // namespace sdk
