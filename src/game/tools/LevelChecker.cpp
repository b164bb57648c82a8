/*
 * Checks a level in two stages and returns the faults as text, an empty list when none were found.
 * Check first tests the record on paper: layers, creators, places, targets, and whether it
 * survives being written and read back. Only a record without faults goes on to real boards, one
 * for each seed, which are tested for ready matches, possible moves, target amounts and a full
 * refill. CheckText splits a file into pages, adds faults about the keys as written and runs
 * CheckRecord on each page. The element table must be loaded, as names are looked up in it.
 */
#include "game/tools/LevelChecker.h"

#include <fmt/format.h>

#include <charconv>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "base/Random.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/LevelFileKeys.h"
#include "game/match3/model/QEraseCell.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseDefine.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseNormalElement.h"
#include "game/match3/model/QEraseRandom.h"
#include "game/match3/rules/QPatternUtil.h"
#include "game/match3/rules/QTargetHelper.h"

namespace {

using N = QElementName;

// A board is refused beyond this many cells a side, as the board build refuses it.
constexpr int kMaxSide = 256;
// Drop turns allowed for a refill of the whole board before it counts as never settling.
constexpr int kMaxDropTurns = 2000;
// Empty drop turns in a row after which nothing is still waiting or falling.
constexpr int kQuietTurns = 40;

std::string Cell(int x, int y) { return QCoordinate(x, y).ToString(); }

// The whole text must be one integer. from_chars takes no leading space or plus sign, and the end
// test refuses leftovers, so "12" passes while "12a", "+3" and "" fail. A number too large for int
// comes back as an error and fails too.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Both ends belong to the range, and a text that is not an integer is never inside it.
bool InRange(std::string_view text, int low, int high) {
    int value = 0;
    return ParseInt(text, value) && value >= low && value <= high;
}

// Each character stands for one slot and slots may be left out at the end: for 5 slots "016"
// passes, "017" fails on the 7 and "012345" is too long. An empty text passes.
bool SlotDigits(std::string_view text, std::size_t slots) {
    if (text.size() > slots) return false;
    for (char c : text)
        if (c < '0' || c > '6') return false;
    return true;
}

// Whether a parameter text is one the element's kind reads as intended; empty means the default,
// which every kind but the coloured crate and the rainbow cake has.
std::string ParamFault(N name, const std::string& param) {
    // The name must have a table row, because the group is read from it without a null test.
    // CheckLayers calls this only after Name has accepted the element and the board marks are
    // sorted out.
    auto group = QTableManager::Instance().GetM3ElementByID(name)->Group();
    // These two kinds are handled before the test for an empty text. InRange refuses "", which
    // makes their parameter compulsory.
    switch (group) {
        case QElementGroup::COLOR_WOOD:
            return InRange(param, 1, 6) ? "" : "a coloured crate needs a colour from 1 to 6";
        case QElementGroup::RAINBOW_CAKE:
            // As a mask, 1 to 127 means that at least one of the seven lowest bits is set and no
            // higher one.
            return InRange(param, 1, 127) ? "" : "a rainbow cake needs a colour mask from 1 to 127";
        default:
            break;
    }
    if (param.empty()) return "";
    switch (group) {
        case QElementGroup::GEM:
            return InRange(param, 1, 6) ? "" : "a gem's parameter is its colour, 1 to 6";
        case QElementGroup::GEM_MINE:
            return InRange(param, 0, 6) ? "" : "a gem mine's parameter is a colour, 0 to 6";
        case QElementGroup::CAKE:
        case QElementGroup::PUDDING:
        case QElementGroup::BUTTON:
        case QElementGroup::APPLE_BOX:
        case QElementGroup::SAFE_BOX:
            return InRange(param, 1, 99) ? "" : "the parameter is a count from 1 to 99";
        case QElementGroup::BEAR:
            return InRange(param, 1, 8) ? "" : "a bear's size is 1 to 8";
        case QElementGroup::COLOR_BOX:
            return SlotDigits(param, 8) ? "" : "a colour box holds up to 8 digits 0 to 6";
        case QElementGroup::COLOR_BOTTLE:
            return SlotDigits(param, 5) ? "" : "a colour bottle holds up to 5 digits 0 to 6";
        case QElementGroup::MOUSE_HOLE:
            return param == "0" || param == "1" ? "" : "a mouse hole takes 0 or 1";
        case QElementGroup::NORMAL_SPECIAL:
            return base::EnumFromName<QEraseNormalElement::NormalElementVariant>(param)
                       ? ""
                       : "no such piece variant";
        default:
            return "this kind takes no parameter";
    }
}

// One pass over one record. The steps append to _faults instead of throwing, so a single run can
// report many mistakes. The record and the options are held by reference and must outlive the
// object.
class Check {
public:
    Check(const QEraseMapData& record, const LevelChecker::Options& options)
        : _record(record), _options(options) {}

