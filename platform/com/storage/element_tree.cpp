/*
 * Builds, copies, searches and orders the in-memory elements of a compound file. Lookup, removal
 * and sorting all rest on one comparison, DirectoryLess, so they agree on which names are equal.
 */
#include "platform/com/storage/element_tree.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "platform/com/storage/storage_constants.h"

namespace com::docfile {
namespace {

char16_t UpperUnit(char16_t unit) {
  // Surrogates fold to themselves; the directory compares units, not characters.
  const UChar32 upper = u_toupper(unit);
  // An upper-case form outside the 16-bit range would not fit one unit, so the unit then stays as
  // it is.
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : unit;
}

// The directory's order: by length, then unit by unit in upper case.
bool DirectoryLess(std::u16string_view a, std::u16string_view b) {
  // Length decides before any letter does: "Z" sorts before "aa", and "ab" equals "AB".
  if (a.size() != b.size()) return a.size() < b.size();
  for (size_t i = 0; i < a.size(); ++i) {
    const char16_t ua = UpperUnit(a[i]);
    const char16_t ub = UpperUnit(b[i]);
    if (ua != ub) return ua < ub;
  }
  return false;
}

bool IsForbiddenNameUnit(char16_t unit) {
  return unit == u'/' || unit == u'\\' || unit == u':' || unit == u'!';
}

// The file keeps names as UTF-16 and libgsf hands them over as UTF-8, so a lone surrogate could
// not be written.
bool HasLoneSurrogate(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // Valid pairs are stepped over whole below, so a low surrogate met here has no high one before
    // it.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return true;
    if (unit < 0xD800 || unit > 0xDBFF) continue;
    if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
    ++i;
  }
  return false;
}

}  // namespace

ElementPtr NewElement(std::u16string_view name, uint32_t type) {
  auto element = std::make_shared<Element>();
  element->name = name;
  element->type = type;
  return element;
}

// The copy is deep and shares nothing with the source. reverted and openObjects are left at their
// defaults, since they describe objects open on the source.
ElementPtr CopyTree(const Element& element) {
  auto copy = NewElement(element.name, element.type);
  copy->clsid = element.clsid;
  copy->stateBits = element.stateBits;
  copy->bytes = element.bytes;
  copy->children.reserve(element.children.size());
  for (const ElementPtr& child : element.children) copy->children.push_back(CopyTree(*child));
  return copy;
}

void RevertTree(Element& element) {
  element.reverted = true;
  for (const ElementPtr& child : element.children) RevertTree(*child);
}

bool SameElementName(std::u16string_view a, std::u16string_view b) {
  return !DirectoryLess(a, b) && !DirectoryLess(b, a);
}

HRESULT CheckElementName(const char16_t* name) {
  if (name == nullptr) return STG_E_INVALIDPOINTER;
  // The view ends at the first null unit. Names of 1 to 31 units pass the length test.
  const std::u16string_view text(name);
  if (text.empty() || text.size() > kMaxElementName) return STG_E_INVALIDNAME;
  if (std::any_of(text.begin(), text.end(), IsForbiddenNameUnit)) return STG_E_INVALIDNAME;
  return HasLoneSurrogate(text) ? STG_E_INVALIDNAME : S_OK;
}

ElementPtr FindChild(const Element& storage, std::u16string_view name) {
  for (const ElementPtr& child : storage.children) {
    if (SameElementName(child->name, name)) return child;
  }
  return nullptr;
}

bool RemoveChild(Element& storage, std::u16string_view name) {
  auto& children = storage.children;
  const auto found = std::find_if(children.begin(), children.end(), [&](const ElementPtr& child) {
    return SameElementName(child->name, name);
  });
  if (found == children.end()) return false;
  // Open objects may keep the element alive after the erase, so it is marked first, with
  // everything below it.
  RevertTree(**found);
  children.erase(found);
  return true;
}

std::vector<ElementPtr> OrderedChildren(const Element& storage) {
  // Only the pointers are copied and sorted; the storage keeps its own order.
  std::vector<ElementPtr> ordered = storage.children;
  std::sort(ordered.begin(), ordered.end(),
            [](const ElementPtr& a, const ElementPtr& b) { return DirectoryLess(a->name, b->name); });
  return ordered;
}

}  // namespace com::docfile
