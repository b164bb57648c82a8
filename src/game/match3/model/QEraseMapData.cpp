/*
 * Turns level JSON into QEraseMapData records and back, and answers questions about a record. Text
 * is parsed, split into pages if it is an array, cleared of null members, read through the field
 * tables, checked for weights too large to sum, and then adjusted by VersionFix unless the caller
 * wants it as saved. Element, layer and target names stay strings in the record and become enums
 * only when a query or VersionFix parses them, so a misspelt name can pass reading and throw
 * later. Failures are thrown as QEraseMapDataError, with the file name in front when they arise
 * during reading.
 */
#include "game/match3/model/QEraseMapData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "base/JsonFields.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/LevelFileKeys.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElementCreator.h"

namespace {

// Level files spell names with their case; the tables' lookups ignore it, so compare here.
template <typename E>
std::optional<E> ExactName(std::string_view text) {
    return base::EnumFromName<E>(text);
}

template <typename E>
E ParseExact(std::string_view text, std::string_view kind) {
    // The kind ends the message, so it carries its own article: "Bom" is not an element name.
    if (auto value = ExactName<E>(text)) return *value;
    throw QEraseMapDataError("\"" + std::string(text) + "\" is not " + std::string(kind));
}

// Null counts as absent everywhere in a level file.
void DropNullMembers(base::Json& value) {
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (it->is_null()) {
                // Erasing hands back the next member, so the iterator must not be advanced as
                // well, or that member would be skipped.
                it = value.erase(it);
            } else {
                DropNullMembers(*it);
                ++it;
            }
        }
    } else if (value.is_array()) {
        // Only members of objects are dropped. A null that is itself an array item stays, so the
        // items after it keep their positions.
        for (auto& item : value) DropNullMembers(item);
    }
}

// These entries stay out of the weight sum in CheckCreatorWeights, though a negative value is
// still refused for them.
bool IsJellyPercentage(const std::string& name) {
    return name == "JELLY_L1" || name == "JELLY_L2" || name == "JELLY_L3";
}

// A drop table's weights are scaled by the creator's base before they are summed and drawn from,
// and a weight grid's by the cells it covers: both must stay within what a draw can sum.
void CheckCreatorWeights(const QEraseMapData::CreatorData& creator, const std::string& where) {
    // Dividing the limit once replaces scaling every weight: a sum that stays within it can be
    // multiplied by the base and still fit an int.
    constexpr std::int64_t kLimit =
        std::numeric_limits<int>::max() / QEraseElementCreator::CreatorNormal::WEIGHT_SCALE_BASE;
    // Held in 64 bits, so that a sum past the int range is seen as too large instead of wrapping.
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < creator.elements.size(); ++i) {
        const auto& entry = creator.elements[i];
        std::string cell = fmt::format("{}.elements[{}].v", where, i);
        if (entry.v < 0) throw QEraseMapDataError(fmt::format("{}: the weight {} is below 0", cell, entry.v));
        if (IsJellyPercentage(entry.k)) continue;
        sum += entry.v;
        if (sum > kLimit)
            throw QEraseMapDataError(fmt::format("{}: the weights of {} sum past {}", cell, where, kLimit));
    }
}

void CheckGridWeights(const QEraseMapData::ItemBoosterConfig& grid, std::int64_t cells,
                      const std::string& where) {
    // If every cell had the largest allowed weight, the total would still fit an int. A 9 x 9
    // board has 81 cells, so the limit is 2147483647 / 81 = 26512143. The max keeps the divisor at
    // 1 or more.
    const std::int64_t limit = std::numeric_limits<int>::max() / std::max<std::int64_t>(cells, 1);
    const std::pair<const char*, int> weights[] = {
        {"normal", grid.normal}, {"special1", grid.special1}, {"special2", grid.special2}};
    for (auto [name, weight] : weights) {
        if (weight < 0 || weight > limit)
            throw QEraseMapDataError(fmt::format("{}.{}: the weight {} is outside 0 to {} for this board",
                                                 where, name, weight, limit));
    }
}