    std::vector<std::string> Run() {
        // A bad size ends the check at once, since the later steps divide by the width and use the
        // product of the sides as the cell count. With both sides at most 256 that product is at
        // most 65536, which fits an int.
        if (_record.width <= 0 || _record.height <= 0 || _record.width > kMaxSide ||
            _record.height > kMaxSide) {
            Fault(fmt::format("board size {} x {} is outside 1 to {}", _record.width, _record.height,
                              kMaxSide));
            return _faults;
        }
        if (_record.limit <= 0)
            Fault(fmt::format("limit {} leaves the player no moves or seconds", _record.limit));
        // CheckLayers comes before CheckCreators because it sets _giftBoxes, which the latter
        // reads.
        CheckLayers();
        CheckCreators();
        CheckPlaces();
        CheckTargets();
        CheckRoundTrip();
        // The boards are built only from a record without faults. CheckBoard parses the target
        // names again without catching errors, and relies on CheckTargets having accepted them.
        if (_faults.empty()) CheckBoards();
        return _faults;
    }

private:
    void Fault(std::string text) { _faults.push_back(std::move(text)); }

    // A name the file may hold there: exact and with a row; AIR and RANDOM only mark board squares.
    bool Name(const std::string& text, std::string_view where, N& name, bool boardSquare = false) {
        // If the parse throws, name is left unset, so a caller must not read it after a false
        // result.
        try {
            name = ParseElementName(text);
        } catch (const QEraseMapDataError& error) {
            Fault(fmt::format("{}: {}", where, error.what()));
            return false;
        }
        // An empty square is accepted everywhere and needs no row. Callers that go on to read the
        // row have to sort it out themselves.
        if (name == N::NULL_) return true;
        // AIR and RANDOM pass without a row only where boardSquare is set; in creators, pre-placed
        // lists and collection items they are treated like any other name.
        bool mark = boardSquare && (name == N::AIR || name == N::RANDOM);
        if (QTableManager::Instance().GetM3ElementByID(name) == nullptr && !mark) {
            Fault(fmt::format("{}: {} has no m3_element row", where, text));
            return false;
        }
        return true;
    }

