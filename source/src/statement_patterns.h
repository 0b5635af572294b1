// The patterns that read whole statements of a declarations section,
// worked out directly (see direct_patterns.h): each gives the first match
// that starts at or after from, where from is 0 or the end of the previous
// match, as the pattern object's next search goes on.
//
// The object reads each element of a sequence as far as it can within a
// window of the text, and gives back by shrinking the window to just before
// the element's end; an alternation takes its longest choice. What follows
// from that for each pattern is said where it is worked out.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "direct_patterns.h"

namespace duzadediv6 {

std::optional<TextSpan> VarDeclarationMatch(std::u16string_view text, std::size_t from);  // VarDeclRx
std::optional<TextSpan> VarItemMatch(std::u16string_view text, std::size_t from);         // VarItemRx
std::optional<TextSpan> DeclareMatch(std::u16string_view text, std::size_t from);         // DeclareRx
std::optional<TextSpan> DeclareBlockMatch(std::u16string_view text, std::size_t from);    // DeclareBlockRx
std::optional<TextSpan> DeclareNameMatch(std::u16string_view text, std::size_t from);     // DeclareNameRx
std::optional<TextSpan> ConstDeclarationMatch(std::u16string_view text, std::size_t from); // ConstDeclRx
std::optional<TextSpan> VarScopeMatch(std::u16string_view text, std::size_t from);        // VarScopeRx

}  // namespace duzadediv6
