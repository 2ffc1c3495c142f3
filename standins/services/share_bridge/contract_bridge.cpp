#include "standins/services/share_bridge/contract_bridge.h"

#include <stdexcept>
#include <string>

namespace standins::services {

namespace {

[[noreturn]] void RefuseUnspecified(int slot) {
  throw std::logic_error("server bridge: operation " + std::to_string(slot) + " is outside the contract");
}

}  // namespace

void ContractBridge::ReservedSlot01() { RefuseUnspecified(1); }
void ContractBridge::ReservedSlot02() { RefuseUnspecified(2); }
void ContractBridge::ReservedSlot05() { RefuseUnspecified(5); }
void ContractBridge::ReservedSlot06() { RefuseUnspecified(6); }
void ContractBridge::ReservedSlot07() { RefuseUnspecified(7); }
void ContractBridge::ReservedSlot08() { RefuseUnspecified(8); }
void ContractBridge::ReservedSlot10() { RefuseUnspecified(10); }
void ContractBridge::ReservedSlot11() { RefuseUnspecified(11); }
void ContractBridge::ReservedSlot12() { RefuseUnspecified(12); }
void ContractBridge::ReservedSlot13() { RefuseUnspecified(13); }
void ContractBridge::ReservedSlot14() { RefuseUnspecified(14); }
void ContractBridge::ReservedSlot15() { RefuseUnspecified(15); }
void ContractBridge::ReservedSlot16() { RefuseUnspecified(16); }
void ContractBridge::ReservedSlot17() { RefuseUnspecified(17); }
void ContractBridge::ReservedSlot18() { RefuseUnspecified(18); }
void ContractBridge::ReservedSlot19() { RefuseUnspecified(19); }
void ContractBridge::ReservedSlot20() { RefuseUnspecified(20); }
void ContractBridge::ReservedSlot21() { RefuseUnspecified(21); }
void ContractBridge::ReservedSlot22() { RefuseUnspecified(22); }
void ContractBridge::ReservedSlot23() { RefuseUnspecified(23); }
void ContractBridge::ReservedSlot25() { RefuseUnspecified(25); }
void ContractBridge::ReservedSlot26() { RefuseUnspecified(26); }

}  // namespace standins::services
