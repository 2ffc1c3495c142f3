// Handles: the 8-byte values that the tables hand out. A handle names its document by serial
// number, so that a handle of a closed document is recognised and refused, and an object by its
// index; handles are stable, comparable and orderable. The null object is 0, without a document.
#pragma once

#include <cstdint>

namespace standins::pdflib {

/// What kind of thing a handle indexes within its document.
enum class HandleSpace : uint8_t {
  kObject = 0,            // a PDF object (also an element, a page, an annotation)
  kDocument = 1,          // the document itself
  kObjectDocument = 2,    // the object-level face of the document
  kContent = 3,           // a content: a list of page objects
  kPageObject = 4,        // a text, path, image, form or container object
  kPage = 5,              // an acquired page, by its dictionary's node
  kTextRun = 6,           // a copy of a text run, to be added to a text object
  kFont = 7,              // a font as content uses it, by its dictionary's node
  kHostPath = 8,          // a path, file or stream of the file layer (no document)
  kHostText = 9,          // a text object of the extra services (no document)
  kFileSystem = 10,       // the default file system (no document)
  kObjectReference = 11,  // an OBJR kid, by the node of the object it refers to
  kClip = 12,             // a kept list of clips
  kExtGState = 13,        // an extended graphics state being made, by its node
  kViewStyle = 14,        // a dynamic-view style of a document
  kDynamicView = 15,      // the dynamic-view data of a document
};

/// The parts of a handle.
struct HandleParts {
  uint32_t serial = 0;
  HandleSpace space = HandleSpace::kObject;
  uint32_t index = 0;
};

inline constexpr int kSerialShift = 40;
inline constexpr int kSpaceShift = 32;

/// Packs a handle.
constexpr uint64_t MakeHandle(uint32_t serial, HandleSpace space, uint32_t index) {
  return (uint64_t{serial} << kSerialShift) | (uint64_t{static_cast<uint8_t>(space)} << kSpaceShift) | index;
}

/// Unpacks a handle.
constexpr HandleParts SplitHandle(uint64_t handle) {
  return {static_cast<uint32_t>(handle >> kSerialShift),
          static_cast<HandleSpace>((handle >> kSpaceShift) & 0xFF),
          static_cast<uint32_t>(handle & 0xFFFFFFFFu)};
}

}  // namespace standins::pdflib
