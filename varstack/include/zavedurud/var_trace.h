// A trace reports the reads, writes and destruction of one variable to the
// handlers a client attaches to it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/variant.h"
#include "zavedurud/export.h"

namespace zavedurud {

class Variable;

// The events of a trace. Every argument refers to the live value: assigning
// to Value or OldValue changes the variable's stored value, assigning to
// NewValue changes the value about to be written. Exceptions thrown here are
// discarded. While a variable raises events, reads and writes of that same
// variable raise none.
class ZAVEDURUD_API VarTraceEvents {
 public:
  virtual ~VarTraceEvents() = default;
  virtual void TraceRead(common::Variant& /*value*/) {}
  virtual void TraceWrite(common::Variant& /*oldValue*/, common::Variant& /*newValue*/) {}
  virtual void TraceDestroy(common::Variant& /*value*/) {}
};

// Handlers given as callables; any of them may be left empty.
struct VarTraceCallbacks {
  std::function<void(common::Variant& value)> read{};
  std::function<void(common::Variant& oldValue, common::Variant& newValue)> write{};
  std::function<void(common::Variant& value)> destroy{};
};

// Created by Variables::SetTrace. Active until Quit, or until Clear of a
// collection that holds its variable; while active, the trace and the variable
// hold each other.
class ZAVEDURUD_API VarTrace : public common::Object {
 public:
  // Ends the trace: no more events, the variable is forgotten and the handlers
  // are released. Calling it again does nothing.
  virtual void Quit() = 0;

  // "T1", "T2", ... in the order the variable's traces were created.
  virtual std::u16string Key() const = 0;
  // The traced variable; null once the trace has ended.
  virtual std::shared_ptr<Variable> TracedVariable() const = 0;

  // Attaches a handler; handlers run in the order they were attached. Returns
  // the cookie that detaches it, or 0 when the trace has already ended (the
  // handler is then not kept).
  virtual std::uint32_t Advise(std::shared_ptr<VarTraceEvents> handler) = 0;
  virtual void Unadvise(std::uint32_t cookie) = 0;

  std::uint32_t Advise(VarTraceCallbacks callbacks) {
    return Advise(std::make_shared<CallbackHandler>(std::move(callbacks)));
  }

 private:
  class CallbackHandler final : public VarTraceEvents {
   public:
    explicit CallbackHandler(VarTraceCallbacks callbacks) : callbacks_(std::move(callbacks)) {}
    void TraceRead(common::Variant& value) override {
      if (callbacks_.read) callbacks_.read(value);
    }
    void TraceWrite(common::Variant& oldValue, common::Variant& newValue) override {
      if (callbacks_.write) callbacks_.write(oldValue, newValue);
    }
    void TraceDestroy(common::Variant& value) override {
      if (callbacks_.destroy) callbacks_.destroy(value);
    }

   private:
    VarTraceCallbacks callbacks_;
  };
};

}  // namespace zavedurud
