#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/core/base/QLogicBase.h"
#include "game/platform/QNotification.h"

// Plans the local notifications that call the player back while the game is not running. At each
// pause it clears the old plan and plans anew: reminders for the live events, one for when the
// energy is full again, and daily reminders at 12:20 and 20:20 for the next 12 days (daily bonus,
// daily tasks, energy). Candidates of one moment compete by the table's order and by chance; a
// day's 12:20 and 20:20 reminder of one kind exclude each other; at most 30 reach the platform.
// A resume cancels the plan.
class QNotificationLogic : public QLogicBase {
public:
    enum class NotificationType : int {
        all = 0,
        allEvent = 1,
        energyFull = 2,
        notificationOn1220 = 3,
        notificationOn2020 = 4
    };

    // A planned notification before the choice, with what it competes by.
    struct NotificationWithOrder {
        QNotification::sNotification notifycation;
        int order = 0;
        NotificationType type = NotificationType::all;
        // The same kind's reminder of the other hour of the same day; choosing one excludes the other.
        NotificationWithOrder* mutexNotification = nullptr;
        std::string debugInfo;
        int notificationId = 0;
    };

    static constexpr int MAX_NOTIFICATION_COUNT = 30;
    static constexpr int MAX_TIMES_OF_NOTIFICATION_1220 = 12;
    static constexpr int SECONDS_IN_DAY = 86400;

    static constexpr int kEnergyNotificationId = 1001;
    static constexpr int kDailyBonusNotificationId = 2001;
    static constexpr int kDailyTaskNotificationId = 3001;
    static constexpr int kDailyTaskRewardNotificationId = 3002;

    void registerEvents() override;

    // Plans from the current state and hands the chosen ones to the platform; answers them.
    std::vector<QNotification::sNotification> ScheduleNotifications();
    static void ClearNotifications();
    // The device's system version takes local notifications (above 6).
    static bool IsSupportNotify();

    // Why a moment does not suit a notification, or none when it does.
    static std::optional<std::string> IsDateTimeApproriate(const base::DateTime& t,
                                                           const base::DateTime& now);
    // The valid notification ids of a comma-separated list; errors are logged with `from`.
    static std::vector<int> GetNotificationIds(const std::string& text, const std::string& from);

    const std::vector<std::shared_ptr<NotificationWithOrder>>& Candidates() const { return _notifications; }

protected:
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    static void TrackNotify();

    std::shared_ptr<NotificationWithOrder> CreateNotification(int seqId, const base::DateTime& t,
                                                              int notificationId,
                                                              NotificationType type) const;
    void AddNotification(std::shared_ptr<NotificationWithOrder> candidate, const base::DateTime& moment,
                         bool pair);

    void ScheduleNotificationsForEvent();
    int ScheduleNotice(const std::vector<int>& ids, int counter, base::DateTime from,
                       const base::DateTime& to, int hour, int minute, NotificationType type);
    void ScheduleNotificationsForEnergyFull();
    void ScheduleNotificationsNormal(int clock);
    std::vector<QNotification::sNotification> Choose() const;

    std::vector<std::shared_ptr<NotificationWithOrder>> _notifications;
    std::vector<base::DateTime> _scheduledDateTimes;
    int _pauseCallback = -1;
};
