/*
 * Gives a link annotation its action: URI for web targets, Launch for files, GoTo for pages of the
 * document. SetUriOrLaunchAction picks between the first two by the target text, while
 * SetGoToAction finds a page index and leaves the range checks to SetGoToDestination. These three
 * report an AnnotationFate, which the caller needs because an annotation taken off its page must
 * not be referenced from the structure tree. Host errors while a file action is built are
 * contained here, so one bad path does not stop the page.
 */
#include "module/structmodel/paragraph_link_actions.h"

#include <optional>
#include <string_view>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/media/file_link_action.h"
#include "module/media/percent_encode.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/link_goto_action.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/paths.h"
#include "platform/word/bookmarks.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

// Passed as the "indirect" argument when strings are made: false embeds the string in its
// dictionary instead of giving it an object number of its own.
constexpr bool kDirect = false;

// Checks docPrep as well as the context, so callers dereference request.docPrep without a further
// test.
const CConversionContext& Request() {
  if (g_pConversionContext == nullptr || !g_pConversionContext->docPrep)
    throw com::Error(com::E_POINTER, "no document-preparation context");
  return *g_pConversionContext;
}

pdf::Page PageBeingTagged(const CConversionContext& request) {
  const DocPrepContext& prep = *request.docPrep;
  if (prep.currentPage == nullptr) throw com::Error(com::E_POINTER, "no page being tagged");
  return prep.currentPage->m_page;
}

void PutUri(pdf::Action action, const CHyperlink& link) {
  // The encoded string is pure bytes from here on, so its length is passed explicitly along with
  // the pointer.
  const std::string uri = EncodeUriTarget(link.m_targetText, link.m_hasFragment != 0);
  if (uri.empty()) return;
  const pdf::Object text = CallHost(pdf::PdfObj::NewString, CurrentObjDocument(), kDirect, uri.c_str(),
                                    static_cast<int32_t>(uri.size()));
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::ActionDictionary, action), MakeAtom("URI"), text);
}

/// The file specification of a path as written, with the host's display text of it.
pdf::FileSpec AbsoluteFileSpec(const std::u16string& path, std::u16string& displayText) {
  const pdf::FileSystem files = CallHost(pdf::PendSupport::DefaultFileSystem);
  const ScopedHostPath hostPath(path);
  const ScopedHostText text(CallHost(pdf::BaseExtra::NewText));
  // The display text is optional. If the host fails to give it, displayText stays as the caller
  // passed it, and the caller falls back to the path. NewFileSpec below is outside this guard, so
  // its failure reaches the caller's TryHostStep.
  Swallow(ErrorKinds::Host, "SetUriOrLaunchAction", [&] {
    CallHost(pdf::PendSupport::DisplayPath, files, hostPath.Get(), pdf::HostPath{}, text.Get());
  });
  if (!CallHost(pdf::BaseExtra::IsEmpty, text.Get())) {
    const char16_t* characters = CallHost(pdf::BaseExtra::WideChars, text.Get());
    // The characters are copied, since the host text they belong to is scoped to this function.
    if (characters != nullptr) displayText = characters;
  }
  return CallHost(pdf::DocModel::NewFileSpec, Request().pdfDocument, files, hostPath.Get(), pdf::HostPath{});
}

/// A path with neither a drive nor a leading separator (so neither rooted nor a share).
bool IsRelativeFilePath(std::u16string_view path) {
  // An empty path counts as not relative. "docs\a.pdf" is relative; "\\server\a.pdf" stops at the
  // leading separator and "C:\a.pdf" at the colon. "C:a.pdf" also counts as having a drive.
  if (path.empty()) return false;
  if (win::IsPathSeparator(path.front())) return false;
  return !(path.size() >= 2 && path[1] == u':');
}

}  // namespace

std::u16string FileTargetPath(const CHyperlink& link) {
  const std::u16string& target = link.m_targetText;
  if (link.m_hasFragment == 0) return target;
  // "a.docx#Part" gives "a.docx". Without a "#", find returns npos and substr yields the whole
  // target.
  return target.substr(0, target.find(u'#'));
}

std::u16string LinkDocumentFolder(const CConversionContext& request) {
  // The request's own document is preferred, with the preparation context's as fallback. A COM
  // error while reading the path gives the same empty result as having no document.
  com::Ptr<com::IDispatch> document = request.wordDocument;
  if (!document && request.docPrep) document = request.docPrep->document;
  if (!document) return {};
  return SwallowOr(ErrorKinds::Com, "SetUriOrLaunchAction", std::u16string(),
                   [&] { return word::Document(document).Path(); });
}