    void CheckLayers() {
        const std::size_t cells =
            static_cast<std::size_t>(_record.width) * static_cast<std::size_t>(_record.height);
        std::set<std::string> seen;
        bool object = false;
        for (const auto& layer : _record.layers) {
            // Set only when the parse succeeds; a layer with an unknown name is reported and its
            // cells are left alone.
            QElementLayer fileLayer;
            try {
                fileLayer = ParseElementLayer(layer.layer);
            } catch (const QEraseMapDataError& error) {
                Fault(fmt::format("layers: {}", error.what()));
                continue;
            }
            // A repeated layer is reported but still checked cell by cell, so faults in the second
            // copy show up as well.
            if (!seen.insert(layer.layer).second) Fault(fmt::format("layer {} is listed twice", layer.layer));
            object = object || fileLayer == QElementLayer::OBJECT;
            // With the wrong number of names an index no longer tells which cell is meant, so the
            // rest of this layer is skipped.
            if (layer.elements.size() != cells) {
                Fault(fmt::format("layer {} holds {} names; the board has {} cells", layer.layer,
                                  layer.elements.size(), cells));
                continue;
            }
            // A wrong number of parameters does not end the layer. The names can still be checked,
            // and a cell beyond the end of the list gets an empty parameter below.
            if (!layer.eleParams.empty() && layer.eleParams.size() != cells)
                Fault(fmt::format("layer {} holds {} parameters; the board has {} cells", layer.layer,
                                  layer.eleParams.size(), cells));
            for (std::size_t i = 0; i < cells; ++i) {
                // Cells are stored row by row: on a board 9 wide, index 21 is x = 21 % 9 = 3 and y
                // = 21 / 9 = 2.
                int x = static_cast<int>(i % static_cast<std::size_t>(_record.width));
                int y = static_cast<int>(i / static_cast<std::size_t>(_record.width));
                std::string where = fmt::format("layer {} cell {}", layer.layer, Cell(x, y));
                N name;
                if (!Name(layer.elements[i], where, name, true) || name == N::NULL_) continue;
                // The two marks may have no table row, so they must leave the loop before the row
                // is read.
                if (name == N::AIR || name == N::RANDOM) {
                    if (fileLayer != QElementLayer::OBJECT)
                        Fault(fmt::format("{}: {} belongs in OBJECT", where, layer.elements[i]));
                    continue;
                }
                auto row = QTableManager::Instance().GetM3ElementByID(name);
                // The table decides which layer an element lives on; the file may not place it on
                // another.
                if (row->Layer() != fileLayer)
                    Fault(fmt::format("{}: {} sits on layer {}", where, layer.elements[i],
                                      base::EnumName(row->Layer())));
                if (name == N::GIFT_BOX1 || name == N::GIFT_BOX2 || name == N::GIFT_BOX3) _giftBoxes = true;
                std::string param = i < layer.eleParams.size() ? layer.eleParams[i] : std::string();
                std::string fault = ParamFault(name, param);
                if (!fault.empty())
                    Fault(fmt::format("{}: {} \"{}\": {}", where, layer.elements[i], param, fault));
            }
        }
        if (!object) Fault("the level has no OBJECT layer");
    }

    void CheckCreator(const QEraseMapData::CreatorData& creator, const std::string& where) {
        std::set<N> names;
        for (const auto& entry : creator.elements) {
            N name;
            // A name that is refused has been reported by Name, and its weight is not looked at. A
            // weight of 0 is allowed.
            if (!Name(entry.k, where, name)) continue;
            if (!names.insert(name).second) Fault(fmt::format("{}: {} is listed twice", where, entry.k));
            if (entry.v < 0) Fault(fmt::format("{}: {} has a negative weight", where, entry.k));
        }
    }

    void CheckCreators() {
        for (std::size_t i = 0; i < _record.creators.size(); ++i)
            CheckCreator(_record.creators[i], fmt::format("creator {}", i));
        if (_record.magicBoxCreator) CheckCreator(*_record.magicBoxCreator, "magicBoxCreator");
        if (_giftBoxes && !_record.magicBoxCreator) Fault("gift boxes need a magicBoxCreator");
        for (std::size_t i = 0; i < _record.prePlacedElement.size(); ++i)
            for (const auto& text : _record.prePlacedElement[i].elements) {
                // Only the fault that Name may add matters here, so its result and the parsed name
                // are dropped.
                N name;
                Name(text, fmt::format("prePlacedElement {}", i), name);
            }
        bool randoms = false;
        // Compares the raw text instead of parsed names, so it also works on a layer whose other
        // names are wrong.
        if (const auto* objects = _record.GetLayer(QElementLayer::OBJECT))
            for (const auto& text : *objects) randoms = randoms || text == "RANDOM";
        if (randoms && _record.creators.empty()) Fault("RANDOM squares but no creator to draw them");

        std::set<std::pair<int, int>> generators;
        for (const auto& gen : _record.genPositions) {
            std::string where = fmt::format("generator {}", Cell(gen.x, gen.y));
            if (!QCoordinate(gen.x, gen.y).IsInBox(_record.width, _record.height))
                Fault(where + " lies outside the board");
            if (!generators.emplace(gen.x, gen.y).second) Fault(where + " is listed twice");
            // A generator may use a listed creator, so with two creators the indexes 0 and 1 are
            // known. It may also use the special index of the magic box creator, but only if the
            // level has one.
            bool known =
                (gen.creator >= 0 && gen.creator < static_cast<int>(_record.creators.size())) ||
                (gen.creator == QEraseElementCreator::MAGIC_BOX_CREATOR_INDEX && _record.magicBoxCreator);
            if (!known)
                Fault(fmt::format("{} names creator {}, which the level does not have", where, gen.creator));
        }
    }

