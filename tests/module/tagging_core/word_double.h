// A small double of Word's application and document, with what the tagging context and the
// listener ask of them.
#pragma once

#include <optional>

#include "platform/com/dispatch_object.h"
#include "platform/com/error.h"
#include "platform/com/member_binding.h"
#include "tests/support/counted_collection.h"

namespace tagging_test {

/// A count-only collection.
using Counted = test_support::CountedCollection;

/// The document: its notes and its compatibility mode.
class Document : public com::DispatchObject<Document> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Document>;
    static const com::MemberTable table(u"Document", {
                                                         M::Get(u"Footnotes", &Document::Footnotes),
                                                         M::Get(u"Endnotes", &Document::Endnotes),
                                                         M::Get(u"CompatibilityMode", &Document::Mode),
                                                     });
    return table;
  }
  com::Ptr<com::IDispatch> Footnotes() { return Notes(footnotes); }
  com::Ptr<com::IDispatch> Endnotes() { return Notes(endnotes); }
  int32_t Mode() { return compatibilityMode; }

  std::optional<int32_t> footnotes = 0;  ///< None: the collection is missing.
  std::optional<int32_t> endnotes = 0;
  int32_t compatibilityMode = 15;

 private:
  static com::Ptr<com::IDispatch> Notes(std::optional<int32_t> count) {
    if (!count) return {};
    return com::Make<Counted>(*count);
  }
};

/// Word's application: its screen updating, with every change recorded.
class Application : public com::DispatchObject<Application> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Application>;
    static const com::MemberTable table(
        u"Application",
        {M::Property(u"ScreenUpdating", &Application::ScreenUpdating, &Application::SetScreenUpdating)});
    return table;
  }
  bool ScreenUpdating() { return screenUpdating; }
  void SetScreenUpdating(bool on) {
    screenUpdating = on;
    ++changes;
  }

  bool screenUpdating = true;
  int changes = 0;
};

}  // namespace tagging_test
