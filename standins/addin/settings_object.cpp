/*
 * Answers calls by dispatch id in two ways: an id found in the settings store is read or written
 * there as a property, and other ids go through the member table to the methods here. Apart from
 * the style list, the object holds no state of its own, so a second object sees the same settings.
 */
#include "standins/addin/settings_object.h"

#include "platform/com/member_binding.h"
#include "standins/addin/option_lists.h"
#include "standins/addin/settings_store.h"

namespace standins::addin {

namespace s = ::addin::settings;

const com::MemberTable& SettingsObject::Members() {
  using M = com::Member<SettingsObject>;
  static const com::MemberTable table(
      u"AddinSettings",
      {
          M::Method(u"StyleOptions", s::StyleOptions.id, &SettingsObject::StyleOptions),
          M::Method(u"CommentOptions", s::CommentOptions.id, &SettingsObject::CommentOptions),
          M::Get(u"IndexedBookmarkOption", s::IndexedBookmarkOption.id,
                 &SettingsObject::IndexedBookmarkOption),
          M::Method(u"PrinterCheckMessage", s::PrinterCheckMessage.id, &SettingsObject::PrinterCheckMessage),
          M::Method(u"MediaSupport", s::MediaSupport.id, &SettingsObject::MediaSupport),
          M::Method(u"GetPageRange", s::GetPageRange.id, &SettingsObject::GetPageRange),
          M::Method(u"SetPageRange", s::SetPageRange.id, &SettingsObject::SetPageRange),
          M::Method(u"OptionsCopied", s::OptionsCopied.id, &SettingsObject::OptionsCopied),
          M::Method(u"DropConformance", s::DropConformance.id, &SettingsObject::DropConformance),
          M::Method(u"JobOptionsPath", s::JobOptionsPath.id, &SettingsObject::JobOptionsPath),
      });
  return table;
}

com::Ptr<com::IDispatch> SettingsObject::StyleOptions() {
  // Made on first request and then handed out again, so entries added through one call are there
  // on the next. CommentOptions, by contrast, makes a new object for each call.
  if (!styleOptions_) styleOptions_ = com::Make<addin::StyleOptions>();
  return styleOptions_;
}

com::Ptr<com::IDispatch> SettingsObject::CommentOptions() { return com::Make<addin::CommentOptions>(); }

int32_t SettingsObject::IndexedBookmarkOption(int32_t index) { return addin::IndexedBookmarkOption(index); }

void SettingsObject::GetPageRange(com::Variant& range) { range = PageRange(); }

void SettingsObject::SetPageRange(com::Variant& range) { addin::SetPageRange(range); }

void SettingsObject::DropConformance() { WriteSetting(s::Conformance.id, com::Variant(int32_t{0})); }

std::u16string SettingsObject::JobOptionsPath(std::u16string name) {
  (void)name;
  return kStandardJobOptions;
}

// A settings id is a property kept in the store; every other id is a member of the table.
com::HRESULT SettingsObject::InvokeMember(com::DISPID member, const com::IID& iid, com::LCID locale,
                                          uint16_t flags, com::DISPPARAMS* params, com::VARIANT* result,
                                          com::EXCEPINFO* exception, uint32_t* argError) {
  // The store is asked first, so an id present in both the store and the table is treated as a
  // stored setting. The value read here also serves the property get below.
  std::optional<com::Variant> value = ReadSetting(member);
  if (!value || params == nullptr) {
    return DispatchObject::InvokeMember(member, iid, locale, flags, params, result, exception, argError);
  }
  com::CallFrame frame(*params, result);
  // Put is tested before get, so a call carrying both flags writes.
  if (flags & com::DISPATCH_PROPERTYPUT) {
    const com::VARIANT* newValue = frame.Argument(com::kPutValuePosition);
    if (newValue == nullptr) return com::DISP_E_PARAMNOTOPTIONAL;
    // The id was found above, so a failed write means that the value did not convert to the
    // setting's type.
    return WriteSetting(member, *newValue) ? com::S_OK : com::DISP_E_TYPEMISMATCH;
  }
  // A call flagged as both method and get, as some automation clients send it, is answered as a
  // get. A call with the method flag alone falls through to member not found.
  if (flags & com::DISPATCH_PROPERTYGET) {
    frame.SetResult(std::move(*value));
    return com::S_OK;
  }
  return com::DISP_E_MEMBERNOTFOUND;
}

}  // namespace standins::addin
