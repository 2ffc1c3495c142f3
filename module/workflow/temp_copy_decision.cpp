#include "module/workflow/temp_copy_decision.h"

#include "module/capture/temp_doc_copy.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

constexpr int32_t kWord2000 = 9;
constexpr int32_t kWord2007 = 12;
constexpr int32_t kWord97Format = 0;
constexpr int32_t kTemplateFormat = 1;
constexpr int32_t kWordXmlFormat = 12;
constexpr int32_t kStoryUnit = 6;  // wdStory
constexpr char16_t kFormFeed[] = u"\u000C";

com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  com::Ptr<com::IDispatch> child = object.Get<com::Ptr<com::IDispatch>>(name);
  if (!child) throw com::Error(com::E_POINTER, "Word gave no object");
  return com::Dispatch(child);
}

bool ContainsFormFeed(const com::Dispatch& document) {
  const com::Dispatch selection = Child(Child(document, u"ActiveWindow"), u"Selection");
  selection.Call(u"HomeKey", kStoryUnit);
  const com::Dispatch find = Child(selection, u"Find");
  find.Call(u"Execute", std::u16string(kFormFeed));
  return find.Get<bool>(u"Found");
}

/// A document whose layout the copy would not keep; a Word failure keeps what was decided.
bool SkipsCheck(const CConversionContext& context, const com::Dispatch& document, int32_t format) {
  bool skip = false;
  Swallow(ErrorKinds::Any, "PrepareAfterFirstPrint skip decision", [&] {
    if (context.settings.hasPlainRefField != 0 && format == kWord97Format) {
      skip = true;
    } else if (context.settings.wordMajorVersion >= kWord2007 && format == kWordXmlFormat) {
      skip = ContainsFormFeed(document);
    }
  });
  return skip;
}

com::Dispatch ActiveView(const CConversionContext& context) {
  return Child(Child(com::Dispatch(context.wordApp), u"ActiveWindow"), u"View");
}

}  // namespace

bool ShouldCheckTempDocCopy(CConversionContext& context, DocPrepContext& docPrep) {
  const com::Dispatch document(docPrep.document);
  if (context.settings.wordMajorVersion >= kWord2000) document.Call(u"UndoClear");
  const int32_t format = document.Get<int32_t>(u"SaveFormat");
  const bool skip = SkipsCheck(context, document, format);
  if (HasHiddenText(docPrep) || context.settings.tagging == 0) return false;
  if (Child(document, u"Subdocuments").Get<int32_t>(u"Count") != 0) return false;
  return !docPrep.hasEquationFields && format != kTemplateFormat && !skip;
}

void RunTempDocCopyCheck(CConversionContext& context, DocPrepContext& docPrep) {
  const bool shown = ActiveView(context).Get<bool>(u"ShowHiddenText");
  if (!CheckTempDocCopy(docPrep, false)) CheckTempDocCopy(docPrep, true);
  const com::Dispatch view = ActiveView(context);
  if (view.Get<bool>(u"ShowHiddenText") != shown) view.Put(u"ShowHiddenText", shown);
}

}  // namespace vlmx
