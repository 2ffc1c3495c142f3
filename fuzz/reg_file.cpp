// Fuzzes the reader of the user's .reg settings file.
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/win/registry/reg_file.h"

namespace {

using win::registry::Operation;

// Every operation names a key (a root by the empty path) without a leading backslash, and no
// root is removed; only value operations carry a value name or data.
void CheckOperation(const Operation& operation) {
  VLMX_FUZZ_CHECK(operation.keyPath.empty() || operation.keyPath.front() != u'\\');
  if (operation.kind == Operation::Kind::DeleteKey) VLMX_FUZZ_CHECK(!operation.keyPath.empty());
  if (operation.kind != Operation::Kind::SetValue) VLMX_FUZZ_CHECK(operation.value.bytes.empty());
  if (operation.kind == Operation::Kind::CreateKey || operation.kind == Operation::Kind::DeleteKey)
    VLMX_FUZZ_CHECK(operation.valueName.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  win::registry::Operations operations;
  try {
    operations = win::registry::ParseRegFile(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const win::registry::RegFileError& error) {
    VLMX_FUZZ_CHECK(error.Line() >= 1);
    return 0;
  }
  for (const Operation& operation : operations) CheckOperation(operation);
  // What the module writes back must read as the same changes.
  const win::registry::Operations again =
      win::registry::ParseRegFile(win::registry::WriteRegFile(operations));
  VLMX_FUZZ_CHECK(again.size() == operations.size());
  for (size_t i = 0; i < again.size(); ++i) {
    VLMX_FUZZ_CHECK(again[i].kind == operations[i].kind && again[i].hive == operations[i].hive);
    VLMX_FUZZ_CHECK(again[i].keyPath == operations[i].keyPath);
    VLMX_FUZZ_CHECK(again[i].valueName == operations[i].valueName);
    VLMX_FUZZ_CHECK(again[i].value == operations[i].value);
  }
  return 0;
}
