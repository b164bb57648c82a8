#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "game/core/types/QElementGroup.h"
#include "game/core/types/QElementLayer.h"
#include "game/core/types/QElementName.h"
#include "game/core/types/QLvTarget.h"
#include "game/core/types/QMapMode.h"
#include "game/match3/model/QCoordinate.h"

// A level file that cannot be read, or a name in it that is not a name of its enumeration. The
// message names the file (when known) and the key or text at fault.
class QEraseMapDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Level files spell names exactly as the enumerations do; anything else aborts what parses it.
QElementName ParseElementName(std::string_view text);
QElementLayer ParseElementLayer(std::string_view text);
QLvTarget ParseLvTarget(std::string_view text);

// One page of a level as the designer saved it: board size, sub-areas, the limit, the element
// layers, creators and generator cells, targets, collection settings, wormholes, button and ladder
// chains, four per-cell weight grids and the tutorial's intro cells. It is the level file format;
// the record is never changed after loading, except by VersionFix right after reading.
class QEraseMapData {
public:
    static constexpr int MAP_VERSION = 5;

    struct SubAreaConfig {
        QCoordinate basePoint;
        bool operator==(const SubAreaConfig&) const = default;
    };
    // One element layer; entry i belongs to cell (i mod width, i div width): bottom row first.
    struct LayerData {
        std::string layer;                   // a QElementLayer name
        std::vector<std::string> elements;   // width x height element names
        std::vector<std::string> eleParams;  // empty, or one parameter text per cell
        std::vector<QElementName> GetElements() const;
        bool operator==(const LayerData&) const = default;
    };
    struct ButtonInfo {
        int buttonIndex = 0;
        std::vector<QCoordinate> buttonCos;  // in chain order
        bool operator==(const ButtonInfo&) const = default;
    };
    struct LadderInfo {
        int ladderIndex = 0;
        std::vector<QCoordinate> ladderCos;  // from the foot to the top
        bool operator==(const LadderInfo&) const = default;
    };
    // Drops that a column's generator lets fall first, in order.
    struct PrePlaceList {
        std::vector<std::string> elements;
        PrePlaceList() = default;
        explicit PrePlaceList(std::vector<std::string> names) : elements(std::move(names)) {}
        std::vector<QElementName> GetElements() const;
        bool operator==(const PrePlaceList&) const = default;
    };
    struct KeyValue {
        std::string k;  // element name
        int v = 0;      // weight; a percentage for the jelly names
        KeyValue() = default;
        KeyValue(std::string k_, int v_) : k(std::move(k_)), v(v_) {}
        bool operator==(const KeyValue&) const = default;
    };
    // A drop table; generators name one by its index in creators, the magic box's by 100.
    struct CreatorData {
        std::vector<KeyValue> elements;
        int creatorType = 0;
        bool operator==(const CreatorData&) const = default;
    };
    struct GenPos {
        int x = 0;
        int y = 0;
        int creator = 0;
        GenPos() = default;
        GenPos(int x_, int y_, int creator_) : x(x_), y(y_), creator(creator_) {}
        bool operator==(const GenPos&) const = default;
    };
    struct Target {
        std::string name;  // a QLvTarget name
        int count = 0;
        bool autoCount = false;  // the editor counted the board itself; play ignores it
        bool operator==(const Target&) const = default;
    };
    struct CollectionTarget {
        bool isTarget = false;
        int total = 0;
        int min = 0;
        std::vector<std::string> elements;
        std::vector<QCoordinate> genPos;      // generators whose drops may become collection items
        std::vector<QCoordinate> collectPos;  // exit cells
        bool operator==(const CollectionTarget&) const = default;
    };
    // Cell `to` receives its drops from cell `from`.
    struct CoordinatePair {
        QCoordinate from;
        QCoordinate to;
        bool operator==(const CoordinatePair&) const = default;
    };
    // A weight per cell: normal everywhere, then special1 on its cells, then special2 on its cells.
    struct ItemBoosterConfig {
        int normal = 0;
        int special1 = 0;
        int special2 = 0;
        std::vector<QCoordinate> special1Cells;
        std::vector<QCoordinate> special2Cells;
        bool operator==(const ItemBoosterConfig&) const = default;
    };

