// The base of the library's bridges: the table's operations that the module never calls.
#pragma once

#include "platform/cloud/server_bridge.h"

namespace standins::services {

/// Holds the places of the unspecified operations. Each one throws: the module has no business
/// calling them, and an exception is how the module's error observer gets to hear of it.
class ContractBridge : public cloud::IServerBridge {
 public:
  void ReservedSlot01() override;
  void ReservedSlot02() override;
  void ReservedSlot05() override;
  void ReservedSlot06() override;
  void ReservedSlot07() override;
  void ReservedSlot08() override;
  void ReservedSlot10() override;
  void ReservedSlot11() override;
  void ReservedSlot12() override;
  void ReservedSlot13() override;
  void ReservedSlot14() override;
  void ReservedSlot15() override;
  void ReservedSlot16() override;
  void ReservedSlot17() override;
  void ReservedSlot18() override;
  void ReservedSlot19() override;
  void ReservedSlot20() override;
  void ReservedSlot21() override;
  void ReservedSlot22() override;
  void ReservedSlot23() override;
  void ReservedSlot25() override;
  void ReservedSlot26() override;
};

}  // namespace standins::services