    // A place is on the board when it lies inside the box and its OBJECT square is neither NULL
    // nor AIR. If that layer is missing or has the wrong size, lying inside the box is enough:
    // CheckLayers has already reported the layer, and more faults about each place would only hide
    // that one.
    bool OnBoard(QCoordinate co) const {
        if (!co.IsInBox(_record.width, _record.height)) return false;
        const auto* objects = _record.GetLayer(QElementLayer::OBJECT);
        if (objects == nullptr || objects->size() != static_cast<std::size_t>(_record.width * _record.height))
            return true;
        // The same row order as in CheckLayers: (3, 2) on a board 9 wide is 3 + 2 * 9 = 21.
        const auto& text = (*objects)[static_cast<std::size_t>(co.x + co.y * _record.width)];
        return text != "NULL" && text != "AIR";
    }

    void CheckPlaces() {
        // Only exits have to be unique; two wormholes that share an entrance pass.
        std::set<std::pair<int, int>> exits;
        for (const auto& hole : _record.wormHole) {
            if (!OnBoard(hole.from) || !OnBoard(hole.to))
                Fault(fmt::format("wormhole {} to {} leaves the board", hole.from.ToString(),
                                  hole.to.ToString()));
            if (!exits.emplace(hole.to.x, hole.to.y).second)
                Fault(fmt::format("wormhole exit {} is listed twice", hole.to.ToString()));
        }
        std::set<int> buttons;
        for (const auto& chain : _record.buttonInfo) {
            if (!buttons.insert(chain.buttonIndex).second)
                Fault(fmt::format("button index {} is listed twice", chain.buttonIndex));
            // OnBoard is asked first, so that GetElement is not called for a position outside the
            // box.
            for (QCoordinate co : chain.buttonCos)
                if (!OnBoard(co) || _record.GetElement(co) != N::BUTTON)
                    Fault(
                        fmt::format("button chain {}: {} holds no BUTTON", chain.buttonIndex, co.ToString()));
        }
        std::set<int> ladders;
        for (const auto& ladder : _record.ladderInfo) {
            if (!ladders.insert(ladder.ladderIndex).second)
                Fault(fmt::format("ladder index {} is listed twice", ladder.ladderIndex));
            // Index 0 is accepted besides 1 to the number of sub-areas: with two sub-areas, 0, 1
            // and 2 pass and 3 is a fault.
            if (ladder.ladderIndex < 0 || ladder.ladderIndex > static_cast<int>(_record.subAreas.size()))
                Fault(fmt::format("ladder index {} is no sub-area", ladder.ladderIndex));
        }
        for (QCoordinate co : _record.introCells)
            if (!OnBoard(co)) Fault(fmt::format("intro cell {} is not on the board", co.ToString()));
        const auto& collection = _record.collectionTarget;
        for (const auto& text : collection.elements) {
            N name;
            Name(text, "collectionTarget", name);
        }
        for (QCoordinate co : collection.genPos)
            if (!OnBoard(co))
                Fault(fmt::format("collection generator {} is not on the board", co.ToString()));
        for (QCoordinate co : collection.collectPos)
            if (!OnBoard(co)) Fault(fmt::format("collection exit {} is not on the board", co.ToString()));
    }

