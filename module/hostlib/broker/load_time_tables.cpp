#include "module/hostlib/broker/load_time_tables.h"

namespace vlmx::ZNR_NT_NMT {

namespace {

constexpr std::array<const char*, ColorConversionKeys::kKeyCount> kColorConversionKeyNames = {
    "RenderingIntent",
    "BlackPointCompensation",
    "SourceProfile",
    "DestinationProfile",
    "ProofProfile",
    "ProofIntent",
    "GrayProfile",
    "RGBProfile",
    "CMYKProfile",
    "LabProfile",
    "OverprintPreview",
    "SimulatePaper",
    "SimulateInk",
    "PreserveBlack",
    "PreservePrimaries",
    "UseEmbeddedProfiles",
    "WorkingSpaceGray",
    "WorkingSpaceRGB",
    "WorkingSpaceCMYK",
    "ConversionEngine",
    "TransformCache",
    "SpotColorHandling",
    "OutputIntent",
    "DeviceLinkProfile",
    "ColorimetricTransforms",
    "GrayToK",
    "KOnlyGray",
    "Dither",
};

void IgnoreHandle(pdf::broker::Handle) {}
void IgnoreBlock(void*) {}

}  // namespace

void BrokerObjectList::Terminate() {
  const auto release =
      Interfaces().container.As<pdf::broker::ContainerReleaseProc>(pdf::broker::kContainerRelease);
  for (const pdf::broker::Handle object : objects_) {
    if (release != nullptr) release(object);
  }
  objects_.clear();
}

bool ColorConversionKeys::Init() {
  InterfaceTable& strings = Interfaces().string;
  if (!strings.EnsureBound()) return false;
  const auto make = strings.As<pdf::broker::NewStringAtomProc>(pdf::broker::kStringNew);
  for (std::size_t i = 0; i < kKeyCount; ++i) atoms_[i] = make(kColorConversionKeyNames[i]);
  return true;
}

void ColorConversionKeys::Terminate() {
  const auto remove = Interfaces().string.As<pdf::broker::DeleteStringAtomProc>(pdf::broker::kStringDelete);
  for (pdf::broker::Handle& atom : atoms_) {
    if (atom != nullptr && remove != nullptr) remove(atom);
    atom = nullptr;
  }
}

void InstallHarmlessReleases(BrokerInterfaces& interfaces, bool all) {
  interfaces.container.Set(pdf::broker::kContainerRelease, &IgnoreHandle);
  interfaces.error.Set(pdf::broker::kErrorAddRef, &IgnoreHandle);
  interfaces.error.Set(pdf::broker::kErrorRelease, &IgnoreHandle);
  if (!all) return;
  interfaces.string.Set(pdf::broker::kStringDelete, &IgnoreHandle);
  interfaces.memory.Set(pdf::broker::kMemoryFree, &IgnoreBlock);
  interfaces.sharedBuffer.Set(pdf::broker::kBufferRelease, &IgnoreHandle);
}

BrokerGlobals::BrokerGlobals() { InstallHarmlessReleases(interfaces, false); }

BrokerGlobals& Broker() {
  static BrokerGlobals globals;
  return globals;
}

BrokerInterfaces& Interfaces() { return Broker().interfaces; }

}  // namespace vlmx::ZNR_NT_NMT