void CheckWeights(const QEraseMapData& record) {
    for (std::size_t i = 0; i < record.creators.size(); ++i)
        CheckCreatorWeights(record.creators[i], fmt::format("creators[{}]", i));
    if (record.magicBoxCreator) CheckCreatorWeights(*record.magicBoxCreator, "magicBoxCreator");
    // A width or height below 1 counts as 1 here. The cast comes before the multiplication, so the
    // product is formed in 64 bits.
    std::int64_t cells = static_cast<std::int64_t>(std::max(record.width, 1)) * std::max(record.height, 1);
    CheckGridWeights(record.itemBoosterConfig, cells, "itemBoosterConfig");
    CheckGridWeights(record.cellWeightConfig, cells, "cellWeightConfig");
    CheckGridWeights(record.collectionWeightConfig, cells, "collectionWeightConfig");
    CheckGridWeights(record.giftBoxWeightConfig, cells, "giftBoxWeightConfig");
}

}  // namespace

// An optional field reads from any non-null value and writes null for none, which the record's
// writer then leaves out.
template <typename T>
struct base::JsonCodec<std::optional<T>> {
    static bool Read(const Json& in, std::optional<T>& out, JsonReadContext& context, FieldStyle style) {
        // Read into a temporary first: when the inner value cannot be read, the caller's optional
        // keeps what it had.
        T value{};
        if (!JsonCodec<T>::Read(in, value, context, style)) return false;
        out = std::move(value);
        return true;
    }
    static void Write(Json& out, const std::optional<T>& value, FieldStyle style) {
        if (value)
            JsonCodec<T>::Write(out, *value, style);
        else
            out = nullptr;
    }
};

using Map = QEraseMapData;

// The unnamed pointer is only a tag whose type picks the overload; it is never read. Each table is
// a local static, built on the first call and shared from then on.
inline const base::FieldTable<QCoordinate>& JsonFields(const QCoordinate*) {
    static const base::FieldTable<QCoordinate> table{{"x", &QCoordinate::x}, {"y", &QCoordinate::y}};
    return table;
}
inline const base::FieldTable<Map::SubAreaConfig>& JsonFields(const Map::SubAreaConfig*) {
    static const base::FieldTable<Map::SubAreaConfig> table{{"basePoint", &Map::SubAreaConfig::basePoint}};
    return table;
}
// The strings in these tables are the keys of the level files and need not follow the member
// names. A member can be renamed freely, but a changed string no longer matches the files already
// saved.
inline const base::FieldTable<Map::LayerData>& JsonFields(const Map::LayerData*) {
    static const base::FieldTable<Map::LayerData> table{{"layer", &Map::LayerData::layer},
                                                        {"elements", &Map::LayerData::elements},
                                                        {"eleParams", &Map::LayerData::eleParams}};
    return table;
}
inline const base::FieldTable<Map::ButtonInfo>& JsonFields(const Map::ButtonInfo*) {
    static const base::FieldTable<Map::ButtonInfo> table{{"buttonIndex", &Map::ButtonInfo::buttonIndex},
                                                         {"buttonCos", &Map::ButtonInfo::buttonCos}};
    return table;
}
inline const base::FieldTable<Map::LadderInfo>& JsonFields(const Map::LadderInfo*) {
    static const base::FieldTable<Map::LadderInfo> table{{"ladderIndex", &Map::LadderInfo::ladderIndex},
                                                         {"ladderCos", &Map::LadderInfo::ladderCos}};
    return table;
}
inline const base::FieldTable<Map::PrePlaceList>& JsonFields(const Map::PrePlaceList*) {
    static const base::FieldTable<Map::PrePlaceList> table{{"elements", &Map::PrePlaceList::elements}};
    return table;
}
inline const base::FieldTable<Map::KeyValue>& JsonFields(const Map::KeyValue*) {
    static const base::FieldTable<Map::KeyValue> table{{"k", &Map::KeyValue::k}, {"v", &Map::KeyValue::v}};
    return table;
}
inline const base::FieldTable<Map::CreatorData>& JsonFields(const Map::CreatorData*) {
    static const base::FieldTable<Map::CreatorData> table{{"elements", &Map::CreatorData::elements},
                                                          {"creatorType", &Map::CreatorData::creatorType}};
    return table;
}
inline const base::FieldTable<Map::GenPos>& JsonFields(const Map::GenPos*) {
    static const base::FieldTable<Map::GenPos> table{
        {"x", &Map::GenPos::x}, {"y", &Map::GenPos::y}, {"creator", &Map::GenPos::creator}};
    return table;
}
inline const base::FieldTable<Map::Target>& JsonFields(const Map::Target*) {
    static const base::FieldTable<Map::Target> table{
        {"name", &Map::Target::name}, {"count", &Map::Target::count}, {"autoCount", &Map::Target::autoCount}};
    return table;
}
inline const base::FieldTable<Map::CollectionTarget>& JsonFields(const Map::CollectionTarget*) {
    static const base::FieldTable<Map::CollectionTarget> table{
        {"isTarget", &Map::CollectionTarget::isTarget}, {"total", &Map::CollectionTarget::total},
        {"min", &Map::CollectionTarget::min},           {"elements", &Map::CollectionTarget::elements},
        {"genPos", &Map::CollectionTarget::genPos},     {"collectPos", &Map::CollectionTarget::collectPos}};
    return table;
}
inline const base::FieldTable<Map::CoordinatePair>& JsonFields(const Map::CoordinatePair*) {
    static const base::FieldTable<Map::CoordinatePair> table{{"from", &Map::CoordinatePair::from},
                                                             {"to", &Map::CoordinatePair::to}};
    return table;
}
inline const base::FieldTable<Map::ItemBoosterConfig>& JsonFields(const Map::ItemBoosterConfig*) {
    static const base::FieldTable<Map::ItemBoosterConfig> table{
        {"normal", &Map::ItemBoosterConfig::normal},
        {"special1", &Map::ItemBoosterConfig::special1},
        {"special2", &Map::ItemBoosterConfig::special2},
        {"special1Cells", &Map::ItemBoosterConfig::special1Cells},
        {"special2Cells", &Map::ItemBoosterConfig::special2Cells}};
    return table;
}
inline const base::FieldTable<Map>& JsonFields(const Map*) {
    // The keys at the top level of a page. The mode is stored as a number, so giving its
    // enumerators other values would change what existing files mean. A field added here is read
    // and written at once, without a change to FromJson or ToJson.
    static const base::FieldTable<Map> table{
        {"version", &Map::version},
        {"width", &Map::width},
        {"height", &Map::height},
        {"mapType", &Map::mapType},
        {"sortAreaMap", &Map::sortAreaMap},
        {"subAreaWidth", &Map::subAreaWidth},
        {"subAreaHeight", &Map::subAreaHeight},
        {"basePoint", &Map::basePoint},
        {"subAreas", &Map::subAreas},
        {"mode", &Map::mode, base::FieldStyle::EnumAsNumber},
        {"limit", &Map::limit},
        {"layers", &Map::layers},
        {"buttonInfo", &Map::buttonInfo},
        {"ladderInfo", &Map::ladderInfo},
        {"prePlacedElement", &Map::prePlacedElement},
        {"creators", &Map::creators},
        {"magicBoxCreator", &Map::magicBoxCreator},
        {"jamBagCountLimit", &Map::jamBagCountLimit},
        {"genPositions", &Map::genPositions},
        {"targets", &Map::targets},
        {"collectionTarget", &Map::collectionTarget},
        {"wormHole", &Map::wormHole},
        {"itemBoosterConfig", &Map::itemBoosterConfig},
        {"cellWeightConfig", &Map::cellWeightConfig},
        {"collectionWeightConfig", &Map::collectionWeightConfig},
        {"giftBoxWeightConfig", &Map::giftBoxWeightConfig},
        {"introCells", &Map::introCells},
        {"introCellKey", &Map::introCellKey},
        {"mouseRefreshCount", &Map::mouseRefreshCount},
    };
    return table;
}

