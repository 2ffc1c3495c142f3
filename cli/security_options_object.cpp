/*
 * Turns a SecurityRequest into a store of option values keyed by position, which a conversion
 * reads through ISecurityOptions. BuildSecurityOptions fills a new object through Set, the one
 * call that brings a position into being. From then on GetOption and PutOption serve those
 * positions alone and refuse others, so an option left out at the start can be neither read nor
 * put later.
 */
#include "cli/security_options_object.h"

#include <map>

#include "platform/com/object.h"
#include "platform/com/value_conversion.h"

namespace cli {
namespace {

namespace so = addin::security_options;

constexpr int32_t kKey40Bit = 0;
constexpr int32_t kKey128Bit = 1;

/// Bits of ChangesMask.
constexpr int32_t kAllowAssembly = 0x1;
constexpr int32_t kAllowFormFilling = 0x2;
constexpr int32_t kAllowAnnotations = 0x4;
constexpr int32_t kAllowChanges = 0x8;

/// Options by position; the key-length setter writes the key-length option.
class SecurityOptions : public com::Object<addin::ISecurityOptions> {
 public:
  // T comes from both the option and the value, so a value of another type does not compile and
  // the stored variant has the type the option declares.
  template <typename T>
  void Set(addin::Option<T> option, const T& value) {
    values_[option.position] = com::ToVariant(value);
  }

  com::HRESULT GetOption(int32_t position, com::VARIANT* value) override {
    if (value == nullptr) return com::E_POINTER;
    const auto found = values_.find(position);
    if (found == values_.end()) return com::E_INVALIDARG;
    return com::VariantCopy(value, &found->second);
  }
  com::HRESULT PutOption(int32_t position, const com::VARIANT& value) override {
    // The setter has a position of its own, under which nothing is stored. Without this redirect,
    // before the lookup, putting the key length through it would end in E_INVALIDARG.
    if (position == so::KeyLengthSetter.position) position = so::KeyLength.position;
    const auto found = values_.find(position);
    if (found == values_.end()) return com::E_INVALIDARG;
    return com::VariantCopy(&found->second, &value);
  }
  com::HRESULT GetTypeInfoCount(uint32_t* count) override {
    if (count == nullptr) return com::E_POINTER;
    *count = 0;
    return com::S_OK;
  }
  com::HRESULT GetTypeInfo(uint32_t, com::LCID, com::ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return com::E_NOTIMPL;
  }
  com::HRESULT GetIDsOfNames(const com::IID&, const char16_t* const*, uint32_t, com::LCID,
                             com::DISPID*) override {
    // No names or type information are offered; options are reached by position through GetOption
    // and PutOption.
    return com::DISP_E_UNKNOWNNAME;
  }

 protected:
  com::HRESULT InvokeMember(com::DISPID, const com::IID&, com::LCID, uint16_t, com::DISPPARAMS*,
                            com::VARIANT*, com::EXCEPINFO*, uint32_t*) override {
    return com::DISP_E_MEMBERNOTFOUND;
  }

 private:
  std::map<int32_t, com::Variant> values_;
};

// With form filling and annotations allowed and the other two withheld, the mask is 0x2 | 0x4 =
// 0x6; with all four allowed it is 0xF.
int32_t ChangesMaskOf(const SecurityRequest& request) {
  return (request.allowAssembly ? kAllowAssembly : 0) | (request.allowFormFilling ? kAllowFormFilling : 0) |
         (request.allowAnnotations ? kAllowAnnotations : 0) | (request.allowChanges ? kAllowChanges : 0);
}

}  // namespace

com::Ptr<addin::ISecurityOptions> BuildSecurityOptions(const SecurityRequest& request) {
  com::Ptr<SecurityOptions> options = com::Make<SecurityOptions>();
  // A request without a scheme gets the 128-bit key; the test for a scheme comes first because an
  // empty optional must not be dereferenced.
  options->Set(so::KeyLength, request.scheme && HasFortyBitKey(*request.scheme) ? kKey40Bit : kKey128Bit);
  options->Set(so::OpenPasswordOn, !request.openPassword.empty());
  options->Set(so::OpenPassword, request.openPassword);
  options->Set(so::PermissionsPasswordOn, !request.permissionsPassword.empty());
  options->Set(so::PermissionsPassword, request.permissionsPassword);
  // The enumerators' numbers are what is stored (0, 1 or 2), so renumbering Printing changes what
  // the conversion reads.
  options->Set(so::Printing, static_cast<int32_t>(request.printing));
  options->Set(so::ChangesMask, ChangesMaskOf(request));
  options->Set(so::Option21, request.allowCopying);
  options->Set(so::Option23, request.allowAccessibility);
  options->Set(so::Option25, false);  // the metadata is encrypted with the rest
  options->Set(so::Option29, false);
  options->Set(so::Option31, false);
  options->Set(so::Option33, std::u16string());
  return com::Ptr<addin::ISecurityOptions>(options.Get());
}

}  // namespace cli