    void CheckTargets() {
        // Without a target a play ends as won before the first move.
        if (_record.targets.empty() || _record.targets.size() > 3)
            Fault(fmt::format("targets: a level has 1 to 3 targets, this one {}", _record.targets.size()));
        bool coin = false;
        for (const auto& target : _record.targets) {
            QLvTarget kind;
            try {
                kind = ParseLvTarget(target.name);
            } catch (const QEraseMapDataError& error) {
                Fault(fmt::format("targets: {}", error.what()));
                continue;
            }
            coin = coin || kind == QLvTarget::COIN;
            // COIN is the one kind that may ask for nothing.
            if (target.count <= 0 && kind != QLvTarget::COIN)
                Fault(fmt::format("target {} asks for {}", target.name, target.count));
            // The target itself gives only a kind and a count. What to collect, where it appears
            // and where it leaves the board stand in collectionTarget, so all of these must be
            // filled in.
            if (kind == QLvTarget::COLLECTION) {
                const auto& collection = _record.collectionTarget;
                if (!collection.isTarget || collection.elements.empty() || collection.genPos.empty() ||
                    collection.collectPos.empty())
                    Fault("a COLLECTION target needs collectionTarget with items, generators and exits");
            }
        }
        if (_options.bonus && !coin) Fault("a bonus level needs a COIN target");
    }

    // Finds fields that writing or reading loses or changes, as far as the record's comparison
    // looks at them.
    void CheckRoundTrip() {
        QEraseMapData again = QEraseMapData::FromJson(_record.ToJson());
        if (!(again == _record)) Fault("the record does not read back equal after writing");
    }

    // The amount of a target that lies on the board at the start, over all sub-areas; none for
    // kinds that a play produces rather than finds.
    int BoardAmount(const QEraseMap& map, QLvTarget kind) const {
        int amount = 0;
        // Amounts are added up over the sub-areas. JAM is counted by the cells that lack it, not
        // by those that have it.
        for (const auto& area : map.mapSubAreas())
            amount += kind == QLvTarget::JAM             ? map.CountCellWithoutJamInMap(area)
                      : kind == QLvTarget::SPECIAL_GRASS ? map.CountCellWithSpecialGrassInMapArea(area)
                                                         : map.CountTargetInMapArea(area, kind);
        return amount;
    }

    // Builds the start board for one seed and tests it. The order matters: the drop state is
    // settled before matches and moves are looked for, and the refill comes last because it
    // empties the board.
    void CheckBoard(int seed) {
        // Both random sources are seeded before the map is built, so that the seed named in a
        // fault brings the same board back.
        QEraseRandom::SetSeed(seed);
        base::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
        auto shared = std::make_shared<const QEraseMapData>(_record);
        auto extra = std::make_shared<QEraseMapExtraData>(shared, 1, true);
        std::unique_ptr<QEraseMap> map;
        try {
            map = std::make_unique<QEraseMap>(_record, extra, true);
        } catch (const std::exception& error) {
            Fault(fmt::format("the board does not build: {}", error.what()));
            _stop = true;
            return;
        }
        std::string prefix = fmt::format("seed {}: ", seed);
        // The drop state must be brought up to date before it can be asked whether any cell is
        // still undecided.
        map->UpdateDropState();
        if (map->HasUndecidedDropState()) {
            Fault("wormholes feed each other in a cycle, so the drop state never settles");
            _stop = true;
            return;
        }
        for (int x = 0; x < map->width(); ++x)
            for (int y = 0; y < map->height(); ++y)
                if (QPatternUtil::FindEasyPattern(*map, {x, y}, false)) {
                    // One ready match is enough. The return also skips the target and refill tests
                    // for this seed.
                    Fault(prefix + "a ready match at " + Cell(x, y));
                    return;
                }
        // Unlike the faults above, this one does not end the test, so missing target pieces or a
        // bad refill can be reported along with it.
        if (!map->HasPossibleMove()) Fault(prefix + "no possible move");

        // Targets of one kind are added up, because they draw on the same pieces: two that ask for
        // 10 and 15 need 25 on the board.
        std::map<QLvTarget, int> asked;
        for (const auto& target : _record.targets) asked[ParseLvTarget(target.name)] += target.count;
        for (const auto& [kind, count] : asked) {
            // For these kinds the amount on the start board sets no limit, so there is nothing to
            // compare with.
            if (QTargetHelper::IsUnlimitedTarget(kind) || kind == QLvTarget::COLLECTION) continue;
            int amount = BoardAmount(*map, kind);
            // For BREAD it matters only that the board has at least one; the count asked for is
            // not compared with the amount.
            if (kind == QLvTarget::BREAD) {
                if (amount == 0) Fault(prefix + "a BREAD target without a bread machine");
                continue;
            }
            if (amount < count)
                Fault(fmt::format("{}target {} asks for {}, the board holds {}", prefix, base::EnumName(kind),
                                  count, amount));
        }
        // Last, because it takes the plain pieces off this very map, and the tests above need them
        // in place.
        CheckRefill(*map, prefix);
    }