void SetFileLaunchAction(pdf::Annotation annotation, const std::u16string& target, std::u16string_view folder,
                         bool writeAbsolute) {
  TryHostStep("SetFileLaunchAction", [&] {
    // Targets with a drive or share skip the folder altogether, so an empty folder matters only
    // for relative ones.
    if (!IsRelativeFilePath(target)) return SetAbsoluteFileLaunchAction(annotation, target);
    if (!writeAbsolute) {
      SetRelativeFileLaunchAction(annotation, folder, target);
      return;
    }
    // FullLinkPath may give no value; the annotation then stays without an action.
    if (const std::optional<std::u16string> full = FullLinkPath(folder, target))
      SetAbsoluteFileLaunchAction(annotation, *full);
  });
}

void SetAbsoluteFileLaunchAction(pdf::Annotation annotation, const std::u16string& path) {
  // A path that the host cannot make a file specification of (a drive or share it does not
  // know) gets no action: the annotation stays, and the rest of the page is tagged as before.
  TryHostStep("SetFileLaunchAction", [&] {
    std::u16string displayText;
    const pdf::FileSpec spec = AbsoluteFileSpec(path, displayText);
    const std::u16string uf = displayText.empty() ? path : displayText;
    const pdf::Action action =
        CallHost(pdf::DocModel::NewFileAction, Request().pdfDocument, MakeAtom("Launch"), spec);
    CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::FileSpecDictionary, spec), MakeAtom("UF"),
             MakeCosTextString(CurrentObjDocument(), kDirect, uf.c_str()));
    // Attached last, so a failure in an earlier step leaves the annotation with no action instead
    // of an incomplete one.
    CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
  });
}

std::string EncodeUriTarget(std::u16string_view target, bool hasFragment) {
  const std::string bytes = WideToUtf8(std::u16string(target).c_str());
  // Only the first "#" splits the target: "a#b#c" is encoded as "a" and "b#c". The separator is
  // put back between the encoded parts so that it still marks the fragment and is not itself
  // encoded.
  const size_t hash = hasFragment ? bytes.find('#') : std::string::npos;
  if (hash == std::string::npos) return PercentEncode(bytes);
  return PercentEncode(std::string_view(bytes).substr(0, hash)) + "#" +
         PercentEncode(std::string_view(bytes).substr(hash + 1));
}

AnnotationFate SetUriOrLaunchAction(pdf::Annotation annotation, const CHyperlink& link) {
  const CConversionContext& request = Request();
  // Web targets are dealt with before the PDF/A test, so they keep their action there; only file
  // links are removed.
  if (IsUrlTarget(link.m_targetText)) {
    const pdf::Action action = CallHost(pdf::DocModel::NewAction, request.pdfDocument, MakeAtom("URI"));
    PutUri(action, link);
    CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
    return AnnotationFate::Kept;
  }
  if (request.settings.pdfAConformance != 0) {
    // If the removal fails, the annotation is still on the page and is reported as Kept, so the
    // caller goes on to reference it.
    const bool removed = Swallow(ErrorKinds::Host, "SetUriOrLaunchAction",
                                 [&] { RemoveAnnotationFromPage(PageBeingTagged(request), annotation); });
    return removed ? AnnotationFate::Removed : AnnotationFate::Kept;
  }
  SetFileLaunchAction(annotation, FileTargetPath(link), LinkDocumentFolder(request),
                      request.absoluteFileLinks);
  return AnnotationFate::Kept;
}

AnnotationFate SetGoToAction(pdf::Page page, pdf::Annotation annotation, std::u16string_view target,
                             const CHyperlink& link) {
  // -1 means that the page is not known yet. Only then is Word asked for the bookmark's page.
  const int32_t pageIndex = link.m_destinationPage != -1
                                ? link.m_destinationPage
                                : BookmarkPageIndex(word::Document(Request().docPrep->document), target);
  return SetGoToDestination(page, annotation, pageIndex, link);
}

AnnotationFate SetGoToDestination(pdf::Page page, pdf::Annotation annotation, int32_t pageIndex,
                                  const CHyperlink& link) {
  const CConversionContext& request = Request();
  // This test comes first: a target outside the requested pages removes the annotation before the
  // document's bounds are considered.
  if (OutsideRequestedRange(request.settings, pageIndex)) {
    RemoveAnnotationFromPage(page, annotation);
    return AnnotationFate::Removed;
  }
  // With a pageCount of 10, indexes 0 to 9 get an action; a -1 or 10 that passed the range test
  // leaves the annotation without one.
  if (pageIndex < 0 || pageIndex >= request.docPrep->pageCount) return AnnotationFate::Kept;
  PutLinkGoToAction(request, annotation, pageIndex, link);
  return AnnotationFate::Kept;
}

}  // namespace vlmx
