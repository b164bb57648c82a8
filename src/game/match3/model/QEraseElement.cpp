/*
 * Implements the base board piece, whose kind is a shared row of the element table, looked up by
 * name at construction and again when the piece turns into another kind. Colour, level, size and
 * the other getters here read from that row. Placement fills the list of covered cells from the
 * row's size. Message handling keeps a short memory of group ids so that a remembered group is not
 * taken twice.
 */
#include "game/match3/model/QEraseElement.h"

#include "base/EnumNames.h"
#include "game/config/QTableManager.h"
#include "game/match3/model/QEraseDefine.h"

#include <charconv>
#include <stdexcept>

int QEraseElement::_Id = 0;
const QEraseElement::QEraseElementEqualComparer QEraseElement::EqualityComparer{};

std::shared_ptr<const QEraseElement::Row> QEraseElement::RowOf(QElementName name) {
    auto row = QTableManager::Instance().GetM3ElementByID(name);
    // Every reader of an element presumes its row; the level loader and the checker reject names
    // without one, so reaching this is a fault in the rules or the tables.
    if (row == nullptr) throw std::logic_error("no m3_element row for " + std::string(base::EnumName(name)));
    return row;
}

// RowOf throws for a name without a row, so no element ever exists with a null _data.
QEraseElement::QEraseElement(QElementName name, std::string eleParam, QCellShape shape)
    : _id(_Id++), _elementName(name), _data(RowOf(name)), _shape(shape), _param(std::move(eleParam)) {
    // Subclasses whose level is a counter of their own set LEVEL again in their constructors.
    SetCommonValue(CommonIntKey::LEVEL, QEraseElement::level());
}

QEraseElement::~QEraseElement() = default;

void QEraseElement::SetCoveredCells(QCoordinate co, int w, int h) {
    _coordinate = co;
    _coordinates.clear();
    // A negative size would become a huge reserve once cast to size_t. As zero it leaves the list
    // empty, while the anchor is still set.
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    _coordinates.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Anchor (3,5) with size 2x2 lists (3,5), (3,6), (4,5), (4,6).
    for (int dx = 0; dx < w; ++dx)
        for (int dy = 0; dy < h; ++dy) _coordinates.emplace_back(co.x + dx, co.y + dy);
}

void QEraseElement::SetCoordinate(QCoordinate co) { SetCoveredCells(co, width(), height()); }

int QEraseElement::color() const { return _data->EraseColor(); }

int QEraseElement::level() const { return _data->Level(); }

bool QEraseElement::CanHandleMsgExt(std::string_view, int) const { return true; }

int QEraseElement::width() const { return _data->Width(); }
int QEraseElement::height() const { return _data->Height(); }
const std::string& QEraseElement::templateName() const { return _data->Template(); }
const std::string& QEraseElement::resource() const { return _data->Resource(); }
const std::string& QEraseElement::groundLayer() const { return _data->GroundLayer(); }

const std::string& QEraseElement::GetGroupString() const { return QEraseDefine::GetGroupString(group()); }

void QEraseElement::ReplaceElement(QElementName newName) {
    if (newName == _elementName) return;
    // Looked up before anything changes, so a name without a row throws and leaves the piece as it
    // was.
    auto row = RowOf(newName);
    _elementName = newName;
    _data = std::move(row);
    QBoardEdits::Note();
    // group() and layer() already read the new row here, so the arrival is judged by the new kind.
    if (IsCollectedAtRest(group(), layer())) QBoardEdits::NoteArrival();
    view = nullptr;
}

bool QEraseElement::HandleMsg(std::uint32_t groupId) {
    if (groupId == 0 || QEraseDefine::IsHandleAllGroupId(_elementName)) return true;
    // Slots fill from the front and 0 marks a free one, so the first 0 proves that the group is
    // not stored further on.
    for (auto& slot : _msgGroupIdBuffer) {
        if (slot == 0) {
            slot = groupId;
            return true;
        }
        if (slot == groupId) return false;
    }
    // The buffer is full, so the oldest group is forgotten: 1 to 10 followed by 11 leaves 2 to 11,
    // and group 1 would be taken again.
    for (int i = 1; i < MSG_BUFFER_COUNT; ++i) _msgGroupIdBuffer[i - 1] = _msgGroupIdBuffer[i];
    _msgGroupIdBuffer[MSG_BUFFER_COUNT - 1] = groupId;
    return true;
}

bool QEraseElement::HasSubscript() const { return QEraseDefine::IsNormalElement(_elementName) && _param == "SubscriptElement"; }

bool QEraseElement::TryParseInt(std::string_view text, int& out) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars refuses a leading plus, so it is removed here; the second test keeps "+-5" from
    // passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters ("12a") and values outside int both fail, and out keeps its old value.
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool QEraseElement::IsNeighborNotify(std::string_view msg) {
    constexpr std::string_view notice = QEraseDefine::MSG_NEIGHBOR_NOTIFY;
    if (msg.size() != notice.size()) return false;
    for (std::size_t i = 0; i < msg.size(); ++i) {
        char c = msg[i];
        // Only msg is folded to lower case, so a match relies on the constant having no capitals.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != notice[i]) return false;
    }
    return true;
}
