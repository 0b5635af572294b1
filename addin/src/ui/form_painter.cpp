/*
 * Draws a form or a message as rows of styled text in a box centered on the screen. Paint walks
 * the form's shown controls in order, separates groups with blank rows and lays each control out
 * on rows of a Layout; Box adds borders, a hint row and the caret position. Widths count cells,
 * one per character with a surrogate pair as one. List scroll positions live in a map the caller
 * passes in, so they persist between paints.
 */
#include "form_painter.h"

#include <algorithm>

#include "common/text.h"

namespace addin::ui {

namespace {

constexpr const char* kBold = "\x1b[1m";
constexpr const char* kDim = "\x1b[2m";
constexpr const char* kReverse = "\x1b[7m";
constexpr const char* kUnderline = "\x1b[4m";
constexpr const char* kNoUnderline = "\x1b[24m";
constexpr const char* kPlain = "\x1b[0m";
constexpr int kMaxBoxWidth = 78;

// One row of styled text and the number of cells it covers.
struct Row {
  // Style sequences are mixed into bytes but add nothing to width.
  std::string bytes;
  int width = 0;
  int cursor = -1;  // cell of the caret within the row, or -1

  void Text(std::u16string_view text) {
    bytes += common::toUtf8(text);
    width += TextWidth(text);
  }
  void Style(const char* style) { bytes += style; }
  void Space(int count) {
    if (count <= 0) return;
    bytes.append(static_cast<std::size_t>(count), ' ');
    width += count;
  }
  void Append(const Row& other) {
    if (other.cursor >= 0) cursor = width + other.cursor;
    bytes += other.bytes;
    width += other.width;
  }
};

// The caption without its "&" marks, the access letter underlined.
void Caption(Row& row, std::u16string_view caption) {
  // "&Save && Exit" shows "Save & Exit" with S underlined; a "&" at the end stays.
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != u'&') {
        row.Style(kUnderline);
        row.Text(caption.substr(i, 1));
        row.Style(kNoUnderline);
        continue;
      }
    }
    row.Text(caption.substr(i, 1));
  }
}

// A leading surrogate takes its trailing half along, so a pair is never split.
std::u16string Clip(std::u16string_view text, int width) {
  std::u16string out;
  int used = 0;
  for (std::size_t i = 0; i < text.size() && used < width; ++i) {
    out += text[i];
    const bool lead = text[i] >= 0xd800 && text[i] < 0xdc00;
    if (lead && i + 1 < text.size()) out += text[++i];
    ++used;
  }
  return out;
}

void Button(Row& row, const Control& control, bool focused) {
  if (!control.Usable()) row.Style(kDim);
  if (focused) row.Style(kReverse);
  row.Text(u"[ ");
  Caption(row, control.Caption());
  row.Text(u" ]");
  row.Style(kPlain);
}

class Layout {
 public:
  explicit Layout(int width) : width_(width) {}

  // Adds an empty row only after a row with content, so separators never pile up or open the box.
  void Blank() {
    if (!lines_.empty() && lines_.back().width > 0) lines_.emplace_back();
  }
  Row& NewLine() { return lines_.emplace_back(); }
  void Wrapped(std::u16string_view text, const char* style) {
    for (const auto& piece : Wrap(text, width_)) {
      auto& row = NewLine();
      if (style) row.Style(style);
      row.Text(piece);
      if (style) row.Style(kPlain);
    }
  }
  std::vector<Row>& Lines() { return lines_; }
  int Width() const { return width_; }

 private:
  int width_;
  std::vector<Row> lines_;
};

void TextField(Layout& layout, const TextBox& box, bool focused, std::size_t caret) {
  // One row per field: line breaks show as a pilcrow, other controls as blanks.
  auto text = box.Text();
  for (auto& c : text)
    if (c < u' ') c = c == u'\n' ? u'\u00b6' : u' ';
  const int field = layout.Width();
  caret = std::min(caret, text.size());
  // With a 20-cell field and the caret at 30, display starts at 11 and the caret lands in the last
  // cell, 19.
  const int start = std::max(0, static_cast<int>(caret) - (field - 1));
  const auto shown = Clip(std::u16string_view(text).substr(static_cast<std::size_t>(start)), field);
  auto& row = layout.NewLine();
  if (!box.Usable()) row.Style(kDim);
  row.Style(kUnderline);
  row.Text(shown);
  row.Space(field - TextWidth(shown));
  row.Style(kPlain);
  if (focused) row.cursor = static_cast<int>(caret) - start;
}

