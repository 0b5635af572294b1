// Lays a form or a message box out as rows of terminal text with ANSI
// styles: a bordered box with the caption in its top line, one block per
// shown control, the buttons side by side, and a line of key hints.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "addin/ui/display.h"
#include "addin/ui/form.h"

namespace addin::ui {

struct Picture {
  std::vector<std::string> rows;  // with styles, each at most the screen's width
  int cursorRow = -1;             // where the caret of the focused text box is; -1 for none
  int cursorColumn = -1;
};

class FormPainter {
 public:
  FormPainter(int rows, int columns) : rows_(rows), columns_(columns) {}

  // caret: position of the caret in the focused text box. scroll: first shown
  // item of each list, kept so that the highlighted item stays in view.
  Picture Paint(const Form& form, std::size_t caret, std::map<const Control*, int>& scroll) const;
  Picture PaintMessage(std::u16string_view text, std::u16string_view title, MessageIcon icon) const;

  // Rows a list shows at most.
  static int ListRows(const ListControl& list);

 private:
  int rows_;
  int columns_;
};

// Width in terminal cells of a text: one per character.
int TextWidth(std::u16string_view text);
// Splits text into lines of at most width characters, at blanks where it can.
std::vector<std::u16string> Wrap(std::u16string_view text, int width);

}  // namespace addin::ui
