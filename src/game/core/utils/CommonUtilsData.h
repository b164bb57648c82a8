#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text and data functions of the game's utilities: the fuzzy bad-word search, the text hash that
// spreads players over groups, id lists in one line of text, the repair of a coloured text cut
// short by the type-writer, host and port parsing, a call-stack description, and deflate
// compression of byte arrays. Texts are UTF-8; positions and counts are in characters.
namespace CommonUtils {

// Whether two characters count as one for the bad-word search: equal once lower-cased, or both
// among {o, 0}, or both among {i, l, 1}. An equivalence, so the search can build its prefix
// table with it.
bool SameCharForBadWord(char32_t a, char32_t b);

// The standard prefix table of the pattern (filled into `table`, one entry per character),
// computed under SameCharForBadWord. Built with exact equality, a scan under the fuzzy match
// would miss occurrences ("aA" in "aaA").
void LongestPrefixSuffix(std::u32string_view pattern, std::span<int> table);

// Start positions of every occurrence of the pattern, overlapping ones included, in increasing
// order, under SameCharForBadWord: "hello" is found in "he11o", "bad" in "BAD".
std::vector<int> KMPSearch(std::string_view text, std::string_view pattern);

// A djb2-style hash over the UTF-16 code units of the text, from the last to the first.
std::uint32_t HashString(std::string_view text);
// Which of groupCount groups the text falls in, 25 hash slots to a group; 0 when there are none.
int GroupByString(std::string_view text, int groupCount);

// How many characters of the text are that character.
int CountChar(std::string_view text, char32_t c);

// Closes or trims a "<color=...>" text cut at an arbitrary length, so that the type-writer never
// shows half a tag: a tag cut in its middle is dropped, an open colour is closed.
std::string CheckRichTextComplete(std::string_view text);

// The text without its trailing run of characters of the Unicode number categories.
std::string CarveEndNum(std::string_view text);

// "3,15,7": decimal ids and one separator between them; the empty text for no ids.
std::string JoinIdsToString(std::span<const int> ids, char separator = ',');
// Replaces `ids` by every piece of the text between separators that reads as a decimal int
// (blanks around it and a sign allowed); other pieces, empty ones included, are skipped.
void SplitStringToIds(std::vector<int>& ids, std::string_view text, char separator = ',');

// Splits "host:port"; throws std::invalid_argument without a ":" or with a port that is no number.
void ParseHost(std::string_view host, std::string& addr, int& port);

// The current call stack, innermost first: per frame a line break, then " FileName: ",
// " FullName: " (the declaring type), " Function: " and " Line: ". The build keeps no file names
// or lines, so those are empty and 0.
std::string StackTrace();

// Raw deflate data of the whole input followed by one byte 0x00.
std::vector<std::uint8_t> CompressToArray(std::span<const std::uint8_t> input);
// Every byte the raw deflate data inflates to; the byte after the stream is ignored. Data that is
// not deflate data throws std::runtime_error.
std::vector<std::uint8_t> DecompressToArray(std::span<const std::uint8_t> input);

// Copies what the source yields to the destination through a buffer of that length.
void CopyToDst(std::istream& source, std::ostream& destination, int bufferLength);

}  // namespace CommonUtils
