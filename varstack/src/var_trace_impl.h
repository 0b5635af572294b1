// The library's VarTrace: the link from one variable to the client's handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "zavedurud/var_trace.h"

namespace zavedurud {

class VariableImpl;

class VarTraceImpl final : public VarTrace {
 public:
  VarTraceImpl(std::shared_ptr<VariableImpl> variable, std::u16string key);

  void Quit() override;
  std::u16string Key() const override { return key_; }
  std::shared_ptr<Variable> TracedVariable() const override;
  using VarTrace::Advise;
  std::uint32_t Advise(std::shared_ptr<VarTraceEvents> handler) override;
  void Unadvise(std::uint32_t cookie) override;

  bool isAttachedTo(const VariableImpl* variable) const noexcept {
    return variable_.get() == variable;
  }
  // Ends the trace from the variable's side: forgets the variable and the handlers.
  void detach() noexcept;

  void fireRead(common::Variant& value);
  void fireWrite(common::Variant& oldValue, common::Variant& newValue);
  void fireDestroy(common::Variant& value);

 private:
  struct Sink {
    std::uint32_t cookie;
    std::shared_ptr<VarTraceEvents> handler;
  };

  bool isAdvised(std::uint32_t cookie) const noexcept;
  template <class Call>
  void fire(const Call& call);

  std::shared_ptr<VariableImpl> variable_;
  std::u16string key_;
  std::vector<Sink> sinks_;
  std::uint32_t lastCookie_ = 0;
};

}  // namespace zavedurud
