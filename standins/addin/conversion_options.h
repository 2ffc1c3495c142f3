// The caller's options of one conversion (IConversionOptions), by position.
#pragma once

#include <map>

#include "platform/addin/conversion_options.h"
#include "platform/com/object.h"

namespace standins::addin {

/// Options by position, starting from the add-in's defaults; what the command line fills in.
class ConversionOptions : public com::Object<::addin::IConversionOptions> {
 public:
  ConversionOptions();

  com::HRESULT GetOption(int32_t position, com::VARIANT* value) override;
  com::HRESULT PutOption(int32_t position, const com::VARIANT& value) override;

  com::HRESULT GetTypeInfoCount(uint32_t* count) override;
  com::HRESULT GetTypeInfo(uint32_t index, com::LCID locale, com::ITypeInfo** info) override;
  com::HRESULT GetIDsOfNames(const com::IID& iid, const char16_t* const* names, uint32_t count,
                             com::LCID locale, com::DISPID* ids) override;

 protected:
  com::HRESULT InvokeMember(com::DISPID member, const com::IID& iid, com::LCID locale, uint16_t flags,
                            com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* exception,
                            uint32_t* argError) override;

 private:
  std::map<int32_t, com::Variant> values_;
};

}  // namespace standins::addin
