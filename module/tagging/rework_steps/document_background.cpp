#include "module/tagging/rework_steps/document_background.h"

#include <fmt/format.h>

#include "module/capture/word_information.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_style_copy.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/gradient_style_name.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error.h"
#include "platform/win/code_pages.h"

namespace vlmx {

namespace {

/// Word's white, which the dynamic view paints anyway.
constexpr int32_t kWordWhite = 0xFFFFFF;
/// The base of the colour bytes in a Word colour value.
constexpr int32_t kByte = 256;

pdf::DynamicView DynamicViewOfRequest() {
  const CConversionContext* request = g_pConversionContext;
  if (request == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return pdf::DynamicView(reinterpret_cast<uint64_t>(request->engineOutput));
}

/// The section and the view its properties go to.
struct BackgroundTarget {
  pdf::Element section;
  pdf::DynamicView view;

  void Write(const char* property, const std::string& value) const {
    SetDynamicViewStyleText(nullptr, section, static_cast<int32_t>(MakeAtom(property)), value, view);
  }
};

int32_t FillType(const com::Dispatch& fill) { return fill.Get<int32_t>(u"Type"); }

/// False when the colour is white or undefined, which writes nothing.
bool WriteSolidColor(const com::Dispatch& fill, const BackgroundTarget& target) {
  const com::Dispatch foreColor(fill.Get<com::Ptr<com::IDispatch>>(u"ForeColor"));
  const int32_t color = foreColor.Get<int32_t>(u"RGB");
  if (color == kWordUndefined || color == kWordWhite) return false;
  target.Write("background-color", CssRgbOfWordColor(color));
  return true;
}

void WriteBackground(const com::Dispatch& wordDocument, const BackgroundTarget& target) {
  HostFrame frame;
  if (!wordDocument) throw com::Error(com::E_POINTER, "no Word document");
  const com::Dispatch background(wordDocument.Get<com::Ptr<com::IDispatch>>(u"Background"));
  if (!background) throw com::Error(com::E_POINTER, "no background");
  const com::Dispatch fill(background.Get<com::Ptr<com::IDispatch>>(u"Fill"));
  if (!fill) throw com::Error(com::E_POINTER, "no background fill");
  if (FillType(fill) == kFillSolid && !WriteSolidColor(fill, target)) return;
  if (FillType(fill) == kFillTextured)
    target.Write("texture-name", win::WideToMultiByte(win::CP_ACP, fill.Get<std::u16string>(u"TextureName")));
  if (FillType(fill) == kFillGradient)
    target.Write("gradient-name", GradientStyleName(fill.Get<int32_t>(u"GradientStyle")));
}

}  // namespace

std::string CssRgbOfWordColor(int32_t color) {
  return fmt::format("rgb({}, {}, {})", color % kByte, (color / kByte) % kByte,
                     (color / (kByte * kByte)) % kByte);
}

void WriteDocumentBackground(TaggingContext& /*context*/, pdf::Element section,
                             const com::Dispatch& wordDocument) {
  Swallow(ErrorKinds::Any, "WriteDocumentBackground", [&] {
    WriteBackground(wordDocument, BackgroundTarget{section, DynamicViewOfRequest()});
  });
}

}  // namespace vlmx
