#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "sdk/notifications/Notifications.h"

namespace sdk {

// Notifications on a desktop: nothing pops up, but the schedule is kept and written to
// "notifications.json" in the data folder in the frame after it changed, soonest first, each with
// its fire time as Unix seconds and as the local clock reads it, so that a player or a test can see
// what would come.
class LocalNotifications final : public Notifications {
public:
    ~LocalNotifications() override {
        if (writePending_) Flush();
    }

    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    // A desktop window is never opened from a notification, unless a test says it was.
    bool OpenedFromNotification() override { return openedFromNotification_; }
    void SetOpenedFromNotification(bool opened) { openedFromNotification_ = opened; }

    // Soonest first; equal moments by id.
    std::vector<LocalNotification> Scheduled() const;
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    int CancelAllCount() const { return cancelAllCount_; }

    static std::filesystem::path ScheduleFile();
    // Writes the file now.
    void Flush();

private:
    void Write();

    std::vector<NotificationChannel> channels_;
    std::map<int, LocalNotification> scheduled_;
    int cancelAllCount_ = 0;
    bool openedFromNotification_ = false;
    bool writePending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sdk
