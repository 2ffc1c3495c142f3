#include "module/tagging/rework/layout_attributes.h"

#include <optional>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/element_bbox.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/styler_setup.h"
#include "module/tagging/rework/layout_record.h"
#include "module/tagging/rework/rework_route.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework/style_type_name.h"
#include "module/tagging/rework_steps/element_class_number.h"
#include "module/tagging/rework_steps/figure_rework.h"
#include "module/tagging/rework_steps/link_target_elements.h"
#include "module/tagging/rework_steps/locator_fields.h"
#include "module/tagging/rework_steps/table_locator.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Attribute objects of the element stand on their own (indirect).
constexpr bool kIndirect = true;
/// Word's drop-cap position of a paragraph without one.
constexpr int32_t kNoDropCap = 0;
/// Every this many paragraphs the next one is fetched by its number instead of by Next.
constexpr int64_t kParagraphRefetchInterval = 5000;
/// The class that the list styling gives a body whose item shows a picture bullet.
constexpr std::string_view kPictureBulletClass = "PictBulletList";
/// The US Letter page, in points, that stands for a missing box.
constexpr float kLetterWidth = 612.0f;
constexpr float kLetterHeight = 792.0f;

/// What one call learns before it writes the element's type.
struct ParagraphFindings {
  std::u16string className;
  pdf::Object attributes;
};

bool DetailedTaggingOn() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.setting0x56 != 0;
}

pdf::Object NewLayoutAttributes(const TaggingContext& context) {
  pdf::Object attributes;
  CallHost(pdf::StructWrite::CreateAttributeObject, context.m_pdfDocument, GetLayoutAtom(), kIndirect,
           &attributes);
  return attributes;
}

void PutPlacementBlock(const TaggingContext& context, pdf::Object attributes) {
  CallHost(pdf::PdfObj::DictPutByKey, attributes, "Placement",
           CallHost(pdf::PdfObj::NewName, context.m_pdfObjDocument, false, MakeAtom("Block")));
}

pdf::FixedRect ElementBox(pdf::Element element) {
  pdf::FixedRect box;
  GetStructElemBBox(element, &box, {}, false);
  return box;
}

bool HasDropCap(const com::Dispatch& paragraph) {
  const com::Dispatch dropCap(paragraph.Get<com::Ptr<com::IDispatch>>(u"DropCap"));
  if (!dropCap) throw com::Error(com::E_POINTER, "no drop cap");
  return dropCap.Get<int32_t>(u"Position") != kNoDropCap;
}

/// A read of the paragraph's formatting whose failure leaves the field as it was.
template <typename T>
void ReadInto(const com::Dispatch& paragraph, std::u16string_view name, T& field) {
  Swallow(ErrorKinds::Com, "ApplyLayoutAttributes read", [&] { field = paragraph.Get<T>(name); });
}

LayoutRecord ReadLayout(const com::Dispatch& paragraph) {
  LayoutRecord layout;
  ReadInto(paragraph, u"ReadingOrder", layout.readingOrder);
  ReadInto(paragraph, u"SpaceBefore", layout.spaceBefore);
  ReadInto(paragraph, u"SpaceAfter", layout.spaceAfter);
  ReadInto(paragraph, u"Alignment", layout.alignment);
  const com::Dispatch range(paragraph.Get<com::Ptr<com::IDispatch>>(u"Range"));
  if (!range) throw com::Error(com::E_POINTER, "no paragraph range");
  ReadInto(range, u"Orientation", layout.orientation);
  ReadInto(paragraph, u"LeftIndent", layout.leftIndent);
  ReadInto(paragraph, u"RightIndent", layout.rightIndent);
  ReadInto(paragraph, u"FirstLineIndent", layout.firstLineIndent);
  return layout;
}

/// The paragraph's style name: Word answers with the name or with the style object.
std::u16string StyleName(const com::Dispatch& paragraph) {
  const com::Variant style = paragraph.Get<com::Variant>(u"Style");
  if (style.vt == com::VT_BSTR) return com::FromVariant<std::u16string>(style);
  if (style.vt != com::VT_DISPATCH) return {};
  const com::Dispatch object(com::FromVariant<com::Ptr<com::IDispatch>>(style));
  if (!object) throw com::Error(com::E_POINTER, "no style");
  return object.Get<std::u16string>(u"NameLocal");
}

