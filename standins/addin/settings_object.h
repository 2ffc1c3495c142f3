// The add-in's settings object (IAddinSettings) over the settings that outlive it.
#pragma once

#include <string>

#include "platform/addin/settings.h"
#include "platform/com/dispatch_object.h"

namespace standins::addin {

/// Settings by dispatch id, kept in the process-wide store, and the settings' methods.
class SettingsObject : public com::DispatchObject<SettingsObject, ::addin::IAddinSettings> {
 public:
  static const com::MemberTable& Members();

  /// MediaSupport's answer when rich media can be embedded.
  static constexpr int32_t kRichMediaSupported = 2;

  com::Ptr<com::IDispatch> StyleOptions();
  com::Ptr<com::IDispatch> CommentOptions();
  int32_t IndexedBookmarkOption(int32_t index);
  /// The printer check never fails here, so no message needs choosing.
  int32_t PrinterCheckMessage() { return 0; }
  /// The media player control is installed beside the add-in: rich media is supported (2).
  int32_t MediaSupport() { return kRichMediaSupported; }
  void GetPageRange(com::Variant& range);
  void SetPageRange(com::Variant& range);
  void OptionsCopied() {}
  void DropConformance();
  std::u16string JobOptionsPath(std::u16string name);

 protected:
  com::HRESULT InvokeMember(com::DISPID member, const com::IID& iid, com::LCID locale, uint16_t flags,
                            com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* exception,
                            uint32_t* argError) override;

 private:
  /// One style list for the object's life: what the module lists in it is what it asks later.
  com::Ptr<com::IDispatch> styleOptions_;
};

}  // namespace standins::addin
