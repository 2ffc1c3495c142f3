/*
 * Builds the containers that mark page artifacts and ties them to optional-content groups of the
 * document. A group is looked up by name and made only when the search fails, then a membership
 * naming it becomes the property list of an "OC" container; a plain tagged container stands in
 * where groups are not wanted or no membership results. Everything is made in the documents of the
 * current conversion context, so that context must be set before a call.
 */
#include "module/tagging/print/artifact_groups.h"

#include <cstring>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/marking_progress.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/addin/strings.h"
#include "platform/com/error.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/printf_format.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr bool kInline = true;
/// What fills the one placeholder of the add-in's creator text of the artifacts' groups.
constexpr std::u16string_view kCreatorVersion = u"25.1";
/// The membership's visibility policy: visible while any of its groups is on.
constexpr int32_t kVisibleWhenAnyOn = 1;
/// Group names are compared as UTF-8 bytes.
constexpr int16_t kNarrowCopy = static_cast<int16_t>(pdf::kTextUtf8);

// Turns a missing context into a com::Error with E_POINTER, so callers need no null check of their
// own.
const CConversionContext& Request() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

pdf::Object NewDictionary() {
  return CallHost(pdf::PdfObj::NewDictionary, Request().pdfObjDocument, kDirect, 1);
}

std::u16string CreatorText() {
  return win::Swprintf(marking::AddinText(Request(), addin::strings::Creator), kCreatorVersion);
}

// Builds two nested dictionaries: CreatorInfo, with the creator text and the subtype "Artwork",
// and PageElement, with the given subtype. The caller stores the result under the group's "Usage"
// key.
pdf::Object UsageDictionary(const char* pageElementSubtype) {
  const pdf::Object creator = NewDictionary();
  CallHost(pdf::PdfObj::DictPutByKey, creator, "Creator",
           MakeCosTextString(Request().pdfObjDocument, kDirect, CreatorText().c_str()));
  CallHost(pdf::PdfObj::DictPutByKey, creator, "Subtype", NewNameObject("Artwork"));
  const pdf::Object pageElement = NewDictionary();
  CallHost(pdf::PdfObj::DictPutByKey, pageElement, "Subtype", NewNameObject(pageElementSubtype));
  const pdf::Object usage = NewDictionary();
  CallHost(pdf::PdfObj::DictPutByKey, usage, "CreatorInfo", creator);
  CallHost(pdf::PdfObj::DictPutByKey, usage, "PageElement", pageElement);
  return usage;
}

pdf::ContentGroup DocumentGroup(const char* groupName, const char* pageElementSubtype) {
  const pdf::Document document = Request().pdfDocument;
  int32_t index = 0;
  // A group found by name is returned as it stands: its usage dictionary is neither checked nor
  // rewritten, so the subtype passed in matters only when the group is made here.
  if (FindOptionalContentGroup(groupName, index))
    return CallHost(pdf::DocModel::ContentGroupAt, document, index);
  const ScopedHostText name = ScopedHostText::FromUtf8(groupName);
  const pdf::ContentGroup group = CallHost(pdf::DocModel::NewContentGroup, document, name.Get());
  CallHost(pdf::PdfObj::DictPutByKey, CallHost(pdf::DocModel::ContentGroupDictionary, group), "Usage",
           UsageDictionary(pageElementSubtype));
  return group;
}

pdf::ContentObject PlainContainer(const char* tag) {
  return CallHost(pdf::PageEditWrite::NewContainer, MakeAtom(tag), pdf::Object(), kInline);
}

}  // namespace

pdf::Object NewNameObject(const char* name) {
  return CallHost(pdf::PdfObj::NewName, Request().pdfObjDocument, kDirect, MakeAtom(name));
}

pdf::Object NameArray(const char* name) {
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, Request().pdfObjDocument, kDirect, 1);
  CallHost(pdf::PdfObj::ArrayPut, array, 0, NewNameObject(name));
  return array;
}

pdf::ContentObject NewArtifactContainer(pdf::Object properties, pdf::Content content) {
  // The properties go in at creation: the library files a new container under the document of
  // its property dictionary, and a container made without one refuses that document's objects.
  const pdf::ContentObject container =
      CallHost(pdf::PageEditWrite::NewContainer, MakeAtom("Artifact"), properties, kInline);
  CallHost(pdf::PageEditWrite::SetContainerContent, container, content);
  return container;
}

// Compares names in list order and stops at the first match, so with duplicate names the lowest
// index wins. The index is written only on a match; after false it still holds the caller's value.
bool FindOptionalContentGroup(const char* name, int32_t& index) {
  const pdf::Document document = Request().pdfDocument;
  const int32_t count = CallHost(pdf::DocModel::ContentGroupCount, document);
  for (int32_t i = 0; i < count; ++i) {
    const ScopedHostText text(CallHost(pdf::BaseExtra::NewText));
    CallHost(pdf::DocModel::ContentGroupNameInto, CallHost(pdf::DocModel::ContentGroupAt, document, i),
             text.Get());
    char* copy = static_cast<char*>(CallHost(pdf::BaseExtra::CopyAs, text.Get(), kNarrowCopy));
    // The match is exact and case-sensitive, so "background" does not find "Background". A null
    // copy counts as no match, and the result is kept in a flag because the copy is freed before
    // the function can return.
    const bool equal = copy != nullptr && std::strcmp(copy, name) == 0;
    if (copy != nullptr) CallHost(pdf::PendSupport::Free, copy);
    if (equal) {
      index = i;
      return true;
    }
  }
  return false;
}

pdf::ContentObject OpenArtifactGroupContainer(const char* groupName, const char* pageElementSubtype,
                                              const char* fallbackTag) {
  // Tested before anything is looked up or made, so a request with a conformance level adds no
  // optional-content group to the document.
  if (Request().settings.conformance != 0) return PlainContainer(fallbackTag);
  // The empty second handle ends the list, since the call below gets no count.
  const pdf::ContentGroup groups[] = {DocumentGroup(groupName, pageElementSubtype), pdf::ContentGroup()};
  const pdf::ContentMembership membership =
      CallHost(pdf::DocModel::NewContentMembership, Request().pdfDocument, groups, kVisibleWhenAnyOn);
  if (membership.IsNone()) return PlainContainer(fallbackTag);
  const pdf::Object properties = CallHost(pdf::DocModel::ContentMembershipDictionary, membership);
  // The last argument is false, unlike in the other containers made here: the membership
  // dictionary is referred to as a property list, not written inline.
  const pdf::ContentObject container =
      CallHost(pdf::PageEditWrite::NewContainer, MakeAtom("OC"), properties, false);
  return container;
}

}  // namespace vlmx
