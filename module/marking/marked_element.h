// The element records of the marking pass and the two global tables that hold them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/bstr.h"

namespace vlmx {

/// One element found while marking: a paragraph (a heading, say) or an object, with what its
/// bookmark needs. Owned by the table or list that holds it.
struct MarkedElement {
  int32_t orderKey = 0;  ///< The ordering key of object elements.
  int32_t number = 0;
  std::shared_ptr<com::Bstr> label;  ///< The bookmark title; shared by copies.
  int32_t kind = 0;                  ///< The outline level.
  int32_t childCount = 0;            ///< Direct children in the outline; 0 until counted.
  int32_t value2 = 0;
  int32_t pagePlusOne = 0;  ///< Page index plus one; 0 is no page.
  int32_t value3 = 0;
  std::array<int32_t, 4> box{};  ///< First x, first y, second x, second y, in PDF units.
  int32_t paragraphIndex = 0;
  void* geometry = nullptr;  ///< Owned by the marking pass; never copied.
  int32_t size = 0;
  bool boxRecorded = false;
};

/// The records as a table holds them.
using MarkedElementList = std::vector<std::unique_ptr<MarkedElement>>;

/// Paragraph elements in marking order.
extern MarkedElementList PrimaryElementTable;
/// Object elements.
extern MarkedElementList SecondaryElementTable;

}  // namespace vlmx
