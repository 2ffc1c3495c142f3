// TaggingContext::LookupShape: the shape's own texts back onto its structure element.
#include "module/capture/scan_text.h"
#include "module/capture/shape_registry.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// A host text of its own, destroyed at the end of the scope.
class ScopedHostText {
 public:
  explicit ScopedHostText(std::u16string_view text) {
    const std::u16string copy(text);
    text_ = copy.empty() ? CallHost(pdf::BaseExtra::NewText)
                         : CallHost(pdf::BaseExtra::NewTextFrom, copy.c_str(), pdf::kTextUtf16);
  }
  ~ScopedHostText() {
    if (text_.IsNone()) return;
    TryHostStep("TaggingContext::LookupShape destroy text",
                [&] { CallHost(pdf::BaseExtra::Destroy, text_); });
  }
  ScopedHostText(const ScopedHostText&) = delete;
  ScopedHostText& operator=(const ScopedHostText&) = delete;
  pdf::HostText Get() const { return text_; }

 private:
  pdf::HostText text_;
};

}  // namespace

// Only an identifier that the scan wrote stands in the element's texts in place of Word's: a
// real description of a shape the scan did not rename is left as it is.
void TaggingContext::LookupShape(pdf::Element element, std::u16string identifier) {
  if (!m_allShapeIds.contains(identifier)) return;
  ShapeTexts texts;
  if (const auto found = m_shapeMap.find(NarrowScanKey(identifier)); found != m_shapeMap.end())
    texts = found->second;
  TryHostStep("TaggingContext::LookupShape", [&] {
    const ScopedHostText title(texts.title);
    const ScopedHostText alternative(WithoutMediaKey(texts.alternativeText));
    CallHost(pdf::StructWrite::SetTitle, element, title.Get());
    CallHost(pdf::StructWrite::SetAltDescription, element, alternative.Get());
  });
}

}  // namespace vlmx
