#include "standins/services/share_bridge/server_bridge_class.h"

#include <cstring>

#include "platform/cloud/server_bridge.h"

// The bridge's table of virtual operations, as the Itanium C++ ABI names and lays it out: the offset
// to the top and the type information come first, and objects point just past them.
extern const void* const kServerBridgeVirtualTable[] __asm__("_ZTVN5cloud13IServerBridgeE");

namespace cloud {

// The destructor is the class's first non-inline virtual operation, so the table is emitted here.
IServerBridge::IServerBridge() = default;
IServerBridge::IServerBridge(const IServerBridge& other) = default;
IServerBridge& IServerBridge::operator=(const IServerBridge& other) = default;
IServerBridge::~IServerBridge() = default;

CServerBridgeFactory& CServerBridgeFactory::operator=(const CServerBridgeFactory& other) = default;
CServerBridgeFactory& CServerBridgeFactory::operator=(CServerBridgeFactory&& other) = default;

}  // namespace cloud

namespace standins::services {

namespace {

constexpr int kTableHeaderEntries = 2;

const void* const* BridgeTableAddressPoint() { return kServerBridgeVirtualTable + kTableHeaderEntries; }

// The constructors of an abstract class with no data do one thing: point the object at the table.
void PointAtBridgeTable(cloud::IServerBridge* self) {
  const void* const* table = BridgeTableAddressPoint();
  std::memcpy(static_cast<void*>(self), &table, sizeof table);
}

cloud::IServerBridge* ConstructBridge(cloud::IServerBridge* self) {
  PointAtBridgeTable(self);
  return self;
}

cloud::IServerBridge* CopyConstructBridge(cloud::IServerBridge* self, const cloud::IServerBridge& other) {
  (void)other;
  PointAtBridgeTable(self);
  return self;
}

// The class's own destructor, not the object's: the qualified call does not dispatch.
void DestroyBridge(cloud::IServerBridge* self) { self->cloud::IServerBridge::~IServerBridge(); }

cloud::IServerBridge& AssignBridge(cloud::IServerBridge* self, const cloud::IServerBridge& other) {
  return self->cloud::IServerBridge::operator=(other);
}

cloud::CServerBridgeFactory& AssignFactory(cloud::CServerBridgeFactory* self,
                                           const cloud::CServerBridgeFactory& other) {
  return *self = other;
}

cloud::CServerBridgeFactory& MoveAssignFactory(cloud::CServerBridgeFactory* self,
                                               cloud::CServerBridgeFactory&& other) {
  return *self = std::move(other);
}

template <typename Fn>
win::FARPROC Export(Fn* function) {
  return reinterpret_cast<win::FARPROC>(function);
}

}  // namespace

win::ExportTable CloudConnectExports() {
  namespace ex = cloud::exports;
  return {
      {ex::kCreateServerBridge,
       Export<ex::CreateServerBridgeFn>(&cloud::CServerBridgeFactory::CreateServerBridge)},
      {ex::kBridgeDefaultConstructor, Export<ex::BridgeDefaultConstructorFn>(&ConstructBridge)},
      {ex::kBridgeCopyConstructor, Export<ex::BridgeCopyConstructorFn>(&CopyConstructBridge)},
      {ex::kBridgeDestructor, Export<ex::BridgeDestructorFn>(&DestroyBridge)},
      {ex::kBridgeCopyAssignment, Export<ex::BridgeCopyAssignmentFn>(&AssignBridge)},
      {ex::kFactoryCopyAssignment, Export<ex::FactoryCopyAssignmentFn>(&AssignFactory)},
      {ex::kFactoryMoveAssignment, Export<ex::FactoryMoveAssignmentFn>(&MoveAssignFactory)},
      {ex::kBridgeVirtualTable,
       reinterpret_cast<win::FARPROC>(const_cast<void**>(BridgeTableAddressPoint()))},
  };
}

}  // namespace standins::services
