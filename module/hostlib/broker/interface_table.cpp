#include "module/hostlib/broker/interface_table.h"

#include <string>

#include "module/hostlib/broker/broker_client.h"

namespace vlmx::ZNR_NT_NMT {

int ZNRBindInterfaceProcs(const pdf::broker::Method* pairs, std::size_t count, const char* interfaceName,
                          pdf::broker::Procedure* table) {
  const pdf::broker::Lookup lookup = StoredLookup();
  for (std::size_t i = count; i-- > 0;) {
    if (lookup == nullptr) {
      table[i] = nullptr;
      return 0;
    }
    const std::string method(pairs[i].method);
    const std::string procedure(pairs[i].procedure);
    table[i] = lookup(interfaceName, method.c_str(), procedure.c_str());
    if (table[i] == nullptr) return 0;
  }
  return 1;
}

InterfaceTable::InterfaceTable(std::string_view name, std::span<const pdf::broker::Method> methods)
    : name_(name), methods_(methods), procedures_(methods.size(), nullptr) {}

bool InterfaceTable::EnsureBound() {
  const int64_t generation = CurrentGeneration();
  if (generation == generation_) return true;
  if (ZNRBindInterfaceProcs(methods_.data(), methods_.size(), name_.c_str(), procedures_.data()) == 0)
    return false;
  generation_ = generation;
  return true;
}

}  // namespace vlmx::ZNR_NT_NMT
