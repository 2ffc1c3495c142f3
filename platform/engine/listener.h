// The listener that the engine calls back while it converts: once for every finished page, once for
// every link element, and for the values it measures.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace engine {

/// The key of a keyed value: two signed 32-bit integers in one 64-bit value, the first in the low
/// half. The engine keys its values by structure element, whose 64-bit handle splits the same way.
constexpr uint64_t ListenerKey(int32_t first, int32_t second) {
  return static_cast<uint64_t>(static_cast<uint32_t>(first)) |
         (static_cast<uint64_t>(static_cast<uint32_t>(second)) << 32);
}

/// The key of a structure element: its handle.
constexpr uint64_t ListenerKeyOf(pdf::Element element) { return element.Value(); }

/// The first integer of a key (the low half).
constexpr int32_t KeyFirst(uint64_t key) { return static_cast<int32_t>(static_cast<uint32_t>(key)); }

/// The second integer of a key (the high half).
constexpr int32_t KeySecond(uint64_t key) { return static_cast<int32_t>(static_cast<uint32_t>(key >> 32)); }

/// The engine's listener. Six virtual operations in this slot order, each returning 0, and no
/// virtual destructor: the caller that made the listener destroys it. The engine calls it only from
/// inside its conversion call, on the caller's thread.
class IVLMXEngineListener {
 public:
  /// A page is finished: its structure elements and content exist, its links were reported; the
  /// engine writes the content out only after this returns (document, page, the page's live
  /// content, the engine's value for the page).
  virtual int32_t OnPage(pdf::Document document, pdf::Page page, pdf::Content content,
                         uint64_t engineHandle) = 0;
  /// A "Link" or "Reference" element was made (document, page, page content, the annotation's
  /// rectangle, the element, the indices of the first and last content objects that the link
  /// covers, the link's text as Word gave it or null). The listener writes into `outText` where
  /// the usable text starts.
  virtual int32_t OnLinkElement(pdf::Document document, pdf::Page page, pdf::Content content,
                                const pdf::FixedRect* rect, pdf::Element element, int32_t first, int32_t last,
                                const char16_t* text, const char16_t** outText) = 0;
  /// A counted value under a key: the number of decorations drawn for an element, and a flag.
  virtual int32_t AddKeyedValue(uint64_t key, uint32_t value, uint16_t extra) = 0;
  /// A measured value under a key: an element's font size, and 1 when it is bold.
  virtual int32_t AddKeyedFloat(uint64_t key, float value, uint8_t extra) = 0;
  /// The font size of the document's body text, in points.
  virtual int32_t SetScale(double size) = 0;
  /// A listed element (an equation paragraph), as its handle.
  virtual int32_t AddPointer(uint64_t value) = 0;

 protected:
  ~IVLMXEngineListener() = default;
};

}  // namespace engine
