#include "module/tagging/print/link_actions.h"

#include <algorithm>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/link_goto_action.h"
#include "module/structmodel/paragraph_link_actions.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/rework_steps/link_appearance.h"
#include "platform/com/error.h"
#include "platform/com/value_conversion.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/word/bookmarks.h"
#include "platform/word/constants.h"
#include "platform/word/document.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;
constexpr int32_t kNoPage = -1;

const CConversionContext& Request() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "no conversion context");
  return *g_pConversionContext;
}

pdf::FixedRect ToFixed(const LinkRect& rect) {
  return {pdf::FloatToFixed(rect.left), pdf::FloatToFixed(rect.top), pdf::FloatToFixed(rect.right),
          pdf::FloatToFixed(rect.bottom)};
}

pdf::Annotation NewLinkAnnotation(pdf::Page page, const LinkRect& rect) {
  const pdf::FixedRect fixed = ToFixed(rect);
  const pdf::Annotation annotation =
      CallHost(pdf::DocModel::CreateAnnotation, page, pdf::kAfterLast, GetLinkAtom(), &fixed);
  ApplyLinkAppearance(annotation);
  return annotation;
}

void PutUriAction(pdf::Annotation annotation, const std::u16string& target) {
  const CConversionContext& request = Request();
  const pdf::Action action = CallHost(pdf::DocModel::NewAction, request.pdfDocument, MakeAtom("URI"));
  const std::string bytes = WideToUtf8(target.c_str());
  const pdf::Object uri = CallHost(pdf::PdfObj::NewString, request.pdfObjDocument, kDirect, bytes.c_str(),
                                   static_cast<int32_t>(bytes.size()));
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::ActionDictionary, action), MakeAtom("URI"), uri);
  CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
}

std::u16string DocumentFolder(const CConversionContext& request) {
  if (!request.docPrep || !request.docPrep->document) return {};
  return SwallowOr(ErrorKinds::Com, "MakeLinkAction", std::u16string(),
                   [&] { return word::Document(request.docPrep->document).Path(); });
}

/// The 0-based page of the Word bookmark; kNoPage when Word does not know it.
int32_t KnownBookmarkPageIndex(std::u16string_view name) {
  const CConversionContext& request = Request();
  if (!request.docPrep || !request.docPrep->document) return kNoPage;
  return SwallowOr(ErrorKinds::Com, "GoToBookmarkPage", kNoPage,
                   [&] { return BookmarkPageIndex(word::Document(request.docPrep->document), name); });
}

// Windows paths, as Word gives them.

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

char16_t FoldCase(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

bool SameName(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return FoldCase(x) == FoldCase(y);
         });
}

bool IsAbsolutePath(std::u16string_view path) {
  return (path.size() >= 2 && path[1] == u':') ||
         (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]));
}

/// The path's parts without "." and with each ".." taking the part before it away; the first
/// part is the drive ("C:") or the UNC start.
std::vector<std::u16string> PathParts(std::u16string_view path) {
  std::vector<std::u16string> parts;
  std::u16string part;
  auto flush = [&] {
    if (part == u"..") {
      if (parts.size() > 1) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    part.clear();
  };
  for (const char16_t c : path) {
    if (IsSeparator(c))
      flush();
    else
      part.push_back(c);
  }
  flush();
  return parts;
}

std::u16string JoinParts(const std::vector<std::u16string>& parts, size_t from, bool unc) {
  std::u16string path = unc && from == 0 ? u"\\\\" : u"";
  for (size_t i = from; i < parts.size(); ++i) {
    if (i > from) path += u'\\';
    path += parts[i];
  }
  return path;
}

std::u16string FolderOf(std::u16string_view path) {
  const size_t last = path.find_last_of(u"\\/");
  return last == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, last));
}

/// The file's path seen from the folder; the full path when they lie on different drives.
std::u16string RelativeTo(const std::vector<std::u16string>& file, const std::vector<std::u16string>& folder,
                          bool unc) {
  if (file.empty() || folder.empty() || !SameName(file.front(), folder.front()))
    return JoinParts(file, 0, unc);
  size_t common = 1;
  while (common < folder.size() && common < file.size() - 1 && SameName(file[common], folder[common]))
    ++common;
  std::u16string relative;
  for (size_t i = common; i < folder.size(); ++i) relative += u"..\\";
  relative += JoinParts(file, common, false);
  return common == folder.size() ? u".\\" + relative : relative;
}

}  // namespace

std::u16string FileLinkPath(std::u16string_view target, bool hasFragment, std::u16string_view documentFolder,
                            std::u16string_view pdfPath) {
  std::u16string file(hasFragment ? target.substr(0, target.find(u'#')) : target);
  if (!IsAbsolutePath(file) && !documentFolder.empty()) file = std::u16string(documentFolder) + u"\\" + file;
  if (!IsAbsolutePath(file)) return file;
  const bool unc = IsSeparator(file[0]);
  const std::u16string pdfFolder = FolderOf(pdfPath);
  if (pdfFolder.empty() || !IsAbsolutePath(pdfFolder)) return JoinParts(PathParts(file), 0, unc);
  return RelativeTo(PathParts(file), PathParts(pdfFolder), unc);
}

void MakeLinkAction(PageTagRecord&, pdf::Annotation annotation, const CHyperlink& link) {
  const CConversionContext& request = Request();
  if (IsUrlTarget(link.m_targetText)) return PutUriAction(annotation, link.m_targetText);
  if (request.settings.conformance != 0 || request.settings.bookmarkOptionC == 0) return;
  const std::u16string path = FileLinkPath(link.m_targetText, link.m_hasFragment != 0,
                                           DocumentFolder(request), request.settings.outputPath.View());
  TryHostStep("MakeLinkAction", [&] { SetAbsoluteFileLaunchAction(annotation, path); });
}

void GoToBookmarkPage(PageTagRecord& record, pdf::Page page, pdf::Annotation annotation,
                      std::u16string_view target, const CHyperlink& link) {
  const int32_t pageIndex =
      link.m_destinationPage != kNoPage ? link.m_destinationPage : KnownBookmarkPageIndex(target);
  MakeGoToAction(record, page, annotation, pageIndex, link);
}

void MakeGoToAction(PageTagRecord&, pdf::Page page, pdf::Annotation annotation, int32_t pageIndex,
                    const CHyperlink& link) {
  const CConversionContext& request = Request();
  if (OutsideRequestedRange(request.settings, pageIndex)) return RemoveAnnotationFromPage(page, annotation);
  const int32_t pages = CallHost(pdf::DocModel::PageCount, request.pdfDocument);
  if (pageIndex == kNoPage || pageIndex >= pages) pageIndex = pages - 1;
  if (pageIndex < 0) return;
  PutLinkGoToAction(request, annotation, pageIndex, link);
}

void FinishLink(PageTagRecord& record, CHyperlink& link) {
  std::vector<LinkRect> used;
  for (const LinkRect& rect : link.m_rects) {
    if (link.m_destinationPage == kNoPage) {
      const pdf::Annotation annotation = NewLinkAnnotation(record.m_page, rect);
      if (link.m_isExternal != 0)
        MakeLinkAction(record, annotation, link);
      else
        GoToBookmarkPage(record, record.m_page, annotation, link.m_targetText, link);
      continue;
    }
    if (std::find(used.begin(), used.end(), rect) != used.end()) continue;
    used.push_back(rect);
    const pdf::Annotation annotation = NewLinkAnnotation(record.m_page, rect);
    MakeGoToAction(record, record.m_page, annotation, link.m_destinationPage, link);
  }
  link.m_rects.clear();
}

}  // namespace vlmx
