// Walking page content into the scratch content, replacing transparent objects on the way.
#pragma once

#include <cstdint>

#include "module/workflow/flatten_geometry.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"

namespace vlmx {

struct FlattenContext;

/// How a walk treats what it meets.
enum class WalkMode {
  kProcess,    // copy, render and replace
  kDetection,  // only tell whether something is transparent (patterns)
};

/// Where a walk is: the container it is inside and whether it is inside a form.
struct WalkPlace {
  pdf::ContentObject container;
  pdf::Content containerHolder;
  bool insideForm = false;
  /// Maps the space of the content being walked to the page's.
  Affine toPage;
};

/// Walks `source` into `scratch`; 1 when it changed the source (or, detecting, found
/// transparency), 0 when not, -1 on failure.
int32_t FlattenContent(FlattenContext& context, pdf::Content source, pdf::Content scratch,
                       const WalkPlace& place, WalkMode mode);

/// The client id by which the pass acquires and writes back page contents.
pdf::ContentClientId FlattenClientId();

/// Whether the object is drawn with transparency; `invisible` is set when it draws nothing.
bool HasTransparency(FlattenContext& context, pdf::ContentObject object, pdf::ContentKind kind,
                     bool& invisible);

}  // namespace vlmx
