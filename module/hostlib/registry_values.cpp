#include "module/hostlib/registry_values.h"

#include <vector>

#include "platform/win/error_codes.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

/// An open key, closed when it goes.
class OpenKey {
 public:
  explicit OpenKey(std::u16string_view path) {
    if (win::RegOpenKeyExW(win::HKEY_LOCAL_MACHINE, path, win::KEY_QUERY_VALUE, &key_) !=
        win::ERROR_SUCCESS) {
      key_ = nullptr;
    }
  }
  ~OpenKey() {
    if (key_ != nullptr) win::RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  win::HKEY Get() const { return key_; }

 private:
  win::HKEY key_ = nullptr;
};

}  // namespace

std::optional<std::u16string> ReadMachineString(std::u16string_view key, std::u16string_view value,
                                                uint32_t maxBytes) {
  const OpenKey open(key);
  if (open.Get() == nullptr) return std::nullopt;
  std::vector<char16_t> buffer(maxBytes / sizeof(char16_t) + 1, u'\0');
  win::DWORD type = 0;
  win::DWORD size = maxBytes;
  if (win::RegQueryValueExW(open.Get(), value, &type, buffer.data(), &size) != win::ERROR_SUCCESS)
    return std::nullopt;
  if (type != win::REG_SZ && type != win::REG_EXPAND_SZ) return std::nullopt;
  return std::u16string(buffer.data());
}

std::optional<uint32_t> ReadMachineDword(std::u16string_view key, std::u16string_view value) {
  const OpenKey open(key);
  if (open.Get() == nullptr) return std::nullopt;
  uint32_t number = 0;
  win::DWORD type = 0;
  win::DWORD size = sizeof number;
  if (win::RegQueryValueExW(open.Get(), value, &type, &number, &size) != win::ERROR_SUCCESS)
    return std::nullopt;
  return type == win::REG_DWORD ? std::optional<uint32_t>(number) : std::nullopt;
}

}  // namespace vlmx
