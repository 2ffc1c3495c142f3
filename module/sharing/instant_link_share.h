// The instant-link share of a produced PDF: a link from the cloud service, an e-mail with the
// link, and the upload of the file in the background, filed under the link.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vlmx {

class CShareRequest;

/// The share mode in which the link arrives through a completion and is mailed.
inline constexpr int32_t kShareModeLinkByMail = 0;

/// Starts the share when the policy allows instant links; true when it started, and then the
/// share holds the request until it ends. False: the caller shares in its own way.
bool StartInstantLinkShare(const std::shared_ptr<CShareRequest>& request, const char16_t* pdfPath,
                           int32_t mode);

/// The starting step on Word's thread.
bool RunInstantLinkShare(const std::shared_ptr<CShareRequest>& request, const char16_t* pdfPath,
                         int32_t mode);

/// The workflow's share of its output PDF under `fileName` (the document's name with ".pdf"),
/// with the request's share log; true when it started.
bool ShareConvertedPdf(int32_t owner, const std::u16string& fileName, const std::u16string& pdfPath,
                       int32_t mode);

}  // namespace vlmx
