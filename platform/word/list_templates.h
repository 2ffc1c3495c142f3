// The list templates of a document and the fonts of their levels.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_client.h"
#include "platform/word/forward.h"

namespace word {

/// One level of a list template.
class ListLevel : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// The font of the level's labels.
  word::Font Font() const;
};

/// The levels of a list template.
class ListLevels : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::ListLevel Item(int32_t index) const { return Call<word::ListLevel>(u"Item", index); }
};

/// A list template.
class ListTemplate : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  word::ListLevels ListLevels() const { return Get<word::ListLevels>(u"ListLevels"); }
};

/// The list templates of a document.
class ListTemplates : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::ListTemplate Item(int32_t index) const { return Call<word::ListTemplate>(u"Item", index); }
};

}  // namespace word
