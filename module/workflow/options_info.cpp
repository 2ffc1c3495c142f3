/*
 * Answers questions about one Word document by walking its object model through late-bound COM
 * calls. The three methods share the held document and return 0 at once when there is none. Two of
 * them go through the active window's selection, the third through the document's content range.
 * Word's com::Error is caught in each method and becomes a plain return value.
 */
#include "module/workflow/options_info.h"

#include "platform/com/dispatch_client.h"

namespace vlmx {

namespace {

// Word's Information codes and selection constants.
constexpr int32_t kActiveEndPageNumber = 3;
constexpr int32_t kNumberOfPagesInDocument = 4;
constexpr int32_t kWithInTable = 12;
constexpr int32_t kMainTextStory = 1;
constexpr int32_t kNormalSelection = 2;

// The Information answer when it is a 32-bit number, else 0.
int32_t InformationNumber(const com::Dispatch& object, int32_t code) {
  const com::Variant answer = object.Get(u"Information", code);
  // A number in another variant type, such as a 16-bit one, also gives 0, because lVal is read for
  // VT_I4 alone.
  return answer.Type() == com::VT_I4 ? answer.lVal : 0;
}

com::Dispatch ActiveSelection(const com::Ptr<com::IDispatch>& document) {
  const com::Dispatch window(com::Dispatch(document).Get<com::Ptr<com::IDispatch>>(u"ActiveWindow"));
  return com::Dispatch(window.Get<com::Ptr<com::IDispatch>>(u"Selection"));
}

/// The selection of the document's active window when it is the active one; none otherwise.
bool IsActive(const com::Dispatch& selection) { return selection.Get<bool>(u"Active"); }

com::Dispatch MainTextStory(const com::Ptr<com::IDispatch>& document) {
  const com::Dispatch stories(com::Dispatch(document).Get<com::Ptr<com::IDispatch>>(u"StoryRanges"));
  return com::Dispatch(stories.Call<com::Ptr<com::IDispatch>>(u"Item", kMainTextStory));
}

bool IsUsableSelection(const com::Ptr<com::IDispatch>& document, const com::Dispatch& selection) {
  if (!IsActive(selection)) return false;
  if (selection.Get<bool>(u"Information", kWithInTable)) return false;
  if (!selection.Call<bool>(u"InStory", MainTextStory(document).Object())) return false;
  // Equal ends mean a bare insertion point with no text selected, so a selection from 40 to 40 is
  // refused while 40 to 41 goes on to the type test.
  if (selection.Get<int32_t>(u"Start") == selection.Get<int32_t>(u"End")) return false;
  return selection.Get<int32_t>(u"Type") == kNormalSelection;
}

}  // namespace

int32_t COptionsInfo::GetSelectionFlag() {
  if (!document_) return 0;
  try {
    return IsUsableSelection(document_, ActiveSelection(document_)) ? 1 : 0;
  } catch (const com::Error&) {
    return 0;
  }
}

int32_t COptionsInfo::GetDocumentValue() {
  if (!document_) return 0;
  try {
    const com::Dispatch content(com::Dispatch(document_).Get<com::Ptr<com::IDispatch>>(u"Content"));
    return InformationNumber(content, kNumberOfPagesInDocument);
  } catch (const com::Error&) {
    // -1 marks a failed call to Word, while 0 stands for no document or an answer that was not a
    // 32-bit number.
    return -1;
  }
}

int32_t COptionsInfo::GetSelectionValue() {
  if (!document_) return 0;
  try {
    const com::Dispatch selection = ActiveSelection(document_);
    return IsActive(selection) ? InformationNumber(selection, kActiveEndPageNumber) : 0;
  } catch (const com::Error&) {
    return -1;
  }
}

}  // namespace vlmx