void List(Layout& layout, const ListControl& list, bool focused, int& first) {
  const auto& items = list.Items();
  const int rows = FormPainter::ListRows(list);
  const int count = static_cast<int>(items.size());
  const int index = list.ListIndex();
  // first is the top visible item; with 8 rows, 20 items, index 12 and first 0, first becomes 5
  // and items 5 to 12 show.
  first = std::clamp(first, 0, std::max(0, count - rows));
  if (index >= 0 && index < first) first = index;
  if (index >= first + rows) first = index - rows + 1;
  const auto* drives = dynamic_cast<const DriveListBox*>(&list);
  for (int i = first; i < first + rows; ++i) {
    auto& row = layout.NewLine();
    if (i >= count) {
      row.Text(i == 0 ? u"  (empty)" : u"");
      continue;
    }
    const auto& item = items[static_cast<std::size_t>(i)];
    const bool current = drives && drives->Drive() == item;
    // The current drive gets "*", the highlighted item ">" without focus and reverse video with
    // it.
    row.Text(current ? u"* " : i == index && !focused ? u"> " : u"  ");
    if (i == index && focused) row.Style(kReverse);
    const auto text = Clip(list.Kind() == ControlKind::DirList && item != u".." ? item + u"/" : item,
                           layout.Width() - 2);
    row.Text(text);
    row.Style(kPlain);
  }
  // Below a longer list a dim row shows the visible range, such as "(6-13 of 20)".
  if (count > rows) {
    auto& more = layout.NewLine();
    more.Style(kDim);
    more.Text(u"  (" + common::toText(first + 1) + u"-" +
              common::toText(std::min(count, first + rows)) + u" of " + common::toText(count) + u")");
    more.Style(kPlain);
  }
}

std::u16string RepeatChar(char16_t c, int count) {
  return std::u16string(static_cast<std::size_t>(std::max(0, count)), c);
}

// Puts the lines into a box with the title in its top border.
Picture Box(std::vector<Row> lines, std::u16string_view title, bool closeMark, int width,
            int columns, int screenRows, std::u16string_view hint) {
  // Two cells on each side go to "| " and " |".
  const int inner = width - 4;
  const int left = std::max(0, (columns - width) / 2);
  Picture picture;
  Row top;
  top.Space(left);
  top.Text(u"+-");
  const auto shownTitle = Clip(title, inner - 6);
  if (!shownTitle.empty()) {
    top.Text(u" ");
    top.Style(kBold);
    top.Text(shownTitle);
    top.Style(kPlain);
    top.Text(u" ");
  }
  // Dashes fill the border so that, with the close mark and the closing "+", it is exactly width
  // cells after the margin.
  top.Text(RepeatChar(u'-', left + width - top.width - 1 - (closeMark ? 3 : 0)));
  if (closeMark) top.Text(u"[x]");
  top.Text(u"+");
  picture.rows.push_back(top.bytes);

  // Only the rows that fit: border, lines, border, hint.
  const int room = std::max(1, screenRows - 3);
  // Blank rows without the caret go first; if still too many, the first room - 1 lines and the
  // last remain: room 5 and 8 lines keep 0 to 3 and 7.
  if (static_cast<int>(lines.size()) > room) {
    std::vector<Row> kept;
    for (auto& line : lines)
      if (line.width > 0 || line.cursor >= 0) kept.push_back(std::move(line));
    lines = std::move(kept);
    if (static_cast<int>(lines.size()) > room)
      lines.erase(lines.begin() + room - 1, lines.end() - 1);
  }
  for (const auto& line : lines) {
    Row row;
    row.Space(left);
    row.Text(u"| ");
    row.Append(line);
    row.Space(inner - line.width);
    row.Text(u" |");
    if (line.cursor >= 0) {
      picture.cursorRow = static_cast<int>(picture.rows.size());
      picture.cursorColumn = left + 2 + line.cursor;
    }
    picture.rows.push_back(row.bytes);
  }
  Row bottom;
  bottom.Space(left);
  bottom.Text(u"+" + RepeatChar(u'-', width - 2) + u"+");
  picture.rows.push_back(bottom.bytes);
  Row help;
  help.Space(left);
  help.Style(kDim);
  help.Text(Clip(hint, std::min(columns, width + 20) - left));
  help.Style(kPlain);
  picture.rows.push_back(help.bytes);
  return picture;
}

}  // namespace

// Trailing surrogates add nothing, so a surrogate pair counts once.
int TextWidth(std::u16string_view text) {
  int width = 0;
  for (const auto c : text)
    if (c < 0xdc00 || c >= 0xe000) ++width;
  return width;
}

// Breaks each paragraph at the last blank within width code units, or cuts at width when there is
// none or it is first, then drops leading blanks: "hello world" at width 7 gives "hello" and
// "world". Empty text or a trailing LF yields an empty line.
std::vector<std::u16string> Wrap(std::u16string_view text, int width) {
  std::vector<std::u16string> lines;
  width = std::max(width, 1);
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = std::min(text.find(u'\n', start), text.size());
    auto paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == u'\r') paragraph.remove_suffix(1);
    do {
      if (TextWidth(paragraph) <= width) {
        lines.emplace_back(paragraph);
        break;
      }
      auto cut = paragraph.substr(0, static_cast<std::size_t>(width)).rfind(u' ');
      if (cut == std::u16string_view::npos || cut == 0) cut = static_cast<std::size_t>(width);
      lines.emplace_back(paragraph.substr(0, cut));
      paragraph.remove_prefix(cut);
      while (!paragraph.empty() && paragraph.front() == u' ') paragraph.remove_prefix(1);
    } while (!paragraph.empty());
    start = end + 1;
  }
  return lines;
}

