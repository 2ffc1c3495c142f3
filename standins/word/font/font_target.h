// What a Font object reads and changes: the runs of a span, a pending font, a style or the
// criteria of a search.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "standins/document/model/character_properties.h"

namespace standins::word {

/// The formatting behind a Font object.
class FontTarget {
 public:
  virtual ~FontTarget() = default;
  /// The formatting of each run covered, as it applies (names and colours resolved); for
  /// criteria, only what is set.
  virtual std::vector<document::CharacterProperties> Runs() = 0;
  /// The runs as Runs() gives them, shared with the target where it keeps them, so that a read
  /// of one property copies none.
  virtual std::shared_ptr<const std::vector<document::CharacterProperties>> SharedRuns() {
    return std::make_shared<const std::vector<document::CharacterProperties>>(Runs());
  }
  /// Changes the formatting of everything covered.
  virtual void Apply(const std::function<void(document::CharacterProperties&)>& change) = 0;
  /// Changes only how the covered text is painted (its colour), which moves no glyph.
  virtual void ApplyPaint(const std::function<void(document::CharacterProperties&)>& change) {
    Apply(change);
  }
  /// Whether what the runs do not set is unknown (criteria) rather than the default.
  virtual bool Sparse() const { return false; }
};

/// Formatting of its own, tied to no text: a duplicated Font or the criteria of a search.
class HeldFont : public FontTarget {
 public:
  explicit HeldFont(document::CharacterProperties properties = {}, bool sparse = true)
      : properties_(std::move(properties)), sparse_(sparse) {}
  std::vector<document::CharacterProperties> Runs() override { return {properties_}; }
  void Apply(const std::function<void(document::CharacterProperties&)>& change) override {
    change(properties_);
  }
  bool Sparse() const override { return sparse_; }
  const document::CharacterProperties& Properties() const { return properties_; }
  void Clear() { properties_ = {}; }

 private:
  document::CharacterProperties properties_;
  bool sparse_;
};

}  // namespace standins::word
