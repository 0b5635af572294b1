// The library's implementation of rxScanner.
#pragma once

#include "duvidiv/rx_scanner.h"
#include "scanner_base.h"

namespace duvidiv {

// Forwards state, token and input calls to a base tokenizer and keeps the newline and anchor
// settings itself. AddPattern reads these settings when it compiles, so changing them affects only
// patterns added afterwards.
class Scanner final : public rxScanner {
 public:
  void AddState(std::u16string_view stateName, std::int16_t id) override {
    base_.AddState(stateName, id);
  }
  void AddPattern(std::u16string_view pattern, std::int16_t id,
                  std::optional<std::u16string_view> stateName) override;
  void PushState(std::u16string_view stateName) override { base_.PushState(stateName); }
  void PopState() override { base_.PopState(); }
  std::u16string CurrentState() const override { return base_.CurrentStateName(); }
  // Tokens come straight from the base tokenizer, with no escape conversion.
  bool GetToken(std::int16_t& tokenType, std::u16string& tokenValue) override {
    return base_.GetToken(tokenType, tokenValue);
  }
  void UnGetToken(std::u16string_view token) override { base_.UnGetToken(token); }
  void ScanInput(std::u16string_view text) override { base_.ScanInput(text); }
  std::u16string ScanInput() const override { return base_.ScanInput(); }
  // Accepts only "\r", "\n" or "\r\n". Any other text resets the newline to "\r\n".
  void Newline(std::u16string_view newline) override;
  std::u16string Newline() const override { return newline_; }
  void BOLmatchesBeg(bool value) override { bolMatchesBeg_ = value; }
  bool BOLmatchesBeg() const override { return bolMatchesBeg_; }
  void EOLmatchesEnd(bool value) override { eolMatchesEnd_ = value; }
  bool EOLmatchesEnd() const override { return eolMatchesEnd_; }

 private:
  rxScannerBase base_;
  std::u16string newline_ = u"\r\n";
  bool bolMatchesBeg_ = true;
  bool eolMatchesEnd_ = true;
};

}  // namespace duvidiv
