/*
 * Turns mail records into JSON and back. Mail sits at the top and passes the nested parts down:
 * its content reads and writes the sender and the gift, and the gift does the same for its
 * rewards. Reading goes field by field and replaces what the record held, except that a gift or
 * sender given something other than an object stays as it was. Numbers are read through the server
 * number readers but written as plain JSON integers.
 */
#include "game/playerdata/server/QJsonMail.h"

#include <nlohmann/json.hpp>

#include "game/playerdata/server/ServerNumbers.h"

namespace QJson {
namespace {

// The search resumes behind the inserted text. Escaping puts in a quote of its own, so searching
// from the same place would find it again and never end. from must not be empty, for it would
// match everywhere.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Backslashes already in the text are not doubled: a"b becomes a\"b, and UnescapeQuotes takes that
// one backslash away again.
std::string EscapeQuotes(const std::string& text) { return ReplaceAll(text, "\"", "\\\""); }
std::string UnescapeQuotes(const std::string& text) { return ReplaceAll(text, "\\\"", "\""); }

// The value under key kept as it is, or none when the key is missing.
std::shared_ptr<base::Json> KeptAsIs(const base::Json& object, std::string_view key) {
    const base::Json* value = base::FindKey(object, key);
    // A deep copy, so the record can outlive the parsed document.
    return value ? std::make_shared<base::Json>(*value) : nullptr;
}

base::Json OrNull(const std::shared_ptr<base::Json>& value) { return value ? *value : base::Json(); }

}  // namespace

void MailDataReward::ReadJson(const base::Json& json) {
    itemId = ReadInt32(json, "id");
    itemCount = ReadInt32(json, "count");
}

base::Json MailDataReward::WriteJson() const {
    base::Json json = base::Json::object();
    json["id"] = itemId;
    json["count"] = itemCount;
    return json;
}

MailData::MailData() : extra(std::make_shared<base::Json>(base::Json::object())) {}

void MailData::ReadJson(const base::Json& json) {
    if (!json.is_object()) return;
    // Cleared before the lookup, so a missing or non-array "rewards" leaves no rewards from an
    // earlier read.
    rewards.clear();
    if (const base::Json* list = base::FindKey(json, "rewards"); list && list->is_array()) {
        for (const base::Json& entry : *list) {
            MailDataReward reward;
            reward.ReadJson(entry);
            rewards.push_back(reward);
        }
    }
    extra = KeptAsIs(json, "extra");
}

base::Json MailData::WriteJson() const {
    base::Json json = base::Json::object();
    if (!rewards.empty()) {
        base::Json list = base::Json::array();
        for (const MailDataReward& reward : rewards) list.push_back(reward.WriteJson());
        json["rewards"] = std::move(list);
    }
    json["extra"] = OrNull(extra);
    return json;
}

void MailFromData::ReadJson(const base::Json& json) {
    if (!json.is_object()) return;
    id = base::GetString(json, "id");
    name = UnescapeQuotes(base::GetString(json, "name"));
    img = UnescapeQuotes(base::GetString(json, "img"));
}

base::Json MailFromData::WriteJson() const {
    base::Json json = base::Json::object();
    json["id"] = id;
    json["name"] = EscapeQuotes(name);
    json["img"] = EscapeQuotes(img);
    return json;
}

void MailContent::ReadJson(const base::Json& json) {
    type = base::GetString(json, "type");
    message = base::GetString(json, "message");
    message_id = base::GetString(json, "message_id");
    title = base::GetString(json, "title");
    title_id = base::GetString(json, "title_id");
    from.reset();
    if (const base::Json* value = base::FindKey(json, "from"); value && !value->is_null()) {
        // A value that is neither null nor an object still creates a sender, with empty texts, and
        // WriteJson then writes it. The same goes for "data" below, which gets a default gift.
        from.emplace().ReadJson(*value);
    }
    message_params = KeptAsIs(json, "message_params");
    title_params = KeptAsIs(json, "title_params");
    data.reset();
    if (const base::Json* value = base::FindKey(json, "data"); value && !value->is_null()) {
        data.emplace().ReadJson(*value);
    }
}

base::Json MailContent::WriteJson() const {
    base::Json json = base::Json::object();
    json["type"] = type;
    json["message"] = message;
    json["message_id"] = message_id;
    json["title"] = title;
    json["title_id"] = title_id;
    if (from) json["from"] = from->WriteJson();
    json["message_params"] = OrNull(message_params);
    json["title_params"] = OrNull(title_params);
    if (data) json["data"] = data->WriteJson();
    return json;
}

void Mail::ReadJson(const base::Json& json) {
    id = base::GetString(json, "_id");
    // Without "content" the nested read is not called, so the reset is what removes an earlier
    // mail's texts and gift.
    content = MailContent();
    if (const base::Json* value = base::FindKey(json, "content")) content.ReadJson(*value);
    to = base::GetString(json, "to");
    createdTime = ReadInt32(json, "created_time");
}

base::Json Mail::WriteJson() const {
    base::Json json = base::Json::object();
    json["_id"] = id;
    json["content"] = content.WriteJson();
    json["to"] = to;
    json["created_time"] = createdTime;
    return json;
}

}  // namespace QJson
