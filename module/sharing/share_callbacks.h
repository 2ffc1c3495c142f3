// The completions that the server bridge calls on its own threads, and the upload worker.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// The link has arrived: starts the upload and composes the e-mail.
void OnInstantLinkCreated(int32_t status, std::u16string first, std::u16string link, std::u16string third,
                          void* context);
/// The upload has ended: files it under the link.
void OnUploadComplete(int32_t status, std::u16string first, std::u16string second, void* context,
                      std::u16string third);
/// The parcel call has ended: the share ends.
void OnParcelComplete(int32_t status, std::u16string first, std::u16string result, std::u16string third,
                      void* context);

}  // namespace vlmx
