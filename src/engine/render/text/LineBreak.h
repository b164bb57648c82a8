#pragma once

namespace engine {

// Where a line of text may break, by script: between words wherever words are spaced (Latin,
// Cyrillic and Korean alike), between any two Chinese or Japanese characters, and never so that a
// line starts with closing punctuation ("。", "，", "、", ")") or ends with an opening one ("(", "「").
class LineBreak {
public:
    // Whether a line may end after `before` and start again with `after`. A space is not a
    // break by itself: the break follows it, and the space hangs at the end of the line.
    static bool Allowed(char32_t before, char32_t after);

    // Written without spaces between words: Han ideographs and Japanese kana.
    static bool IsIdeographic(char32_t c);
    // Never starts a line: closing brackets and quotes, stops and commas, small kana and marks
    // that lean on the character before them.
    static bool IsClosing(char32_t c);
    // Never ends a line: opening brackets and quotes.
    static bool IsOpening(char32_t c);
};

}  // namespace engine