int FormPainter::ListRows(const ListControl& list) {
  return list.Kind() == ControlKind::DriveList ? 3 : 8;
}

Picture FormPainter::Paint(const Form& form, std::size_t caret,
                           std::map<const Control*, int>& scroll) const {
  // The box is at most 78 cells or the screen wide, its contents never narrower than 10.
  const int width = std::min(columns_, kMaxBoxWidth);
  Layout layout(std::max(10, width - 4));
  const Control* previous = nullptr;
  bool closeMark = false;
  for (const auto& owned : form.Controls()) {
    const Control& control = *owned;
    if (!control.Shown()) continue;
    const bool focused = form.ActiveControl() == &control;
    const auto kind = control.Kind();
    // Images are not drawn; an enabled one puts the close mark on the top border.
    if (kind == ControlKind::Image) {
      closeMark = closeMark || control.Enabled();
      continue;
    }
    // Skipped before previous is set, so grouping continues across a frame without caption.
    if (kind == ControlKind::Frame && control.Caption().empty()) continue;
    // Consecutive option buttons, labels or buttons in one container form a group with no blank
    // between them, and a control follows a frame heading directly; grouped buttons share a row.
    const bool sameGroup = previous && previous->Kind() == kind &&
                           previous->Container() == control.Container() &&
                           (kind == ControlKind::OptionButton || kind == ControlKind::Label ||
                            kind == ControlKind::CommandButton);
    const bool underHeading = previous && previous->Kind() == ControlKind::Frame;
    if (previous && !sameGroup && !underHeading) layout.Blank();
    switch (kind) {
      case ControlKind::Frame: layout.Wrapped(control.Caption(), kBold); break;
      case ControlKind::Label:
        if (control.Caption().empty()) layout.NewLine();
        else layout.Wrapped(control.Caption(), control.Usable() ? nullptr : kDim);
        break;
      case ControlKind::TextBox:
        TextField(layout, static_cast<const TextBox&>(control), focused, caret);
        break;
      case ControlKind::OptionButton: {
        auto& row = layout.NewLine();
        if (!control.Usable()) row.Style(kDim);
        row.Text(static_cast<const OptionButton&>(control).Value() ? u"(*) " : u"( ) ");
        if (focused) row.Style(kReverse);
        Caption(row, control.Caption());
        row.Style(kPlain);
        break;
      }
      case ControlKind::CommandButton: {
        if (sameGroup) {
          auto& row = layout.Lines().back();
          row.Space(2);
          Button(row, control, focused);
        } else {
          Button(layout.NewLine(), control, focused);
        }
        break;
      }
      case ControlKind::DriveList:
      case ControlKind::DirList:
        // A list seen for the first time gets entry 0, and List's adjustment is kept for the next
        // paint.
        List(layout, static_cast<const ListControl&>(control), focused, scroll[&control]);
        break;
      case ControlKind::Image: break;
    }
    previous = &control;
  }
  return Box(std::move(layout.Lines()), form.Caption(), closeMark, width, columns_, rows_,
             u"Tab/arrows: move  Enter/Space: press  Alt+letter: button  Esc: cancel"
             u"  Ctrl-Q: close");
}

Picture FormPainter::PaintMessage(std::u16string_view text, std::u16string_view title,
                                  MessageIcon icon) const {
  const std::u16string_view mark = icon == MessageIcon::Critical      ? u"(x) "
                                   : icon == MessageIcon::Question    ? u"(?) "
                                   : icon == MessageIcon::Exclamation ? u"(!) "
                                   : icon == MessageIcon::Information ? u"(i) "
                                                                      : u"";
  // On an 80-column screen lines wrap at 60; a 12-cell message under an empty title gives a
  // 16-cell box.
  const int most = std::max(10, std::min(columns_, 64) - 4);
  auto lines = Wrap(std::u16string(mark) + std::u16string(text), most);
  int widest = std::max(TextWidth(title) + 8, 12);
  for (const auto& line : lines) widest = std::max(widest, TextWidth(line));
  const int width = std::min(columns_, widest + 4);
  std::vector<Row> rows;
  for (const auto& line : lines) {
    Row row;
    row.Text(Clip(line, width - 4));
    rows.push_back(std::move(row));
  }
  rows.emplace_back();
  Row ok;
  // Centers the six cells of "[ OK ]" in the inner width.
  ok.Space((width - 4 - 6) / 2);
  ok.Style(kReverse);
  ok.Text(u"[ OK ]");
  ok.Style(kPlain);
  rows.push_back(std::move(ok));
  return Box(std::move(rows), title, false, width, columns_, rows_, u"Press any key");
}

}  // namespace addin::ui
