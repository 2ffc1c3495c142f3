// The Launch action of a media record that links to a file: the target is made absolute
// against the Word document's folder, then written relative to the output PDF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

struct MediaAnnotParams;

/// The longest absolute path that the resolution gives, as a path buffer of 260 units holds it
/// with its terminating zero.
inline constexpr size_t kLongestFullPath = 259;

/// A link target as an absolute path: a target with a drive stays as it is, a rooted one takes
/// the folder's drive, any other is joined to the folder; "." and ".." are resolved. Nothing
/// when the target is empty, the folder is not absolute where it is needed, or the result is
/// longer than kLongestFullPath.
std::optional<std::u16string> FullLinkPath(std::u16string_view folder, std::u16string_view target);

/// Gives `annotation` a Launch action to `target` made absolute against `documentFolder`
/// (FullLinkPath), with the file specification relative to the output PDF and its /UF text;
/// false (no action) when the target cannot be made absolute.
bool SetRelativeFileLaunchAction(pdf::Annotation annotation, std::u16string_view documentFolder,
                                 std::u16string_view target);

/// Gives the record's annotation a Launch action to its file target, with the file
/// specification relative to the output PDF and its /UF text; false (no action) when the target
/// cannot be made absolute. Throws com::Error (E_POINTER) without a Word document.
bool SetFileLaunchAction(const MediaAnnotParams& record);

}  // namespace vlmx
