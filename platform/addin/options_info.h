// IOptionsInfo: what the add-in may ask about the Word document being converted.
#pragma once

#include <cstdint>

#include "platform/com/unknown.h"

namespace addin {

/// The module's document-information object, handed to the add-in's file-name methods.
class IOptionsInfo : public com::IUnknown {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{C633F4C5-B287-4A30-AEFA-E4057C4A7431}");

  /// 1 when the document's active window has a usable text selection in the main story.
  virtual int32_t GetSelectionFlag() = 0;
  /// The number of pages of the document; -1 when Word fails.
  virtual int32_t GetDocumentValue() = 0;
  /// The page of the selection's active end; -1 when Word fails.
  virtual int32_t GetSelectionValue() = 0;

 protected:
  ~IOptionsInfo() = default;
};

}  // namespace addin
