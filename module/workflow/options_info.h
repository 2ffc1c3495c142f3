// COptionsInfo: the Word document as the add-in's file-name methods may query it.
#pragma once

#include "platform/addin/options_info.h"
#include "platform/com/dispatch.h"
#include "platform/com/object.h"

namespace vlmx {

/// Answers the add-in's questions about one Word document, which it holds a reference to.
class COptionsInfo : public com::Object<addin::IOptionsInfo> {
 public:
  explicit COptionsInfo(com::Ptr<com::IDispatch> document) : document_(std::move(document)) {}

  int32_t GetSelectionFlag() override;
  int32_t GetDocumentValue() override;
  int32_t GetSelectionValue() override;

 private:
  com::Ptr<com::IDispatch> document_;
};

}  // namespace vlmx
