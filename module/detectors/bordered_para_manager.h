// CBorderedParaManager: runs of consecutive bordered paragraphs, which Word draws as one boxed
// block, wrapped into one "DIV" with the run's border and a padding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/styling/bordered_group_sink.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One run of bordered paragraphs under a section, with the first one's border.
struct BorderedParaGroup {
  int32_t start = 0;
  int32_t end = 0;
  std::string colorText;  ///< "rgb(r, g, b)"
  std::string widthText;  ///< a number followed by "pt"
  std::vector<pdf::Element> elements;
};

/// The bordered-paragraph groups of one conversion and their processor.
class CBorderedParaManager : public IHandcraftedConstructProcessor, public BorderedGroupSink {
 public:
  explicit CBorderedParaManager(HandcraftedConstructManager* manager);

  /// Wraps every group with this range into a "DIV". Host errors pass to the construct run.
  void Process(int32_t start, int32_t end) override;

  int32_t LastGroupEnd() const override;
  void ExtendLastGroup(int32_t endIndex, pdf::Element element) override;
  void AddGroup(const std::string& color, const std::string& width, int32_t index,
                pdf::Element element) override;

  /// Proposes each group as a candidate.
  void PushCandidates();

  pdf::Document pdfDocument;
  pdf::DynamicView dynamicView;
  std::vector<BorderedParaGroup> BorderedGroupList;

 private:
  void WrapGroup(const BorderedParaGroup& group);
  void StyleFrame(pdf::Element div, const BorderedParaGroup& group);
};

}  // namespace vlmx
