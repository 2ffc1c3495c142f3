// Splitting marked content that holds both text and vector paths: each run of text objects
// stays the element's own marked content, each run of paths becomes an artifact.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// A page held for the split: the page and its live content.
struct SplitPage {
  pdf::Page page;
  pdf::Content content;
};

/// The pages of the document by 0-based number.
using SplitPageTable = std::map<int32_t, SplitPage>;

/// Whether the split runs: the flag "EnableVellumixSplitTextPathElemsFeature", read once.
bool IsSplitTextPathElemsEnabled();

/// Splits the text-and-path marked content of `section` and its descendants, and removes the
/// "Artifact" elements below it (and an element that only held them). Every page is held for
/// the walk and the changed ones are written back. Errors are swallowed; nothing happens for a
/// null document.
void SplitTextPathElements(pdf::Document document, pdf::Element section);

/// Whether `container` is one of the top-level objects of `content`; its index is written to
/// `index` when it is.
bool FindContentContainerIndex(pdf::ContentObject container, pdf::Content content, int32_t* index);

}  // namespace vlmx