// Throws on an unknown name and does not fall back to NULL_, so a typing error in a level cannot
// pass for an empty position.
QElementName ParseElementName(std::string_view text) {
    return ParseExact<QElementName>(text, "an element name");
}
QElementLayer ParseElementLayer(std::string_view text) {
    return ParseExact<QElementLayer>(text, "a layer name");
}
QLvTarget ParseLvTarget(std::string_view text) { return ParseExact<QLvTarget>(text, "a target name"); }

namespace {
// Keeps order and length, so the name at index i belongs to the text at index i. The first unknown
// name throws and no partial list comes back.
std::vector<QElementName> ParseNames(const std::vector<std::string>& texts) {
    std::vector<QElementName> names;
    names.reserve(texts.size());
    for (const auto& text : texts) names.push_back(ParseElementName(text));
    return names;
}
}  // namespace

std::vector<QElementName> QEraseMapData::LayerData::GetElements() const { return ParseNames(elements); }
std::vector<QElementName> QEraseMapData::PrePlaceList::GetElements() const { return ParseNames(elements); }

QEraseMapData QEraseMapData::FromJson(const base::Json& json, std::string_view fileName, Reading reading) {
    std::string where = fileName.empty() ? std::string("level") : std::string(fileName);
    if (!json.is_object())
        throw QEraseMapDataError(where + ": expected an object, found " + std::string(json.type_name()));
    // The caller's document is const, so the nulls are dropped from a copy.
    base::Json document = json;
    DropNullMembers(document);
    QEraseMapData record;
    std::string error;
    if (!base::ReadRecord(document, record, &error)) throw QEraseMapDataError(where + ": " + error);
    // The weight checks know the path inside the record but not the file, so their error is caught
    // and thrown again with the file in front, as in "level: creators[2].elements[0].v: ...".
    try {
        CheckWeights(record);
    } catch (const QEraseMapDataError& fault) {
        throw QEraseMapDataError(where + ": " + fault.what());
    }
    // The weights are checked for both ways of reading. A record read as saved keeps its MONSTER
    // targets and its sub-area size as written.
    if (reading == Reading::AsSaved) return record;
    try {
        record.VersionFix();
    } catch (const QEraseMapDataError& fault) {
        // Parsing target names is the one step of VersionFix that throws this error, so the
        // message can point at the targets.
        throw QEraseMapDataError(where + ": targets: " + fault.what());
    }
    return record;
}

