#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sdk {

// A channel the platform files notifications under, with how loudly they may come.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default importance
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;  // 0: private
};

// One notification to fire once at a moment while the game is not running.
struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string group;
    std::int64_t fireTimeUnix = 0;  // seconds since 1970-01-01 00:00 UTC
};

// The platform's local notifications: channels, one-shot notifications by id, and cancelling them.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // A notification with the id of a scheduled one replaces it.
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Whether the app was last brought up by a tap on one of its notifications.
    virtual bool OpenedFromNotification() = 0;
};

// The notification service the game talks to; the app installs it at start-up (the local stand-in).
class NotificationService {
public:
    static Notifications& Get();
    static bool IsInstalled();
    static void Install(std::unique_ptr<Notifications> notifications);
};

}  // namespace sdk
