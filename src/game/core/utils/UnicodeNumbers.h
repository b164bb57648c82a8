#pragma once

// True for a character of any Unicode number category: digits of every script, letter numbers
// and other numbers. Level and asset names end in such runs, which the utilities carve off.
bool IsUnicodeNumber(char32_t c);
