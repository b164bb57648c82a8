/*
 * Takes jigsaw puzzles from single pieces to owned pictures. A won piece enters the collected map,
 * placing it adds an entry to a separate board map under the same puzzle id, and
 * CompleteCurrentPuzzle drops both entries and adds the id to the owned list. The comparisons
 * between the two maps rely on placed pieces having been collected first. Events and home buttons
 * are reached through a bus and a switch that may be absent, and the record changes the same way
 * without them.
 */
#include "game/playerdata/records/QUserCollectionData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/config/QTableManager.h"
#include "game/core/events/QEventManager.h"
#include "game/core/events/catalogue/CollectionEvents.h"
#include "game/core/events/catalogue/DailyEvents.h"
#include "game/core/time/QNewTimeUtils.h"
#include "game/playerdata/QUserData.h"
#include "game/playerdata/QUserDataSerializer.h"

namespace {

// One switch for the whole process, not one per record; setting null turns the lighting off again.
void (*g_lightDot)(playerdata::CollectionDot) = nullptr;

void LightDot(playerdata::CollectionDot dot) {
    if (g_lightDot) g_lightDot(dot);
}

template <typename Event>
void Send(EventPtr<Event> event) {
    // Without a bus the event is dropped.
    if (QEventManager* bus = QEventManager::Instance()) bus->Send(std::move(event));
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A preview entry reads back for one day after its time stamp.
constexpr std::int64_t kPreviewSeconds = 86400;

// Every missing index of a puzzle, ascending after those already won.
template <typename Map>
void FillPieces(Map& collected, int id, int fragment) {
    // With fragment 5, a puzzle holding 3, 1 becomes 3, 1, 0, 2, 4, while an absent one gets 0 to
    // 4.
    auto found = collected.find(id);
    if (found == collected.end()) {
        std::vector<int> all;
        for (int i = 0; i < fragment; ++i) all.push_back(i);
        collected.emplace(id, std::move(all));
        return;
    }
    std::vector<int>& pieces = found.value();
    // Length alone decides that a puzzle is full, which relies on the list holding distinct
    // indexes from 0 to fragment - 1.
    if (static_cast<int>(pieces.size()) >= fragment) return;
    for (int i = 0; i < fragment; ++i)
        if (!Contains(pieces, i)) pieces.push_back(i);
}

}  // namespace

namespace playerdata {
void SetCollectionDotSource(void (*lightDot)(CollectionDot dot)) { g_lightDot = lightDot; }
}  // namespace playerdata

QUserCollectionData::QUserCollectionData(QUserData* owner)
    : _userData(owner), _serializer(std::make_unique<QUserDataSerializer<QUserCollectionData>>()) {}

QUserCollectionData::~QUserCollectionData() = default;

const std::vector<QUserDataField<QUserCollectionData>>& QUserCollectionData::SavedFields() {
    // _tempAvatarList is not listed, so the mark of a new avatar is not part of the saved fields.
    static const std::vector<QUserDataField<QUserCollectionData>> fields{
        {"_backgroundPuzzleCollectedDic", &QUserCollectionData::_backgroundPuzzleCollectedDic},
        {"_backgroundPuzzlePutDic", &QUserCollectionData::_backgroundPuzzlePutDic},
        {"_backgroundList", &QUserCollectionData::_backgroundList},
        {"_backgroundPuzzlePreView", &QUserCollectionData::_backgroundPuzzlePreView},
        {"_avatarPuzzleCollectedDic", &QUserCollectionData::_avatarPuzzleCollectedDic},
        {"_avatarPuzzlePutDic", &QUserCollectionData::_avatarPuzzlePutDic},
        {"_avatarList", &QUserCollectionData::_avatarList},
        {"_avatarPuzzlePreView", &QUserCollectionData::_avatarPuzzlePreView},
    };
    return fields;
}

void QUserCollectionData::Save() {
    if (_userData) _userData->NotifyDataChange();
}

// For a new record only: it appends without looking for a duplicate and does not notify the owner.
void QUserCollectionData::InitData() { _backgroundList.push_back(1); }

void QUserCollectionData::ObtainBackground(int backgroundId) {
    // A background already owned causes neither a save nor an event.
    if (IsBackgroundCollected(backgroundId)) return;
    _backgroundList.push_back(backgroundId);
    Save();
    Send(GameEvents::ObtainBackground::Create(backgroundId));
}

void QUserCollectionData::ObtainAvatar(int avatarId, bool isCompletePuzzle) {
    if (IsAvatarCollected(avatarId)) return;
    // Both lists are updated before the event goes out, so a listener asking IsNewAvatar or
    // IsAvatarCollected gets the new answer.
    if (isCompletePuzzle) _tempAvatarList.push_back(avatarId);
    _avatarList.push_back(avatarId);
    Save();
    Send(GameEvents::ObtainAvatar::Create(avatarId, isCompletePuzzle));
}

bool QUserCollectionData::IsAvatarCollected(int avatarId) const { return Contains(_avatarList, avatarId); }
bool QUserCollectionData::IsBackgroundCollected(int backgroundId) const {
    return Contains(_backgroundList, backgroundId);
}
// Looks for the puzzle's entry among the collected pieces. Completing the puzzle erases that
// entry, so this turns false just as IsBackgroundCollected turns true.
bool QUserCollectionData::IsBackgroundUnlock(int backgroundId) const {
    return _backgroundPuzzleCollectedDic.count(backgroundId) > 0;
}
bool QUserCollectionData::IsNewAvatar(int avatarId) const { return Contains(_tempAvatarList, avatarId); }

// No save is needed, as this list is not among the saved fields.
void QUserCollectionData::RemoveTempAvatarList(int avatarId) {
    _tempAvatarList.erase(std::remove(_tempAvatarList.begin(), _tempAvatarList.end(), avatarId),
                          _tempAvatarList.end());
}

bool QUserCollectionData::AddPiece(PieceMap& collected, int id, int puzzleIndex) {
    auto found = collected.find(id);
    if (found == collected.end()) {
        collected.emplace(id, PieceList{puzzleIndex});
        return true;
    }
    // Each index is kept once; GetFreePuzzle and NeedPutPuzzle count on that.
    if (Contains(found->second, puzzleIndex)) return false;
    found.value().push_back(puzzleIndex);
    return true;
}

void QUserCollectionData::ObtainPuzzle(PuzzleType puzzleType, int id, int puzzleIndex) {
    if (puzzleType == PuzzleType::Avatar) {
        if (AddPiece(_avatarPuzzleCollectedDic, id, puzzleIndex)) Save();
        LightDot(playerdata::CollectionDot::AvatarPage);
    } else if (puzzleType == PuzzleType::Background) {
        if (AddPiece(_backgroundPuzzleCollectedDic, id, puzzleIndex)) Save();
    }
    Send(GameEvents::AddTaskProcess::Create(DailyTaskType::get_puzzle, 1));
    LightDot(playerdata::CollectionDot::Theme);
}

// Counts the pieces won, not those the puzzle has, and is 0 again once the puzzle is completed and
// its entry erased.
int QUserCollectionData::GetAvatarFragmentCount(int avatarId) const {
    const PieceList* pieces = GetPuzzleList(2, avatarId);
    return pieces ? static_cast<int>(pieces->size()) : 0;
}

int QUserCollectionData::GetBackgroundFragmentCount(int backgroundId) const {
    const PieceList* pieces = GetPuzzleList(1, backgroundId);
    return pieces ? static_cast<int>(pieces->size()) : 0;
}

std::vector<int> QUserCollectionData::GetOwnedPieces(PuzzleType puzzleType, int id) const {
    // The cast relies on PuzzleType::Background having the value 1. The result is a copy, so later
    // changes to the record do not touch it.
    const PieceList* pieces = GetPuzzleList(static_cast<int>(puzzleType), id);
    return pieces ? *pieces : std::vector<int>{};
}

// The pointer leads into the record's map; CompleteCurrentPuzzle erases what it points at, so
// don't keep it across changes.
const QUserCollectionData::PieceList* QUserCollectionData::GetPuzzleList(int puzzleType, int id) const {
    const PieceMap& collected = CollectedOf(puzzleType);
    auto found = collected.find(id);
    return found == collected.end() ? nullptr : &found->second;
}

const QUserCollectionData::BoardMap* QUserCollectionData::GetPuzzleOnBoard(int puzzleType, int id) const {
    const BoardMaps& boards = BoardsOf(puzzleType);
    auto found = boards.find(id);
    return found == boards.end() ? nullptr : &found->second;
}

// The result's lifetime depends on the case: the filtered list is a snapshot of its own, while the
// unfiltered one is valid only as long as the record's list.
std::shared_ptr<const QUserCollectionData::PieceList> QUserCollectionData::GetFreePuzzle(int puzzleType,
                                                                                         int id) const {
    const PieceList* collected = GetPuzzleList(puzzleType, id);
    if (!collected) return nullptr;
    const BoardMap* board = GetPuzzleOnBoard(puzzleType, id);
    // With nothing placed the record's own list is handed out; the aliasing pointer owns nothing.
    if (!board) return std::shared_ptr<const PieceList>(std::shared_ptr<const PieceList>(), collected);
    // Won pieces 4, 0, 2 with piece 0 on the board give 4, 2; with all placed the list is empty,
    // not null.
    auto free = std::make_shared<PieceList>();
    for (int index : *collected)
        if (board->count(index) == 0) free->push_back(index);
    return free;
}

bool QUserCollectionData::NeedPutPuzzle(int puzzleType, int id) const {
    const PieceList* collected = GetPuzzleList(puzzleType, id);
    if (!collected) return false;
    const BoardMap* board = GetPuzzleOnBoard(puzzleType, id);
    // Comparing sizes is enough while the board holds only won pieces: five won and three placed
    // gives true, five and five false.
    return !board || board->size() != collected->size();
}

int QUserCollectionData::GetRightPuzzleCount(int puzzleType, int id) const {
    const BoardMap* board = GetPuzzleOnBoard(puzzleType, id);
    if (!board) return 0;
    // Pieces 0, 1, 2 on slots 0, 2, 1 count as 1, since only piece 0 lies on its own slot.
    return static_cast<int>(std::count_if(board->begin(), board->end(),
                                          [](const auto& entry) { return entry.first == entry.second; }));
}

bool QUserCollectionData::HasMulPuzzleOnThisPos(int puzzleType, int id, int pos) const {
    const BoardMap* board = GetPuzzleOnBoard(puzzleType, id);
    if (!board) return false;
    // The board is keyed by piece, so two pieces can name the same slot: 0 and 4 both on slot 3
    // make this true for pos 3.
    return std::count_if(board->begin(), board->end(),
                         [pos](const auto& entry) { return entry.second == pos; }) > 1;
}

void QUserCollectionData::PutOnPuzzle(int puzzleType, int id, int index, int pos) {
    BoardMaps& boards = BoardsOf(puzzleType);
    auto found = boards.find(id);
    if (found == boards.end()) found = boards.emplace(id, BoardMap{}).first;
    // Placing a piece again moves it: index 4 put on slot 3 and then on 7 leaves only slot 7. A
    // piece already on the target slot stays there too.
    found.value()[index] = pos;
    Save();
}

void QUserCollectionData::TakeOffPuzzle(int puzzleType, int id, int index) {
    BoardMaps& boards = BoardsOf(puzzleType);
    auto found = boards.find(id);
    if (found == boards.end()) return;
    // The board entry remains even when its last piece goes; NeedPutPuzzle and GetFreePuzzle then
    // treat all won pieces as unplaced.
    found.value().erase(index);
    Save();
}

void QUserCollectionData::CompleteCurrentPuzzle(int puzzleType, int id) {
    // Whether the puzzle is really solved is for the caller to check. Both entries go first, so
    // listeners to the event below find the puzzle gone.
    BoardsOf(puzzleType).erase(id);
    CollectedOf(puzzleType).erase(id);
    if (puzzleType == 1)
        ObtainBackground(id);
    else
        ObtainAvatar(id, true);
    // Needed when the picture was already owned: the calls above then return without saving, and
    // the erased entries would go unreported.
    Save();
}

// Unlike CompleteCurrentPuzzle, this grants no avatar.
void QUserCollectionData::RemoveAvatarPuzzle(int avatarId) {
    _avatarPuzzlePutDic.erase(avatarId);
    _avatarPuzzleCollectedDic.erase(avatarId);
    Save();
}

void QUserCollectionData::SetPuzzlePreViewState(int puzzleType, int id, int state, int timeStamp) {
    if (puzzleType == 1 || puzzleType == 2) {
        auto& previews = puzzleType == 1 ? _backgroundPuzzlePreView : _avatarPuzzlePreView;
        auto found = previews.find(id);
        if (found == previews.end()) {
            previews.emplace(id, std::vector<int>{state, timeStamp});
        } else {
            std::vector<int>& entry = found.value();
            // Pads a short list, such as one loaded from a document, so that both writes below
            // stay in range.
            if (entry.size() < 2) entry.resize(2, 0);
            entry[0] = state;
            // A time stamp of 0 or less changes the state but keeps the old stamp: [1, 5000] set
            // to state 2 with stamp 0 becomes [2, 5000]. A first entry stores its stamp as given.
            if (timeStamp > 0) entry[1] = timeStamp;
        }
    }
    Save();
}

int QUserCollectionData::GetPuzzlePreViewState(int puzzleType, int id) const {
    if (puzzleType != 1 && puzzleType != 2) return 0;
    const auto& previews = puzzleType == 1 ? _backgroundPuzzlePreView : _avatarPuzzlePreView;
    auto found = previews.find(id);
    if (found == previews.end() || found->second.size() < 2) return 0;
    // Stamps must come from the same local clock. At exactly 86400 seconds the state still reads
    // back, one second later it gives 0, though the entry itself stays. So 0 can mean absent,
    // expired or a stored 0.
    if (QNewTimeUtils::GetLocalNowTime() - found->second[1] > kPreviewSeconds) return 0;
    return found->second[0];
}

// Hands out pieces only: no picture becomes owned, nothing is placed and no event is sent. Rows
// without fragments have no puzzle to fill.
void QUserCollectionData::DebugGetAll() {
    const QTableManager& tables = QTableManager::Instance();
    for (const auto& row : tables.GetPlayerAvatar().entries())
        if (row->Fragment() > 0) FillPieces(_avatarPuzzleCollectedDic, row->Id(), row->Fragment());
    for (const auto& row : tables.GetBackgrounds().entries())
        if (row->Fragment() > 0) FillPieces(_backgroundPuzzleCollectedDic, row->Id(), row->Fragment());
    Save();
}

// Owned pictures and preview states stay.
void QUserCollectionData::ClearAllPuzzle() {
    _backgroundPuzzleCollectedDic.clear();
    _avatarPuzzleCollectedDic.clear();
    _backgroundPuzzlePutDic.clear();
    _avatarPuzzlePutDic.clear();
    Save();
}

// Won pieces are kept, so each puzzle's pieces are all free to place again.
void QUserCollectionData::DebugTakeOffAll() {
    _backgroundPuzzlePutDic.clear();
    _avatarPuzzlePutDic.clear();
    Save();
}

// Goes through ObtainBackground, so each background not yet owned saves and sends its own event;
// pieces already won stay.
void QUserCollectionData::DebugGetAllBg() {
    for (const auto& row : QTableManager::Instance().GetBackgrounds().entries())
        if (row->Fragment() > 0) ObtainBackground(row->Id());
}

void QUserCollectionData::DebugDeleteAllBg() {
    // Leaves the one background that InitData gives a new record; puzzle pieces and boards are
    // untouched.
    _backgroundList = {1};
    Save();
}

base::Json QUserCollectionData::ToJson() {
    base::Json json;
    _serializer->ToJson(*this, json);
    return json;
}

void QUserCollectionData::FromJson(const base::Json& json) {
    if (json.is_null()) return;
    _serializer->FromJson(*this, json);
}
