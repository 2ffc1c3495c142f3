// What the module prepares for the broker client before any export is called: the interface
// tables with harmless release procedures, the registry of terminate objects and the core errors.
// Nothing here calls the broker.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "module/hostlib/broker/broker_client.h"
#include "module/hostlib/broker/broker_error.h"
#include "module/hostlib/broker/cache_client.h"
#include "module/hostlib/broker/lazy_terminate.h"

namespace vlmx::ZNR_NT_NMT {

/// Broker objects of one kind that the graphics and font glue keeps (containers, cached method
/// tables, client streams): released through the container interface at Terminate.
class BrokerObjectList : public LazyTerminate {
 public:
  using LazyTerminate::LazyTerminate;
  /// Keeps one more broker object until the client stops.
  void Keep(pdf::broker::Handle object) { objects_.push_back(object); }
  std::size_t Size() const { return objects_.size(); }
  void Terminate() override;
  void Forget() override { objects_.clear(); }

 private:
  std::vector<pdf::broker::Handle> objects_;
};

/// The string atoms of the graphics library's colour-conversion option keys, made when the
/// client starts and deleted when it stops.
class ColorConversionKeys : public LazyTerminate {
 public:
  static constexpr std::size_t kKeyCount = 28;
  using LazyTerminate::LazyTerminate;
  bool Init() override;
  void Terminate() override;
  void Forget() override { atoms_.fill(nullptr); }
  /// The atom of a key; null while the client is not started.
  pdf::broker::Handle Atom(std::size_t key) const { return atoms_[key]; }

 private:
  std::array<pdf::broker::Handle, kKeyCount> atoms_{};
};

/// The module's broker globals, in the order the module's initialisation makes them.
struct BrokerGlobals {
  BrokerGlobals();

  BrokerInterfaces interfaces;
  TerminateRegistry registry;
  BrokerObjectList graphicsStatePorts{registry, "CQLVGStatePortTerminate"};
  BrokerObjectList graphicsPorts{registry, "CQLVGraphixPortTerminate"};
  BrokerObjectList virtualImageProducers{registry, "CQLVVirtualImageProducerTerminate"};
  BrokerObjectList virtualImageIterators{registry, "CQLVVirtualImageIteratorTerminate"};
  BrokerObjectList virtualImageTiles{registry, "CQLVVirtualImageTileTerminate"};
  BrokerObjectList ports{registry, "CQLVPortTerminate"};
  BrokerObjectList epsClients{registry, "CQLVEPSClientTerminate"};
  BrokerObjectList printDeviceControllers{registry, "CQLVPrintDeviceControllerTerminate"};
  BrokerObjectList printResourceInfoClients{registry, "CQLVPrintPSResInfoClientTerminate"};
  BrokerObjectList lineSegments{registry, "GPLineSegmentTerminate"};
  BrokerObjectList colorConversionSegments{registry, "GPColorConvSegmentTerminate"};
  BrokerObjectList constDictionaryTables{registry, "TDelVTabList<const_HVQDictionaryTraits>"};
  BrokerObjectList dictionaryTables{registry, "TDelVTabList<HVQDictionaryTraits>"};
  ColorConversionKeys colorConversionKeys{registry, "QLV_CCO_keys"};
  BrokerObjectList dataStoreTables{registry, "TDelVTabList<ZNRDataStoreTraits>"};
  BrokerObjectList sizedDataStoreTables{registry, "TDelVTabList<ZNRSizedDataStoreTraits>"};
  BrokerObjectList dataBlockStreamTables{registry, "TDelVTabList<ZNRDataBlockStreamTraits>"};
  BrokerObjectList simpleStreams{registry, "CZNRSimpleStreamTerminate"};
  BrokerObjectList rewindableStreams{registry, "CZNRRewindableStreamTerminate"};
  BrokerObjectList positionableStreams{registry, "CZNRPositionableStreamTerminate"};
  BrokerObjectList textTables{registry, "TDelVTabList<_t_GWTextInterface>"};
  BrokerObjectList textListTables{registry, "TDelVTabList<_t_GWTextListInterface>"};
  BrokerObjectList textWithMatrixListTables{registry, "TDelVTabList<_t_GWTextWithCTMListInterface>"};
  BrokerObjectList postScriptEmitterTables{registry, "TDelVTabList<_t_GWPSEmitterInterface>"};
  /// The objects holding cached broker data, purged when the broker asks and when the client stops.
  CacheClientList cacheClients;
  /// The broker's core errors 0 and 1, fetched when the client starts.
  CZNRError coreError;
  CZNRError outOfMemoryError;
};

/// The globals, made on first use; destroyed when the module unloads, calling no library unless
/// the client is bound.
BrokerGlobals& Broker();

/// Puts harmless procedures in the release slots: container Release and error AddRef/Release
/// (at load), and with `all` also string DeleteStringAtom, memory Free and buffer Release (after
/// the broker stopped).
void InstallHarmlessReleases(BrokerInterfaces& interfaces, bool all);

}  // namespace vlmx::ZNR_NT_NMT
