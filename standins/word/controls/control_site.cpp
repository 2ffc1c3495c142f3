/*
 * Carries a control's property changes into its document, replacing the whole part on each call.
 */
#include "standins/word/controls/control_site.h"

#include "standins/document/model/document.h"
#include "standins/word/document/document_state.h"

namespace standins::word {

void ControlSite::Persist(const ControlProperties& properties) const {
  const std::shared_ptr<DocumentState> document = document_.lock();
  // A default-made site holds an empty weak pointer, so an unhosted control leaves here just as
  // one whose document is gone.
  if (!document || document->Closed()) return;
  document::Document& model = document->Model();
  model.Additions().PutPart(partName_, kActiveXContentType, SerialiseActiveXPart(properties));
  model.SetSaved(false);
}

}  // namespace standins::word