void ReadDropCap(const TaggingContext& context, pdf::Element element, const com::Dispatch& paragraph,
                 uint8_t* advance, ParagraphFindings& found) {
  if (!HasDropCap(paragraph)) return;
  found.className = u"DropCap";
  if (advance != nullptr) *advance = 0;
  found.attributes = NewLayoutAttributes(context);
  PutPlacementBlock(context, found.attributes);
  PutBBox(context.m_pdfObjDocument, found.attributes, ElementBox(element));
}

void ReadParagraphLayout(const TaggingContext& context, const com::Dispatch& paragraph,
                         ParagraphFindings& found) {
  const LayoutRecord layout = ReadLayout(paragraph);
  if (found.className.empty()) found.className = StyleName(paragraph);
  if (found.attributes.IsNone()) found.attributes = NewLayoutAttributes(context);
  PutParagraphLayout(context.m_pdfObjDocument, found.attributes, layout);
}

/// The locator (ID) of the paragraph as it stood when the element's reading began, asked of Word
/// once however often it is needed before the styling moves on.
class ParagraphLocator {
 public:
  explicit ParagraphLocator(const com::Dispatch& paragraph) : paragraph_(paragraph) {}
  const std::u16string& Text() {
    if (!text_) text_ = paragraph_.Get<std::u16string>(u"ID");
    return *text_;
  }

 private:
  const com::Dispatch& paragraph_;
  std::optional<std::u16string> text_;
};

/// The first element made for a paragraph keeps its locator's entry.
void RecordParagraphElement(TaggingContext& context, pdf::Element element, const std::u16string& locator) {
  static CachedFeatureFlag locatorIndex{flags::Feature4287242};
  if (!locatorIndex.Enabled()) return;
  if (locator.empty()) return;
  context.m_paragraphElements.try_emplace(WideToUtf8(locator.c_str()), element);
}

/// The number of a "P<n>" locator; 0 when it has none.
int64_t LocatorParagraphNumber(const std::u16string& locator) {
  const std::string text = WideToUtf8(locator.c_str());
  long number = 0;
  return ReadLocatorFields(text.c_str(), "P", {&number, 1}) == 1 ? number : 0;
}

com::Dispatch NextParagraph(const TaggingContext& context, const com::Dispatch& paragraph) {
  const int64_t number = LocatorParagraphNumber(paragraph.Get<std::u16string>(u"ID"));
  if ((number + 1) % kParagraphRefetchInterval == 0) {
    if (!context.m_paragraphs) throw com::Error(com::E_POINTER, "no paragraphs");
    return com::Dispatch(
        context.m_paragraphs.Call<com::Ptr<com::IDispatch>>(u"Item", static_cast<int32_t>(number + 1)));
  }
  return com::Dispatch(paragraph.Get<com::Ptr<com::IDispatch>>(u"Next"));
}

/// A list body whose item shows a picture bullet (the styling classed it) gets that picture as
/// its item's label.
void WrapPictureBulletOf(TaggingContext& context, pdf::Element element) {
  if (TypeOf(element) != GetLBodyAtom() || GetElementClassNumber(element, kPictureBulletClass) == 0) return;
  if (context.m_styler) context.m_styler->WrapPictureBullet(element);
}

/// Once the styling has found a layout that the dynamic view cannot follow, paragraphs are no
/// longer filed under their locators nor styled, for the rest of the conversion.
bool ComplexLayoutFound(TaggingContext& context) {
  const CDynamicViewStyler* styler = ActiveStyler(context);
  return styler != nullptr && styler->complexLayout != 0;
}

/// Run records left by an element whose styling did not get to apply them belong to no other.
void DropStaleRunRecords(TaggingContext& context) {
  if (CDynamicViewStyler* styler = ActiveStyler(context)) styler->ClearRunRecords();
}

