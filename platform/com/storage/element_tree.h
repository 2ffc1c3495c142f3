// The elements of a compound file as they are held in memory between opening and committing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace com::docfile {

/// One storage or stream. Objects opened on it share it; `reverted` tells them that it was
/// destroyed or rolled back under them.
struct Element {
  std::u16string name;
  uint32_t type = 0;  ///< STGTY_STORAGE or STGTY_STREAM.
  CLSID clsid{};
  uint32_t stateBits = 0;
  std::vector<uint8_t> bytes;                      ///< A stream's content.
  std::vector<std::shared_ptr<Element>> children;  ///< A storage's elements, unordered.
  bool reverted = false;
  uint32_t openObjects = 0;  ///< Stream and storage objects open on it (exclusive sharing).
};

using ElementPtr = std::shared_ptr<Element>;

/// The longest element name, in UTF-16 units, that a compound file can hold.
inline constexpr size_t kMaxElementName = 31;

/// A new, empty element of one type.
ElementPtr NewElement(std::u16string_view name, uint32_t type);

/// A copy of an element and everything below it, with no open objects.
ElementPtr CopyTree(const Element& element);

/// Marks an element and everything below it as reverted.
void RevertTree(Element& element);

/// Whether two names are the same element name: compound files compare names without case.
bool SameElementName(std::u16string_view a, std::u16string_view b);

/// S_OK for a name that an element may have; STG_E_INVALIDNAME or STG_E_INVALIDPOINTER else.
HRESULT CheckElementName(const char16_t* name);

/// The child of a storage with that name, or null.
ElementPtr FindChild(const Element& storage, std::u16string_view name);

/// Removes the named child from a storage; false when there is none.
bool RemoveChild(Element& storage, std::u16string_view name);

/// A storage's children in the order of a compound-file directory: shorter names first, then by
/// their upper-case units.
std::vector<ElementPtr> OrderedChildren(const Element& storage);

}  // namespace com::docfile
