#include "standins/layout/paragraphs/shared_properties.h"

#include <utility>

namespace standins::layout {
namespace {

// Never edited in place: the default holder's `Edit` always copies it, as it is shared with this.
const std::shared_ptr<ParagraphProperties>& DefaultRecord() {
  static const auto record = std::make_shared<ParagraphProperties>();
  return record;
}

}  // namespace

SharedProperties::SharedProperties() : record_(DefaultRecord()) {}

SharedProperties::SharedProperties(ParagraphProperties properties)
    : record_(std::make_shared<ParagraphProperties>(std::move(properties))) {}

ParagraphProperties& SharedProperties::Edit() {
  if (record_.use_count() > 1) record_ = std::make_shared<ParagraphProperties>(*record_);
  return *record_;
}

}  // namespace standins::layout
