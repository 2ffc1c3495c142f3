// The base of every construct processor: registered with a manager for its lifetime.
#pragma once

#include <cstdint>

namespace vlmx {

class HandcraftedConstructManager;

/// A processor that rebuilds the structure of the ranges proposed for its type.
class IHandcraftedConstructProcessor {
 public:
  /// Registers the processor with `manager` (may be null) under `type`.
  IHandcraftedConstructProcessor(int32_t type, HandcraftedConstructManager* manager);
  /// Unregisters the processor, when it was given a manager.
  virtual ~IHandcraftedConstructProcessor();
  IHandcraftedConstructProcessor(const IHandcraftedConstructProcessor&) = delete;
  IHandcraftedConstructProcessor& operator=(const IHandcraftedConstructProcessor&) = delete;

  /// Rebuilds the elements `start` to `end` (element numbers, both included).
  virtual void Process(int32_t start, int32_t end) = 0;

  /// The processor's construct type.
  int32_t Type() const { return type_; }
  /// The manager the processor was registered with, or null.
  HandcraftedConstructManager* Manager() const { return manager_; }

 protected:
  /// Appends a candidate of the processor's own type to its manager's list; nothing without one.
  void Propose(int32_t start, int32_t end, double score);

 private:
  int32_t type_;
  HandcraftedConstructManager* manager_;
};

}  // namespace vlmx