QEraseMapData QEraseMapData::FromJsonText(std::string_view text, std::string_view fileName, Reading reading) {
    base::Json json;
    std::string error;
    if (!base::ParseJson(text, json, &error)) {
        throw QEraseMapDataError((fileName.empty() ? std::string("level") : std::string(fileName)) + ": " +
                                 error);
    }
    return FromJson(json, fileName, reading);
}

std::vector<QEraseMapData> QEraseMapData::PagesFromJson(const base::Json& json, std::string_view fileName,
                                                        Reading reading) {
    // A document that is not an array is taken as a single page; if it is not an object either,
    // FromJson rejects it.
    if (!json.is_array()) return {FromJson(json, fileName, reading)};
    // An empty array is an error, so a caller that gets a list back can rely on at least one page.
    if (json.empty()) {
        throw QEraseMapDataError((fileName.empty() ? std::string("level") : std::string(fileName)) +
                                 ": an array of no pages");
    }
    std::vector<QEraseMapData> pages;
    pages.reserve(json.size());
    // One bad page fails the whole read. The error names the file but not the index of the page.
    for (const auto& page : json) pages.push_back(FromJson(page, fileName, reading));
    return pages;
}

std::vector<QEraseMapData> QEraseMapData::PagesFromJsonText(std::string_view text, std::string_view fileName,
                                                            Reading reading) {
    base::Json json;
    std::string error;
    if (!base::ParseJson(text, json, &error)) {
        throw QEraseMapDataError((fileName.empty() ? std::string("level") : std::string(fileName)) + ": " +
                                 error);
    }
    return PagesFromJson(json, fileName, reading);
}

// Reports keys that the field tables do not list and leaves the document as it is. Unlike the name
// parsers it collects its findings and does not throw on them.
std::vector<std::string> UnknownLevelKeys(const base::Json& json) {
    std::vector<std::string> keys;
    base::FindUnknownKeys<QEraseMapData>(json, "", keys);
    return keys;
}

base::Json QEraseMapData::ToJson() const {
    base::Json out;
    base::WriteRecord(*this, out);
    // Only the optional fields can be null; an empty creator would make one, so they stay out.
    for (auto it = out.begin(); it != out.end();) {
        if (it->is_null())
            it = out.erase(it);
        else
            ++it;
    }
    return out;
}

std::string QEraseMapData::ToJsonText() const { return base::DumpJson(ToJson(), 4); }

// Unknown target names throw here, as every target is parsed. Only the last MONSTER target goes:
// MONSTER, COIN, MONSTER becomes MONSTER, COIN. A second call would remove the remaining one, so
// run this once per record read.
void QEraseMapData::VersionFix() {
    std::optional<std::size_t> lastMonster;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (ParseLvTarget(targets[i].name) == QLvTarget::MONSTER) lastMonster = i;
    }
    // Erased after the loop, so the indices stay valid while the targets are walked.
    if (lastMonster) targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(*lastMonster));
    // Up to version 4 the whole board becomes one sub-area, whatever the file says; from version 5
    // the file's own size stands. The version number itself is not raised.
    if (version <= 4) {
        subAreaWidth = width;
        subAreaHeight = height;
    }
}

