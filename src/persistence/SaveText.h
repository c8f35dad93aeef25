#pragma once

// Text-level pieces of the save form: how numbers and strings are written, the
// float cut, and the boolean tokens of the compact text.

#include <cstddef>
#include <string>
#include <string_view>

namespace persistence {

// The room a float's text may take (the longest, a tiny subnormal's, is under 50).
inline constexpr std::size_t kFloatRoom = 128;

// The room the JSON string token of `text` may take: quotes and six
// characters a byte (a control byte's \u00XX).
constexpr std::size_t JsonStringRoom(std::string_view text) { return 2 + 6 * text.size(); }

// The fewest digits after the point that read back to the same float, in
// plain notation, always with a point and a digit after it: 100 -> "100.0",
// 0.7 -> "0.7", 1e-7 -> "0.0000001" (never 0.699999988, which the cut of a
// reel's power would turn into 0.6). Not-a-number is written 0.0 and the infinities as the
// largest finite float of their sign, since the format has no word for them.
void AppendFloat(std::string& out, float value);

// AppendFloat with at most `cutLength` - 1 digits kept after the point; the
// rest are dropped, not rounded. This is what the float cut makes of a value
// written by AppendFloat.
void AppendCutFloat(std::string& out, float value, int cutLength);

// A JSON string token with the standard escapes. Bytes that are not valid
// UTF-8 become U+FFFD: the reader rejects ill-formed UTF-8, so writing them as
// they are would make the whole save unreadable.
void AppendJsonString(std::string& out, std::string_view text);

// The same three written at `at`, which has the room above; each returns the
// end of what it wrote. The save's writer builds its text through these.
char* WriteFloat(char* at, float value);
char* WriteCutFloat(char* at, float value, int cutLength);
char* WriteJsonString(char* at, std::string_view text);

// Every value of `key` in `text` cut to `cutLength` (see AppendCutFloat): the
// matches of the pattern "KEY" ":+?\d{0,9}.+?\d{0,2}," found left to right,
// matched by hand with the backtracking order of a regular-expression engine.
// Each match keeps its first p + cutLength characters (p: its first point) and
// ends in a comma. A match without a point is left as it is, where the cut
// would otherwise keep a stump of the key.
std::string ShortFloats(std::string_view text, std::string_view key, int cutLength);

// The compact text's ^T and ^F back to true and false, only where they stand
// as values (after a colon, outside strings); strings pass unchanged.
std::string RestoreBooleanTokens(std::string_view text);

}  // namespace persistence
