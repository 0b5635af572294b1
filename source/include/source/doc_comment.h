// What a procedure's or external routine's documentation block says: its
// cleaned text, the short and long description, the "@param" tags and the
// "@returns" text.
#pragma once

#include <string>
#include <string_view>

#include "source/numbered_list.h"
#include "source/qm_parm_def.h"

namespace duzadediv6 {

struct DocComment {
  std::u16string comments;
  std::u16string descShort;
  std::u16string descLong;
  std::u16string returns;
  NumberedList<QmParmDef> params;
};

// Reads the first documentation block in the comment lines cmmText; without a
// block every field stays empty.
DocComment ReadDocComment(std::u16string_view cmmText);

}  // namespace duzadediv6
