// The shared set of compiled source patterns and the text utilities built on it.
//
// Every decision about Visual Basic text is made by one of the 38 patterns of
// pattern_texts.h, each compiled once into its own regex object (where a
// pattern's effect is plain, it is worked out without running the object,
// with the same result, but the object must exist all the same). Each object
// keeps the state of its last search, so it serves one search at a time, and
// each thread has a set of its own: CompilePatterns creates the calling
// thread's set, ReleasePatterns drops all but the objects that page writing
// still needs, and the rest go when the thread ends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "duvidiv/rx_regex.h"
#include "source/pattern_texts.h"

namespace duzadediv6 {

// Source of the errors raised by the source-analysis records.
inline constexpr std::u16string_view kErrorSource = u"Duzadediv6";

// Creates the 38 pattern objects anew, in order, replacing any that exist.
void CompilePatterns();
// Releases 23 of the objects; the 15 that page writing may still use stay.
void ReleasePatterns();

// Whether the object of a pattern exists (compiled and not released).
bool IsCompiled(Rx rx);
// The object of a pattern; raises 91 when it was released or never compiled.
std::shared_ptr<duvidiv::rxRegex> Regex(Rx rx);

// The text utilities. Each leaves its argument alone and returns a new text.

// A documentation block as one line: comment markers and line breaks removed,
// lines joined with single blanks, the result trimmed.
std::u16string CleanComment(std::u16string_view text);
// Without the leading and the trailing run of blanks and tabs.
std::u16string TrimBlanks(std::u16string_view text);
// Without its first tag word ("@note"), trimmed.
std::u16string StripTag(std::u16string_view text);
// Every run of line breaks, with the blanks around it, replaced by one blank.
std::u16string JoinLines(std::u16string_view text);
// Every underscore line break, with the blanks around it, replaced by one blank.
std::u16string JoinContinuations(std::u16string_view text);
// Every doubled at-sign replaced by one at-sign.
std::u16string UnescapeAt(std::u16string_view text);
// Without one leading and one trailing double quote.
std::u16string StripQuotes(std::u16string_view text);

}  // namespace duzadediv6
