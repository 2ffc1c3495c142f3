// The actions of a paragraph's link annotations: URI, Launch and GoTo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

class CHyperlink;
struct CConversionContext;

/// What became of an annotation once its action was set.
enum class AnnotationFate : uint8_t { Kept, Removed };

/// The URI of a web target: the UTF-8 bytes percent-encoded, on each side of the first "#"
/// apart when the target carries a fragment.
std::string EncodeUriTarget(std::u16string_view target, bool hasFragment);

/// A Launch action with an absolute file specification of the path; /UF is the host's display
/// text of the path, or the path itself when the host gives none. No action when the host cannot
/// make a file specification of the path.
void SetAbsoluteFileLaunchAction(pdf::Annotation annotation, const std::u16string& path);

/// A Launch action to a file target. A relative target is resolved against `folder` (the Word
/// document's) and written relative to the output PDF, or with its full path when
/// `writeAbsolute`; a target with a drive or a share gets SetAbsoluteFileLaunchAction. No
/// action when a relative target cannot be resolved or the host cannot build its file entry.
void SetFileLaunchAction(pdf::Annotation annotation, const std::u16string& target, std::u16string_view folder,
                         bool writeAbsolute);

/// The file that a link's target names: the part before the first "#" when the target carries
/// a location.
std::u16string FileTargetPath(const CHyperlink& link);

/// The Word document's folder, against which relative file targets are resolved; empty when
/// Word cannot give it.
std::u16string LinkDocumentFolder(const CConversionContext& request);

/// A URI action for a web or mail target, a Launch action for a file; under PDF/A a file link's
/// annotation is removed from the page instead.
AnnotationFate SetUriOrLaunchAction(pdf::Annotation annotation, const CHyperlink& link);

/// A GoTo action to the link's page, or to the page of the bookmark that the target names.
AnnotationFate SetGoToAction(pdf::Page page, pdf::Annotation annotation, std::u16string_view target,
                             const CHyperlink& link);

/// A GoTo action to a 0-based page of the document; outside the requested page range the
/// annotation is removed, outside the document (or below 0) it is left without action.
AnnotationFate SetGoToDestination(pdf::Page page, pdf::Annotation annotation, int32_t pageIndex,
                                  const CHyperlink& link);

}  // namespace vlmx
