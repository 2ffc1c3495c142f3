// The first input block of the engine's conversion: what to make, read from the add-in's settings
// and the conversion context (88 bytes, little-endian).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/com/bstr.h"
#include "platform/com/variant.h"

namespace engine {

/// How outline items are made (`EngineOptions::bookmarkPlacement`).
enum class BookmarkPlacement : int32_t {
  None = 0,
  /// One item per heading outside tables, nested by level.
  Headings = 1,
  /// The document's bookmarks, under one item.
  WordBookmarks = 2,
};

/// The marking mode that converts only Word's selection.
inline constexpr int32_t kMarkingModeSelection = 2;

/// The lowest and highest conformance codes that name a PDF/A level (1a, 1b, 2a, 2b, 3a, 3b).
inline constexpr int32_t kFirstPdfALevel = 1;
inline constexpr int32_t kLastPdfALevel = 6;
/// The conformance codes of PDF/X.
inline constexpr int32_t kFirstPdfXLevel = 7;
inline constexpr int32_t kLastPdfXLevel = 8;

/// What the engine is asked to make.
struct EngineOptions {
  /// The size of the block: sizeof(EngineOptions).
  uint32_t size = sizeof(EngineOptions);
  /// Setting 0x29: write a structure tree (1) or an untagged PDF (0).
  int32_t tagging = 0;
  /// Setting 0x8d, as 1 or 0.
  int32_t setting0x8d = 0;
  /// Setting 0x0f, as 1 or 0.
  int32_t setting0x0f = 0;
  /// 1 when the conformance code names a PDF/A level.
  int32_t pdfA = 0;
  uint32_t padding14 = 0;
  /// The job-options path; borrowed, the caller frees it after the call.
  com::BSTR jobOptions = nullptr;
  /// Setting 0x6c, the conformance code: 1..6 PDF/A, 7 and 8 PDF/X, 0 none.
  int32_t conformance = 0;
  /// Setting 0x80: kMarkingModeSelection converts Word's selection only.
  int32_t markingMode = 0;
  /// Set by the marking pass's shape scan.
  uint8_t shapeFlag1 = 0;
  uint8_t padding29[3] = {};
  int32_t shapeFlag2 = 0;
  /// 1 when no dynamic view may be made (PDF/A, PDF/UA, older versions).
  uint8_t dynamicViewOff = 0;
  /// 1 when an earlier attempt to make the dynamic view failed.
  uint8_t dynamicViewFailed = 0;
  uint8_t padding32[6] = {};
  /// The pages to convert: VT_ARRAY|VT_I4 of two 0-based page numbers (first, last), or VT_EMPTY
  /// for every page.
  com::VARIANT pageRange{};
  /// Setting 0x09: turn Word's comments into annotations.
  int32_t comments = 0;
  /// How outline items are made.
  BookmarkPlacement bookmarkPlacement = BookmarkPlacement::None;
};

static_assert(sizeof(EngineOptions) == 88);
static_assert(offsetof(EngineOptions, jobOptions) == 0x18);
static_assert(offsetof(EngineOptions, conformance) == 0x20);
static_assert(offsetof(EngineOptions, shapeFlag1) == 0x28);
static_assert(offsetof(EngineOptions, shapeFlag2) == 0x2C);
static_assert(offsetof(EngineOptions, dynamicViewOff) == 0x30);
static_assert(offsetof(EngineOptions, pageRange) == 0x38);
static_assert(offsetof(EngineOptions, comments) == 0x50);
static_assert(offsetof(EngineOptions, bookmarkPlacement) == 0x54);

/// Whether the options ask for the dynamic view: neither forbidden nor failed before.
inline bool WantsDynamicView(const EngineOptions& options) {
  return options.dynamicViewOff == 0 && options.dynamicViewFailed == 0;
}

}  // namespace engine
