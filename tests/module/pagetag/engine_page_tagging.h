// Converts documents made with the document builder through the real engine, PDF library and
// layout, with the module's listener and page tagging on every page, and reads the result back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/media/media_record_store.h"
#include "module/tagging/pages/inline_run_sources.h"
#include "platform/pdf/handles.h"

namespace pagetag_test {

/// The marking's records as a test sets them.
class TestRunSources final : public vlmx::IInlineRunSources {
 public:
  const std::vector<std::u16string>& LinkedStyleNames() const override { return styleNames; }
  const vlmx::NoteLinkView* NoteLinkAt(int32_t index) const override;
  void SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) override;
  vlmx::NoteLinkAreaId AddNoteLinkArea(const vlmx::NoteLinkArea& area) override;
  void UpdateNoteLinkArea(vlmx::NoteLinkAreaId id, const vlmx::TopDownBox& area, int32_t page) override;
  void SetNoteLinkElement(vlmx::NoteLinkAreaId id, pdf::Element link) override;

  std::vector<std::u16string> styleNames;
  std::vector<vlmx::NoteLinkView> noteLinks;
  /// A link area as the records would keep it.
  struct Area {
    vlmx::NoteLinkArea link;
    std::vector<int32_t> pages;  ///< The pages it was registered under, in order.
    pdf::Element element;
  };
  std::vector<Area> areas;
  /// The "B" markers seen: element number and page.
  std::vector<std::pair<int32_t, int32_t>> elementBoxes;
};

/// One conversion with the module's tables and a request whose marking typed marker runs.
class TaggedConversion {
 public:
  TaggedConversion();
  ~TaggedConversion();
  TaggedConversion(const TaggedConversion&) = delete;
  TaggedConversion& operator=(const TaggedConversion&) = delete;

  /// Converts the .docx with page tagging; false when the engine failed.
  bool Convert(const std::string& docx, bool tagPages = true);
  /// The tag tree as the dump shows it, with object references.
  std::string Tree() const;
  /// The first element of a type, depth first from the root; none when there is none.
  pdf::Element FindElement(const char* type, int32_t skip = 0) const;
  /// The kids of an element, one word each: the type of an element kid, "MC" or "OBJR".
  std::string KidSequence(pdf::Element element) const;
  /// The first attribute object of an element.
  pdf::Object FirstAttribute(pdf::Element element) const;
  /// The runs in the marker font still on the pages, over all pages and containers.
  int32_t MarkerRunsLeft() const;

  /// Adds a marking media record (the conversion's media list), with its id and kind.
  vlmx::MediaAnnotParams& AddMediaRecord(int32_t id, int32_t kind);
  /// The annotations of a page.
  std::vector<pdf::Annotation> Annotations(int32_t page) const;

  vlmx::CConversionContext context;
  TestRunSources sources;
  /// Read the inline run sources from the marking's context (context.docPrep) instead of `sources`.
  bool markingSources = false;
  /// The page chains of the media records.
  vlmx::MediaRecordStore mediaPages;
  pdf::Document document;

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
};

}  // namespace pagetag_test