    // Takes every plain piece out of the current area and lets the board refill: drop turns must
    // come to rest, and each emptied square that a supply can reach must hold a piece again.
    // Squares walled off by obstacles wait for those to break, as they do in play.
    void CheckRefill(QEraseMap& map, const std::string& prefix) {
        std::vector<QCoordinate> emptied;
        const QMapArea& area = map.currentSubArea();
        // rightTop is exclusive: an area from x = 0 to x = 9 covers the columns 0 to 8.
        for (int x = area.leftBottom.x; x < area.rightTop.x; ++x)
            for (int y = area.leftBottom.y; y < area.rightTop.y; ++y) {
                QEraseCell* cell = map.GetCell(x, y);
                const auto& object = map.GetElement({x, y}, QElementLayer::OBJECT);
                if (cell == nullptr || object == nullptr || !cell->canDrop()) continue;
                // Obstacles and other groups stay where they are, so the refill has to work around
                // them as the level places them.
                if (object->group() != QElementGroup::NORMAL) continue;
                // Jelly and bubbles ride on their piece; taking the piece alone would make a
                // square no play can reach.
                bool covered = false;
                for (int layer = 1; layer < static_cast<int>(QElementLayer::OBJECT); ++layer)
                    covered = covered || map.GetElement({x, y}, static_cast<QElementLayer>(layer)) != nullptr;
                if (covered) continue;
                map.RemoveElement({x, y}, QElementLayer::OBJECT);
                // Remembered so that the final test asks only about squares that held a piece
                // before.
                emptied.emplace_back(x, y);
            }
        map.DirtyMapDrop();
        int quiet = 0;
        int turn = 0;
        // quiet counts the empty turns in a row and starts again at 0 when something moves. If the
        // last piece moves in turn 60, the loop runs 40 more turns and stops after turn 100. A
        // single empty turn proves nothing, since pieces may still be waiting.
        for (; turn < kMaxDropTurns && quiet < kQuietTurns; ++turn) {
            if (map.DropOneSeg(nullptr).empty())
                ++quiet;
            else
                quiet = 0;
        }
        // The loop can end with too few quiet turns only by running into the cap of 2000.
        if (quiet < kQuietTurns) {
            Fault(fmt::format("{}the refill still moves after {} drop turns", prefix, kMaxDropTurns));
            return;
        }
        // The pieces have moved since the last update, so the state is worked out again before it
        // is read.
        map.UpdateDropState();
        // Only a FREE square has to be filled. An empty square in any other state is passed over,
        // and the first bad square ends the test.
        for (QCoordinate co : emptied)
            if (map.GetDropState(co) == QEraseMap::QCellDropState::FREE &&
                map.GetElement(co, QElementLayer::OBJECT) == nullptr) {
                Fault(prefix + co.ToString() + " stays empty: no supply reaches it");
                return;
            }
    }