/// What the dynamic view files and styles of a paragraph's element, before the paragraph moves on:
/// the element under the paragraph's locator for links and lists, and its dynamic-view style.
/// The styling may keep the paragraph for the next element (`*advance` cleared).
void StyleForDynamicView(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                         ParagraphLocator& paragraphLocator, uint8_t* advance, int16_t stylingFlag) {
  WrapPictureBulletOf(context, element);
  if (ComplexLayoutFound(context)) return;
  const std::u16string& locator = paragraphLocator.Text();
  RecordParagraphElement(context, element, locator);
  if (TypeOf(element) == GetLBodyAtom()) context.m_listLocator = std::u16string(ListPartOfLocator(locator));
  RecordLinkTargetElement(context, element, locator);
  StyleParagraphElement(context, element, paragraph, advance, stylingFlag);
}

void ReadFromWord(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph, uint8_t* advance,
                  bool checkDropCap, int16_t stylingFlag, ParagraphFindings& found) {
  HostFrame frame;
  if (checkDropCap) ReadDropCap(context, element, paragraph, advance, found);
  if (DetailedTaggingOn()) ReadParagraphLayout(context, paragraph, found);
  ParagraphLocator locator(paragraph);
  if (!ComplexLayoutFound(context)) RecordParagraphElement(context, element, locator.Text());
  if (OnDynamicRoute()) StyleForDynamicView(context, element, paragraph, locator, advance, stylingFlag);
  if (advance != nullptr && *advance != 0) paragraph = NextParagraph(context, paragraph);
}

void WriteFindings(TaggingContext& context, pdf::Element element, const ParagraphFindings& found) {
  HostFrame frame;
  if (!found.className.empty()) TypeElementByStyle(context, element, found.className);
  if (!found.attributes.IsNone()) CallHost(pdf::StructWrite::AddAttributeObject, element, found.attributes);
}

}  // namespace

com::HRESULT ApplyLayoutAttributes(TaggingContext& context, pdf::Element element, com::Dispatch& paragraph,
                                   uint8_t* advance, bool checkDropCap, int16_t stylingFlag) {
  ReworkInlineShapes(context, element);
  if (!paragraph) return com::E_FAIL;
  if (OnDynamicRoute()) DropStaleRunRecords(context);
  ParagraphFindings found;
  if (!Swallow(ErrorKinds::Com | ErrorKinds::Host, "ApplyLayoutAttributes",
               [&] { ReadFromWord(context, element, paragraph, advance, checkDropCap, stylingFlag, found); }))
    return com::E_FAIL;
  if (!Swallow(ErrorKinds::Host, "ApplyLayoutAttributes type",
               [&] { WriteFindings(context, element, found); }))
    return com::E_FAIL;
  return com::S_OK;
}

com::HRESULT AddBlockLayoutAttribute(TaggingContext& context, pdf::Element element, bool useElementBox) {
  const bool done = TryHostStep("AddBlockLayoutAttribute", [&] {
    const pdf::Object attributes = NewLayoutAttributes(context);
    PutPlacementBlock(context, attributes);
    const pdf::FixedRect box =
        useElementBox ? ElementBox(element)
                      : pdf::FixedRect{0, CallHost(pdf::PendSupport::FloatToFixed, kLetterHeight),
                                       CallHost(pdf::PendSupport::FloatToFixed, kLetterWidth), 0};
    PutBBox(context.m_pdfObjDocument, attributes, box);
    CallHost(pdf::StructWrite::AddAttributeObject, element, attributes);
  });
  return done ? com::S_OK : com::E_FAIL;
}

com::HRESULT SetBBoxFromContentObject(TaggingContext& context, pdf::Object dictionary,
                                      pdf::ContentObject contentObject) {
  if (CallHost(pdf::PdfObj::DictHas, dictionary, MakeAtom("BBox")))
    CallHost(pdf::PdfObj::DictRemoveByKey, dictionary, "BBox");
  pdf::FixedRect box;
  CallHost(pdf::PageEditRead::BoundingBox, contentObject, &box);
  PutBBox(context.m_pdfObjDocument, dictionary, box);
  return com::S_OK;
}

}  // namespace vlmx