// The first layer of that name wins. The pointer leads into this record, so it holds only while
// the record lives and its layers are not changed. Null means the level has no such layer, which
// differs from a layer with an empty list.
const std::vector<std::string>* QEraseMapData::GetLayer(QElementLayer layer) const {
    std::string_view name = base::EnumName(layer);
    for (const auto& data : layers) {
        if (data.layer == name) return &data.elements;
    }
    return nullptr;
}

QElementName QEraseMapData::GetElement(QCoordinate co) const {
    // Decided before the layer is looked up, so a position outside the board gives NULL_ even in a
    // level without an OBJECT layer.
    if (!co.IsInBox(width, height)) return QElementName::NULL_;
    const auto* objects = GetLayer(QElementLayer::OBJECT);
    // A missing OBJECT layer or a short one has no answer; the board build rejects both.
    if (objects == nullptr) throw QEraseMapDataError("the level has no OBJECT layer");
    // Layers are stored row by row, unlike the board's grid, which is stored column by column. On
    // a 9 x 9 level (3, 2) is entry 3 + 2 * 9 = 21 here, but cell 3 * 9 + 2 = 29 there.
    auto index =
        static_cast<std::size_t>(co.x) + static_cast<std::size_t>(co.y) * static_cast<std::size_t>(width);
    if (index >= objects->size()) throw QEraseMapDataError("the OBJECT layer is shorter than width x height");
    return ParseElementName((*objects)[index]);
}

// Index 100 stands for the magic box creator and is tested first, so it never reaches the list.
// Other indices outside the list give null, as does 100 when the level has no such creator. The
// pointer leads into this record.
const QEraseMapData::CreatorData* QEraseMapData::FindCreator(int index) const {
    if (index == 100) return magicBoxCreator ? &*magicBoxCreator : nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= creators.size()) return nullptr;
    return &creators[static_cast<std::size_t>(index)];
}

// In file order, with a repeated layer listed again; an unknown layer name throws.
std::vector<QElementLayer> QEraseMapData::GetAllLayers() const {
    std::vector<QElementLayer> result;
    for (const auto& data : layers) result.push_back(ParseElementLayer(data.layer));
    return result;
}

std::vector<QElementName> QEraseMapData::SampleElements() const {
    // The set keeps each spelling once, so a name that fills the board is parsed a single time.
    // The result follows the alphabetical order of the texts, not their order in the level.
    std::set<std::string> texts;
    for (const auto& data : layers) texts.insert(data.elements.begin(), data.elements.end());
    std::vector<QElementName> result;
    for (const auto& text : texts) result.push_back(ParseElementName(text));
    return result;
}

bool QEraseMapData::IsCoinLevel() const {
    bool coin = false;
    // The parse stands left of the ||, so every target name is parsed even after a coin target is
    // found, and an unknown one throws wherever it stands.
    for (const auto& target : targets) coin = ParseLvTarget(target.name) == QLvTarget::COIN || coin;
    return coin;
}

// False without the layer. The search ends at the first match, so an unknown name throws only if
// it comes before one.
bool QEraseMapData::IsElementLevel(QElementName eleName, QElementLayer layer) const {
    const auto* names = GetLayer(layer);
    if (names == nullptr) return false;
    for (const auto& text : *names) {
        if (ParseElementName(text) == eleName) return true;
    }
    return false;
}

bool QEraseMapData::IsGroupLevel(QElementGroup group, QElementLayer layer) const {
    const auto* names = GetLayer(layer);
    if (names == nullptr) return false;
    for (const auto& text : *names) {
        auto row = QTableManager::Instance().GetM3ElementByID(ParseElementName(text));
        // An element without a table row belongs to no group and is passed over.
        if (row != nullptr && row->Group() == group) return true;
    }
    return false;
}

// Compares the FOAM layers alone, and one way: each entry of the other level must be matched here,
// while extra entries here are ignored. Foam A, B in the other level against A, B, C here gives
// true; the reverse gives false. Unless both levels have a FOAM layer the answer is false.
bool QEraseMapData::IsAlmostSame(const QEraseMapData& other) const {
    bool result = false;
    for (const auto& theirs : other.layers) {
        for (const auto& mine : layers) {
            if (theirs.layer != mine.layer || theirs.layer != "FOAM") continue;
            for (std::size_t i = 0; i < theirs.elements.size(); ++i) {
                if (i >= mine.elements.size() || theirs.elements[i] != mine.elements[i]) return false;
            }
            result = true;
        }
    }
    return result;
}

std::map<int, std::map<QElementName, float>> QEraseMapData::GetEasyDropElementModify() const {
    return QEraseDefine::ConfigProtect(*this, 0.7f);
}
