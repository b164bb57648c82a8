#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

// The mail records of the game server's protocol. Every field is public; a missing text reads as
// "", a missing or unreadable number as 0, and an object "kept as it is" holds none when absent.
namespace QJson {

// One item of a mail's gift.
class MailDataReward {
public:
    int itemId = 0;
    int itemCount = 0;

    void ReadJson(const base::Json& json);
    base::Json WriteJson() const;
};

// A mail's gift and the extras the server attaches.
class MailData {
public:
    std::vector<MailDataReward> rewards;
    std::shared_ptr<base::Json> extra;  // starts as an empty object

    MailData();
    // Reads only from an object; there a missing "extra" leaves none.
    void ReadJson(const base::Json& json);
    // "rewards" only when there are some; "extra" always (null when none).
    base::Json WriteJson() const;
};

// Who sent a mail. Name and picture address are stored with their double quotes escaped once
// more, on top of JSON's own escaping, and read back without.
class MailFromData {
public:
    std::string id;
    std::string name;
    std::string img;

    // Reads only from an object.
    void ReadJson(const base::Json& json);
    base::Json WriteJson() const;
};

// A mail's texts, their keys and parameters, its sender and its gift.
class MailContent {
public:
    std::string type;
    std::string message;
    std::string message_id;
    std::string title;
    std::string title_id;
    std::optional<MailFromData> from;
    std::shared_ptr<base::Json> message_params;
    std::shared_ptr<base::Json> title_params;
    std::optional<MailData> data;

    void ReadJson(const base::Json& json);
    // "from" and "data" only when present.
    base::Json WriteJson() const;
};

// One mail of the player's mailbox.
class Mail {
public:
    std::string id;
    MailContent content;
    std::string to;
    int createdTime = 0;

    void ReadJson(const base::Json& json);
    base::Json WriteJson() const;
};

}  // namespace QJson
