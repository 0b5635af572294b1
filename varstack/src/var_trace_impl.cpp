#include "var_trace_impl.h"

#include <algorithm>

#include "variable_impl.h"

namespace zavedurud {

VarTraceImpl::VarTraceImpl(std::shared_ptr<VariableImpl> variable, std::u16string key)
    : variable_(std::move(variable)), key_(std::move(key)) {}

void VarTraceImpl::Quit() {
  if (!variable_) return;
  const auto variable = std::move(variable_);
  sinks_.clear();
  // The variable may hold the last reference to this trace: touch no member
  // after removing it.
  const auto key = key_;
  variable->removeTrace(key);
}

std::shared_ptr<Variable> VarTraceImpl::TracedVariable() const { return variable_; }

std::uint32_t VarTraceImpl::Advise(std::shared_ptr<VarTraceEvents> handler) {
  if (!variable_ || !handler) return 0;
  sinks_.push_back(Sink{++lastCookie_, std::move(handler)});
  return lastCookie_;
}

void VarTraceImpl::Unadvise(std::uint32_t cookie) {
  std::erase_if(sinks_, [cookie](const Sink& sink) { return sink.cookie == cookie; });
}

void VarTraceImpl::detach() noexcept {
  variable_.reset();
  sinks_.clear();
}

bool VarTraceImpl::isAdvised(std::uint32_t cookie) const noexcept {
  return std::any_of(sinks_.begin(), sinks_.end(),
                     [cookie](const Sink& sink) { return sink.cookie == cookie; });
}

// Works on a copy of the handler list, since a handler may attach or detach
// handlers or end the trace; one detached by an earlier handler is skipped.
template <class Call>
void VarTraceImpl::fire(const Call& call) {
  const auto sinks = sinks_;
  for (const auto& sink : sinks) {
    if (!isAdvised(sink.cookie)) continue;
    try {
      call(*sink.handler);
    } catch (...) {
      // A failing handler must not stop the variable or the other handlers.
    }
  }
}

void VarTraceImpl::fireRead(common::Variant& value) {
  fire([&](VarTraceEvents& handler) { handler.TraceRead(value); });
}

void VarTraceImpl::fireWrite(common::Variant& oldValue, common::Variant& newValue) {
  fire([&](VarTraceEvents& handler) { handler.TraceWrite(oldValue, newValue); });
}

void VarTraceImpl::fireDestroy(common::Variant& value) {
  fire([&](VarTraceEvents& handler) { handler.TraceDestroy(value); });
}

}  // namespace zavedurud
