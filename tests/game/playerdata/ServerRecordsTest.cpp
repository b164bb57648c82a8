/*
 * Reads mails and rankings from literal JSON and compares the result as exact text, so key order
 * and the choice between null and a left-out key count too. One parameterized test walks kCases: a
 * mail is read and written back, while a ranking is only read and then flattened by Summary. Two
 * separate tests cover the sender's quote escaping as a round trip and the state of a gift that
 * was never read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "base/Json.h"
#include "game/playerdata/server/QJsonMail.h"
#include "game/playerdata/server/QJsonRank.h"

namespace playerdatatest {
namespace {

// Uses EXPECT because a gtest ASSERT cannot return from a function with a value. After a parse
// error the test therefore goes on with whatever the document holds.
base::Json Parse(const std::string& text) {
    base::Json json;
    std::string error;
    EXPECT_TRUE(base::ParseJson(text, json, &error)) << error;
    return json;
}

// A ranking as one line: "id self [uid:score:rank ...]", or "none" for missing rows.
std::string Summary(const QJson::RankData& rank) {
    // An empty id still leaves its space, and each row ends in one, which is why the expected
    // texts look like " 0 []" and "[a:1200:1 ]".
    std::string out = rank.rankId + " " + std::to_string(rank.selfRank) + " ";
    if (!rank.rankList) return out + "none";
    out += "[";
    for (const auto& item : *rank.rankList) {
        out += item.uid + ":" + std::to_string(item.score) + ":" + std::to_string(item.rank) + " ";
    }
    return out + "]";
}

struct RecordCase {
    const char* name;
    const char* input;
    // The mail read from input and written back; for rankings, the summary.
    const char* expected;
    // The default lets the mail cases leave this field out.
    bool ranking = false;
};

// Found by gtest through the namespace of RecordCase, so it has to stay beside the type. Failures
// then print the case name.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class ServerRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ServerRecords, ReadAndWrittenAsTheProtocolSays) {
    const RecordCase& c = GetParam();
    if (c.ranking) {
        QJson::RankData rank;
        rank.ReadJson(Parse(c.input));
        EXPECT_EQ(Summary(rank), c.expected);
    } else {
        QJson::Mail mail;
        mail.ReadJson(Parse(c.input));
        EXPECT_EQ(base::DumpJson(mail.WriteJson()), c.expected);
    }
}

// A number text must be numeric to its end and fit its field: "40" reads 40, but "12a" reads 0 and
// not 12, and 99999999999 as a count reads 0. The largest 64-bit score is kept. Absent parameters
// are written as null, whereas an absent sender or gift leaves its key out. A sender's quote gains
// a backslash in the value, and the JSON dump then escapes both characters, giving three
// backslashes before the quote.
const RecordCase kCases[] = {
    {"AnEmptyMailHasEmptyTextsZeroTimeAndNoSenderOrGift", R"({})",
     R"({"_id":"","content":{"type":"","message":"","message_id":"","title":"","title_id":"","message_params":null,"title_params":null},"to":"","created_time":0})"},
    {"ParametersAreKeptAsTheyAre",
     R"({"_id":"m1","to":"u9","created_time":1700000000,"content":{"type":"gift","title_id":"TID_X","message_params":{"b":[1,{"c":null}],"a":"x"},"title_params":[]}})",
     R"({"_id":"m1","content":{"type":"gift","message":"","message_id":"","title":"","title_id":"TID_X","message_params":{"b":[1,{"c":null}],"a":"x"},"title_params":[]},"to":"u9","created_time":1700000000})"},
    {"ASenderWritesItsQuotesEscapedOnceMore",
     R"({"content":{"from":{"id":"f1","name":"Ann \"Pip\"","img":"http://p/\"a\".png"}}})",
     R"({"_id":"","content":{"type":"","message":"","message_id":"","title":"","title_id":"","from":{"id":"f1","name":"Ann \\\"Pip\\\"","img":"http://p/\\\"a\\\".png"},"message_params":null,"title_params":null},"to":"","created_time":0})"},
    {"ASenderThatIsNoObjectStaysEmpty", R"({"content":{"from":"f1"}})",
     R"({"_id":"","content":{"type":"","message":"","message_id":"","title":"","title_id":"","from":{"id":"","name":"","img":""},"message_params":null,"title_params":null},"to":"","created_time":0})"},
    {"AGiftWithoutRewardsOrExtraWritesExtraAlone", R"({"content":{"data":{}}})",
     R"({"_id":"","content":{"type":"","message":"","message_id":"","title":"","title_id":"","message_params":null,"title_params":null,"data":{"extra":null}},"to":"","created_time":0})"},
    {"RewardsWithMissingOrBadNumbersReadZero",
     R"({"created_time":"12a","content":{"data":{"rewards":[{"id":3,"count":"40"},{"count":2},{"id":"x","count":99999999999}],"extra":{"k":1}}}})",
     R"({"_id":"","content":{"type":"","message":"","message_id":"","title":"","title_id":"","message_params":null,"title_params":null,"data":{"rewards":[{"id":3,"count":40},{"id":0,"count":2},{"id":0,"count":0}],"extra":{"k":1}}},"to":"","created_time":0})"},
    {"ARankingReadsItsNumbersFromTexts",
     R"({"rank_id":"week","self_rank":"4","lists":[{"uid":"a","score":"1200","rank":"1"},{"uid":"b","score":"12a","rank":2},{"score":"9223372036854775807"}]})",
     "week 4 [a:1200:1 b:0:2 :9223372036854775807:0 ]", true},
    {"ARankingWithoutListsHasNoRows", R"({"rank_id":"week","self_rank":"x"})", "week 0 none", true},
    {"ARankingWithAnEmptyListHasNoneOfThem", R"({"self_rank":"99999999999999999999","lists":[]})", " 0 []",
     true},
};

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ServerRecords, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ServerRecordsQuotes, NamesAndPicturesComeBackAsTheyWere) {
    // The hard inputs already hold backslashes: a text that is itself a backslash and a quote must
    // not shrink to a bare quote when reading undoes the extra escaping, and a final backslash
    // must survive.
    for (const char* text : {"plain", "Ann \"Pip\"", "\\\"", "a\\", "\"\"\\\\\"", "果\"园"}) {
        QJson::MailFromData from;
        from.id = "i";
        from.name = text;
        from.img = std::string(text) + ".png";
        QJson::MailFromData back;
        back.ReadJson(Parse(base::DumpJson(from.WriteJson())));
        EXPECT_EQ(back.name, from.name);
        EXPECT_EQ(back.img, from.img);
    }
}

TEST(ServerRecordsDefaults, AFreshGiftHasAnEmptyExtraObject) {
    QJson::MailData data;
    ASSERT_NE(data.extra, nullptr);
    // A gift made in code writes an empty object here, while one read from an object without the
    // key writes null, as the gift case in kCases shows.
    EXPECT_EQ(base::DumpJson(data.WriteJson()), R"({"extra":{}})");
    data.ReadJson(Parse("[1]"));  // not an object: nothing is read
    EXPECT_EQ(base::DumpJson(data.WriteJson()), R"({"extra":{}})");
}

}  // namespace
}  // namespace playerdatatest
