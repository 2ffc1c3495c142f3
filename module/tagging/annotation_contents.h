// The /Contents of link annotations: the screen tip that a reader shows over a link.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

class CHyperlink;

/// Sets an annotation's contents to a text, as a PDF text string.
void SetAnnotationText(pdf::Annotation annotation, std::u16string_view text);

/// Sets an annotation's contents to the text of a host text object.
void SetAnnotationText(pdf::Annotation annotation, pdf::HostText text);

/// What assistive technology reads for a link annotation: the first of `texts`, in order of
/// preference, that keeps a printable character once Word's control characters (a note
/// reference reads as 0x02) are dropped. False, and nothing set, when none does.
bool PutLinkDescription(pdf::Annotation annotation, std::initializer_list<std::u16string_view> texts);

/// A hyperlink's annotation reads as the text the link shows: as the page tagging placed it, else
/// as `printed` on the page (which has a note reference's mark and no field codes), else as Word
/// gives it; else as its target.
void DescribeLink(pdf::Annotation annotation, const CHyperlink& link, std::u16string_view printed = {});

}  // namespace vlmx
