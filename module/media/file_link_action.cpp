/*
 * Completes a link target to an absolute path by text work alone, then hangs a Launch action for
 * that path on an annotation through host calls. Two bases are in play: the Word document's folder
 * completes the target, while the output PDF's path is what the file specification is made
 * relative to. The path is resolved before the action is begun, so a target that cannot be
 * completed gives false and leaves the annotation's action alone.
 */
#include "module/media/file_link_action.h"

#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/request_globals.h"
#include "module/marking/media_records.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/com/error.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/win/paths.h"
#include "platform/word/document.h"

namespace vlmx {

namespace {

constexpr bool kDirect = false;

bool HasDrive(std::u16string_view path) { return path.size() >= 2 && path[1] == u':'; }

/// The drive or share that a path starts with ("C:", "\\server\share"), or nothing.
std::u16string_view RootOf(std::u16string_view path) {
  if (HasDrive(path)) return path.substr(0, 2);
  if (path.size() > 2 && win::IsPathSeparator(path[0]) && win::IsPathSeparator(path[1])) {
    // Counting starts after the two leading separators: in "\\server\share\a.swf" the first one
    // met ends the server and the second ends the share and stops the scan, which gives
    // "\\server\share". A path that ends sooner is taken whole.
    size_t end = 2;
    for (int separators = 0; end < path.size(); ++end)
      if (win::IsPathSeparator(path[end]) && ++separators == 2) break;
    return path.substr(0, end);
  }
  return {};
}

/// The path's parts after its root, with "." dropped and ".." taking back the part before it.
std::vector<std::u16string_view> ResolvedParts(std::u16string_view rest) {
  // The parts are views into the caller's text, which must outlive them; FullLinkPath keeps it in
  // `whole` until Joined has copied them.
  std::vector<std::u16string_view> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !win::IsPathSeparator(rest[end])) ++end;
    const std::u16string_view part = rest.substr(start, end - start);
    if (part == u"..") {
      // With nothing left to take back, ".." is dropped, so a path cannot climb above its root:
      // "C:\..\a.swf" gives "C:\a.swf".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != u".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  return parts;
}

std::u16string Joined(std::u16string_view root, const std::vector<std::u16string_view>& parts) {
  std::u16string path(root);
  for (const std::u16string_view part : parts) path.append(u"\\").append(part);
  // A root without parts still gets its separator, so "C:" becomes "C:\".
  if (parts.empty()) path += u'\\';
  return path;
}

const CConversionContext& Conversion() {
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "SetFileLaunchAction");
  return *g_pConversionContext;
}

// Word reports an empty path for a document that was not saved yet; a target with its own drive or
// share still resolves then, others do not.
std::u16string DocumentFolder() {
  const word::Document document(g_spActiveDocument);
  if (!document) throw com::Error(com::E_POINTER, "SetFileLaunchAction: no Word document");
  return document.Path();
}

/// The host's device-independent text of a path, relative to a base.
std::u16string RelativeText(pdf::FileSystem files, pdf::HostPath path, pdf::HostPath base) {
  const ScopedHostText text(CallHost(pdf::BaseExtra::NewText));
  CallHost(pdf::PendSupport::DisplayPath, files, path, base, text.Get());
  const char16_t* characters = CallHost(pdf::BaseExtra::WideChars, text.Get());
  // The characters are copied while `text` still holds the host's text object.
  return characters == nullptr ? std::u16string() : std::u16string(characters);
}

}  // namespace

std::optional<std::u16string> FullLinkPath(std::u16string_view folder, std::u16string_view target) {
  if (target.empty()) return std::nullopt;
  std::u16string_view root = RootOf(target);
  std::u16string whole;
  if (!root.empty()) {
    whole = target;
  } else {
    root = RootOf(folder);
    if (root.empty()) return std::nullopt;
    // With the folder "C:\Docs\Work", "\m\a.swf" becomes "C:\m\a.swf", while "..\m\a.swf" is
    // joined to the folder and resolves to "C:\Docs\m\a.swf".
    whole = win::IsPathSeparator(target.front()) ? std::u16string(root) + std::u16string(target)
                                                 : win::JoinPath(folder, target);
  }
  const std::u16string path = Joined(root, ResolvedParts(std::u16string_view(whole).substr(root.size())));
  if (path.size() > kLongestFullPath) return std::nullopt;
  return path;
}

bool SetRelativeFileLaunchAction(pdf::Annotation annotation, std::u16string_view documentFolder,
                                 std::u16string_view target) {
  const std::optional<std::u16string> full = FullLinkPath(documentFolder, target);
  if (!full) return false;
  const CConversionContext& conversion = Conversion();
  const pdf::FileSystem files = CallHost(pdf::PendSupport::DefaultFileSystem);
  const ScopedHostPath path(*full);
  const ScopedHostPath base(conversion.settings.outputPath.Str());
  const std::u16string text = RelativeText(files, path.Get(), base.Get());
  const pdf::FileSpec spec =
      CallHost(pdf::DocModel::NewFileSpec, conversion.pdfDocument, files, path.Get(), base.Get());
  CallHost(pdf::PdfObj::DictPut, CallHost(pdf::DocModel::FileSpecDictionary, spec), MakeAtom("UF"),
           MakeCosTextString(conversion.pdfObjDocument, kDirect, text.c_str()));
  const pdf::Action action =
      CallHost(pdf::DocModel::NewFileAction, conversion.pdfDocument, MakeAtom("Launch"), spec);
  // Attached last, so an error in an earlier step leaves the annotation's action as it was.
  CallHost(pdf::DocModel::SetAnnotationAction, annotation, action);
  return true;
}

bool SetFileLaunchAction(const MediaAnnotParams& record) {
  const std::u16string folder = DocumentFolder();
  return SetRelativeFileLaunchAction(CallHost(pdf::DocModel::AnnotationFromDictionary, record.annotObj),
                                     folder, record.target);
}

}  // namespace vlmx
