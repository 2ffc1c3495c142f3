// Where an embedded control keeps its properties: the ActiveX part of the document it is hosted
// in. A control that is not hosted (an instance made by ProgID) keeps them nowhere.
#pragma once

#include <memory>
#include <string>

#include "standins/word/controls/activex_part.h"

namespace standins::word {

class DocumentState;

class ControlSite {
 public:
  /// Not hosted.
  ControlSite() = default;
  ControlSite(std::weak_ptr<DocumentState> document, std::string partName)
      : document_(std::move(document)), partName_(std::move(partName)) {}

  /// Writes the properties into the document's part and marks the document changed; nothing
  /// when the control is not hosted or its document is gone.
  void Persist(const ControlProperties& properties) const;

 private:
  std::weak_ptr<DocumentState> document_;
  std::string partName_;
};

}  // namespace standins::word
