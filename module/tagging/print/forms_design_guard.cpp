/*
 * Toggles Word's forms design on in the constructor and back in the destructor; switchedOn_
 * remembers that this guard did it, so a mode that was already on stays on.
 */
#include "module/tagging/print/forms_design_guard.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"

namespace vlmx {

namespace {

constexpr int32_t kFormsDesignMode = 3;

bool FormsDesignOn(const com::Dispatch& document) { return document.Get<bool>(u"FormsDesign"); }

void ToggleFormsDesign(const com::Dispatch& document) {
  Swallow(ErrorKinds::Com, "ToggleFormsDesign", [&] { document.Call(u"ToggleFormsDesign"); });
}

}  // namespace

FormsDesignGuard::FormsDesignGuard(const CConversionContext& request) : document_(request.wordDocument) {
  const ConversionSettings& settings = request.settings;
  if (settings.formsDesignMode != kFormsDesignMode || settings.security0x3b == 0) return;
  if (FormsDesignOn(document_)) return;
  ToggleFormsDesign(document_);
  // Set even when the toggle failed and was swallowed, which is why the destructor reads the state
  // again before toggling.
  switchedOn_ = true;
}

FormsDesignGuard::~FormsDesignGuard() {
  if (!switchedOn_) return;
  Swallow(ErrorKinds::Com, "FormsDesignGuard", [&] {
    if (FormsDesignOn(document_)) ToggleFormsDesign(document_);
  });
}

}  // namespace vlmx
