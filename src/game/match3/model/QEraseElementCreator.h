#pragma once

#include "base/OrderedMap.h"
#include "game/core/types/QElementName.h"
#include "game/match3/model/QCoordinate.h"
#include "game/match3/model/QEraseEnums.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QMapArea.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QEraseFlow;
class QEraseMapBase;
class QEraseMapExtraData;

// The spawner of one board page: which element fills a RANDOM square at build, which one a
// generator drops in, whether a jelly comes with a new coloured piece, what an opening gift box
// releases, and which new pieces turn into collection items. It names elements; the board makes
// them. On top of the designer's weights it applies the fail protection (once, at build), the easy
// mode (while the player is short of moves and far from the targets) and plain colours with equal
// chance once the cascades of a finished level reach their limit.
class QEraseElementCreator {
public:
    // One drop table.
    class CreatorItem {
    public:
        virtual ~CreatorItem() = default;
        virtual bool hasJelly() const = 0;
        virtual QElementName RollName(std::span<const QElementName> exceptGroupList, QEraseFlow* flow) = 0;
        virtual QElementName RollJelly() = 0;
        // The entries of these names never drop again in this play.
        virtual void ClearElementWeight(std::span<const QElementName> elementName) = 0;
        virtual CreatorType creatorType() const = 0;
        // Whether the table can drop a plain piece of that colour.
        virtual bool DropColor(int color) const = 0;
    };

    // The designer's weighted table of one creator, with its jelly chances.
    class CreatorNormal : public CreatorItem {
    public:
        static constexpr int WEIGHT_SCALE_BASE = 10000;
        using EasyDrop = std::map<QElementName, float>;

        // easyDrop holds the easy-mode percentages of every creator; extraMapData (may be null)
        // the fail-protection ones.
        CreatorNormal(const QEraseMapData::CreatorData& data, int index,
                      const std::map<int, EasyDrop>& easyDrop, const QEraseMapExtraData* extraMapData);

        bool hasJelly() const override { return _hasJelly; }
        QElementName RollName(std::span<const QElementName> exceptGroupList, QEraseFlow* flow) override;
        QElementName RollJelly() override;
        void ClearElementWeight(std::span<const QElementName> elementName) override;
        CreatorType creatorType() const override { return _creatorType; }
        bool DropColor(int color) const override;

        const std::vector<QElementName>& elements() const { return _elements; }
        const std::vector<int>& weights() const { return _weights; }
        const std::array<int, 3>& jellyProbability() const { return _jellyProbability; }

        // Whether the easy mode steps in: few specials this move, and one band of missing target
        // units (leftCount), missing progress (1 - progress) and moves left (moveLeftProgress) holds.
        static bool IsEasyModeBand(int specialsThisMove, int leftCount, float missingProgress, float moveLeftProgress);
        // Puts the easy-mode percentages into the weight table for the rest of the play.
        void ApplyEasyWeights();

    private:
        std::array<QElementName, 5> _elements5{QElementName::NORMAL_A, QElementName::NORMAL_B, QElementName::NORMAL_D,
                                               QElementName::NORMAL_E, QElementName::NORMAL_F};
        std::vector<QElementName> _elements;
        std::vector<int> _weights;
        std::array<int, 5> _weights5{1, 1, 1, 1, 1};
        bool _hasJelly = false;
        std::array<int, 3> _jellyProbability{};  // JELLY_L1, JELLY_L2, JELLY_L3 in percent
        CreatorType _creatorType = CreatorType::Default;
        std::optional<EasyDrop> _easyDropElementModify;
    };

    // The collection items of the level: uniform picks, counted against the level's total.
    class CreatorCollection : public CreatorItem {
    public:
        explicit CreatorCollection(const QEraseMapData::CollectionTarget& collectionTarget);

        bool hasJelly() const override { return false; }
        QElementName RollName(std::span<const QElementName> exceptGroupList, QEraseFlow* flow) override;
        QElementName RollJelly() override { return QElementName::NULL_; }
        void ClearElementWeight(std::span<const QElementName>) override {}
        CreatorType creatorType() const override { return CreatorType::Default; }
        bool DropColor(int) const override { return false; }

        int min() const { return _min; }
        int total() const { return _total; }
        int droped() const { return _droped; }
        bool isEnable() const { return _isEnable; }
        bool needDrop() const { return _isEnable && _droped < _total; }
        void AddDrops(int count) { _droped += count; }
        const std::vector<QElementName>& elements() const { return _elements; }

    private:
        int _min = 0;
        int _total = 0;
        int _droped = 0;
        bool _isEnable = false;
        std::vector<QElementName> _elements;
    };

    // Generator cells and their creator index, walked in level order.
    using GenPositionMap = tsl::ordered_map<QCoordinate, int, QCoordinateHash>;

    // The index generators name for the gift boxes' table.
    static constexpr int MAGIC_BOX_CREATOR_INDEX = 100;

    // extraData may be null (the editor's checks).
    QEraseElementCreator(const QEraseMapData& mapData, const QEraseMapExtraData* extraData);

    // Every generator of the level stays active in every sub-area; the area does not narrow it.
    void SetupAreaGenPositions(const QMapArea& area);
    bool IsGenPosition(QCoordinate co) const { return _areaGenPositions.find(co) != _areaGenPositions.end(); }
    bool IsCollectionGenPosition(QCoordinate co) const;
    // co is the topmost generator of its column.
    bool IsFirstGenPosition(QCoordinate co) const;

    // The name for a RANDOM square at board build.
    QElementName InitElement(QCoordinate co);
    // The name a generator drops in; creator reports the table that rolled, null for a pre-placed name.
    QElementName DropElement(const QEraseMapBase& map, QCoordinate co, QEraseFlow* flow, CreatorItem** creator = nullptr);
    // The name of four equal matchable pieces stacked under the generator, which it must not drop.
    QElementName GetExceptElement(const QEraseMapBase& map, QCoordinate co) const;
    QElementName RollJelly(QCoordinate co);
    QElementName GiftBoxDrop();
    bool HasJelly() const;
    bool haveCreator(const CreatorItem& creator) const;

    const base::OrderedMap<QElementName, bool>& elements() const { return _elements; }
    const GenPositionMap& genPositions() const { return _genPositions; }
    const std::vector<std::shared_ptr<CreatorNormal>>& creators() const { return _creators; }
    CreatorCollection& collectionCreator() { return _collectionCreator; }
    const CreatorCollection& collectionCreator() const { return _collectionCreator; }
    const std::shared_ptr<CreatorNormal>& magicBoxCreator() const { return _magicBoxCreator; }
    const std::vector<std::vector<QElementName>>& prePlacedElements() const { return _prePlacedElements; }

private:
    // The table of a creator index; null, with a log line, when the level names none such.
    CreatorNormal* CreatorAt(int index, QCoordinate co);

    std::vector<std::shared_ptr<CreatorNormal>> _creators;
    std::shared_ptr<CreatorNormal> _magicBoxCreator;
    CreatorCollection _collectionCreator;
    GenPositionMap _genPositions;
    GenPositionMap _areaGenPositions;
    std::vector<QCoordinate> _collectionGenPositions;
    std::vector<std::vector<QElementName>> _prePlacedElements;  // per column, front first
    base::OrderedMap<QElementName, bool> _elements;             // used as an insertion-ordered set
};
