// Whether headers and footers get structure of their own in this conversion.
#pragma once

namespace vlmx {

class TaggingContext;

/// True while the dynamic view is built, the document has headers or footers and the feature is
/// on; false without a tagging context.
bool IsHeaderFooterTaggingOn(const TaggingContext* context);

}  // namespace vlmx
