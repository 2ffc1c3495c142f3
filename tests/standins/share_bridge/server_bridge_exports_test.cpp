// The cloud-connect library as the module finds it: by name, through the module table.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/cloud/server_bridge.h"
#include "platform/win/module_table.h"
#include "standins/services/share_bridge/share_service.h"

namespace {

namespace ex = cloud::exports;
namespace sv = standins::services;

// Loads the cloud-connect library by name and calls its exports through function pointers, as a
// caller does that knows nothing but their names. The fixture installs the share service before it
// loads the library, and teardown frees the library before it removes the service. Each fixture
// test looks its exports up in the loaded module, mostly through Find, which turns an address into
// a typed function pointer. The last test needs no library: it compares the places of virtual
// operations in the table with the slot constants.
class CloudConnectLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    sv::InstallShareService({.folder = std::filesystem::temp_directory_path() / "vellumix-bridge-exports"});
    library_ = win::LoadLibraryW(cloud::kCloudConnectLibrary);
    ASSERT_NE(library_, nullptr);
  }
  void TearDown() override {
    win::FreeLibrary(library_);
    sv::UninstallShareService();
  }

  template <typename Fn>
  Fn* Find(const char* name) {
    // The cast cannot check the type against the name, so Fn must be the alias that belongs to the
    // export asked for.
    return win::ProcAs<Fn>(win::GetProcAddress(library_, name));
  }

  win::HMODULE library_ = nullptr;
};

TEST_F(CloudConnectLibrary, ExportsTheClassMembersAndTheFactoryByTheirNames) {
  for (const char* name : {ex::kCreateServerBridge, ex::kBridgeDefaultConstructor, ex::kBridgeCopyConstructor,
                           ex::kBridgeDestructor, ex::kBridgeCopyAssignment, ex::kBridgeVirtualTable,
                           ex::kFactoryCopyAssignment, ex::kFactoryMoveAssignment})
    EXPECT_NE(win::GetProcAddress(library_, name), nullptr) << name;
  // The plain name finds nothing, so a caller has to use the string held in kCreateServerBridge.
  EXPECT_EQ(win::GetProcAddress(library_, "CreateServerBridge"), nullptr);
}

TEST_F(CloudConnectLibrary, TheFactoryMakesAWorkingBridgeUntilTheServiceGoes) {
  auto* create = Find<ex::CreateServerBridgeFn>(ex::kCreateServerBridge);
  ASSERT_NE(create, nullptr);
  const cloud::ServerBridgeType::SBridge type = cloud::ServerBridgeType::Default;
  // The test owns what the factory returns. It is deleted at the end of the scope, when the
  // service has already been uninstalled.
  std::unique_ptr<cloud::IServerBridge> bridge(create(type));
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->IsShareBlocked(), 0);
  EXPECT_THROW(bridge->ReservedSlot13(), std::logic_error);

  // The library stays loaded, so the pointer in create remains valid and answers null. TearDown
  // uninstalls the service a second time, which must therefore be allowed.
  sv::UninstallShareService();
  EXPECT_EQ(create(type), nullptr);
}

// What the exported constructors leave in an object is what the exported table says.
TEST_F(CloudConnectLibrary, TheConstructorsPointTheObjectAtTheExportedTable) {
  const auto table = reinterpret_cast<const void*>(win::GetProcAddress(library_, ex::kBridgeVirtualTable));
  // Zeroed raw storage holds no table pointer, so a match below can come from the exported
  // constructor alone.
  alignas(cloud::IServerBridge) unsigned char storage[sizeof(cloud::IServerBridge)] = {};
  auto* self = reinterpret_cast<cloud::IServerBridge*>(storage);
  const void* pointer = nullptr;

  EXPECT_EQ(Find<ex::BridgeDefaultConstructorFn>(ex::kBridgeDefaultConstructor)(self), self);
  std::memcpy(&pointer, storage, sizeof pointer);
  EXPECT_EQ(pointer, table);

  // Without this the pointer left by the first constructor would satisfy the second check. The
  // copy source is the same zeroed storage, so the table pointer cannot have been copied from it
  // either.
  std::memset(storage, 0, sizeof storage);
  EXPECT_EQ(Find<ex::BridgeCopyConstructorFn>(ex::kBridgeCopyConstructor)(self, *self), self);
  std::memcpy(&pointer, storage, sizeof pointer);
  EXPECT_EQ(pointer, table);
  EXPECT_EQ(&Find<ex::BridgeCopyAssignmentFn>(ex::kBridgeCopyAssignment)(self, *self), self);
  Find<ex::BridgeDestructorFn>(ex::kBridgeDestructor)(self);
}

// A virtual operation's member pointer holds one more than its byte offset in the table (Itanium
// C++ ABI); the destructor takes two entries there, its complete and its deleting form.
template <typename Member>
int32_t SlotOf(Member member) {
  ptrdiff_t offset = 0;
  std::memcpy(&offset, &member, sizeof offset);
  // With 8-byte pointers a stored value of 17 means offset 16, which is entry 2. That is slot 1,
  // because the destructor's two entries count as one slot.
  const int32_t entry = static_cast<int32_t>((offset - 1) / static_cast<ptrdiff_t>(sizeof(void*)));
  return entry - 1;
}

TEST(ServerBridgeTable, TheCalledOperationsSitInTheirSlots) {
  EXPECT_EQ(SlotOf(&cloud::IServerBridge::RequestShareLink), cloud::kRequestShareLinkSlot);
  EXPECT_EQ(SlotOf(&cloud::IServerBridge::UploadFiles), cloud::kUploadFilesSlot);
  EXPECT_EQ(SlotOf(&cloud::IServerBridge::RequestParcel), cloud::kRequestParcelSlot);
  EXPECT_EQ(SlotOf(&cloud::IServerBridge::IsShareBlocked), cloud::kIsShareBlockedSlot);
  EXPECT_EQ(SlotOf(&cloud::IServerBridge::GetMailVariant), cloud::kGetMailVariantSlot);
  EXPECT_EQ(SlotOf(&cloud::IServerBridge::GetMailVariant) + 1, cloud::kBridgeSlotCount);
}

}  // namespace
