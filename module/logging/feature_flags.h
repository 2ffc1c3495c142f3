// Every feature flag of the module, with its state when the registry does not set it. Callers
// decide how often to read one: at each call (IsFeatureEnabled), per object (in a constructor), or
// once per process (a function-local static CachedFeatureFlag).
#pragma once

#include "module/logging/feature_flag.h"

namespace vlmx::flags {

inline constexpr bool kOn = false;  // offWhenAbsent false: on unless the registry says 0
inline constexpr bool kOff = true;  // offWhenAbsent true: off unless the registry says non-zero

// Structure tagging
inline constexpr FeatureFlag EnableVellumixSplitTextPathElemsFeature{
    u"EnableVellumixSplitTextPathElemsFeature", kOn};
inline constexpr FeatureFlag EnableVellumixGroupImagesTagCorrectionFeature{
    u"EnableVellumixGroupImagesTagCorrectionFeature", kOn};
inline constexpr FeatureFlag EnableVellumixTableHeaderCellTagAndScopeUpdateFeature{
    u"EnableVellumixTableHeaderCellTagAndScopeUpdateFeature", kOn};
inline constexpr FeatureFlag UseNewTableMergingLogic{u"UseNewTableMergingLogic", kOn};
inline constexpr FeatureFlag HandleEmptyParas{u"HandleEmptyParas", kOn};
inline constexpr FeatureFlag TablePerfFix{u"TablePerfFix", kOn};
inline constexpr FeatureFlag EnableParaOA{u"EnableParaOA", kOn};
inline constexpr FeatureFlag isTBProcessingEnabled{u"isTBProcessingEnabled", kOn};
inline constexpr FeatureFlag EnableParaMismatchFixes{u"EnableParaMismatchFixes", kOn};
inline constexpr FeatureFlag EnableBookmarkStructDest{u"EnableBookmarkStructDest", kOn};
inline constexpr FeatureFlag isWatermarkEnabled{u"isWatermarkEnabled", kOn};
inline constexpr FeatureFlag isHeaderFooterEnabled{u"isHeaderFooterEnabled", kOn};
inline constexpr FeatureFlag m_bHCTOCFeatureEnabled{u"m_bHCTOCFeatureEnabled", kOn};
inline constexpr FeatureFlag isFENoteEnabled{u"isFENoteEnabled", kOn};

// Several subsystems
inline constexpr FeatureFlag HHIgnoreEmptyMCInLineCount{u"HHIgnoreEmptyMCInLineCount", kOn};
inline constexpr FeatureFlag Feature4287242{u"4287242", kOn};
inline constexpr FeatureFlag EnableStructuredDestination{u"EnableStructuredDestination", kOn};
inline constexpr FeatureFlag EnableHCTableDetection{u"EnableHCTableDetection", kOn};
inline constexpr FeatureFlag Feature4359148EnableHyperlinkScreenTip{u"4359148_EnableHyperlinkScreenTip",
                                                                    kOff};

// Dynamic view styling
inline constexpr FeatureFlag DisableListStyling{u"DisableListStyling", kOff};
inline constexpr FeatureFlag EnableHCFlowchartDetection{u"EnableHCFlowchartDetection", kOn};
inline constexpr FeatureFlag EnableHCAssociatedObjectDetection{u"EnableHCAssociatedObjectDetection", kOn};
inline constexpr FeatureFlag EnableCheckboxDetection{u"EnableCheckboxDetection", kOn};
inline constexpr FeatureFlag DetectSubtitle{u"DetectSubtitle", kOn};
inline constexpr FeatureFlag SectionizeHeadings{u"SectionizeHeadings", kOn};
inline constexpr FeatureFlag HandleCompositeAttributes{u"HandleCompositeAttributes", kOn};

// Structure detectors
inline constexpr FeatureFlag EnableFlowchartTest{u"EnableFlowchartTest", kOff};
inline constexpr FeatureFlag HHAddToRuledOutForSamePrevEnabled{u"HHAddToRuledOutForSamePrevEnabled", kOn};
inline constexpr FeatureFlag HandcraftedHeadingDetectionEnabled{u"HandcraftedHeadingDetectionEnabled", kOn};
inline constexpr FeatureFlag EnableGroupingForRasterization{u"EnableGroupingForRasterization", kOn};
inline constexpr FeatureFlag EnableSvgConversion{u"EnableSvgConversion", kOn};
inline constexpr FeatureFlag EnableCreationTimeRasterization{u"EnableCreationTimeRasterization", kOff};
inline constexpr FeatureFlag isDumpEnabled{u"isDumpEnabled", kOff};

// Word document marking
inline constexpr FeatureFlag QXSV_10504{u"QXSV_10504", kOff};
inline constexpr FeatureFlag IgnoreEmptyIncComments{u"IgnoreEmptyIncComments", kOff};

// PDF structure model
/// File links keep the full path of their file instead of one seen from the PDF's folder.
inline constexpr FeatureFlag AbsoluteFileLinks{u"AbsoluteFileLinks", kOff};
inline constexpr FeatureFlag PDF20Enabled{u"PDF2.0Enabled", kOn};
inline constexpr FeatureFlag Feature4255031{u"4255031", kOn};

// Conversion driver
inline constexpr FeatureFlag EnableVLMXPerfLogging{u"EnableVLMXPerfLogging", kOff};
inline constexpr FeatureFlag isIncorrectTagEnabled{u"isIncorrectTagEnabled", kOn};
inline constexpr FeatureFlag isTableStyleProviderEnabled{u"isTableStyleProviderEnabled", kOn};
inline constexpr FeatureFlag Feature4406238{u"4406238", kOn};

}  // namespace vlmx::flags
