#pragma once

#include "base/Json.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

class IJsonUserData;

// The text forms of the saved progress: how a scalar is spelled inside the record's document,
// and how a document is read from and written to text. Everything that comes from a file or a
// cloud copy passes through here before it reaches a field.
namespace playerdata {

// A value of a saved document that cannot become its field (a number where a text is due, "12x"
// in a number field, two dictionary keys that mean the same key). It ends the read and reaches the
// caller of the load, who keeps or drops the half-read copy.
class SaveDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Nesting deeper than this is refused when a document is read: a stored record is four levels
// deep, and a much deeper one (a foreign key of a cloud copy) would overflow the stack when the
// document is later copied or written.
inline constexpr int kMaxDocumentDepth = 64;

// Strict decimal texts as the writer spells them: an optional '-', digits, nothing else, inside
// the type's range. "12x", " 5", "+5" and "99999999999" for 32 bits are refused.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Digits only, for unsigned fields: no sign at all.
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
// "True" or "False", case ignored.
std::optional<bool> ParseBool(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

inline std::string BoolText(bool value) { return value ? "True" : "False"; }
std::string DoubleText(double value);

// The text of a string node; null for every other kind of node.
const std::string* StringOf(const base::Json& node);
// A string node holding text.
void SetString(base::Json& node, std::string text);
void SetNumber(base::Json& node, std::int64_t value);

// A nested record's object written into slot, over the object already there (see
// IJsonUserData::KeepsUnknownKeys).
void WriteRecord(IJsonUserData& record, base::Json& slot);
// A nested record written as the member key of document, over its last loaded object, which
// moves to the end with its key, so that the keys it does not know stay in it.
void WriteRecordMember(IJsonUserData& record, base::Json& document, const std::string& key);

// Appends a member whose key the object does not hold yet (the keys of a dictionary being
// written), without the search for an existing key that a set does: a large dictionary is then
// written in linear time.
base::Json& AppendNewMember(base::Json& object, const std::string& key);

// Whether a node that a record, dictionary or list is read from holds one: true for the kind
// asked, false for null (read as nothing, as an absent key is), and a SaveDataError for any other
// kind, so that a value of the wrong type fails the read instead of leaving an empty one.
bool IsObjectOrNull(const base::Json& node);
bool IsArrayOrNull(const base::Json& node);

// Every member of an object in document order; nothing for other kinds of node.
void ForEachMember(const base::Json& object, const std::function<void(const std::string&, const base::Json&)>& visit);

// Reads a whole document. Refuses ill-formed text and nesting beyond kMaxDocumentDepth; on
// failure out is null and error says why.
bool ParseDocument(std::string_view text, base::Json& out, std::string* error = nullptr);
// Writes a document pretty (indent 4) or on one line. Text that is not valid UTF-8 (a name typed
// on a broken keyboard, a foreign key) is written with replacement characters instead of failing
// every later save.
std::string DumpDocument(const base::Json& document, bool pretty);

}  // namespace playerdata
