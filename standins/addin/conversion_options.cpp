#include "standins/addin/conversion_options.h"

#include "platform/com/error_observer.h"
#include "platform/com/value_conversion.h"

namespace standins::addin {

namespace o = ::addin::options;

namespace {

template <typename T>
void Set(std::map<int32_t, com::Variant>& values, ::addin::Option<T> option, const T& value) {
  values[option.position] = com::ToVariant(value);
}

// The options of the add-in's defaults: the engine road with tags, the dynamic view, every kind
// of link and bookmark, and the document's properties.
std::map<int32_t, com::Variant> DefaultOptions() {
  std::map<int32_t, com::Variant> values;
  for (::addin::Option<bool> on :
       {o::Tagging, o::Bookmarks, o::BookmarkOptionB, o::BookmarkOptionsAC, o::FootnoteLinks,
        o::DocumentProperties, o::DynamicPdf, o::ProgressFlag, o::EngineRoute}) {
    Set(values, on, true);
  }
  for (::addin::Option<bool> off : {o::OpenAfterConversion,
                                    o::AskFileName,
                                    o::ShareFlow,
                                    o::ReviewFlow,
                                    o::AttachSource,
                                    o::Option29,
                                    o::Option37,
                                    o::Option41,
                                    o::Option43,
                                    o::Option45,
                                    o::Option47,
                                    o::Option51,
                                    o::Option53,
                                    o::Comments,
                                    o::Option57,
                                    o::Option59,
                                    o::Option63,
                                    o::DialogRecord,
                                    o::Silent,
                                    o::Option73,
                                    o::Option75,
                                    o::DetailedTagging,
                                    o::CallerFlag85,
                                    o::Option93,
                                    o::Option95,
                                    o::Option101,
                                    o::SignFlow,
                                    o::PdfUA}) {
    Set(values, off, false);
  }
  for (::addin::Option<std::u16string> text :
       {o::OutputPath, o::PrinterCheckText, o::DocumentName, o::SendText}) {
    Set(values, text, std::u16string());
  }
  Set(values, o::Action, int32_t{0});
  Set(values, o::ConformanceLevel, int32_t{0});
  values[o::Security.position] = com::Variant(static_cast<com::IUnknown*>(nullptr));
  values[o::PageRange.position] = com::Variant();
  values[o::UsageEventInfo.position] = com::Variant();
  return values;
}

}  // namespace

ConversionOptions::ConversionOptions() : values_(DefaultOptions()) {}

com::HRESULT ConversionOptions::GetOption(int32_t position, com::VARIANT* value) {
  if (value == nullptr) return com::E_POINTER;
  const auto found = values_.find(position);
  if (found == values_.end()) {
    com::ReportGap(com::ErrorGap::UnknownMember, "ConversionOptions", "position " + std::to_string(position));
    return com::E_INVALIDARG;
  }
  return com::VariantCopy(value, &found->second);
}

com::HRESULT ConversionOptions::PutOption(int32_t position, const com::VARIANT& value) {
  const auto found = values_.find(position);
  if (found == values_.end()) return com::E_INVALIDARG;
  return com::VariantCopy(&found->second, &value);
}

com::HRESULT ConversionOptions::GetTypeInfoCount(uint32_t* count) {
  if (count == nullptr) return com::E_POINTER;
  *count = 0;
  return com::S_OK;
}

com::HRESULT ConversionOptions::GetTypeInfo(uint32_t, com::LCID, com::ITypeInfo** info) {
  if (info != nullptr) *info = nullptr;
  return com::E_NOTIMPL;
}

// The options are read by position only.
com::HRESULT ConversionOptions::GetIDsOfNames(const com::IID&, const char16_t* const*, uint32_t, com::LCID,
                                              com::DISPID*) {
  return com::DISP_E_UNKNOWNNAME;
}

com::HRESULT ConversionOptions::InvokeMember(com::DISPID, const com::IID&, com::LCID, uint16_t,
                                             com::DISPPARAMS*, com::VARIANT*, com::EXCEPINFO*, uint32_t*) {
  return com::DISP_E_MEMBERNOTFOUND;
}

}  // namespace standins::addin
