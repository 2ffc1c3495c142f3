#include "module/capture/objects_tree.h"

#include <memory>

#include "module/capture/drop_caps.h"
#include "module/capture/paragraph_places.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/request_access.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/section.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/word/document.h"
#include "platform/word/sections.h"

namespace vlmx {

namespace {

/// The media setting's value under which a document with a 3D control has its section
/// attributes read in forms design.
constexpr int32_t kFormsDesignMediaSetting = 3;

pdf::Element TreeRoot(pdf::Document document) {
  pdf::Element root;
  if (!CallHost(pdf::StructRead::Root, document, &root))
    CallHost(pdf::StructWrite::CreateRoot, document, &root);
  return root;
}

// Forms design on while one section's attributes are read, for a document with a 3D control;
// switched back on every way out.
class SectionFormsDesign {
 public:
  SectionFormsDesign(const CConversionContext& request, const word::Document& document)
      : document_(document) {
    if (request.settings.setting0x62 != kFormsDesignMediaSetting || !request.has3DControl) return;
    if (document_.Get<bool>(u"FormsDesign")) return;
    document_.Call(u"ToggleFormsDesign");
    switched_ = true;
  }
  ~SectionFormsDesign() {
    if (!switched_) return;
    try {
      if (document_.Get<bool>(u"FormsDesign")) document_.Call(u"ToggleFormsDesign");
    } catch (const com::Error&) {
      // Word keeps the mode it has; the section is written all the same.
    }
  }
  SectionFormsDesign(const SectionFormsDesign&) = delete;
  SectionFormsDesign& operator=(const SectionFormsDesign&) = delete;

 private:
  const word::Document& document_;
  bool switched_ = false;
};

}  // namespace

void CreateObjsTree(DocPrepContext& context, const word::Document& document) {
  const CConversionContext& request = RequestContext();
  const pdf::Element root = TreeRoot(request.pdfDocument);
  const word::Sections sections = document.Sections();
  const int32_t count = sections.Count();
  for (int32_t index = 1; index <= count; ++index) {
    auto section = std::make_unique<CSection>();
    CSection& element = *section;
    context.sections.push_back(std::move(section));
    CallHost(pdf::StructWrite::InsertRootKid, root, element.m_element, pdf::kInsertLast);
    element.m_attached = 1;
    const word::Section wordSection = sections.Item(index);
    const SectionFormsDesign formsDesign(request, document);
    element.SetLanguage(wordSection);
    WriteSectionColumnAttributes(element, wordSection);
  }
  AttachDropCaps(context, document);
  // The places are structure the PDF gains; without them the paragraphs still come out.
  Swallow(ErrorKinds::Com, "PlaceParagraphElements", [&] { PlaceParagraphElements(context, document); });
}

}  // namespace vlmx
