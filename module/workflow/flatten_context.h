// The state of one flattening pass.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "module/workflow/flatten_settings.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// One image put in place of a transparent object at the top level of a page. Images and their
/// containers are held by identity, since removals shift the indexes of a content.
struct ReplacementRecord {
  pdf::Content content;
  pdf::ContentObject image;
  pdf::FixedRect box;
  /// The enclosing marked-content container and the content holding it; none at the top level.
  pdf::ContentObject container;
  pdf::Content containerHolder;
  bool covered = false;
};

/// The state of the pass over one document.
struct FlattenContext {
  pdf::Document document;
  /// The dictionary of the page being flattened.
  pdf::Object pageDictionary;
  pdf::Page scratchPage;
  int32_t scratchIndex = -1;
  const FlattenSettings* settings = nullptr;
  std::unique_ptr<FlattenSettings> ownedSettings;
  pdf::ColorProfile blendingProfile;
  pdf::Object blendingSpace;
  int32_t blendingComponents = 3;
  std::vector<ReplacementRecord> replacements;
  /// Forms and patterns being walked, so that a resource that reaches itself ends the walk.
  std::set<uint64_t> visiting;
};

}  // namespace vlmx
