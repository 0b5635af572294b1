/*
 * Collects Key=Value lines in file order, each with its 1-based line number, stopping at the first
 * trimmed line that begins with "[".
 */
#include "settings_file.h"

#include "vb_syntax.h"

namespace vbide {

std::vector<SettingLine> ReadSettingLines(const std::vector<std::u16string>& lines,
                                          std::size_t first, const WarningSink& warn) {
  std::vector<SettingLine> settings;
  for (std::size_t i = first; i < lines.size(); ++i) {
    auto line = Trim(lines[i]);
    if (line.empty()) continue;
    if (line.front() == u'[') break;
    const auto number = static_cast<std::int32_t>(i + 1);
    auto equals = line.find(u'=');
    auto key = equals == std::u16string_view::npos ? std::u16string_view{}
                                                   : Trim(line.substr(0, equals));
    // A line with no "=" or nothing before it, such as "=1", is warned about and skipped; only the
    // first "=" splits, so the value may hold more.
    if (key.empty()) {
      warn(number, u"cannot understand this line");
      continue;
    }
    settings.push_back(
        SettingLine{std::u16string(key), std::u16string(Trim(line.substr(equals + 1))), number});
  }
  return settings;
}

}  // namespace vbide