    void CheckBoards() {
        // The boards are built with no current play set, and the one that was there before is put
        // back after the last seed.
        QEraseCurrentPlay* previous = QEraseCurrentPlay::Get();
        QEraseCurrentPlay::Set(nullptr);
        // The first seed that fails is reported; later ones mostly repeat it.
        for (int seed = 1; seed <= _options.seeds && !_stop && _faults.empty(); ++seed) CheckBoard(seed);
        QEraseCurrentPlay::Set(previous);
    }

    // Both references belong to the caller of CheckRecord and are only read.
    const QEraseMapData& _record;
    const LevelChecker::Options& _options;
    std::vector<std::string> _faults;
    bool _giftBoxes = false;
    bool _stop = false;
};

// The keys of the file itself, before any default fills a gap: the editor writes every field of
// the record, so a missing (or null) size, limit, layer, creator, generator or target list is a
// file cut or written by hand, and a key the record does not read is a misspelling that would silently leave
// its field at the default.
std::vector<std::string> KeyFaults(const base::Json& document) {
    if (!document.is_object()) return {};  // the reader says why
    std::vector<std::string> faults;
    // The reader drops null members before it reads, so a null here is a gap that a default fills.
    for (const char* key : {"width", "height", "limit", "layers", "creators", "genPositions", "targets"}) {
        // A null pointer means the key is absent, while a JSON null means it is there without a
        // value; each gets its own wording.
        const base::Json* value = base::FindKey(document, key);
        if (!value)
            faults.push_back(fmt::format("{}: missing; the level needs it", key));
        else if (value->is_null())
            faults.push_back(fmt::format("{}: null; the level needs a value", key));
    }
    for (const auto& key : UnknownLevelKeys(document)) faults.push_back(fmt::format("{}: unknown key", key));
    return faults;
}

}  // namespace

// Takes a record that has already been read, so nothing can be said about missing or unknown keys;
// only CheckText can report those.
std::vector<std::string> LevelChecker::CheckRecord(const QEraseMapData& record, const Options& options) {
    return Check(record, options).Run();
}

// A text that cannot be read gives a single fault and no page is checked. Otherwise the key faults
// of a page come before the faults of its record, and the pages follow in file order.
std::vector<std::string> LevelChecker::CheckText(std::string_view text, std::string_view fileName,
                                                 const Options& options) {
    std::vector<QEraseMapData> pages;
    try {
        pages = QEraseMapData::PagesFromJsonText(text, fileName);
    } catch (const QEraseMapDataError& error) {
        // The reader names the file itself; the caller puts the name before every fault.
        std::string_view message = error.what();
        const std::string prefix = std::string(fileName) + ": ";
        // For a file named "a.json" the message "a.json: no width" becomes "no width"; a message
        // without the prefix stays as it is.
        if (message.starts_with(prefix)) message.remove_prefix(prefix.size());
        return {std::string(message)};
    }
    // The text is parsed a second time because the pages are finished records with defaults filled
    // in, and KeyFaults has to see the keys as written.
    base::Json document;
    base::ParseJson(text, document);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A file of several pages names the page of each fault.
        const std::string page = pages.size() > 1 ? fmt::format("page {}: ", i + 1) : std::string();
        // In a file that is an array, element i is the source of page i; otherwise the document
        // itself is the one page.
        std::vector<std::string> found = KeyFaults(document.is_array() ? document[i] : document);
        // An exception from one page becomes a fault of that page, so its key faults are kept and
        // the other pages are still checked.
        try {
            auto more = CheckRecord(pages[i], options);
            found.insert(found.end(), more.begin(), more.end());
        } catch (const std::exception& error) {
            found.push_back(error.what());
        }
        for (auto& fault : found) faults.push_back(page + fault);
    }
    return faults;
}
