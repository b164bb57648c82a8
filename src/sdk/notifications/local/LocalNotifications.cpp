/*
 * Keeps channels and scheduled notifications in memory and mirrors them to a JSON file. Changes go
 * through Write, which posts a single Flush to the answer queue, and Flush rewrites the whole
 * document from the current members rather than appending. A channel must be registered before
 * Send names it. Nothing here reads the file back, so a new object starts with an empty schedule.
 */
#include "sdk/notifications/local/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "sdk/service/AnswerQueue.h"

namespace sdk {

std::filesystem::path LocalNotifications::ScheduleFile() {
    return base::Preferences::DataFolder() / "notifications.json";
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Channel ids stay unique: registering a known id overwrites the entry in its place, so the
    // order of the list is that of first registration.
    auto same = std::find_if(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (same != channels_.end()) {
        *same = channel;
    } else {
        channels_.push_back(channel);
    }
    Write();
}

void LocalNotifications::Send(const LocalNotification& notification) {
    // The platform drops a notification on a channel it does not know.
    bool known = std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& channel) {
        return channel.id == notification.channelId;
    });
    if (!known) {
        base::Log::Warning("[notifications] no channel " + notification.channelId + ": dropped");
        return;
    }
    scheduled_[notification.id] = notification;
    Write();
}

void LocalNotifications::Cancel(int id) {
    // An unknown id changes nothing, so it causes no write.
    if (scheduled_.erase(id) > 0) Write();
}

void LocalNotifications::CancelAll() {
    ++cancelAllCount_;
    scheduled_.clear();
    Write();
}

std::vector<LocalNotification> LocalNotifications::Scheduled() const {
    std::vector<LocalNotification> list;
    for (const auto& [id, notification] : scheduled_) list.push_back(notification);
    // The map yields ids in ascending order and a stable sort keeps that order for equal times: id
    // 7 at 1000, id 3 at 1000 and id 5 at 500 come out as 5, 3, 7.
    std::stable_sort(list.begin(), list.end(), [](const LocalNotification& a, const LocalNotification& b) {
        return a.fireTimeUnix < b.fireTimeUnix;
    });
    return list;
}

void LocalNotifications::Write() {
    // One write a frame however many changes it made: a plan is cleared and sent a notification at
    // a time.
    if (writePending_) return;
    writePending_ = true;
    // The posted answer can outlive this object. The weak pointer expires with alive_, so a late
    // answer leaves the dangling this untouched; the destructor has by then written what was
    // pending.
    std::weak_ptr<bool> alive = alive_;
    AnswerQueue::Post([this, alive] {
        if (alive.lock()) Flush();
    });
}

void LocalNotifications::Flush() {
    // Cleared before the write, so a change made after this point posts a new flush, even when
    // this one fails.
    writePending_ = false;
    nlohmann::ordered_json document;
    document["channels"] = nlohmann::ordered_json::array();
    for (const NotificationChannel& channel : channels_) {
        document["channels"].push_back(
            {{"id", channel.id}, {"name", channel.name}, {"importance", channel.importance}});
    }
    document["scheduled"] = nlohmann::ordered_json::array();
    for (const LocalNotification& notification : Scheduled()) {
        base::DateTime local = base::DateTime::FromUnixSeconds(notification.fireTimeUnix).ToLocal();
        document["scheduled"].push_back({{"id", notification.id},
                                         {"channel", notification.channelId},
                                         {"fireTime", notification.fireTimeUnix},
                                         {"fireTimeLocal", local.Format("yyyy-MM-dd HH:mm:ss")},
                                         {"title", notification.title},
                                         {"text", notification.text}});
    }
    try {
        std::filesystem::create_directories(ScheduleFile().parent_path());
        base::WriteAtomically(ScheduleFile(), document.dump(2) + "\n");
    } catch (const std::exception& error) {
        // A failed write is logged and goes no further, which also matters because the destructor
        // calls Flush and must not throw.
        base::Log::Exception("notification schedule", error);
    }
}

}  // namespace sdk