    // Fields in file order.
    int version = MAP_VERSION;
    int width = 9;
    int height = 11;
    int mapType = 0;
    bool sortAreaMap = false;
    int subAreaWidth = 0;   // 0 or less: the board width
    int subAreaHeight = 0;  // 0 or less: the board height
    QCoordinate basePoint;
    std::vector<SubAreaConfig> subAreas;
    QMapMode mode = QMapMode::MOVE;
    int limit = 25;
    std::vector<LayerData> layers;
    std::vector<ButtonInfo> buttonInfo;
    std::vector<LadderInfo> ladderInfo;
    std::vector<PrePlaceList> prePlacedElement;  // entry i for column i
    std::vector<CreatorData> creators;
    std::optional<CreatorData> magicBoxCreator;  // absent means none; never written empty
    int jamBagCountLimit = -1;
    std::vector<GenPos> genPositions;
    std::vector<Target> targets;
    CollectionTarget collectionTarget;
    std::vector<CoordinatePair> wormHole;
    ItemBoosterConfig itemBoosterConfig{0, 0, 0, {}, {}};
    ItemBoosterConfig cellWeightConfig{10, 1, 0, {}, {}};
    ItemBoosterConfig collectionWeightConfig{10, 1, 0, {}, {}};
    ItemBoosterConfig giftBoxWeightConfig{10, 1, 0, {}, {}};
    std::vector<QCoordinate> introCells;
    std::optional<std::string> introCellKey;  // "collection_gen", "giftbox" or "bubble_machine"
    int mouseRefreshCount = 0;

    bool operator==(const QEraseMapData&) const = default;

    // Reading: a fresh record with the defaults, overwritten by exactly the keys present (null
    // counts as absent, unknown keys are ignored), then VersionFix. A value of the wrong type
    // throws QEraseMapDataError naming fileName and the key. The editor's batch runs read the
    // files as saved, without the fix, so that they test exactly what the designer wrote.
    enum class Reading { Fixed, AsSaved };
    static QEraseMapData FromJson(const base::Json& json, std::string_view fileName = {},
                                  Reading reading = Reading::Fixed);
    static QEraseMapData FromJsonText(std::string_view text, std::string_view fileName = {},
                                      Reading reading = Reading::Fixed);
    // The pages of a level file: the file holds one page, or an array of pages in play order whose
    // last is the main page. An empty array or a page that is no object is a fault of the file.
    static std::vector<QEraseMapData> PagesFromJson(const base::Json& json, std::string_view fileName = {},
                                                    Reading reading = Reading::Fixed);
    static std::vector<QEraseMapData> PagesFromJsonText(std::string_view text, std::string_view fileName = {},
                                                        Reading reading = Reading::Fixed);
    // Writing: keys in file order, absent optional fields left out.
    base::Json ToJson() const;
    std::string ToJsonText() const;  // pretty-printed, as the editor saves it

    // Drops the last MONSTER target; files of version 4 or less get the board size as sub-area size.
    void VersionFix();

    // The elements of the first layer of that name, or null when the file has none.
    const std::vector<std::string>* GetLayer(QElementLayer layer) const;
    // The OBJECT layer's name at co; NULL outside the board.
    QElementName GetElement(QCoordinate co) const;
    std::vector<QElementLayer> GetAllLayers() const;
    // The drop table a generator names: its index in creators, or 100 for the magic box's; null
    // when the file has none of that number.
    const CreatorData* FindCreator(int index) const;
    // Every distinct name of every layer, for the view's preload; order not significant.
    std::vector<QElementName> SampleElements() const;
    bool IsCoinLevel() const;
    bool IsElementLevel(QElementName eleName, QElementLayer layer) const;
    bool IsGroupLevel(QElementGroup group, QElementLayer layer) const;
    // The editor's test for levels sharing this one's FOAM layout.
    bool IsAlmostSame(const QEraseMapData& other) const;
    // The easy-mode drop percentages per creator.
    std::map<int, std::map<QElementName, float>> GetEasyDropElementModify() const;
};
