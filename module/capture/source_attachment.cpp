/*
 * Copies the Word source to a temporary file and embeds that copy in the request's PDF. The
 * source's name is first turned into a file-system path, with the URL helpers where it is a URL,
 * and the copy is made only after name and subject have been read. In the dynamic view the path
 * and name stored in the preparation context go before those that Word reports, unless they are
 * empty.
 */
#include "module/capture/source_attachment.h"

#include <optional>
#include <string>

#include "module/capture/source_urls.h"
#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/request_access.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/embedded_files.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/files.h"
#include "platform/win/temp_folder.h"

namespace vlmx {

namespace {

// GetTempFileNameW uses at most three characters of a prefix.
constexpr std::u16string_view kTempPrefix = u"Pnd";
constexpr std::u16string_view kCopyExtension = u".doc";
constexpr std::string_view kWordMimeType = "application/msword";
constexpr int32_t kPdfA3a = 5;
constexpr int32_t kPdfA3b = 6;

/// A free name for the copy: the system's unique temporary name with ".doc" for its extension.
std::optional<std::u16string> CopyPath() {
  const std::u16string folder = win::GetTempPathW();
  std::u16string unique;
  if (folder.empty() || win::GetTempFileNameW(folder, kTempPrefix, 0, &unique) == 0) return std::nullopt;
  // Called with 0, GetTempFileNameW also creates the file it names. Only the name is wanted, so
  // the empty file is removed; otherwise it would stay behind, since the copy gets another
  // extension.
  win::DeleteFileW(unique);
  const std::size_t dot = unique.rfind(u'.');
  return (dot == std::u16string::npos ? unique : unique.substr(0, dot)) + std::u16string(kCopyExtension);
}

/// The file-system path of the source; nothing when a URL cannot be turned into one.
std::optional<std::u16string> SourceFilePath(const com::Dispatch& document, const DocPrepContext& docPrep,
                                             bool dynamicView) {
  const std::u16string source = dynamicView && !docPrep.sourcePath.Empty()
                                    ? docPrep.sourcePath.Str()
                                    : document.Get<std::u16string>(u"FullName");
  // A drive path such as "C:\a.doc" does not count as a URL and is used unchanged.
  if (!IsUrlText(source)) return source;
  // A web address is given the file scheme, so its host becomes the server of a network path:
  // "://srv/d/a.doc" after any scheme ends as "\\srv\d\a.doc".
  const std::u16string fileUrl =
      !IsFileUrl(source) && source.find(u"://") != std::u16string::npos ? AsFileUrl(source) : source;
  return PathFromFileUrl(fileUrl);
}

std::u16string Subject(const com::Dispatch& document) {
  std::u16string subject;
  // The subject only fills the description, so a Word error here leaves it empty and does not stop
  // the attachment.
  Swallow(ErrorKinds::Com, "AttachSourceDocument subject", [&] {
    const com::Dispatch properties(document.Get<com::Ptr<com::IDispatch>>(u"BuiltInDocumentProperties"));
    const com::Dispatch item(properties.Get<com::Ptr<com::IDispatch>>(u"Item", std::u16string(u"Subject")));
    subject = item.Get<std::u16string>(u"Value");
  });
  return subject;
}

}  // namespace

void AttachSourceDocument(DocPrepContext& docPrep) {
  const std::optional<std::u16string> copy = CopyPath();
  if (!copy) return;
  CConversionContext& context = RequestContext();
  const bool dynamicView = IsDynamicPDFCreationActive(context);
  const com::Dispatch document(docPrep.document);
  const std::optional<std::u16string> source = SourceFilePath(document, docPrep, dynamicView);
  if (!source) return;
  const std::u16string name = dynamicView && !docPrep.sourceName.Empty()
                                  ? docPrep.sourceName.Str()
                                  : document.Get<std::u16string>(u"Name");
  const std::u16string description = Subject(document);
  // Declared before the copy is made, so the file is also removed when copying fails partway or
  // attaching throws. It refers to the path in `copy`, which is declared earlier and therefore
  // outlives it.
  struct DeleteCopy {
    const std::u16string& path;
    ~DeleteCopy() { win::DeleteFileW(path); }
  } deleteCopy{*copy};
  if (!win::CopyFileW(*source, *copy, false)) return;
  const int32_t conformance = context.settings.conformance;
  // The embedding has to be finished with the file on return, because the copy is deleted at the
  // end of this scope.
  AttachFileToDocument(context.pdfDocument,
                       EmbeddedFile{*copy, name, std::string(kWordMimeType), description,
                                    conformance == kPdfA3a || conformance == kPdfA3b, dynamicView});
}

}  // namespace vlmx
